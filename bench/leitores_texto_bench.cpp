// The statement readers call these once per entry: the cost of reading one amount and one date.
#include <benchmark/benchmark.h>

#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"

using namespace assinaturas;

// Each iteration reads the next of the four amount texts in turn (i % 4), so the timing mixes a
// signed grouped amount, one with a currency symbol and trailing letter, a quoted one with a code,
// and a parenthesised one with a no-break space.
static void ler_valor(benchmark::State& estado) {
  const char* textos[] = {"-1.234,56", "R$ 45,90 D", "\"12.99 USD\"", "(1\u00A0234,56)"};
  std::size_t i = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(interpretar_valor(textos[i++ % 4]));
}
BENCHMARK(ler_valor);

// The four date shapes are read in turn, all under OrdemData::DiaMesAno, from the plain ISO form
// to the short dotted one.
static void ler_data(benchmark::State& estado) {
  const char* textos[] = {"2024-01-05", "20240105103000[-3:BRT]", "05/01/2024 10:30", "5.1.24"};
  std::size_t i = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(interpretar_data(textos[i++ % 4], OrdemData::DiaMesAno));
}
BENCHMARK(ler_data);

// The amount grows by one each iteration, starting at -123456789, so no two calls format the same
// value.
static void formatar_valor(benchmark::State& estado) {
  Centavos valor = -123456789;
  for (auto _ : estado) benchmark::DoNotOptimize(formatar_dinheiro("fr", valor++, "EUR"));
}
BENCHMARK(formatar_valor);
