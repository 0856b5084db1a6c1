#include "assinaturas/series.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <utility>

namespace assinaturas {

namespace {

constexpr std::array<Periodo, 6> PERIODOS = {Periodo::semanal,    Periodo::mensal,
                                             Periodo::bimestral,  Periodo::trimestral,
                                             Periodo::semestral,  Periodo::anual};

__int128 distancia(Centavos a, Centavos b) {
  const __int128 d = static_cast<__int128>(a) - b;
  return d < 0 ? -d : d;
}

// Two amounts are alike when they differ by at most a quarter of the larger one.
bool parecidos(Centavos a, Centavos b) { return 4 * distancia(a, b) <= std::max(a, b); }

// Step 1: each charge joins the series whose last amount is nearest among the alike ones (the
// earliest created on a tie), or starts a new one. The last amounts are kept in an ordered index,
// so only the nearest series on each side need looking at: being alike shrinks with distance.
class DivisaoPorValor {
 public:
  void adicionar(Cobranca cobranca) {
    const Centavos a = cobranca.valor;
    const auto escolhida = mais_proxima(a);
    if (!escolhida) {
      indice_.emplace(a, grupos_.size());
      grupos_.push_back({std::move(cobranca)});
      return;
    }
    auto& grupo = grupos_[*escolhida];
    auto no = indice_.extract({grupo.back().valor, *escolhida});
    no.value().first = a;
    indice_.insert(std::move(no));
    grupo.push_back(std::move(cobranca));
  }

  std::vector<std::vector<Cobranca>> grupos() && { return std::move(grupos_); }

 private:
  using Entrada = std::pair<Centavos, std::size_t>;  // last amount, creation order

  std::optional<std::size_t> mais_proxima(Centavos a) const {
    std::optional<Entrada> melhor;
    auto considerar = [&](const Entrada& e) {
      if (!parecidos(a, e.first)) return;
      if (!melhor || distancia(a, e.first) < distancia(a, melhor->first) ||
          (distancia(a, e.first) == distancia(a, melhor->first) && e.second < melhor->second))
        melhor = e;
    };
    const auto acima = indice_.lower_bound({a, 0});
    if (acima != indice_.end()) considerar(*acima);
    if (acima != indice_.begin()) {
      const Centavos abaixo = std::prev(acima)->first;
      considerar(*indice_.lower_bound({abaixo, 0}));  // the earliest series at that amount
    }
    if (!melhor) return std::nullopt;
    return melhor->second;
  }

