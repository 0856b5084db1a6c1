// Recurring-charge detection over generated statements: subscriptions, shop purchases,
// instalments, credits, fees and repeated exports, spread over three years. Times are wall-clock:
// a large statement reads its descriptions on several threads.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "assinaturas/data.h"
#include "assinaturas/deteccao.h"

using namespace assinaturas;

namespace {

constexpr Data INICIO = 19358;  // 2023-01-01
constexpr int32_t DIAS = 3 * 365;

// A made-up merchant word from its number, letters only so that it survives the name cleaning.
std::string palavra(std::size_t i) {
  static constexpr const char* SILABAS[] = {"BA", "CO", "DI", "FU", "GA", "LE", "MI", "NO", "PA", "RU",
                                            "SE", "TI", "VO", "ZA", "QUE", "TRO", "BRI", "CLA"};
  constexpr std::size_t N = std::size(SILABAS);
  std::string p;
  do {
    p += SILABAS[i % N];
    i /= N;
  } while (i > 0);
  return p.size() < 4 ? p + "LA" : p;
}

const char* const CATALOGO[] = {"PAG*NETFLIX.COM", "SPOTIFY BR", "DL*GOOGLE YouTube", "AMAZON PRIME*AB12CD34E",
                                "APPLE.COM/BILL", "DISNEY PLUS", "SMART FIT", "MICROSOFT*365", "GLOBOPLAY",
                                "IFOOD CLUB", "MELI+ MENSAL", "UBER ONE"};

class Gerador {
 public:
  // `com_referencia`: the share (in %) of purchase lines that carry a reference number of their
  // own, which makes their description unlike any other.
  Gerador(std::size_t lancamentos, unsigned com_referencia)
      : alvo_(lancamentos), lojas_(std::max<std::size_t>(20, lancamentos / 60)), com_referencia_(com_referencia) {}

  std::vector<Lancamento> gerar() {
    assinaturas_();
    while (saida_.size() < alvo_) uma_linha();
    saida_.resize(alvo_);
    std::ranges::stable_sort(saida_, {}, &Lancamento::data);  // statements come in day order
    return std::move(saida_);
  }

 private:
  // The descriptions live as long as the program: the entries only view them.
  void adicionar(std::string_view descricao, Centavos valor, Data data) {
    static TextosDoExtrato textos;
    saida_.push_back({textos.guardar(descricao), valor, data});
  }

  // About 3 % of the lines: monthly, weekly and yearly subscriptions, some with a price rise, a
  // double charge or a stop.
  void assinaturas_() {
    const std::size_t quantas = std::max<std::size_t>(4, alvo_ / 1200);
    for (std::size_t s = 0; s < quantas; ++s) {
      const std::string nome = s < std::size(CATALOGO) ? CATALOGO[s] : "CLUBE " + palavra(s) + " ASSINATURA";
      const Centavos valor = 990 + static_cast<Centavos>(aleatorio_() % 9000);
      const bool semanal = s % 7 == 3, anual = s % 11 == 5;
      const int32_t passo = semanal ? 7 : anual ? 365 : 30;
      const int32_t fim = s % 5 == 4 ? DIAS / 2 : DIAS;  // one in five stops half-way
      const bool sobe = s % 4 == 1;
      for (int32_t d = static_cast<int32_t>(aleatorio_() % 28); d < fim; d += passo) {
        const Centavos cobrado = sobe && d > DIAS / 3 ? valor + 500 : valor;
        const Data dia = INICIO + d + static_cast<int32_t>(aleatorio_() % 3);
        adicionar(nome, -cobrado, dia);
        if (aleatorio_() % 40 == 0) adicionar(nome, -cobrado, dia + 1);  // charged twice
      }
    }
  }

