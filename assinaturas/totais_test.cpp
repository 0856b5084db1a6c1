/*
 * Checks mensal_equivalente and calcular_resumo on small lists: the rounding of each period, which
 * currencies get a row and in what order, the per-category amounts, and sums at the limits of
 * Centavos. The assinatura helper builds an active, monthly, outros subscription unless told
 * otherwise, and moedas lists the row codes in order.
 */
#include "assinaturas/totais.h"

#include <gtest/gtest.h>

#include <limits>

using namespace assinaturas;

namespace {

constexpr Centavos MAXIMO = std::numeric_limits<Centavos>::max();
constexpr Centavos MINIMO = std::numeric_limits<Centavos>::min();

Assinatura assinatura(std::string moeda, Centavos valor, Periodo periodo = Periodo::mensal,
                      Situacao situacao = Ativa{}, Categoria categoria = Categoria::outros) {
  Assinatura a;
  a.nome = "x";
  a.moeda = std::move(moeda);
  a.valor = valor;
  a.periodo = periodo;
  a.situacao = situacao;
  a.categoria = categoria;
  return a;
}

std::vector<std::string> moedas(const Resumo& r) {
  std::vector<std::string> m;
  for (const TotalMoeda& t : r.totais) m.push_back(t.moeda);
  return m;
}

}  // namespace

TEST(Totais, MensalEquivalenteArredondaMeiosParaFora) {
  struct Caso {
    Centavos valor;
    Periodo periodo;
    Centavos esperado;
  };
  // For 999 semanal: 103896 / 12 = 8658, then (8658 + 1) / 2 = 4329; for -9 semestral: -18 / 6 =
  // -3, then (-3 - 1) / 2 = -2.
  const Caso casos[] = {
      {1000, Periodo::semanal, 4333},   {999, Periodo::semanal, 4329},   {6, Periodo::anual, 1},
      {5, Periodo::anual, 0},           {7, Periodo::anual, 1},          {1001, Periodo::bimestral, 501},
      {-6, Periodo::anual, -1},         {1000, Periodo::mensal, 1000},   {10, Periodo::trimestral, 3},
      {9, Periodo::semestral, 2},       {-9, Periodo::semestral, -2},    {0, Periodo::semanal, 0},
      {MAXIMO, Periodo::mensal, MAXIMO}, {MINIMO, Periodo::mensal, MINIMO},  // no overflow in 2 × valor
      {MAXIMO, Periodo::semanal, MAXIMO}, {MINIMO, Periodo::semanal, MINIMO},  // saturated
      {MAXIMO, Periodo::anual, MAXIMO / 12 + 1},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(mensal_equivalente(c.valor, c.periodo), c.esperado) << c.valor << " " << nome_de(c.periodo);
}

TEST(Totais, ContagensELinhasPorMoeda) {
  // An empty list gives no rows and zero counts.
  EXPECT_EQ(calcular_resumo({}), Resumo{});

  const std::vector<Assinatura> lista = {
      assinatura("USD", 1000, Periodo::semanal, Ativa{}, Categoria::video),
      assinatura("USD", 1200, Periodo::anual, Teste{0}, Categoria::musica),
      assinatura("JPY", 500, Periodo::mensal, Pausada{}),   // paused only: no row
      assinatura("EUR", 999, Periodo::mensal, Cancelada{0}),  // cancelled only: a saving row
      assinatura("GBP", 5, Periodo::anual),                 // rounds to 0 a month: no row
      assinatura("USD", 300, Periodo::mensal, Cancelada{0}),
  };
  Resumo r = calcular_resumo(lista);
  EXPECT_EQ(r.ativas, 2u);
  EXPECT_EQ(r.em_teste, 1u);
  EXPECT_EQ(r.pausadas, 1u);
  EXPECT_EQ(r.canceladas, 2u);
  ASSERT_EQ(moedas(r), (std::vector<std::string>{"USD", "EUR"}));
  // USD: 1000 semanal is 4333 a month and 52000 a year, 1200 anual is 100 a month and 1200 a year,
  // so 4433 and 53200; the cancelled 300 is its saving.
  EXPECT_EQ(r.totais[0], (TotalMoeda{"USD", 4433, 53200, {{Categoria::video, 4333}, {Categoria::musica, 100}}, 300}));
  EXPECT_EQ(r.totais[1], (TotalMoeda{"EUR", 0, 0, {}, 999}));
}

TEST(Totais, OrdemDasLinhasEDasCategorias) {
  const std::vector<Assinatura> lista = {
      assinatura("USD", 500),        assinatura("brl", 900), assinatura("EUR", 500),
      assinatura("BRL", 1),          assinatura("BR", 700),  assinatura("ZZZ", 5000),
      assinatura("ZZZ", 50, Periodo::mensal, Ativa{}, Categoria::musica),
      assinatura("ZZZ", 50, Periodo::mensal, Ativa{}, Categoria::video),
      assinatura("ZZZ", 5000, Periodo::mensal, Pausada{}, Categoria::jogos),
  };
  Resumo r = calcular_resumo(lista);
  // BRL first however small; then by monthly total; equal totals keep the byte order of the codes.
  EXPECT_EQ(moedas(r), (std::vector<std::string>{"BRL", "ZZZ", "brl", "BR", "EUR", "USD"}));
  // The default category outros leads with 5000; video and musica tie at 50 and keep the order of
  // their enum values.
  EXPECT_EQ(r.totais[1].categorias, (std::vector<std::pair<Categoria, Centavos>>{
                                        {Categoria::outros, 5000}, {Categoria::video, 50}, {Categoria::musica, 50}}));
}

TEST(Totais, SomasSaturamSemEstourar) {
  const std::vector<Assinatura> lista = {
      assinatura("BRL", MAXIMO), assinatura("BRL", MAXIMO), assinatura("BRL", MINIMO),
      assinatura("USD", MAXIMO, Periodo::semanal), assinatura("USD", MAXIMO, Periodo::semanal, Cancelada{0}),
  };
  Resumo r = calcular_resumo(lista);
  ASSERT_EQ(moedas(r), (std::vector<std::string>{"BRL", "USD"}));
  // MAX + MAX + MIN is MAX - 1 exactly: the sum is kept in 128 bits and saturated once.
  EXPECT_EQ(r.totais[0].por_mes, MAXIMO - 1);
  // The yearly sum is 12 × (MAXIMO - 1), which saturates.
  EXPECT_EQ(r.totais[0].por_ano, MAXIMO);
  // USD's weekly charge already saturates in mensal_equivalente, so its monthly, yearly and saving
  // sums are all MAXIMO.
  EXPECT_EQ(r.totais[1].por_mes, MAXIMO);
  EXPECT_EQ(r.totais[1].por_ano, MAXIMO);
  EXPECT_EQ(r.totais[1].economia_por_mes, MAXIMO);
}
