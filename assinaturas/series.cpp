#include "assinaturas/series.h"

#include <algorithm>
#include <iterator>
#include <numeric>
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
  // The number, in order of creation, of the series the charge joins.
  uint32_t adicionar(Centavos a) {
    const auto escolhida = mais_proxima(a);
    if (escolhida == indice_.end()) {
      const auto nova = static_cast<uint32_t>(quantas_++);
      indice_.insert({a, nova});
      return nova;
    }
    const uint32_t serie = escolhida->serie;
    mudar_valor(escolhida, a);
    return serie;
  }

  std::size_t quantas() const { return quantas_; }

 private:
  // A series' last amount and its number. The amount changes as charges join; it is changed in
  // place when the entry keeps its place in the order, as it nearly always does: the amount moves
  // towards a neighbour's without passing it.
  struct Entrada {
    mutable Centavos valor;
    uint32_t serie;
    auto operator<=>(const Entrada& outra) const {
      return valor != outra.valor ? valor <=> outra.valor : serie <=> outra.serie;
    }
    bool operator==(const Entrada&) const = default;
  };
  using Indice = std::set<Entrada>;

  void mudar_valor(Indice::iterator it, Centavos a) {
    const Entrada nova{a, it->serie};
    const bool depois_do_anterior = it == indice_.begin() || *std::prev(it) < nova;
    const bool antes_do_seguinte = std::next(it) == indice_.end() || nova < *std::next(it);
    if (depois_do_anterior && antes_do_seguinte) {
      it->valor = a;
      return;
    }
    auto no = indice_.extract(it);
    no.value().valor = a;
    indice_.insert(std::move(no));
  }

  Indice::iterator mais_proxima(Centavos a) {
    auto melhor = indice_.end();
    auto considerar = [&](Indice::iterator e) {
      if (!parecidos(a, e->valor)) return;
      if (melhor == indice_.end() || distancia(a, e->valor) < distancia(a, melhor->valor) ||
          (distancia(a, e->valor) == distancia(a, melhor->valor) && e->serie < melhor->serie))
        melhor = e;
    };
    const auto acima = indice_.lower_bound({a, 0});
    if (acima != indice_.end()) considerar(acima);
    if (acima != indice_.begin()) {
      auto abaixo = std::prev(acima);  // the earliest series at that amount, when several share it
      if (abaixo != indice_.begin() && std::prev(abaixo)->valor == abaixo->valor)
        abaixo = indice_.lower_bound({abaixo->valor, 0});
      considerar(abaixo);
    }
    return melhor;
  }

  std::size_t quantas_ = 0;
  Indice indice_;
};

using Faixa = CorteEmSeries::Faixa;

