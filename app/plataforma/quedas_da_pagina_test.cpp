/*
 * Table-driven check of the give-up rule: each case feeds offsets from a fixed start to a fresh
 * counter and compares every returned flag with the expected one.
 */
#include "app/plataforma/quedas_da_pagina.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora::plataforma {
namespace {

using namespace std::chrono_literals;

TEST(QuedasDaPagina, DesisteNaTerceiraQuedaDentroDeUmMinuto) {
  const struct Caso {
    const char* nome;
    std::vector<std::chrono::milliseconds> quedas;
    std::vector<bool> desiste;
  } casos[] = {
      {"three in a minute", {0s, 10s, 20s}, {false, false, true}},
      {"the third just inside the minute", {0s, 30s, 59999ms}, {false, false, true}},
      {"the first has left the minute", {0s, 30s, 60s}, {false, false, false}},
      {"spread out, never three in a minute", {0s, 40s, 80s, 120s, 160s}, {false, false, false, false, false}},
      {"a burst after quiet ones", {0s, 70s, 140s, 150s, 155s}, {false, false, false, false, true}},
  };
  // In the third case the end at 60s is exactly INTERVALO after the first, so the first is dropped
  // and two remain; in the last, by 155s the end at 70s has left, leaving 140s, 150s and 155s.
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    QuedasDaPagina quedas;
    // A default time point as the start makes every instant exact and independent of the real
    // clock.
    const QuedasDaPagina::Instante inicio{};
    std::vector<bool> desistiu;
    for (auto quando : caso.quedas) desistiu.push_back(quedas.registrar(inicio + quando));
    EXPECT_EQ(desistiu, caso.desiste);
  }
}

}  // namespace
}  // namespace lumora::plataforma
