#include "app/programa.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "app/contexto.h"
#include "app/inicio.h"
#include "app/plataforma/concha_web.h"
#include "app/plataforma/inicio_automatico.h"
#include "app/plataforma/pilha_grande.h"

namespace lumora {

namespace {

constexpr int CODIGO_DE_FALHA = 101;
constexpr std::size_t PILHA_DO_CONTEXTO = 8u << 20;

int falhar(const std::string& relato) {
  std::fprintf(stderr, "%s\n", relato.c_str());
  return CODIGO_DE_FALHA;
}

int falhar_ao_iniciar(const std::string& erro) { return falhar("erro ao iniciar o Lumora Subscriptions: " + erro); }

// The shell context is built on a thread with a large stack of its own while this one waits.
std::expected<ContextoDaConcha, std::string> contexto_em_thread() {
  std::optional<ContextoDaConcha> contexto;
  std::string falha;
  auto esperado = plataforma::executar_em_thread_com_pilha(PILHA_DO_CONTEXTO, [&] {
    try {
      contexto = gerar_contexto();
    } catch (const std::exception& e) {
      falha = e.what();
    }
  });
  if (!esperado) return std::unexpected(esperado.error());
  if (!contexto) return std::unexpected("the generated shell context failed during its creation: " + falha);
  return std::move(*contexto);
}

}  // namespace

int executar_programa(std::span<const std::string> argumentos, bool automacao) {
  const auto inicio = iniciar(argumentos, plataforma::abrir_tela);
  if (!inicio) return falhar_ao_iniciar(inicio.error());
  const std::optional<Abertura>& abertura = *inicio;
  if (!abertura) return 0;

  // Declared before the shell, so an import still running when the window closes finishes its
  // save before the process ends.
  assinaturas::Estado estado;
  ExecutorDeTarefas tarefas;
  Compartilhado compartilhado{estado, *abertura, tarefas, plataforma::caminho_do_executavel()};

  auto contexto = contexto_em_thread();
  if (!contexto) return falhar(contexto.error());

  plataforma::Concha concha(*contexto, compartilhado, {.automacao = automacao});
  auto papel = concha.construir(argumentos);
  if (!papel) return falhar_ao_iniciar(papel.error());
  if (*papel == plataforma::Concha::Papel::entregue) return 0;
  if (auto fim = concha.rodar(argumentos); !fim) return falhar(fim.error());
  return 0;
}

}  // namespace lumora