// Step 3: the period of the middle gap, kept when at least 60 % of the gaps fit it. The gap lists
// are the caller's, reused from one series to the next.
std::optional<Periodo> periodo_dos_dias(std::span<const DiaEValor> cobrancas, std::span<const uint32_t> mantidas,
                                        std::vector<int64_t>& intervalos, std::vector<int64_t>& ordenados) {
  if (mantidas.size() < 2) return std::nullopt;
  intervalos.clear();
  for (std::size_t i = 1; i < mantidas.size(); ++i)
    intervalos.push_back(static_cast<int64_t>(cobrancas[mantidas[i]].data) - cobrancas[mantidas[i - 1]].data);
  ordenados.assign(intervalos.begin(), intervalos.end());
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

// Steps 2 and 3 for every series of step 1: its charges gathered into `posicoes` (kept ones, then
// doubles), and its period. A charge of the same amount as the last kept one, less than 4 days
// after it, is a double.
std::vector<Faixa> separar_duplicadas(std::span<const DiaEValor> cobrancas, const std::vector<uint32_t>& serie_de,
                                      std::size_t quantas, std::vector<uint32_t>& posicoes) {
  std::vector<Faixa> series(quantas);
  for (uint32_t s : serie_de) ++series[s].cobrancas;  // for now, every charge of the series
  for (std::size_t s = 1; s < quantas; ++s) series[s].inicio = series[s - 1].inicio + series[s - 1].cobrancas;
  posicoes.resize(cobrancas.size());
  std::vector<uint32_t> proxima(quantas);
  for (std::size_t s = 0; s < quantas; ++s) proxima[s] = series[s].inicio;
  for (uint32_t i = 0; i < serie_de.size(); ++i) posicoes[proxima[serie_de[i]]++] = i;

  std::vector<uint32_t> duplas;
  std::vector<int64_t> intervalos, ordenados;
  for (Faixa& f : series) {
    const auto todas = std::span(posicoes).subspan(f.inicio, f.cobrancas);
    std::size_t mantidas = 0;
    duplas.clear();
    for (uint32_t p : todas) {
      const bool dupla = mantidas > 0 &&
                         static_cast<int64_t>(cobrancas[p].data) - cobrancas[todas[mantidas - 1]].data < 4 &&
                         cobrancas[p].valor == cobrancas[todas[mantidas - 1]].valor;
      if (dupla) duplas.push_back(p);
      else todas[mantidas++] = p;  // never ahead of the reading
    }
    std::ranges::copy(duplas, todas.begin() + static_cast<std::ptrdiff_t>(mantidas));
    f.cobrancas = static_cast<uint32_t>(mantidas);
    f.duplicadas = static_cast<uint32_t>(duplas.size());
    f.periodo = periodo_dos_dias(cobrancas, todas.first(mantidas), intervalos, ordenados);
  }
  return series;
}

// Steps 4 and 5: the series ordered by their first day, and a series with a period absorbing the
// first later series that starts one period after its last charge (with no period, or the same).
// An earlier series never gains a candidate from a join and a series' first day never changes, so
// the scan goes on from the series that absorbed instead of starting over, and the list stays in
// order without re-sorting. The candidates lie in a window of first days, found by binary search.
// The result holds, for each series left, its chain: itself and the series it absorbed, in order.
std::vector<std::vector<uint32_t>> juntar_continuacoes(std::span<const DiaEValor> cobrancas,
                                                       const std::vector<uint32_t>& posicoes,
                                                       const std::vector<Faixa>& series) {
  auto primeiro_dia = [&](uint32_t s) -> int64_t { return cobrancas[posicoes[series[s].inicio]].data; };
  auto ultimo_dia = [&](uint32_t s) -> int64_t {
    return cobrancas[posicoes[series[s].inicio + series[s].cobrancas - 1]].data;
  };
  std::vector<uint32_t> lista(series.size());
  std::iota(lista.begin(), lista.end(), 0);
  std::ranges::stable_sort(lista, {}, primeiro_dia);
  std::vector<int64_t> primeiros;
  for (uint32_t s : lista) primeiros.push_back(primeiro_dia(s));

  std::vector<bool> absorvida(lista.size(), false);
  std::vector<std::vector<uint32_t>> cadeias;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (absorvida[i]) continue;
    std::vector<uint32_t> cadeia = {lista[i]};
    if (const auto p = series[lista[i]].periodo) {
      const int64_t de = std::max(1, dias_do_periodo(*p) - tolerancia_do_periodo(*p));
      const int64_t ate = dias_do_periodo(*p) + tolerancia_do_periodo(*p);
      auto continuacao = [&]() -> std::optional<std::size_t> {
        const int64_t ultimo = ultimo_dia(cadeia.back());
        auto j = static_cast<std::size_t>(std::ranges::lower_bound(primeiros, ultimo + de) - primeiros.begin());
        for (; j < lista.size() && primeiros[j] <= ultimo + ate; ++j)
          if (!absorvida[j] && (!series[lista[j]].periodo || series[lista[j]].periodo == p)) return j;
        return std::nullopt;
      };
      while (const auto j = continuacao()) {
        cadeia.push_back(lista[*j]);
        absorvida[*j] = true;
      }
    }
    cadeias.push_back(std::move(cadeia));
  }
  return cadeias;
}

}  // namespace

bool cabe_no_periodo(int64_t dias, Periodo p) {
  const int64_t d = dias - dias_do_periodo(p);
  return (d < 0 ? -d : d) <= tolerancia_do_periodo(p);
}