  void uma_linha() {
    const Data dia = INICIO + static_cast<Data>(aleatorio_() % DIAS);
    const std::size_t loja = aleatorio_() % lojas_;
    const unsigned tipo = aleatorio_() % 100;
    if (tipo < 83) {
      // Purchases of widely varying amounts, with the noise real descriptions carry.
      const Centavos valor = 100 + static_cast<Centavos>(aleatorio_() % (loja % 3 == 0 ? 50000 : 8000));
      const std::string referencia =
          aleatorio_() % 100 < com_referencia_ ? " " + std::to_string(aleatorio_() % 1'000'000'000) : "";
      adicionar("COMPRA CARTAO " + palavra(loja) + referencia + " SAO PAULO", -valor, dia);
    } else if (tipo < 89) {
      const unsigned total = 2 + aleatorio_() % 11;
      adicionar(palavra(loja) + " MOVEIS PARC " + std::to_string(1 + aleatorio_() % total) + "/" +
                    std::to_string(total),
                -(5000 + static_cast<Centavos>(loja % 50) * 1000), dia);
    } else if (tipo < 95) {
      adicionar("PIX RECEBIDO " + palavra(loja), static_cast<Centavos>(aleatorio_() % 300000), dia);
    } else if (tipo < 97) {
      adicionar(tipo % 2 ? "PAGAMENTO FATURA" : "IOF COMPRA INTERNACIONAL", -static_cast<Centavos>(aleatorio_() % 90000),
                dia);
    } else if (!saida_.empty()) {
      saida_.push_back(saida_[aleatorio_() % saida_.size()]);  // exported twice
    }
  }

  std::size_t alvo_;
  std::size_t lojas_;
  unsigned com_referencia_;
  std::mt19937_64 aleatorio_{42};
  std::vector<Lancamento> saida_;
};

// The size of the entries written as CSV lines (day;description;amount), to relate a count of
// entries to a statement's size in bytes.
std::size_t bytes_em_csv(const std::vector<Lancamento>& lancamentos) {
  std::size_t bytes = 0;
  for (const Lancamento& l : lancamentos) bytes += 10 + 1 + l.descricao.size() + 1 + 9 + 2;
  return bytes;
}

void medir(benchmark::State& state, const std::vector<Lancamento>& extrato) {
  std::size_t encontradas = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Lancamento> copia = extrato;
    state.ResumeTiming();
    const Deteccao d = detectar(std::move(copia), "BRL");
    encontradas = d.encontradas.size();
    benchmark::DoNotOptimize(d);
  }
  state.SetComplexityN(static_cast<int64_t>(extrato.size()));
  state.counters["encontradas"] = static_cast<double>(encontradas);
  state.counters["MB"] = static_cast<double>(bytes_em_csv(extrato)) / 1e6;
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(extrato.size()));
}

// A quarter of the purchase lines carry a reference number of their own.
constexpr unsigned REFERENCIAS_COMUNS = 25;

void BM_Deteccao(benchmark::State& state) {
  medir(state, Gerador(static_cast<std::size_t>(state.range(0)), REFERENCIAS_COMUNS).gerar());
}
// At least two seconds a size, so that the largest sizes are timed over several runs too and not
// only over a first one, whose memory the system is still handing out page by page.
BENCHMARK(BM_Deteccao)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2)
    ->Complexity(benchmark::oNLogN);

// A statement of 30,000,000 bytes.
std::vector<Lancamento> extrato_de_30mb(unsigned com_referencia) {
  constexpr std::size_t AMOSTRA = 100'000;
  const std::size_t n = AMOSTRA * 30'000'000 / bytes_em_csv(Gerador(AMOSTRA, com_referencia).gerar());
  return Gerador(n, com_referencia).gerar();
}

void BM_Extrato30MB(benchmark::State& state) { medir(state, extrato_de_30mb(REFERENCIAS_COMUNS)); }
BENCHMARK(BM_Extrato30MB)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every purchase line with a description unlike any other: nothing is read only once.
void BM_Extrato30MBDescricoesUnicas(benchmark::State& state) { medir(state, extrato_de_30mb(100)); }
BENCHMARK(BM_Extrato30MBDescricoesUnicas)->Unit(benchmark::kMillisecond)->UseRealTime();

// One merchant with every purchase at a different amount: many series in one group.
void BM_UmComercianteComValoresSoltos(benchmark::State& state) {
  std::mt19937_64 aleatorio(7);
  std::vector<Lancamento> extrato;
  for (int64_t i = 0; i < state.range(0); ++i)
    extrato.push_back({"SUPERMERCADO BOA COMPRA", -static_cast<Centavos>(100 + aleatorio() % 5'000'000),
                       INICIO + static_cast<Data>(aleatorio() % DIAS)});
  std::ranges::stable_sort(extrato, {}, &Lancamento::data);
  medir(state, extrato);
}
BENCHMARK(BM_UmComercianteComValoresSoltos)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 19)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Complexity(benchmark::oNLogN);

}  // namespace
