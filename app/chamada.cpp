/*
 * Builds the call answers and the shell's error texts, and runs the one-shot answer channel:
 * responder moves the destination out before calling it, so any later answer, move or destruction
 * finds it empty and does nothing.
 */
#include "app/chamada.h"

#include "assinaturas/carteira_json.h"

namespace lumora {

namespace json = assinaturas::json;

Resposta resposta_ok(std::string json) { return Resposta{true, std::move(json)}; }

Resposta resposta_erro_texto(std::string_view texto) {
  return Resposta{false, json::texto_de([](json::Escritor& e, std::string_view t) { e.texto(t); }, texto)};
}

Resposta resposta_erro_comando(const assinaturas::ErroComando& erro) {
  return Resposta{false, assinaturas::erro_em_texto(erro)};
}

CanalDeResposta::CanalDeResposta(CanalDeResposta&& outro) noexcept : destino_(std::move(outro.destino_)) {
  // Emptying the source keeps its destructor from answering the same call a second time.
  outro.destino_ = nullptr;
}

CanalDeResposta& CanalDeResposta::operator=(CanalDeResposta&& outro) noexcept {
  if (this != &outro) {
    abandonar();
    destino_ = std::move(outro.destino_);
    outro.destino_ = nullptr;
  }
  return *this;
}

CanalDeResposta::~CanalDeResposta() { abandonar(); }

void CanalDeResposta::abandonar() noexcept {
  if (!destino_) return;
  try {
    // Building the error answer can throw; the destination is then dropped unanswered, because a
    // destructor must not throw.
    responder(resposta_erro_texto("the command ended without an answer"));
  } catch (...) {
    destino_ = nullptr;
  }
}

void CanalDeResposta::responder(Resposta resposta) noexcept {
  if (!destino_) return;
  // Cleared before the call, so an answer given again from inside the destination finds the
  // channel closed.
  Destino destino = std::move(destino_);
  destino_ = nullptr;
  try {
    destino(std::move(resposta));
  } catch (...) {
    // The receiver's failure is its own; the call counts as answered.
  }
}

std::string texto_comando_nao_encontrado(std::string_view comando) {
  return "command " + std::string(comando) + " not found";
}

std::string texto_argumento_invalido(std::string_view chave, std::string_view comando,
                                     std::string_view mensagem) {
  return "invalid args `" + std::string(chave) + "` for command `" + std::string(comando) + "`: " +
         std::string(mensagem);
}

}  // namespace lumora
