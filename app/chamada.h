#pragma once
// One call from the page: a command name, its JSON arguments and the channel that takes its one
// answer. The window's shell and the test driver build calls the same way.

#include <functional>
#include <string>
#include <string_view>

#include "assinaturas/erro_comando.h"
#include "assinaturas/json.h"

namespace lumora {

// The answer of a call: the reply's JSON text (ok) or the error's JSON text.
struct Resposta {
  bool ok = false;
  std::string json;
  bool operator==(const Resposta&) const = default;
};

Resposta resposta_ok(std::string json);
// The error as a JSON string holding `texto`.
Resposta resposta_erro_texto(std::string_view texto);
// The error as the object of escrever_erro.
Resposta resposta_erro_comando(const assinaturas::ErroComando& erro);

// Takes exactly one answer. A second answer is dropped; a channel destroyed without an answer
// (a task lost on its way) answers with an error text, so that no call ever hangs.
class CanalDeResposta {
 public:
  using Destino = std::function<void(Resposta)>;

  CanalDeResposta() = default;
  explicit CanalDeResposta(Destino destino) : destino_(std::move(destino)) {}
  CanalDeResposta(CanalDeResposta&& outro) noexcept;
  CanalDeResposta& operator=(CanalDeResposta&& outro) noexcept;
  CanalDeResposta(const CanalDeResposta&) = delete;
  CanalDeResposta& operator=(const CanalDeResposta&) = delete;
  ~CanalDeResposta();

  void responder(Resposta resposta) noexcept;
  bool aberto() const { return static_cast<bool>(destino_); }

 private:
  void abandonar() noexcept;
  Destino destino_;
};

struct Chamada {
  std::string comando;
  assinaturas::json::Valor argumentos;
  CanalDeResposta canal;
};

// The shell's own error texts.
std::string texto_comando_nao_encontrado(std::string_view comando);
std::string texto_argumento_invalido(std::string_view chave, std::string_view comando,
                                     std::string_view mensagem);

}  // namespace lumora