  std::vector<std::vector<Cobranca>> grupos_;
  std::set<Entrada> indice_;
};

// Step 2: a charge of the same amount as the last kept one, less than 4 days after it, is a double.
Serie separar_duplicadas(std::vector<Cobranca> grupo) {
  Serie serie;
  for (Cobranca& c : grupo) {
    const bool dupla = !serie.cobrancas.empty() &&
                       static_cast<int64_t>(c.data) - serie.cobrancas.back().data < 4 &&
                       c.valor == serie.cobrancas.back().valor;
    (dupla ? serie.duplicadas : serie.cobrancas).push_back(std::move(c));
  }
  return serie;
}

// Step 3: the period of the middle gap, kept when at least 60 % of the gaps fit it.
std::optional<Periodo> periodo_das_cobrancas(const std::vector<Cobranca>& cobrancas) {
  if (cobrancas.size() < 2) return std::nullopt;
  std::vector<int64_t> intervalos;
  intervalos.reserve(cobrancas.size() - 1);
  for (std::size_t i = 1; i < cobrancas.size(); ++i)
    intervalos.push_back(static_cast<int64_t>(cobrancas[i].data) - cobrancas[i - 1].data);
  std::vector<int64_t> ordenados = intervalos;
  ordenar_dias(ordenados);
  const int64_t mediano = ordenados[ordenados.size() / 2];
  const auto candidato =
      std::ranges::find_if(PERIODOS, [&](Periodo p) { return cabe_no_periodo(mediano, p); });
  if (candidato == PERIODOS.end()) return std::nullopt;
  const auto acertos = std::ranges::count_if(
      intervalos, [&](int64_t g) { return cabe_no_periodo(g, *candidato); });
  if (10 * static_cast<std::size_t>(acertos) < 6 * intervalos.size()) return std::nullopt;
  return *candidato;
}

// Step 5: a series with a period absorbs the first later series that starts one period after its
// last charge (with no period, or the same). An earlier series never gains a candidate from a
// join and a series' first day never changes, so the scan goes on from the series that absorbed
// instead of starting over, and the list stays in order without re-sorting. The candidates lie in
// a window of first days, found by binary search in the list ordered by first day.
void juntar_continuacoes(std::vector<Serie>& series) {
  std::vector<int64_t> primeiros;  // kept apart: an absorbed series is emptied
  for (const Serie& s : series) primeiros.push_back(s.cobrancas.front().data);
  std::vector<bool> absorvida(series.size(), false);
  auto continuacao = [&](std::size_t i) -> std::optional<std::size_t> {
    const Periodo p = *series[i].periodo;
    const int64_t ultimo = series[i].cobrancas.back().data;
    const int64_t de = ultimo + std::max(1, dias_do_periodo(p) - tolerancia_do_periodo(p));
    const int64_t ate = ultimo + dias_do_periodo(p) + tolerancia_do_periodo(p);
    auto j = static_cast<std::size_t>(std::ranges::lower_bound(primeiros, de) - primeiros.begin());
    for (; j < series.size() && primeiros[j] <= ate; ++j)
      if (!absorvida[j] && (!series[j].periodo || series[j].periodo == p)) return j;
    return std::nullopt;
  };
  for (std::size_t i = 0; i < series.size(); ++i) {
    if (absorvida[i] || !series[i].periodo) continue;
    while (const auto j = continuacao(i)) {
      Serie& a = series[i];
      Serie& b = series[*j];
      std::ranges::move(b.cobrancas, std::back_inserter(a.cobrancas));
      std::ranges::move(b.duplicadas, std::back_inserter(a.duplicadas));
      absorvida[*j] = true;
    }
  }
  std::vector<Serie> restantes;
  for (std::size_t i = 0; i < series.size(); ++i)
    if (!absorvida[i]) restantes.push_back(std::move(series[i]));
  series = std::move(restantes);
}

}  // namespace

bool cabe_no_periodo(int64_t dias, Periodo p) {
  const int64_t d = dias - dias_do_periodo(p);
  return (d < 0 ? -d : d) <= tolerancia_do_periodo(p);
}

std::vector<Serie> montar_series(std::vector<Cobranca> cobrancas) {
  DivisaoPorValor divisao;
  for (Cobranca& c : cobrancas) divisao.adicionar(std::move(c));
  std::vector<Serie> series;
  for (auto& grupo : std::move(divisao).grupos()) {
    series.push_back(separar_duplicadas(std::move(grupo)));
    series.back().periodo = periodo_das_cobrancas(series.back().cobrancas);
  }
  ordenar_series_por_data(series);
  juntar_continuacoes(series);
  return series;
}

std::optional<PeriodoAceito> aceitar_serie(const Serie& serie, uint64_t total, bool mantem_unica) {
  const uint64_t n = serie.cobrancas.size();
  if (!mantem_unica) {
    if (2 * n < total) return std::nullopt;  // less than half of the merchant's debits
    std::vector<Centavos> valores;
    for (const Cobranca& c : serie.cobrancas) valores.push_back(c.valor);
    ordenar_valores(valores);
    valores.erase(std::unique(valores.begin(), valores.end()), valores.end());
    if (valores.size() >= 3 && 4 * distancia(valores.back(), valores.front()) > valores.back())
      return std::nullopt;  // the amounts wander too much
  }
  if (serie.periodo) return PeriodoAceito{*serie.periodo, true};
  if (n == 1 && mantem_unica) return PeriodoAceito{Periodo::mensal, false};
  return std::nullopt;
}

void ordenar_series_por_data(std::vector<Serie>& series) {
  std::ranges::stable_sort(series, {}, [](const Serie& s) { return s.cobrancas.front().data; });
}

void ordenar_dias(std::vector<int64_t>& dias) { std::ranges::sort(dias); }

void ordenar_valores(std::vector<Centavos>& valores) { std::ranges::sort(valores); }

}  // namespace assinaturas
