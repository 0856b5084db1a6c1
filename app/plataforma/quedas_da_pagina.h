#pragma once
// The ends of the page's web process that nobody asked for (killed, out of memory, crashed): the
// page is loaded again after each one, until they come so close together that loading it again
// is pointless.

#include <chrono>
#include <deque>

namespace lumora::plataforma {

class QuedasDaPagina {
 public:
  using Instante = std::chrono::steady_clock::time_point;
  static constexpr std::size_t LIMITE = 3;
  static constexpr std::chrono::seconds INTERVALO{60};

  // Counts one end at `instante` (never earlier than the last one counted); true when it is the
  // LIMITE-th end within INTERVALO: the page is not loaded again.
  bool registrar(Instante instante);

 private:
  std::deque<Instante> recentes_;
};

}  // namespace lumora::plataforma
