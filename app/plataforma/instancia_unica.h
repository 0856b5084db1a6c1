#pragma once
// One running copy per user where no session bus can tell the copies apart: a lock file that the
// running copy holds and a socket beside it through which a second copy hands over its arguments
// and working folder. Both live in the user's own lock folder (see pasta_das_travas).

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace lumora::plataforma {

struct Entrega {
  std::vector<std::string> argumentos;
  std::string pasta_de_trabalho;
};

class GuardaDeInstancia {
 public:
  enum class Papel { primeira, entregue };

  GuardaDeInstancia() = default;
  GuardaDeInstancia(GuardaDeInstancia&& outra) noexcept;
  GuardaDeInstancia& operator=(GuardaDeInstancia&& outra) noexcept;
  ~GuardaDeInstancia();

  // Takes the guard named `nome`. When another copy holds it, sends it the arguments and this
  // process's working folder and answers `entregue`. When no lock folder can be had, the copy
  // runs unguarded (`primeira` without a socket).
  Papel tomar(const std::string& nome, std::span<const std::string> argumentos);

  // The socket the running copy listens on, or -1.
  int socket_de_escuta() const { return escuta_; }

  // One waiting hand-over, from a process of this same user; nothing otherwise.
  std::optional<Entrega> receber();

 private:
  int trava_ = -1;
  int escuta_ = -1;
};

// The hand-over as bytes: the working folder, then each argument, each ended by a NUL.
std::string codificar_entrega(const Entrega& entrega);
std::optional<Entrega> decodificar_entrega(const std::string& bytes);

}  // namespace lumora::plataforma
