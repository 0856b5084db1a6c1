// What every list command pays for its reply (the dashboard with its alerts, as JSON) and what
// the report and the spreadsheet cost, for a household's list and for a large firm's.
#include <benchmark/benchmark.h>

#include "assinaturas/painel.h"
#include "assinaturas/planilha.h"
#include "assinaturas/relatorio_html.h"
#include "assinaturas/servicos.h"

using namespace assinaturas;

namespace {

constexpr Data HOJE = 19787;  // 2024-03-05

// n subscriptions of catalogued services in every period, status and two currencies, with
// price histories and double charges, so that every alert rule has work to do.
Carteira carteira_de(std::size_t n) {
  Carteira c;
  for (std::size_t i = 0; i < n; ++i) {
    const ServicoConhecido& s = SERVICOS[i % SERVICOS.size()];
    Assinatura a;
    a.id = i + 1;
    a.nome = std::string(s.nome) + " <" + std::to_string(i) + ">";
    a.servico = std::string(s.chave);
    a.categoria = s.categoria;
    a.valor = 990 + static_cast<Centavos>(i * 37 % 20000);
    a.moeda = i % 5 == 0 ? "USD" : "BRL";
    a.periodo = static_cast<Periodo>(i % 6);
    a.proxima = HOJE - 400 + static_cast<Data>(i % 500);
    a.pagamento = i % 3 ? "Cartão final 1234" : "";
    a.historico = {{HOJE - 400, a.valor - 100}, {HOJE - static_cast<Data>(i % 90), a.valor}};
    a.duplicadas = {{HOJE - static_cast<Data>(i % 150), a.valor, "DUPLICADA"}};
    switch (i % 7) {
      case 4: a.situacao = Teste{HOJE + static_cast<Data>(i % 9) - 4}; break;
      case 5: a.situacao = Pausada{}; break;
      case 6:
        a.situacao = Cancelada{HOJE - 60};
        a.apos_cancelamento = {{HOJE - 30, a.valor, "APOS"}};
        break;
      default: break;
    }
    c.assinaturas.push_back(std::move(a));
  }
  return c;
}

void painel(benchmark::State& estado) {
  const Carteira c = carteira_de(static_cast<std::size_t>(estado.range(0)));
  std::size_t bytes = 0;
  for (auto _ : estado) {
    std::string texto = painel_em_texto(montar_painel(c, HOJE));
    bytes = texto.size();
    benchmark::DoNotOptimize(texto);
  }
  estado.counters["bytes"] = static_cast<double>(bytes);
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(painel)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

void relatorio(benchmark::State& estado) {
  const Carteira c = carteira_de(static_cast<std::size_t>(estado.range(0)));
  const DadosDoRelatorio dados{"0.1.1", "Empresa", "Autor"};
  for (auto _ : estado) benchmark::DoNotOptimize(relatorio_html(c.assinaturas, HOJE, dados));
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(relatorio)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

void planilha(benchmark::State& estado) {
  const Carteira c = carteira_de(static_cast<std::size_t>(estado.range(0)));
  for (auto _ : estado) benchmark::DoNotOptimize(planilha_csv(c.assinaturas));
  estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(planilha)->Arg(30)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
