#pragma once
// The charges of one merchant cut into series of like amounts, with their double charges and
// their billing period, and the rules that decide which series are reported.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "assinaturas/carteira.h"

namespace assinaturas {

struct Serie {
  std::vector<Cobranca> cobrancas;   // never empty; day order, a joined series' charges after
  std::vector<Cobranca> duplicadas;  // the double charges set apart
  std::optional<Periodo> periodo;    // read from the gaps; none when they show no period
  bool operator==(const Serie&) const = default;
};

// Per period, in the order of Periodo: the nominal gap, the tolerance around it, and the gap plus
// three days after which a subscription is taken to have stopped.
inline constexpr std::array<int32_t, 6> DIAS_DO_PERIODO = {7, 30, 61, 91, 182, 365};
inline constexpr std::array<int32_t, 6> TOLERANCIA_DO_PERIODO = {2, 6, 8, 10, 15, 20};
inline constexpr std::array<int32_t, 6> FOLGA_DO_PERIODO = {10, 33, 64, 94, 185, 368};

constexpr int32_t dias_do_periodo(Periodo p) { return DIAS_DO_PERIODO[static_cast<std::size_t>(p)]; }
constexpr int32_t tolerancia_do_periodo(Periodo p) {
  return TOLERANCIA_DO_PERIODO[static_cast<std::size_t>(p)];
}
constexpr int32_t folga_do_periodo(Periodo p) { return FOLGA_DO_PERIODO[static_cast<std::size_t>(p)]; }

// Whether a gap of `dias` days fits period p.
bool cabe_no_periodo(int64_t dias, Periodo p);

// Cuts charges (in day order, at least one) into series ordered by their first day; every charge
// ends up in exactly one series, kept or double.
std::vector<Serie> montar_series(std::vector<Cobranca> cobrancas);

// What the cut looks at in a charge.
struct DiaEValor {
  Data data = 0;
  Centavos valor = 0;
};

// The series of montar_series as positions of charges in its input, so that a caller moves the
// charges (and their descriptions) of the series it keeps only. Positions fit 32 bits: a statement
// holds far fewer charges.
struct CorteEmSeries {
  struct Faixa {
    uint32_t inicio = 0;      // in `posicoes`, the kept charges from here,
    uint32_t cobrancas = 0;   // so many of them,
    uint32_t duplicadas = 0;  // then the double charges
    std::optional<Periodo> periodo;
  };
  std::vector<uint32_t> posicoes;
  std::vector<Faixa> series;  // in the order of montar_series

  std::span<const uint32_t> cobrancas(std::size_t k) const {
    return std::span(posicoes).subspan(series[k].inicio, series[k].cobrancas);
  }
  std::span<const uint32_t> duplicadas(std::size_t k) const {
    return std::span(posicoes).subspan(series[k].inicio + series[k].cobrancas, series[k].duplicadas);
  }

  // Series k as charges, each one made by `cobranca`(its position).
  template <class FazerCobranca>
  Serie serie(std::size_t k, FazerCobranca&& cobranca) const {
    Serie s;
    s.cobrancas.reserve(series[k].cobrancas);
    for (uint32_t p : cobrancas(k)) s.cobrancas.push_back(cobranca(p));
    s.duplicadas.reserve(series[k].duplicadas);
    for (uint32_t p : duplicadas(k)) s.duplicadas.push_back(cobranca(p));
    s.periodo = series[k].periodo;
    return s;
  }
};
CorteEmSeries cortar_em_series(std::span<const DiaEValor> cobrancas);

struct PeriodoAceito {
  Periodo periodo = Periodo::mensal;
  bool periodo_certo = false;  // read from the gaps, not assumed for a single charge
  bool operator==(const PeriodoAceito&) const = default;
};

// Whether a series is reported and under which period. `total` counts the merchant's debits;
// `mantem_unica` keeps a single charge (a catalogued service or a subscription word).
std::optional<PeriodoAceito> aceitar_serie(const Serie& serie, uint64_t total, bool mantem_unica);
// The same for series k of a cut of `cobrancas`.
std::optional<PeriodoAceito> aceitar_serie(const CorteEmSeries& corte, std::size_t k,
                                           std::span<const DiaEValor> cobrancas, uint64_t total,
                                           bool mantem_unica);

void ordenar_series_por_data(std::vector<Serie>& series);  // stable, by first kept day
void ordenar_dias(std::vector<int64_t>& dias);  // gaps between days, which can exceed 32 bits
void ordenar_valores(std::vector<Centavos>& valores);

}  // namespace assinaturas
