/*
 * Tests conciliar_encontradas on small hand-built wallets (Carteira) and series (Encontrada), each
 * run on a fresh wallet, then the returned Conciliacao and the changed subscriptions are checked.
 * guardada builds a stored monthly BRL subscription with key "K" by default, and serie builds a
 * series from (day, amount) pairs whose last pair sets its amount, last day and day of month. The
 * cases cover matching by key within 40 %, by service by nearest amount, ignored keys, charges
 * after cancelling, older statements, price rises and drops, several series on one subscription,
 * and plans billed side by side.
 */
#include "assinaturas/conciliacao.h"

#include <gtest/gtest.h>

using namespace assinaturas;

namespace {

// Dereferences the optional without a check, so every date written in these tests must be a valid
// calendar day.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

// The day next charges are rolled forward to in most tests; the plan tests pass their own day in
// 2026.
const Data HOJE = dia(2024, 5, 1);

Assinatura guardada(uint64_t id, Centavos valor, std::optional<std::string> chave = "K",
                    std::optional<std::string> servico = std::nullopt) {
  // The next charge of 15 Jan 2024 lies before HOJE, so a merge that rolls it forward shows in the
  // result.
  Assinatura a;
  a.id = id;
  a.nome = "s" + std::to_string(id);
  a.valor = valor;
  a.moeda = "BRL";
  a.periodo = Periodo::mensal;
  a.proxima = dia(2024, 1, 15);
  a.chave = std::move(chave);
  a.servico = std::move(servico);
  return a;
}

// A series whose charges are (day, amount) pairs; its last charge gives valor and ultima.
Encontrada serie(std::string chave, std::vector<std::pair<Data, Centavos>> cobrancas,
                 std::optional<std::string> servico = std::nullopt) {
  Encontrada e;
  e.id = chave + "#0";
  e.chave = std::move(chave);
  e.servico = std::move(servico);
  e.moeda = "BRL";
  e.periodo = Periodo::mensal;
  e.periodo_certo = true;
  for (auto [d, v] : cobrancas) e.cobrancas.push_back(Cobranca{d, v, "D"});
  // valor and ultima come from the last pair, so the list must hold at least one pair, and its
  // order decides which one counts as last.
  e.valor = e.cobrancas.back().valor;
  e.ultima = e.cobrancas.back().data;
  // A fixed 30 days after the last charge, not a calendar month.
  e.proxima = e.ultima + 30;
  e.dia = ano_mes_dia(e.ultima).dia;
  return e;
}

Encontrada serie_de(std::string chave, Centavos valor, std::optional<std::string> servico = std::nullopt) {
  // One charge on 15 Apr 2024, so two series made by this helper always count as side by side.
  return serie(std::move(chave), {{dia(2024, 4, 15), valor}}, std::move(servico));
}

}  // namespace

TEST(Conciliacao, ChaveCasaDentroDe40PorCentoNaMesmaMoeda) {
  struct Caso {
    Centavos valor;
    const char* moeda;
    bool casa;
  };
  // Stored 1000: for 600 the distance is 400 and 10*400 = 4000 <= 4*1000, a match; 599 gives 4010
  // > 4000. For 1666, 6660 <= 6664; 1667 gives 6670 > 6668. USD never matches a BRL subscription.
  const Caso casos[] = {{600, "BRL", true},  {1666, "BRL", true}, {599, "BRL", false},
                        {1667, "BRL", false}, {1000, "USD", false}};
  for (const Caso& c : casos) {
    Carteira carteira;
    carteira.assinaturas = {guardada(1, 1000)};
    Encontrada e = serie_de("K", c.valor);
    e.moeda = c.moeda;
    Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
    EXPECT_EQ(r.atualizadas, c.casa ? std::vector<uint64_t>{1} : std::vector<uint64_t>{}) << c.valor << c.moeda;
    EXPECT_EQ(r.novas.size(), c.casa ? 0u : 1u) << c.valor << c.moeda;
  }
}

