#include "assinaturas/series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace assinaturas;

namespace {

std::vector<Cobranca> cobrancas(std::initializer_list<std::pair<Data, Centavos>> dias_e_valores) {
  std::vector<Cobranca> lista;
  for (auto [dia, valor] : dias_e_valores) lista.push_back({dia, valor, "LOJA"});
  return lista;
}

// Charges of one amount at the given gaps, starting on day 0.
std::vector<Cobranca> com_intervalos(std::initializer_list<int32_t> intervalos, Centavos valor = 3990) {
  std::vector<Cobranca> lista{{0, valor, "LOJA"}};
  for (int32_t g : intervalos) lista.push_back({lista.back().data + g, valor, "LOJA"});
  return lista;
}

std::vector<Data> dias(const std::vector<Cobranca>& lista) {
  std::vector<Data> d;
  for (const Cobranca& c : lista) d.push_back(c.data);
  return d;
}

// The series as the rules state them, step by step and without shortcuts: every charge compared
// with every series, and after each join the list re-sorted and scanned again from the start.
std::vector<Serie> montar_series_literal(const std::vector<Cobranca>& entrada) {
  std::vector<std::vector<Cobranca>> grupos;
  for (const Cobranca& c : entrada) {
    std::optional<std::size_t> melhor;
    __int128 menor = 0;
    for (std::size_t i = 0; i < grupos.size(); ++i) {
      const Centavos v = grupos[i].back().valor;
      const __int128 dif = c.valor > v ? static_cast<__int128>(c.valor) - v : static_cast<__int128>(v) - c.valor;
      if (4 * dif > std::max(c.valor, v)) continue;
      if (!melhor || dif < menor) {
        melhor = i;
        menor = dif;
      }
    }
    if (melhor)
      grupos[*melhor].push_back(c);
    else
      grupos.push_back({c});
  }
  std::vector<Serie> series;
  for (const auto& g : grupos) {
    Serie s;
    for (const Cobranca& c : g) {
      if (!s.cobrancas.empty() && c.data - s.cobrancas.back().data < 4 && c.valor == s.cobrancas.back().valor)
        s.duplicadas.push_back(c);
      else
        s.cobrancas.push_back(c);
    }
    if (s.cobrancas.size() >= 2) {
      std::vector<int64_t> gaps;
      for (std::size_t i = 1; i < s.cobrancas.size(); ++i)
        gaps.push_back(s.cobrancas[i].data - s.cobrancas[i - 1].data);
      auto ordenados = gaps;
      std::sort(ordenados.begin(), ordenados.end());
      const int64_t m = ordenados[gaps.size() / 2];
      for (int p = 0; p < 6; ++p) {
        if (!cabe_no_periodo(m, static_cast<Periodo>(p))) continue;
        const auto hits = std::count_if(gaps.begin(), gaps.end(),
                                        [&](int64_t g) { return cabe_no_periodo(g, static_cast<Periodo>(p)); });
        if (10 * hits >= 6 * static_cast<int64_t>(gaps.size())) s.periodo = static_cast<Periodo>(p);
        break;
      }
    }
    series.push_back(s);
  }
  auto ordenar = [&] {
    std::stable_sort(series.begin(), series.end(),
                     [](const Serie& a, const Serie& b) { return a.cobrancas[0].data < b.cobrancas[0].data; });
  };
  ordenar();
  for (bool juntou = true; juntou;) {
    juntou = false;
    for (std::size_t a = 0; a < series.size() && !juntou; ++a) {
      if (!series[a].periodo) continue;
      const Periodo p = *series[a].periodo;
      for (std::size_t b = 0; b < series.size() && !juntou; ++b) {
        if (b == a) continue;
        const int64_t gap = static_cast<int64_t>(series[b].cobrancas[0].data) - series[a].cobrancas.back().data;
        if (gap < 1 || !cabe_no_periodo(gap, p) || (series[b].periodo && series[b].periodo != p)) continue;
        Serie juntada = series[b];
        series.erase(series.begin() + static_cast<std::ptrdiff_t>(b));
        Serie& alvo = series[b < a ? a - 1 : a];
        alvo.cobrancas.insert(alvo.cobrancas.end(), juntada.cobrancas.begin(), juntada.cobrancas.end());
        alvo.duplicadas.insert(alvo.duplicadas.end(), juntada.duplicadas.begin(), juntada.duplicadas.end());
        ordenar();
        juntou = true;
      }
    }
  }
  return series;
}

}  // namespace

