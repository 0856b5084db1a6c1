#pragma once
// The error value of the list operations and commands.

#include <string>
#include <variant>

namespace assinaturas {

namespace erro_comando {
struct NaoAchada {
  bool operator==(const NaoAchada&) const = default;
};
struct Invalida {
  std::string motivo;
  bool operator==(const Invalida&) const = default;
};
struct Disco {
  std::string mensagem;
  bool operator==(const Disco&) const = default;
};
}  // namespace erro_comando

using ErroComando = std::variant<erro_comando::NaoAchada, erro_comando::Invalida, erro_comando::Disco>;

}  // namespace assinaturas