TEST(Conciliacao, ValoresExtremosNaoEstouram) {
  Carteira carteira;
  // Distance from INT64_MIN is near 2^64, beyond int64_t; in 128 bits it just fails the 40 % test,
  // and 10 cents from INT64_MAX passes.
  carteira.assinaturas = {guardada(1, INT64_MIN), guardada(2, INT64_MAX)};
  Encontrada e = serie_de("K", INT64_MAX - 10);
  Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
  EXPECT_EQ(r.atualizadas, std::vector<uint64_t>{2});
}

TEST(Conciliacao, ServicoCasaComOValorMaisProximo) {
  struct Caso {
    Centavos valor;
    uint64_t id;
  };
  // The key "TOCAFY PREMIUM" matches no stored key, so the service decides. 5490 is 100 from id 2
  // and 1500 from id 1. 4790 is 800 from both, and the strict comparison keeps the first, id 1. Id
  // 3 is passed over as another service, even at exactly 5490.
  for (const Caso& c : {Caso{5490, 2}, Caso{4790, 1}, Caso{100, 1}}) {
    Carteira carteira;
    carteira.assinaturas = {guardada(1, 3990, std::nullopt, "tocafy"), guardada(2, 5590, "OUTRA", "tocafy"),
                            guardada(3, 5490, std::nullopt, "outro")};
    Encontrada e = serie_de("TOCAFY PREMIUM", c.valor, "tocafy");
    Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
    EXPECT_EQ(r.atualizadas, std::vector<uint64_t>{c.id}) << c.valor;
  }
  // A subscription without a key receives the series' key; one with a key keeps its own.
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 3990, std::nullopt, "tocafy"), guardada(2, 5590, "OUTRA", "tocafy")};
  // First series goes to id 1 by service and gives it the key NOVA; the second then matches id 1
  // by that key, but id 1 is already taken by a series on the same day, so it falls to id 2 by
  // service.
  const std::vector<Encontrada> series = {serie_de("NOVA", 3990, "tocafy"), serie_de("NOVA", 5590, "tocafy")};
  conciliar_encontradas(carteira, series, HOJE);
  EXPECT_EQ(carteira.assinaturas[0].chave, "NOVA");
  EXPECT_EQ(carteira.assinaturas[1].chave, "OUTRA");
}

TEST(Conciliacao, ChaveIgnoradaSoValeSemCasamento) {
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 1000)};
  // "L" matches nothing and is ignored, so it is dropped; "M" becomes a candidate; "K" is ignored
  // too, but that matters only when nothing matches.
  carteira.ignoradas = {"K", "L"};
  const Carteira antes = carteira;
  const std::vector<Encontrada> series = {serie_de("L", 1000), serie_de("M", 1000)};
  Conciliacao r = conciliar_encontradas(carteira, series, HOJE);
  ASSERT_EQ(r.novas.size(), 1u);
  EXPECT_EQ(r.novas[0], series[1]);
  EXPECT_TRUE(r.atualizadas.empty());
  EXPECT_EQ(carteira, antes);

  Encontrada casada = serie_de("K", 1000);
  // The ignored key "K" still merges, because it matches subscription 1.
  EXPECT_EQ(conciliar_encontradas(carteira, std::span(&casada, 1), HOJE).atualizadas, std::vector<uint64_t>{1});
}

