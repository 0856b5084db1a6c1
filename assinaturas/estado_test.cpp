/*
 * Checks TravaComMarca. An exception leaving a holder's scope marks the lock, while a normal exit
 * does not, and a marked lock can still be taken. Two threads each take the lock 10000 times to
 * raise a shared counter, and the total of 20000 holds only if their holds exclude each other.
 */
#include "assinaturas/estado.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

using namespace assinaturas;

TEST(Estado, TravaMarcadaPorFalhaDoDonoContinuaUtil) {
  Estado estado;
  EXPECT_FALSE(estado.trava_lista.marcada());
  try {
    auto posse = estado.trava_lista.tomar();
    // The Posse is destroyed during unwinding, when uncaught_exceptions is above the count it saw
    // at creation, so it sets the mark.
    throw std::runtime_error("falhou");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(estado.trava_lista.marcada());
  auto posse = estado.trava_lista.tomar();  // still takes
  EXPECT_TRUE(posse.marcada());
}

TEST(Estado, SaidaNormalNaoMarca) {
  Estado estado;
  { auto posse = estado.trava_encontradas.tomar(); }
  EXPECT_FALSE(estado.trava_encontradas.marcada());
}

TEST(Estado, ExcluiOutrosDonos) {
  Estado estado;
  int contador = 0;
  auto trabalho = [&] {
    for (int i = 0; i < 10000; ++i) {
      auto posse = estado.trava_lista.tomar();
      ++contador;
    }
  };
  std::thread a(trabalho), b(trabalho);
  a.join();
  b.join();
  EXPECT_EQ(contador, 20000);
}