CorteEmSeries cortar_em_series(std::span<const DiaEValor> cobrancas) {
  DivisaoPorValor divisao;
  std::vector<uint32_t> serie_de;
  serie_de.reserve(cobrancas.size());
  for (const DiaEValor& c : cobrancas) serie_de.push_back(divisao.adicionar(c.valor));
  std::vector<uint32_t> posicoes;
  const std::vector<Faixa> series = separar_duplicadas(cobrancas, serie_de, divisao.quantas(), posicoes);

  // Each series left takes the kept charges of its chain, then the doubles of its chain.
  CorteEmSeries corte;
  corte.posicoes.reserve(posicoes.size());
  for (const std::vector<uint32_t>& cadeia : juntar_continuacoes(cobrancas, posicoes, series)) {
    Faixa f{static_cast<uint32_t>(corte.posicoes.size()), 0, 0, series[cadeia.front()].periodo};
    for (uint32_t s : cadeia) {
      const auto mantidas = std::span(posicoes).subspan(series[s].inicio, series[s].cobrancas);
      corte.posicoes.insert(corte.posicoes.end(), mantidas.begin(), mantidas.end());
      f.cobrancas += series[s].cobrancas;
    }
    for (uint32_t s : cadeia) {
      const auto duplas = std::span(posicoes).subspan(series[s].inicio + series[s].cobrancas, series[s].duplicadas);
      corte.posicoes.insert(corte.posicoes.end(), duplas.begin(), duplas.end());
      f.duplicadas += series[s].duplicadas;
    }
    corte.series.push_back(f);
  }
  return corte;
}

std::vector<Serie> montar_series(std::vector<Cobranca> cobrancas) {
  std::vector<DiaEValor> dias_e_valores;
  dias_e_valores.reserve(cobrancas.size());
  for (const Cobranca& c : cobrancas) dias_e_valores.push_back({c.data, c.valor});
  const CorteEmSeries corte = cortar_em_series(dias_e_valores);
  std::vector<Serie> series;
  series.reserve(corte.series.size());
  for (std::size_t k = 0; k < corte.series.size(); ++k)
    series.push_back(corte.serie(k, [&](uint32_t p) { return std::move(cobrancas[p]); }));
  return series;
}

namespace {

// The rules of aceitar_serie for a series of n kept charges; `valores` gives their amounts, asked
// only when the amounts matter.
template <class Valores>
std::optional<PeriodoAceito> aceitar(std::size_t n, std::optional<Periodo> periodo, uint64_t total,
                                     bool mantem_unica, Valores&& valores_mantidos) {
  if (!mantem_unica) {
    if (2 * static_cast<uint64_t>(n) < total) return std::nullopt;  // less than half of the merchant's debits
    std::vector<Centavos> valores = valores_mantidos();
    ordenar_valores(valores);
    valores.erase(std::unique(valores.begin(), valores.end()), valores.end());
    if (valores.size() >= 3 && 4 * distancia(valores.back(), valores.front()) > valores.back())
      return std::nullopt;  // the amounts wander too much
  }
  if (periodo) return PeriodoAceito{*periodo, true};
  if (n == 1 && mantem_unica) return PeriodoAceito{Periodo::mensal, false};
  return std::nullopt;
}

}  // namespace

std::optional<PeriodoAceito> aceitar_serie(const Serie& serie, uint64_t total, bool mantem_unica) {
  return aceitar(serie.cobrancas.size(), serie.periodo, total, mantem_unica, [&] {
    std::vector<Centavos> valores;
    for (const Cobranca& c : serie.cobrancas) valores.push_back(c.valor);
    return valores;
  });
}

std::optional<PeriodoAceito> aceitar_serie(const CorteEmSeries& corte, std::size_t k,
                                           std::span<const DiaEValor> cobrancas, uint64_t total,
                                           bool mantem_unica) {
  return aceitar(corte.series[k].cobrancas, corte.series[k].periodo, total, mantem_unica, [&] {
    std::vector<Centavos> valores;
    for (uint32_t p : corte.cobrancas(k)) valores.push_back(cobrancas[p].valor);
    return valores;
  });
}

void ordenar_series_por_data(std::vector<Serie>& series) {
  std::ranges::stable_sort(series, {}, [](const Serie& s) { return s.cobrancas.front().data; });
}

void ordenar_dias(std::vector<int64_t>& dias) { std::ranges::sort(dias); }

void ordenar_valores(std::vector<Centavos>& valores) { std::ranges::sort(valores); }

}  // namespace assinaturas