TEST(Conciliacao, CobrancasDepoisDoCancelamento) {
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 1000)};
  carteira.assinaturas[0].situacao = Cancelada{dia(2024, 3, 10)};
  // Cancelled 10 Mar: charges on 11 and 12 Mar are one and two days after, not counted; 13 Mar (a
  // duplicate) and 10 Apr are three or more.
  Encontrada e = serie("K", {{dia(2024, 3, 11), 1000}, {dia(2024, 3, 12), 1000}, {dia(2024, 4, 10), 1000}});
  e.duplicadas = {Cobranca{dia(2024, 3, 13), 1000, "D"}};
  const Assinatura antes = carteira.assinaturas[0];

  const std::vector<Cobranca> esperadas = {{dia(2024, 3, 13), 1000, "D"}, {dia(2024, 4, 10), 1000, "D"}};
  for (int importacao = 0; importacao < 2; ++importacao) {  // the same statement twice
    // The second import adds nothing new, yet the whole list is reported again; a cancelled
    // subscription never appears in atualizadas.
    Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
    EXPECT_EQ(r.apos_cancelamento, (std::vector<AposCancelamento>{{1, esperadas}}));
    EXPECT_TRUE(r.atualizadas.empty());
    EXPECT_EQ(carteira.assinaturas[0].apos_cancelamento, esperadas);
  }
  Assinatura depois = carteira.assinaturas[0];
  depois.apos_cancelamento = antes.apos_cancelamento;
  EXPECT_EQ(depois, antes);  // nothing else changes

  Carteira sem_chave;
  sem_chave.assinaturas = {guardada(1, 1000, std::nullopt, "tocafy")};
  sem_chave.assinaturas[0].situacao = Cancelada{dia(2024, 3, 10)};
  // 12 Mar is only two days after cancelling, so nothing is reported, though the matched
  // subscription still receives the key "K".
  Encontrada cedo = serie("K", {{dia(2024, 2, 10), 1000}, {dia(2024, 3, 12), 1000}}, "tocafy");
  Conciliacao r = conciliar_encontradas(sem_chave, std::span(&cedo, 1), HOJE);
  EXPECT_EQ(r, Conciliacao{});
  EXPECT_EQ(sem_chave.assinaturas[0].chave, "K");
  EXPECT_TRUE(sem_chave.assinaturas[0].apos_cancelamento.empty());
}

TEST(Conciliacao, ExtratoMaisVelhoSoTrazDuplicadas) {
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 1000)};
  carteira.assinaturas[0].vista_em = dia(2024, 4, 15);
  carteira.assinaturas[0].historico = {{dia(2024, 1, 1), 1000}};
  // The last charge, 15 Mar, is older than vista_em 15 Apr, so only duplicates are merged; the two
  // equal ones are stored once.
  Encontrada e = serie("K", {{dia(2024, 3, 15), 1200}});
  e.duplicadas = {Cobranca{dia(2024, 3, 15), 1200, "D"}, Cobranca{dia(2024, 3, 15), 1200, "D"}};
  Assinatura esperada = carteira.assinaturas[0];
  esperada.duplicadas = {Cobranca{dia(2024, 3, 15), 1200, "D"}};

  Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
  EXPECT_EQ(carteira.assinaturas[0], esperada);
  // An older series still counts as an update.
  EXPECT_EQ(r.atualizadas, std::vector<uint64_t>{1});
  EXPECT_TRUE(r.aumentos.empty());
}

TEST(Conciliacao, AumentoDePreco) {
  Carteira carteira;
  carteira.assinaturas = {guardada(7, 3990)};
  Assinatura& s = carteira.assinaturas[0];
  s.vista_em = dia(2024, 2, 15);
  s.historico = {{dia(2024, 1, 1), 3990}};
  // Charges up to vista_em 15 Feb are skipped; 15 Mar at 4490 differs from the last price and is
  // added; 15 Apr repeats it.
  Encontrada e = serie("K", {{dia(2024, 2, 15), 3990}, {dia(2024, 3, 15), 4490}, {dia(2024, 4, 15), 4490}});
  e.aumento = Aumento{3990, 4490, dia(2024, 3, 15)};
  e.proxima = dia(2024, 5, 15);
  e.dia = 15;

  Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
  EXPECT_EQ(s.historico, (std::vector<Preco>{{dia(2024, 1, 1), 3990}, {dia(2024, 3, 15), 4490}}));
  EXPECT_EQ(s.valor, 4490);
  EXPECT_EQ(s.vista_em, dia(2024, 4, 15));
  EXPECT_EQ(s.proxima, dia(2024, 5, 15));
  // The rise is dated by the series' aumento, 15 Mar, not by its last charge.
  EXPECT_EQ(r.aumentos, (std::vector<AumentoAplicado>{{7, 3990, 4490, dia(2024, 3, 15)}}));
  EXPECT_EQ(r.atualizadas, std::vector<uint64_t>{7});
}

