// The list work done on every command: loading and writing the list file, the dashboard's
// upcoming charges and totals, and the merge of an import. A list of 200 subscriptions is large.
#include <benchmark/benchmark.h>

#include "assinaturas/calendario.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/conciliacao.h"
#include "assinaturas/totais.h"

using namespace assinaturas;

namespace {

// Every date in the generated list and the found series is set from this one day, so every run
// does the same work.
const Data HOJE = *data_de_ano_mes_dia(2024, 6, 1);

// Fields cycle by id: category and period by i % the size of their name tables, every fifth
// subscription in USD, every seventh on a trial ending at HOJE + 3. The amount is 990 + 37·i (i =
// 3 gives 1101), with four history prices 100 days apart and one duplicate charge each.
Carteira lista_grande() {
  Carteira c;
  for (uint64_t i = 1; i <= 200; ++i) {
    Assinatura a;
    a.id = i;
    a.nome = "Assinatura número " + std::to_string(i);
    a.categoria = static_cast<Categoria>(i % NOMES_CATEGORIA.size());
    a.valor = static_cast<Centavos>(990 + 37 * i);
    a.moeda = i % 5 == 0 ? "USD" : "BRL";
    a.periodo = static_cast<Periodo>(i % NOMES_PERIODO.size());
    a.proxima = HOJE - static_cast<Data>(i);
    a.dia = static_cast<uint32_t>(1 + i % 28);
    a.situacao = i % 7 == 0 ? Situacao(Teste{HOJE + 3}) : Situacao(Ativa{});
    a.chave = "COMERCIANTE " + std::to_string(i);
    for (int p = 0; p < 4; ++p) a.historico.push_back(Preco{HOJE - 400 + 100 * p, a.valor - p});
    a.duplicadas.push_back(Cobranca{HOJE - 30, a.valor, "COMERCIANTE " + std::to_string(i) + " SAO PAULO"});
    a.criada = HOJE - 400;
    c.assinaturas.push_back(std::move(a));
  }
  // Equal to the last id the loop gave.
  c.proximo_id = 200;
  return c;
}

// The list is turned into text once, outside the loop, so only the reading is timed; bytes
// processed are the text length times the iterations.
void ler_arquivo_da_lista(benchmark::State& estado) {
  const std::string texto = carteira_em_texto(lista_grande());
  for (auto _ : estado) benchmark::DoNotOptimize(ler_carteira(texto));
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * texto.size()));
}
BENCHMARK(ler_arquivo_da_lista);

void escrever_arquivo_da_lista(benchmark::State& estado) {
  const Carteira c = lista_grande();
  for (auto _ : estado) benchmark::DoNotOptimize(carteira_em_texto(c));
}
BENCHMARK(escrever_arquivo_da_lista);

void proximas_60_dias(benchmark::State& estado) {
  const Carteira c = lista_grande();
  for (auto _ : estado) benchmark::DoNotOptimize(proximas_cobrancas(c.assinaturas, HOJE, 60));
}
BENCHMARK(proximas_60_dias);

void resumo(benchmark::State& estado) {
  const Carteira c = lista_grande();
  for (auto _ : estado) benchmark::DoNotOptimize(calcular_resumo(c.assinaturas));
}
BENCHMARK(resumo);

// Series i takes the key and amount of subscription i·3. For i from 1 to 66 these name a
// subscription in the list; the other 34 (key 0 and keys 201 to 297) name none. Each series has
// six charges 30 days apart, the last at HOJE - 30.
void conciliar_100_series(benchmark::State& estado) {
  const Carteira base = lista_grande();
  std::vector<Encontrada> series;
  for (int i = 0; i < 100; ++i) {
    Encontrada e;
    e.chave = "COMERCIANTE " + std::to_string(i * 3);
    e.moeda = "BRL";
    e.valor = 990 + 37 * i * 3;
    for (int m = 0; m < 6; ++m) e.cobrancas.push_back(Cobranca{HOJE - 180 + 30 * m, e.valor, "X"});
    e.ultima = HOJE - 30;
    e.proxima = HOJE;
    e.dia = 1;
    series.push_back(std::move(e));
  }
  // The base list is copied each iteration so that every merge starts from the same list; the copy
  // is timed too.
  for (auto _ : estado) {
    Carteira c = base;
    benchmark::DoNotOptimize(conciliar_encontradas(c, series, HOJE));
  }
}
BENCHMARK(conciliar_100_series);

}  // namespace
