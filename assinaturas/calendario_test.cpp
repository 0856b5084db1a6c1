/*
 * Tests the charge calendar. They cover the period step with month-end days and the 1900..2200
 * edge, and the capped roll-forward that resumes on a later call. They also check that no day
 * repeats at the calendar's end, and they cover upcoming-charge windows with their trial rows and
 * their ordering by day and amount.
 */
#include "assinaturas/calendario.h"

#include <gtest/gtest.h>

using namespace assinaturas;

namespace {

// Turns a year, month and day into a Data, so that expectations read as calendar dates.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

// Builds a subscription named "s" plus its id, in BRL, with default amount 1000 and the Ativa
// situation; `dia` stays at its default.
Assinatura assinatura(uint64_t id, Periodo periodo, Data proxima, Centavos valor = 1000,
                      Situacao situacao = Ativa{}) {
  Assinatura a;
  a.id = id;
  a.nome = "s" + std::to_string(id);
  a.valor = valor;
  a.moeda = "BRL";
  a.periodo = periodo;
  a.proxima = proxima;
  a.situacao = situacao;
  return a;
}

// Keeps only each row's day, so that whole windows compare as one vector.
std::vector<Data> datas(const std::vector<ProximaCobranca>& linhas) {
  std::vector<Data> r;
  for (const ProximaCobranca& l : linhas) r.push_back(l.data);
  return r;
}

}  // namespace