TEST(Conciliacao, QuedaDePrecoEPeriodoIncerto) {
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 1000)};
  Assinatura& s = carteira.assinaturas[0];
  s.periodo = Periodo::anual;
  // No vista_em and an empty history, so 800 becomes the first price; a drop is never reported as
  // a rise.
  Encontrada e = serie("K", {{dia(2024, 1, 20), 800}});
  e.periodo = Periodo::semanal;
  e.periodo_certo = false;
  e.dia = 20;
  e.proxima = dia(2024, 2, 20);

  Conciliacao r = conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
  EXPECT_EQ(s.valor, 800);
  EXPECT_EQ(s.historico, (std::vector<Preco>{{dia(2024, 1, 20), 800}}));
  EXPECT_TRUE(r.aumentos.empty());
  EXPECT_EQ(s.periodo, Periodo::anual);  // kept: the series' period is not certain
  EXPECT_EQ(s.dia, 20u);
  // The annual period kept carries 20 Feb 2024 past HOJE to 20 Feb 2025.
  EXPECT_EQ(s.proxima, dia(2025, 2, 20));  // rolled forward to today by the kept period
}

TEST(Conciliacao, AssinaturaFeitaAMao) {
  struct Caso {
    Centavos primeira;
    std::vector<Preco> historico;
  };
  const Data criada = dia(2024, 4, 1);
  // Without vista_em every charge is compared with the last price: 900 differs and is added, then
  // 1000 differs from 900 and is added, and the final 1000 repeats it.
  const Caso casos[] = {
      {1000, {{criada, 1000}}},
      {900, {{criada, 1000}, {dia(2024, 2, 15), 900}, {dia(2024, 3, 15), 1000}}},
  };
  for (const Caso& c : casos) {
    Carteira carteira;
    carteira.assinaturas = {guardada(1, 1000)};
    carteira.assinaturas[0].historico = {{criada, 1000}};
    Encontrada e = serie("K", {{dia(2024, 2, 15), c.primeira}, {dia(2024, 3, 15), 1000}, {dia(2024, 4, 15), 1000}});
    conciliar_encontradas(carteira, std::span(&e, 1), HOJE);
    EXPECT_EQ(carteira.assinaturas[0].historico, c.historico) << c.primeira;
  }
}

TEST(Conciliacao, DuasSeriesNaMesmaAssinatura) {
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 1000)};
  // None of these single-day series run side by side, so each merges: 1100 on 15 Mar, then 1300 on
  // 15 Feb (within 40 % of 1100, but older), then 1200 on 15 Apr.
  const std::vector<Encontrada> series = {serie("K", {{dia(2024, 3, 15), 1100}}),
                                          serie("K", {{dia(2024, 2, 15), 1300}}),
                                          serie("K", {{dia(2024, 4, 15), 1200}})};
  Conciliacao r = conciliar_encontradas(carteira, series, HOJE);
  EXPECT_EQ(r.atualizadas, (std::vector<uint64_t>{1, 1, 1}));
  // The second is older than what the first left, so only the first and third apply.
  EXPECT_EQ(r.aumentos, (std::vector<AumentoAplicado>{{1, 1000, 1100, dia(2024, 3, 15)},
                                                      {1, 1100, 1200, dia(2024, 4, 15)}}));
  EXPECT_EQ(carteira.assinaturas[0].vista_em, dia(2024, 4, 15));
}

