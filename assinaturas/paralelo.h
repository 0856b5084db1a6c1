#pragma once
// Independent pieces of one large computation spread over a few threads.

#include <algorithm>
#include <cstddef>
#include <exception>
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

namespace detalhe {
// Runs parte(contexto, t) once for every t in 0 .. partes-1, on this thread and on the threads of
// a team kept for the process's life (started once, since starting threads costs more than the
// short jobs they share), and returns when every part has finished. The caller claims parts too,
// so a call always ends, even from inside a part or while the team is busy with other calls.
void repartir(std::size_t partes, void (*parte)(void* contexto, std::size_t t), void* contexto);
}  // namespace detalhe

// Work is cut into up to this many parts per thread, each taken by the next thread that comes free:
// a thread that runs slower (on a core shared with another program) then holds the others up less.
constexpr std::size_t PARTES_POR_LINHA = 4;

// Runs tarefa(i) once for every i in 0 .. n-1, on up to MAXIMO_DE_LINHAS threads when n is large,
// in contiguous ranges of items. A failure in any range is raised again here once every range has
// stopped. Pieces heavier than usual can ask for a thread for fewer of them than PEDACOS_POR_LINHA;
// with 1, each piece is a range of its own, up to PARTES_POR_LINHA ranges per thread.
template <class Tarefa>
void em_paralelo(std::size_t n, Tarefa&& tarefa, std::size_t pedacos_por_linha = PEDACOS_POR_LINHA) {
  const std::size_t partes = std::clamp<std::size_t>(n / std::max<std::size_t>(pedacos_por_linha, 1), 1,
                                                     PARTES_POR_LINHA * linhas_disponiveis());
  std::vector<std::exception_ptr> falhas(partes);
  auto faixa = [&](std::size_t t) {
    try {
      for (std::size_t i = n * t / partes; i < n * (t + 1) / partes; ++i) tarefa(i);
    } catch (...) {
      falhas[t] = std::current_exception();
    }
  };
  if (partes == 1) faixa(0);
  else detalhe::repartir(partes, [](void* f, std::size_t t) { (*static_cast<decltype(faixa)*>(f))(t); }, &faixa);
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