TEST(Calendario, PassoDoPeriodoFicaEntre1900E2200) {
  struct Caso {
    Data de;
    Periodo periodo;
    std::optional<uint32_t> dia;
    Data esperado;
  };
  // With dia 31, Jan 31 goes to Feb 29, since 2024 is a leap year, and then back to Mar 31.
  // Without dia, Feb 29 goes to Mar 29. Annual from Feb 29 gives Feb 28, 2025. From 2200-12-24 the
  // weekly step reaches Dec 31, the last valid day, but from Dec 25 it would reach 2201, so the
  // day stays put, as does the monthly step from Dec 15.
  const Caso casos[] = {
      {dia(2024, 1, 31), Periodo::semanal, 31, dia(2024, 2, 7)},  // a weekly step ignores dia
      {dia(2024, 1, 31), Periodo::mensal, 31, dia(2024, 2, 29)},
      {dia(2024, 2, 29), Periodo::mensal, 31, dia(2024, 3, 31)},
      {dia(2024, 2, 29), Periodo::mensal, std::nullopt, dia(2024, 3, 29)},
      {dia(2024, 1, 15), Periodo::bimestral, std::nullopt, dia(2024, 3, 15)},
      {dia(2024, 1, 15), Periodo::trimestral, std::nullopt, dia(2024, 4, 15)},
      {dia(2024, 1, 15), Periodo::semestral, std::nullopt, dia(2024, 7, 15)},
      {dia(2024, 2, 29), Periodo::anual, std::nullopt, dia(2025, 2, 28)},
      {dia(2200, 12, 24), Periodo::semanal, std::nullopt, dia(2200, 12, 31)},
      {dia(2200, 12, 25), Periodo::semanal, std::nullopt, dia(2200, 12, 25)},  // 2201 is never written
      {dia(2200, 12, 15), Periodo::mensal, std::nullopt, dia(2200, 12, 15)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(passo_do_periodo(c.de, c.periodo, c.dia), c.esperado) << exibir_data(c.de);
}

TEST(Calendario, AvancarProximasLimitaOsPassos) {
  const Data hoje = dia(2024, 6, 1);
  // The first subscription starts 7300 days back, and 1000 weekly steps cover only 7000 days. The
  // paused one with dia 31 goes Jan 31 → Feb 29 → Mar 31 → Apr 30 → May 31 → Jun 30, the first day
  // not before Jun 1.
  std::vector<Assinatura> lista = {
      assinatura(1, Periodo::semanal, hoje - 20 * 365),
      assinatura(2, Periodo::mensal, dia(2024, 1, 31), 1000, Pausada{}),
      assinatura(3, Periodo::anual, dia(2024, 6, 1), 1000, Cancelada{dia(2024, 1, 1)}),
      assinatura(4, Periodo::semanal, dia(2200, 12, 30)),
  };
  lista[1].dia = 31;
  avancar_proximas(lista, hoje);
  EXPECT_EQ(lista[0].proxima, hoje - 20 * 365 + 7000);  // 1000 weeks, still about 43 weeks behind
  EXPECT_LT(lista[0].proxima, hoje);
  EXPECT_EQ(lista[1].proxima, dia(2024, 6, 30));  // paused ones move too
  EXPECT_EQ(lista[2].proxima, hoje);              // already on the day
  EXPECT_EQ(lista[3].proxima, dia(2200, 12, 30));

  // The second call starts where the cap stopped, about 300 days behind. A few more weeks bring it
  // to the first weekly day on or after hoje.
  avancar_proximas(lista, hoje);
  EXPECT_GE(lista[0].proxima, hoje);
  EXPECT_LT(lista[0].proxima, hoje + 7);

  // 2200-12-30 plus 7 days leaves the calendar, so the step returns the same day and the loop
  // breaks instead of spinning.
  avancar_proximas(lista, dia(2200, 12, 31) + 10);  // past the calendar: stops where no step moves
  EXPECT_EQ(lista[3].proxima, dia(2200, 12, 30));
}

TEST(Calendario, DatasDeCobrancaNoFimDoCalendarioNaoSeRepetem) {
  Assinatura semanal = assinatura(1, Periodo::semanal, dia(2200, 12, 30));
  // The monthly case lists Nov 15 and Dec 15, then stops because the step from Dec 15 is refused.
  // A window ending before proxima gives nothing.
  EXPECT_EQ(datas_de_cobranca(semanal, dia(2200, 12, 1), dia(2200, 12, 31)), std::vector<Data>{dia(2200, 12, 30)});
  Assinatura mensal = assinatura(2, Periodo::mensal, dia(2200, 11, 15));
  EXPECT_EQ(datas_de_cobranca(mensal, dia(2200, 1, 1), dia(2200, 12, 31)),
            (std::vector<Data>{dia(2200, 11, 15), dia(2200, 12, 15)}));
  EXPECT_TRUE(datas_de_cobranca(mensal, dia(2200, 1, 1), dia(2200, 11, 14)).empty());
}

TEST(Calendario, JanelasDeCobranca) {
  const Data de = dia(2024, 1, 1);
  struct Caso {
    const char* nome;
    Assinatura assinatura;
    int32_t dias;
    std::vector<Data> esperado;
  };
  Assinatura dia31 = assinatura(1, Periodo::mensal, dia(2024, 1, 31));
  dia31.dia = 31;
  std::vector<Data> semanas;
  // Days de+0, de+7 … de+56: nine weekly days, all inside a 60-day window.
  for (int i = 0; i <= 56; i += 7) semanas.push_back(de + i);
  // The window runs from de to de+dias, both included. For dia31, Jan 1 plus 90 is Mar 31, so all
  // three month-end charges fit. The late subscription rolls from Oct 5 to Jan 5, and a 40-day
  // window ending Feb 10 adds Feb 5.
  const Caso casos[] = {
      {"dias 0 so o proprio dia", assinatura(1, Periodo::mensal, de), 0, {de}},
      {"semanal da 9 linhas em 60 dias", assinatura(1, Periodo::semanal, de), 60, semanas},
      {"dia 31 volta ao 31", dia31, 90, {dia(2024, 1, 31), dia(2024, 2, 29), dia(2024, 3, 31)}},
      {"atrasada avanca ate a janela", assinatura(1, Periodo::mensal, dia(2023, 10, 5)), 40,
       {dia(2024, 1, 5), dia(2024, 2, 5)}},
      {"pausada nao aparece", assinatura(1, Periodo::mensal, de, 1000, Pausada{}), 60, {}},
      {"cancelada nao aparece", assinatura(1, Periodo::mensal, de, 1000, Cancelada{de}), 60, {}},
      {"dias negativos", assinatura(1, Periodo::mensal, de), -1, {}},
  };
  for (const Caso& c : casos) {
    auto linhas = proximas_cobrancas(std::span(&c.assinatura, 1), de, c.dias);
    EXPECT_EQ(datas(linhas), c.esperado) << c.nome;
    for (const ProximaCobranca& l : linhas) EXPECT_FALSE(l.fim_do_teste) << c.nome;
  }
}

TEST(Calendario, LinhasDoPeriodoDeTeste) {
  const Data de = dia(2024, 1, 1);
  struct Caso {
    const char* nome;
    Data proxima;
    Data termina;
    std::vector<std::pair<Data, bool>> esperado;
  };
  // A trial that ends before the window has no end row, and its charges start from proxima. A
  // trial that ends Mar 15, after the window's last day Mar 1, shows no rows at all, because its
  // charges start from the later of proxima and termina.
  const Caso casos[] = {
      {"fim na janela, proxima antes", dia(2024, 1, 5), dia(2024, 1, 10),
       {{dia(2024, 1, 10), true}, {dia(2024, 2, 10), false}}},
      {"fim na janela, proxima no fim", dia(2024, 1, 10), dia(2024, 1, 10),
       {{dia(2024, 1, 10), true}, {dia(2024, 2, 10), false}}},
      {"fim na janela, proxima depois", dia(2024, 1, 20), dia(2024, 1, 10),
       {{dia(2024, 1, 10), true}, {dia(2024, 1, 20), false}, {dia(2024, 2, 20), false}}},
      {"fim antes da janela", dia(2024, 1, 3), dia(2023, 12, 20), {{dia(2024, 1, 3), false}, {dia(2024, 2, 3), false}}},
      {"fim depois da janela", dia(2024, 1, 3), dia(2024, 3, 15), {}},
  };
  for (const Caso& c : casos) {
    Assinatura a = assinatura(1, Periodo::mensal, c.proxima, 2990, Teste{c.termina});
    std::vector<std::pair<Data, bool>> obtido;
    for (const ProximaCobranca& l : proximas_cobrancas(std::span(&a, 1), de, 60)) {
      obtido.emplace_back(l.data, l.fim_do_teste);
      EXPECT_EQ(l.valor, 2990) << c.nome;
    }
    EXPECT_EQ(obtido, c.esperado) << c.nome;
  }
}

TEST(Calendario, OrdemPorDiaDepoisValorMaior) {
  const Data de = dia(2024, 1, 1);
  // In a 20-day window each monthly or annual subscription charges once. On de+2, 900 comes first;
  // the three charges of 500 keep list order (1, 4, 5), even though 4 is in USD.
  std::vector<Assinatura> lista = {
      assinatura(1, Periodo::mensal, de + 2, 500), assinatura(2, Periodo::mensal, de + 1, 100),
      assinatura(3, Periodo::mensal, de + 2, 900), assinatura(4, Periodo::mensal, de + 2, 500),
      assinatura(5, Periodo::anual, de + 2, 500),
  };
  lista[3].moeda = "USD";  // amounts compare as plain numbers across currencies
  std::vector<uint64_t> ids;
  for (const ProximaCobranca& l : proximas_cobrancas(lista, de, 20)) ids.push_back(l.id);
  EXPECT_EQ(ids, (std::vector<uint64_t>{2, 3, 1, 4, 5}));

  // A one-day window from `de` ends at de+1, so only subscription 2 is in it.
  auto linha = proximas_cobrancas(lista, de, 1).front();
  EXPECT_EQ(linha, (ProximaCobranca{2, "s2", de + 1, 100, "BRL", false}));
  EXPECT_EQ(lista[1].proxima, de + 1);  // the list is not changed
}