// Two plans of one service billed in the same months are two subscriptions: the stored one takes
// the plan nearest to its amount, and the other goes on to another match or to the candidates.
// Series that follow one another, like a price change that split one plan, still both merge.
TEST(Conciliacao, PlanosLadoALadoFicamSeparados) {
  // All series share the key NETFLIX.COM, so the id is set apart to tell them in the result.
  auto mensal = [](const char* id, uint32_t dia_do_mes, uint32_t de, uint32_t ate, Centavos valor) {
    std::vector<std::pair<Data, Centavos>> cobrancas;
    for (uint32_t mes = de; mes <= ate; ++mes) cobrancas.push_back({dia(2026, mes, dia_do_mes), valor});
    Encontrada e = serie("NETFLIX.COM", cobrancas, "netflix");
    e.id = id;
    return e;
  };
  const Encontrada padrao = mensal("padrao", 5, 1, 6, 5590);
  const Encontrada basico = mensal("basico", 20, 1, 6, 3990);
  // Ends 5 Mar and the next starts 5 Apr, so the two do not overlap.
  const Encontrada antes_do_aumento = mensal("antes", 5, 1, 3, 3990);
  const Encontrada depois_do_aumento = mensal("depois", 5, 4, 6, 5590);
  struct Caso {
    const char* nome;
    std::vector<Assinatura> guardadas;
    std::vector<Encontrada> series;
    std::vector<uint64_t> atualizadas;
    std::vector<std::string> novas;
    std::vector<std::pair<Centavos, uint32_t>> valor_e_dia;  // of each stored subscription afterwards
  };
  // "basico antes": basico matches id 1 first, but padrao, later and beside it, is at distance 0
  // against 1600, so id 1 is ceded and basico finds nothing else. In "cada plano no seu" basico
  // cedes id 1 the same way and falls to id 2.
  const std::vector<Caso> casos = {
      {"lado a lado", {guardada(1, 5590, "NETFLIX.COM")}, {padrao, basico}, {1}, {"basico"}, {{5590, 5}}},
      {"basico antes", {guardada(1, 5590, "NETFLIX.COM")}, {basico, padrao}, {1}, {"basico"}, {{5590, 5}}},
      {"pelo servico", {guardada(1, 5590, std::nullopt, "netflix")}, {basico, padrao}, {1}, {"basico"}, {{5590, 5}}},
      {"cada plano no seu", {guardada(1, 5590, "NETFLIX.COM"), guardada(2, 3990, "NETFLIX.COM")}, {basico, padrao},
       {2, 1}, {}, {{5590, 5}, {3990, 20}}},
      {"um depois do outro", {guardada(1, 3990, "NETFLIX.COM")}, {antes_do_aumento, depois_do_aumento}, {1, 1}, {},
       {{5590, 5}}},
  };
  for (const Caso& c : casos) {
    Carteira carteira;
    carteira.assinaturas = c.guardadas;
    // A day after every charge of the 2026 series.
    Conciliacao r = conciliar_encontradas(carteira, c.series, dia(2026, 6, 25));
    EXPECT_EQ(r.atualizadas, c.atualizadas) << c.nome;
    std::vector<std::string> novas;
    for (const Encontrada& e : r.novas) novas.push_back(e.id);
    EXPECT_EQ(novas, c.novas) << c.nome;
    for (std::size_t i = 0; i < c.valor_e_dia.size(); ++i) {
      const Assinatura& a = carteira.assinaturas[i];
      EXPECT_EQ(std::make_pair(a.valor, a.dia.value_or(0)), c.valor_e_dia[i]) << c.nome << " " << a.id;
    }
  }
  // The plan kept apart leaves no false price drop in the history.
  Carteira carteira;
  carteira.assinaturas = {guardada(1, 5590, "NETFLIX.COM")};
  // padrao's charges all equal the last price, and basico never reaches this subscription, so the
  // history and rises stay empty.
  carteira.assinaturas[0].historico = {{dia(2025, 12, 5), 5590}};
  const std::vector<Encontrada> series = {basico, padrao};
  EXPECT_TRUE(conciliar_encontradas(carteira, series, dia(2026, 6, 25)).aumentos.empty());
  EXPECT_EQ(carteira.assinaturas[0].historico, (std::vector<Preco>{{dia(2025, 12, 5), 5590}}));
}