TEST(Series, MensalComMesesDeTamanhosDiferentes) {
  const auto s = montar_series(cobrancas({{0, 3990}, {30, 3990}, {61, 3990}, {91, 3990}}));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].periodo, Periodo::mensal);
  EXPECT_EQ(s[0].cobrancas.size(), 4u);
  EXPECT_TRUE(s[0].duplicadas.empty());
}

TEST(Series, PeriodoPeloIntervaloDoMeio) {
  struct Caso {
    std::initializer_list<int32_t> intervalos;
    std::optional<Periodo> periodo;
  };
  const Caso casos[] = {
      {{30, 45}, std::nullopt},             // the larger of two gaps is taken: 45 fits nothing
      {{28, 31}, Periodo::mensal},
      {{30, 30, 30, 90, 30}, Periodo::mensal},  // 4 of 5 gaps fit
      {{30, 90, 90}, Periodo::trimestral},      // 2 of 3 fit
      {{30, 30, 90, 90, 90}, Periodo::trimestral},
      {{7, 14}, std::nullopt},
      {{7, 7, 6, 9}, Periodo::semanal},
      {{5, 9}, Periodo::semanal},               // both edges of 7 +/- 2
      {{10}, std::nullopt},
      {{61}, Periodo::bimestral},
      {{182, 170}, Periodo::semestral},
      {{345}, Periodo::anual},
      {{386}, std::nullopt},
      {{30, 30, 60, 60, 30}, Periodo::mensal},  // 3 of 5 = 60 %
      {{30, 60, 60, 30}, std::nullopt},         // m = 60 fits bimestral, 2 of 4 hits only
  };
  for (const Caso& c : casos) {
    const auto s = montar_series(com_intervalos(c.intervalos));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].periodo, c.periodo) << "first gap " << *c.intervalos.begin();
  }
}

TEST(Series, UmaCobrancaNaoTemPeriodo) {
  const auto s = montar_series(cobrancas({{5, 1000}}));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_FALSE(s[0].periodo);
}

TEST(Series, AumentoPequenoFicaNaSerieGrandeAbreOutra) {
  // 4 x 5.00 <= 44.90: same series.
  auto s = montar_series(cobrancas({{0, 3990}, {30, 3990}, {61, 4490}}));
  ASSERT_EQ(s.size(), 1u);
  // 4 x 10.00 > 30.00: a new series, which then continues the monthly one 30 days later.
  s = montar_series(cobrancas({{0, 2000}, {30, 2000}, {60, 2000}, {90, 3000}, {120, 3000}}));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(dias(s[0].cobrancas), (std::vector<Data>{0, 30, 60, 90, 120}));
  EXPECT_EQ(s[0].periodo, Periodo::mensal);
  // Started 45 days after the last old charge: not joined.
  s = montar_series(cobrancas({{0, 2000}, {30, 2000}, {60, 2000}, {105, 3000}, {135, 3000}}));
  EXPECT_EQ(s.size(), 2u);
}

TEST(Series, EmpateDeDiferencaVaiParaASerieMaisAntiga) {
  // 25.00 is 5.00 from both 20.00 and 30.00.
  const auto s = montar_series(cobrancas({{0, 2000}, {1, 3000}, {40, 2500}}));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].cobrancas.back().valor, 2500);
  EXPECT_EQ(s[1].cobrancas.size(), 1u);
}

