#pragma once
// Independent pieces of one large computation spread over a few threads.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace assinaturas {

// Below this many pieces per thread, starting a thread costs more than it saves.
constexpr std::size_t PEDACOS_POR_LINHA = 1024;
constexpr unsigned MAXIMO_DE_LINHAS = 8;

// The threads a computation may use: the machine's, at most MAXIMO_DE_LINHAS.
inline std::size_t linhas_disponiveis() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, MAXIMO_DE_LINHAS);
}

// Runs tarefa(i) once for every i in 0 .. n-1, on up to MAXIMO_DE_LINHAS threads when n is large,
// each thread over one contiguous range. When a thread cannot be started its range runs here. A
// failure in any range is raised again here once every thread has stopped. Pieces heavier than
// usual can ask for a thread for fewer of them than PEDACOS_POR_LINHA.
template <class Tarefa>
void em_paralelo(std::size_t n, Tarefa&& tarefa, std::size_t pedacos_por_linha = PEDACOS_POR_LINHA) {
  const std::size_t linhas =
      std::clamp<std::size_t>(n / std::max<std::size_t>(pedacos_por_linha, 1), 1, linhas_disponiveis());
  std::vector<std::exception_ptr> falhas(linhas);
  auto faixa = [&](std::size_t t) {
    try {
      for (std::size_t i = n * t / linhas; i < n * (t + 1) / linhas; ++i) tarefa(i);
    } catch (...) {
      falhas[t] = std::current_exception();
    }
  };
  {
    std::vector<std::jthread> trabalhadores;
    std::vector<std::size_t> aqui = {0};
    for (std::size_t t = 1; t < linhas; ++t) {
      try {
        trabalhadores.emplace_back(faixa, t);
      } catch (const std::system_error&) {
        aqui.push_back(t);
      }
    }
    for (std::size_t t : aqui) faixa(t);
  }  // the threads are joined here
  for (const std::exception_ptr& falha : falhas)
    if (falha) std::rethrow_exception(falha);
}

// Items 0 .. itens-1 cut into `quantos` contiguous pieces, one thread each, for work that keeps
// something per piece (a table, a count) and joins the pieces after, in order.
struct Pedacos {
  std::size_t itens;
  std::size_t quantos;

  // As many pieces as threads allow, none of fewer than `menor` items (and at least one).
  static Pedacos de(std::size_t itens, std::size_t menor) {
    return {itens, std::clamp<std::size_t>(itens / std::max<std::size_t>(menor, 1), 1, MAXIMO_DE_LINHAS)};
  }
  std::size_t inicio(std::size_t p) const { return itens * p / quantos; }
  // tarefa(p, de, ate) for every piece p, whose items are de .. ate-1.
  template <class Tarefa>
  void em_paralelo(Tarefa&& tarefa) const {
    assinaturas::em_paralelo(quantos, [&](std::size_t p) { tarefa(p, inicio(p), inicio(p + 1)); }, 1);
  }
};

}  // namespace assinaturas
