#include "assinaturas/paralelo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <stdexcept>

using namespace assinaturas;

TEST(Paralelo, CadaPedacoUmaVez) {
  for (std::size_t n : {std::size_t{0}, std::size_t{1}, PEDACOS_POR_LINHA * 3 + 7, PEDACOS_POR_LINHA * 20 + 1}) {
    std::vector<std::atomic<int>> vezes(n);
    em_paralelo(n, [&](std::size_t i) { ++vezes[i]; });
    for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(vezes[i], 1) << n << " " << i;
  }
}

TEST(Paralelo, FalhaDeUmaLinhaChegaAQuemChamou) {
  const std::size_t n = PEDACOS_POR_LINHA * 8;
  std::atomic<std::size_t> feitos = 0;
  EXPECT_THROW(em_paralelo(n,
                           [&](std::size_t i) {
                             if (i == n - 1) throw std::runtime_error("falhou");
                             ++feitos;
                           }),
               std::runtime_error);
  EXPECT_LT(feitos.load(), n);
}

// The threads that share the work are kept between calls: a call made from inside a part, or
// several calls made at once from other threads, must each still run every item once and end.
TEST(Paralelo, ChamadasDentroDeOutraEAoMesmoTempo) {
  const std::size_t n = PEDACOS_POR_LINHA * 4;
  auto contar_tudo = [&] {
    std::vector<std::atomic<int>> vezes(n);
    em_paralelo(n, [&](std::size_t i) {
      if (i % PEDACOS_POR_LINHA == 0) {
        std::atomic<std::size_t> dentro = 0;
        em_paralelo(n, [&](std::size_t) { ++dentro; });
        EXPECT_EQ(dentro.load(), n);
      }
      ++vezes[i];
    });
    return std::ranges::all_of(vezes, [](const std::atomic<int>& v) { return v == 1; });
  };
  std::vector<std::future<bool>> chamadas;
  for (int k = 0; k < 6; ++k) chamadas.push_back(std::async(std::launch::async, contar_tudo));
  for (std::future<bool>& chamada : chamadas) EXPECT_TRUE(chamada.get());
}