TEST(Series, EscolheOValorMaisProximoMesmoDoOutroLado) {
  // 100.00 fits 80.00 (4 x 20 <= 100) and 120.00 (4 x 20 <= 120); 118.00 is nearer on the other
  // side of 100 than 80 is.
  const auto s = montar_series(cobrancas({{0, 8000}, {1, 11800}, {2, 10000}}));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[1].cobrancas.back().valor, 10000);
  // The nearest amount is not alike, the farther one is: 100.00 vs 74.00 (4 x 26 > 100) and
  // 128.00 (4 x 28 <= 128).
  const auto t = montar_series(cobrancas({{0, 7400}, {1, 12800}, {2, 10000}}));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].cobrancas.back().valor, 10000);
}

TEST(Series, CobrancasEmDobro) {
  struct Caso {
    std::vector<Cobranca> entrada;
    std::vector<Data> mantidas;
    std::vector<Data> duplicadas;
  };
  const Caso casos[] = {
      {cobrancas({{10, 5000}, {12, 5000}}), {10}, {12}},
      {cobrancas({{10, 5000}, {14, 5000}}), {10, 14}, {}},
      {cobrancas({{10, 5000}, {12, 5000}, {13, 5000}}), {10}, {12, 13}},  // each against day 10
      {cobrancas({{10, 5000}, {13, 4500}}), {10, 13}, {}},                // different amounts
  };
  for (const Caso& c : casos) {
    const auto s = montar_series(c.entrada);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(dias(s[0].cobrancas), c.mantidas);
    EXPECT_EQ(dias(s[0].duplicadas), c.duplicadas);
  }
}

TEST(Series, SemanaisSeparadasPorCincoSemanasNaoSeJuntam) {
  const auto s = montar_series(cobrancas({{0, 900}, {7, 900}, {14, 900}, {49, 900}, {56, 900}, {63, 900}}));
  ASSERT_EQ(s.size(), 1u);  // one amount: one split series, whose gaps 7,7,35,7,7 still read weekly
  EXPECT_EQ(s[0].periodo, Periodo::semanal);
  // With the later run at another amount the two stay apart: 35 days do not fit 7 +/- 2.
  const auto t = montar_series(cobrancas({{0, 900}, {7, 900}, {14, 900}, {49, 1500}, {56, 1500}, {63, 1500}}));
  EXPECT_EQ(t.size(), 2u);
}

TEST(Series, SerieSemPeriodoNaoAbsorve) {
  // The first series (one charge, no period) never starts a join; the monthly one after it cannot
  // reach back.
  const auto s = montar_series(cobrancas({{0, 1000}, {30, 5000}, {60, 5000}, {90, 5000}}));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FALSE(s[0].periodo);
}

TEST(Series, JuncaoEncadeadaMantemAOrdemDasCobrancas) {
  // Three amount levels, each a month after the previous: all continue the first.
  const auto s = montar_series(cobrancas({{0, 1000}, {30, 1000}, {60, 2000}, {90, 2000}, {120, 4000}}));
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(dias(s[0].cobrancas), (std::vector<Data>{0, 30, 60, 90, 120}));
}

TEST(Series, AceitarSerie) {
  Serie mensal{cobrancas({{0, 1000}, {30, 1000}}), {}, Periodo::mensal};
  Serie unica{cobrancas({{0, 1000}}), {}, std::nullopt};
  Serie sem_periodo{cobrancas({{0, 1000}, {45, 1000}}), {}, std::nullopt};
  Serie vagueia{cobrancas({{0, 1000}, {30, 1100}, {60, 1400}}), {}, Periodo::mensal};
  Serie aceitavel{cobrancas({{0, 1000}, {30, 1100}, {60, 1200}}), {}, Periodo::mensal};
  Serie dois_valores{cobrancas({{0, 1000}, {30, 5000}}), {}, Periodo::mensal};
  const std::optional<PeriodoAceito> nao;
  const PeriodoAceito certo{Periodo::mensal, true};
  const PeriodoAceito presumido{Periodo::mensal, false};
  struct Caso {
    const Serie* serie;
    uint64_t total;
    bool mantem_unica;
    std::optional<PeriodoAceito> esperado;
  };
  const Caso casos[] = {
      {&mensal, 4, false, certo},      // half of the debits is enough
      {&mensal, 5, false, nao},        // 4 < 5
      {&mensal, 5, true, certo},
      {&unica, 1, false, nao},
      {&unica, 1, true, presumido},
      {&sem_periodo, 2, true, nao},    // two charges without a period, never
      {&vagueia, 3, false, nao},       // 4 x 4.00 > 14.00
      {&vagueia, 3, true, certo},      // the wander test is skipped
      {&aceitavel, 3, false, certo},   // 4 x 2.00 <= 12.00
      {&dois_valores, 2, false, certo},  // two distinct amounts are never rejected here
  };
  for (const Caso& c : casos)
    EXPECT_EQ(aceitar_serie(*c.serie, c.total, c.mantem_unica), c.esperado)
        << c.serie->cobrancas.size() << " charges, total " << c.total;
}

