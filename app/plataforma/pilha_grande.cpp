/*
 * Runs a callable on a new POSIX thread whose stack size is set through thread attributes, then
 * joins it, so the caller blocks until the work ends. The callable is passed to the thread by
 * address and lives at least until the join returns. A failure to set up, create or join the
 * thread becomes a message carrying the operating system's error text.
 */
#include "app/plataforma/pilha_grande.h"

#include <pthread.h>

#include "assinaturas/sistema.h"

namespace lumora::plataforma {

namespace {

// Thread entry: turns the opaque pointer back into the callable and calls it, returning nothing
// for the join to collect.
void* rodar(void* trabalho) {
  (*static_cast<const std::function<void()>*>(trabalho))();
  return nullptr;
}

std::string relato(const char* texto, int erro) {
  return std::string(texto) + ": " + assinaturas::sistema::texto_erro_so(erro);
}

}  // namespace

std::expected<void, std::string> executar_em_thread_com_pilha(std::size_t bytes_de_pilha,
                                                             const std::function<void()>& trabalho) {
  pthread_attr_t atributos;
  if (int erro = pthread_attr_init(&atributos)) return std::unexpected(relato("unable to create thread", erro));
  // A rejected stack size skips creation but still reaches the attribute cleanup, and is reported
  // like a failed create.
  int erro = pthread_attr_setstacksize(&atributos, bytes_de_pilha);
  pthread_t thread;
  if (erro == 0) erro = pthread_create(&thread, &atributos, rodar, const_cast<std::function<void()>*>(&trabalho));
  pthread_attr_destroy(&atributos);
  if (erro) {
    // The size is shown in whole MiB by a 20-bit shift, so 8388608 bytes reads 8MiB and anything
    // under 1 MiB reads 0MiB.
    const std::string texto = "unable to create thread with " + std::to_string(bytes_de_pilha >> 20) + "MiB stack";
    return std::unexpected(relato(texto.c_str(), erro));
  }
  if (int falha = pthread_join(thread, nullptr)) return std::unexpected(relato("failed to join the thread", falha));
  return {};
}

}  // namespace lumora::plataforma
