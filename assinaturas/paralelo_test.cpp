#include "assinaturas/paralelo.h"

#include <gtest/gtest.h>

#include <atomic>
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