TEST(Series, ValoresExtremosNaoTransbordam) {
  const Centavos max = std::numeric_limits<Centavos>::max();
  const auto s = montar_series(cobrancas({{0, max}, {30, max - 1}, {60, 1}, {90, max}}));
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].cobrancas.size(), 3u);
  Serie vagueia{cobrancas({{0, 1}, {30, max / 2}, {60, max}}), {}, Periodo::mensal};
  EXPECT_FALSE(aceitar_serie(vagueia, 3, false));
}

TEST(Series, IgualAoAlgoritmoLiteralEmEntradasGeradas) {
  std::mt19937 gerador(20240611);
  // Steps near the periods and their tolerance edges; amounts in runs of a few levels, so that
  // splits, doubles and chains of joins all happen. Some rounds use zero and negative amounts,
  // which are never alike when equal.
  const std::array<int32_t, 24> passos = {0,  1,  2,  5,  7,   9,   24,  30,  31,  36,  37,  45,
                                          53, 61, 69, 70, 81, 91, 101, 102, 167, 197, 345, 386};
  std::uniform_int_distribution<std::size_t> passo(0, passos.size() - 1);
  std::uniform_int_distribution<int> quantos(1, 60), nivel(0, 6), ruido(-300, 300), pequeno(-3, 3);
  std::bernoulli_distribution troca(0.3);
  for (int rodada = 0; rodada < 4000; ++rodada) {
    std::vector<Cobranca> entrada;
    Data dia = 0;
    int atual = nivel(gerador);
    for (int i = 0, n = quantos(gerador); i < n; ++i) {
      dia += passos[passo(gerador)];
      if (troca(gerador)) atual = nivel(gerador);
      Centavos valor = 1000 + atual * 700;
      if (rodada % 3 == 1) valor += ruido(gerador);
      if (rodada % 3 == 2) valor = pequeno(gerador);
      entrada.push_back({dia, valor, "C" + std::to_string(i)});
    }
    ASSERT_EQ(montar_series(entrada), montar_series_literal(entrada)) << "round " << rodada;
  }
}

TEST(Series, AceitarNoCorteIgualANaSerie) {
  // The detection asks aceitar_serie of the cut by positions; it must answer as for the series.
  std::mt19937 gerador(99);
  std::uniform_int_distribution<int> passo(0, 40), quantos(1, 30), valor(900, 1300);
  for (int rodada = 0; rodada < 1000; ++rodada) {
    std::vector<Cobranca> entrada;
    Data dia = 0;
    for (int i = 0, n = quantos(gerador); i < n; ++i) entrada.push_back({dia += passo(gerador), valor(gerador), "C"});
    std::vector<DiaEValor> dias_e_valores;
    for (const Cobranca& c : entrada) dias_e_valores.push_back({c.data, c.valor});
    const CorteEmSeries corte = cortar_em_series(dias_e_valores);
    const std::vector<Serie> series = montar_series(entrada);
    ASSERT_EQ(corte.series.size(), series.size());
    for (std::size_t k = 0; k < series.size(); ++k)
      for (uint64_t total : {uint64_t{1}, entrada.size()})
        for (bool mantem_unica : {false, true})
          ASSERT_EQ(aceitar_serie(corte, k, dias_e_valores, total, mantem_unica),
                    aceitar_serie(series[k], total, mantem_unica))
              << "round " << rodada << ", series " << k;
  }
}
