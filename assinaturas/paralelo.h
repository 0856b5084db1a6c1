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

// Runs tarefa(i) once for every i in 0 .. n-1, on up to MAXIMO_DE_LINHAS threads when n is large,
// each thread over one contiguous range. When a thread cannot be started its range runs here. A
// failure in any range is raised again here once every thread has stopped.
template <class Tarefa>
void em_paralelo(std::size_t n, Tarefa&& tarefa) {
  const std::size_t linhas = std::clamp<std::size_t>(
      n / PEDACOS_POR_LINHA, 1, std::clamp(std::thread::hardware_concurrency(), 1u, MAXIMO_DE_LINHAS));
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

}  // namespace assinaturas
