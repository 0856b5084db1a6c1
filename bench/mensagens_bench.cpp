// The cost of building every message bundle (paid once, by the first message of a run) and of
// rendering messages afterwards.
#include <benchmark/benchmark.h>

#include "assinaturas/embutidos.h"
#include "assinaturas/mensagens.h"

using namespace assinaturas;

static void BM_ConstruirTodosOsPacotes(benchmark::State& state) {
  std::size_t bytes = 0;
  for (const ArquivoEmbutido& a : textos_das_mensagens()) bytes += a.bytes.size();
  for (auto _ : state) {
    auto frases = Frases::carregar(textos_das_mensagens());
    benchmark::DoNotOptimize(frases);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ConstruirTodosOsPacotes)->Unit(benchmark::kMillisecond);

static void BM_TraduzirPlural(benchmark::State& state) {
  Argumentos args = Argumentos().com("n", int64_t{12}).com("qtd", std::string("12"));
  traduzir("pt-BR", "un-cobrancas", &args);  // the bundles are built outside the timing
  for (auto _ : state) benchmark::DoNotOptimize(traduzir("pt-BR", "un-cobrancas", &args));
}
BENCHMARK(BM_TraduzirPlural);

static void BM_TraduzirTextoSimples(benchmark::State& state) {
  traduzir("en", "cat-video");
  for (auto _ : state) benchmark::DoNotOptimize(traduzir("en", "cat-video"));
}
BENCHMARK(BM_TraduzirTextoSimples);
