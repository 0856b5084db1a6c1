/*
 * Tests of detectar and analisar, which build small statements with helpers and check the found
 * subscriptions, the instalment register and the counters of the result. The fixture sets pt-BR as
 * the current language before every test. Most tests fix one rule each: catalogue grouping,
 * periods, price rises, duplicates, dropped words, instalments, report order and currencies. The
 * last test compares analisar with detectar_literal, a plain reading of the same rules, on many
 * seeded random imports. Several large cases make detectar cut its lines into pieces and spread
 * work over threads, and the tests expect the same results it gives for small inputs.
 */
#include "assinaturas/deteccao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "assinaturas/comerciante.h"
#include "assinaturas/idioma.h"
#include "assinaturas/series.h"
#include "assinaturas/servicos.h"
#include "assinaturas/teste_extrato.h"
#include "assinaturas/unicode.h"

using namespace assinaturas;

namespace {

// Dereferences the optional from data_de_ano_mes_dia without checking, so callers pass only real
// calendar days.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

// The same line charged on the given days of 2024 (month, day).
std::vector<Lancamento> todo_mes(std::string_view descricao, Centavos valor,
                                 std::initializer_list<std::pair<uint32_t, uint32_t>> meses_e_dias) {
  // The amount is given positive and stored negated, because detectar treats only negative entries
  // as debits.
  std::vector<Lancamento> l;
  for (auto [mes, d] : meses_e_dias) l.push_back({texto_de_teste(descricao), -valor, dia(2024, mes, d)});
  return l;
}

std::vector<Lancamento> juntar(std::initializer_list<std::vector<Lancamento>> partes) {
  std::vector<Lancamento> tudo;
  // Parts are appended in the order given, which becomes the statement order.
  for (const auto& p : partes) tudo.insert(tudo.end(), p.begin(), p.end());
  return tudo;
}

std::vector<std::string> ids(const Deteccao& d) {
  std::vector<std::string> v;
  for (const Encontrada& e : d.encontradas) v.push_back(e.id);
  return v;
}

std::vector<Data> dias(const std::vector<Cobranca>& c) {
  std::vector<Data> v;
  for (const Cobranca& x : c) v.push_back(x.data);
  return v;
}

// The current language is set anew before each test, so no test relies on a setting left by
// another.
class DeteccaoTest : public ::testing::Test {
 protected:
  void SetUp() override { definir_idioma_atual("pt-BR"); }
};

}  // namespace

// PAG*NETFLIX.COM and NETFLIX.COM SP have different merchant names but one catalogue key, so all
// four lines fall in one group and one series.
TEST_F(DeteccaoTest, ServicoMensalDoCatalogoComProximaCobranca) {
  // Two spellings of one service meet in the group of its catalogue key.
  const auto d = detectar(juntar({todo_mes("PAG*NETFLIX.COM", 3990, {{1, 10}, {2, 10}}),
                                  todo_mes("NETFLIX.COM SP", 3990, {{3, 11}, {4, 10}})}),
                          "BRL");
  ASSERT_EQ(d.encontradas.size(), 1u);
  const Encontrada& e = d.encontradas[0];
  EXPECT_EQ(e.id, "netflix#0");
  EXPECT_EQ(e.chave, "NETFLIX");
  EXPECT_EQ(e.servico, "netflix");
  EXPECT_EQ(e.periodo, Periodo::mensal);
  EXPECT_TRUE(e.periodo_certo);
  // The next charge is one month after the last one, 2024-04-10.
  EXPECT_EQ(e.proxima, dia(2024, 5, 10));
  EXPECT_EQ(e.confianca, Confianca::alta);
  EXPECT_FALSE(e.parou);
  EXPECT_EQ(e.cobrancas.size(), 4u);
  // Charges keep the text of each line, so the last charge shows the second spelling.
  EXPECT_EQ(e.cobrancas.back().descricao, "NETFLIX.COM SP");
  EXPECT_EQ(d.de, dia(2024, 1, 10));
  EXPECT_EQ(d.ate, dia(2024, 4, 10));
  EXPECT_EQ(d.lancamentos, 4u);
  EXPECT_EQ(d.debitos, 4u);
}

TEST_F(DeteccaoTest, SerieSemanalEAnual) {
  std::vector<Lancamento> l = todo_mes("CLUBE DO PAO", 2500, {{3, 1}, {3, 8}, {3, 15}, {3, 22}, {3, 29}});
  for (int ano : {2022, 2023, 2024}) l.push_back({"ADOBE *CREATIVE CLOUD", -99000, dia(ano, 3, 2)});
  const auto d = detectar(l, "BRL");
  // The weekly bread costs more a month (108.33) than the yearly software (82.50).
  ASSERT_EQ(ids(d), (std::vector<std::string>{"CLUBE PAO#0", "adobe#0"}));
  EXPECT_EQ(d.encontradas[0].periodo, Periodo::semanal);
  // 2024-03-29 plus seven days.
  EXPECT_EQ(d.encontradas[0].proxima, dia(2024, 4, 5));
  EXPECT_EQ(d.encontradas[0].nome, "Clube Pao");
  EXPECT_EQ(d.encontradas[1].periodo, Periodo::anual);
  // 2024-03-02 plus one year.
  EXPECT_EQ(d.encontradas[1].proxima, dia(2025, 3, 2));
}

// Three months at 19.90, then two at 21.90: one series whose amount is the latest one.
TEST_F(DeteccaoTest, AumentoDePreco) {
  const auto d = detectar(juntar({todo_mes("SPOTIFY", 1990, {{1, 5}, {2, 5}, {3, 5}}),
                                  todo_mes("SPOTIFY", 2190, {{4, 5}, {5, 5}})}),
                          "BRL");
  ASSERT_EQ(d.encontradas.size(), 1u);
  EXPECT_EQ(d.encontradas[0].valor, 2190);
  // The rise holds the old amount, the new amount and the first day charged at the new amount.
  EXPECT_EQ(d.encontradas[0].aumento, (Aumento{1990, 2190, dia(2024, 4, 5)}));
}

TEST_F(DeteccaoTest, ValoresQueVariamDemais) {
  // 100.00, 110.00, 140.00 stay one series but wander too much for an unknown merchant; a
  // catalogued service is reported all the same.
  const auto valores = {10000, 11000, 14000};
  std::vector<Lancamento> l;
  uint32_t mes = 1;
  for (Centavos v : valores) {
    l.push_back({"ACADEMIA BOA FORMA", -v, dia(2024, mes, 3)});
    // mes is advanced only after the second line, so both merchants are charged in the same month,
    // on days 3 and 4.
    l.push_back({"SMART FIT", -v, dia(2024, mes++, 4)});
  }
  EXPECT_EQ(ids(detectar(l, "BRL")), std::vector<std::string>{"smartfit#0"});
}

TEST_F(DeteccaoTest, CobrancaEmDobroESeriequeParou) {
  auto l = todo_mes("NETFLIX.COM", 3990, {{1, 10}, {1, 12}, {2, 10}, {3, 10}});
  l.push_back({"SALARIO", 500000, dia(2024, 6, 30)});  // the statement runs on to the end of June
  const auto d = detectar(l, "BRL");
  ASSERT_EQ(d.encontradas.size(), 1u);
  // The second January charge, two days after the first, goes into duplicadas and not into the
  // series' charges.
  EXPECT_EQ(dias(d.encontradas[0].cobrancas), (std::vector<Data>{dia(2024, 1, 10), dia(2024, 2, 10), dia(2024, 3, 10)}));
  EXPECT_EQ(dias(d.encontradas[0].duplicadas), std::vector<Data>{dia(2024, 1, 12)});
  // The series stopped in March, and the salary credit moves d.ate to the end of June.
  EXPECT_TRUE(d.encontradas[0].parou);
  EXPECT_EQ(d.ate, dia(2024, 6, 30));
}

TEST_F(DeteccaoTest, ParceladosComOQueFalta) {
  const auto d = detectar(juntar({
                              // Marked by a keyword: registered line by line.
                              todo_mes("LOJA X PARCELA 2 DE 12", 15000, {{1, 20}}),
                              todo_mes("LOJA X PARC. 03/12", 15000, {{2, 20}}),
                              // Marked by the last word on every line: the whole group is a purchase.
                              todo_mes("MAGAZINE LUIZA 01/05", 20000, {{1, 8}}),
                              todo_mes("MAGAZINE LUIZA 02/05", 20000, {{2, 8}}),
                              todo_mes("MAGAZINE LUIZA 03/05", 20000, {{3, 8}}),
                          }),
                          "BRL");
  EXPECT_TRUE(d.encontradas.empty());
  ASSERT_EQ(d.parcelados.size(), 2u);
  // 3 of 12 paid at 150.00 leaves 9, and 9 × 15000 = 135000, the last field.
  EXPECT_EQ(d.parcelados[0], (Parcelado{"Loja", 3, 12, 15000, dia(2024, 2, 20), 135000}));
  // 3 of 5 paid at 200.00 leaves 2, and 2 × 20000 = 40000.
  EXPECT_EQ(d.parcelados[1], (Parcelado{"Magazine Luiza", 3, 5, 20000, dia(2024, 3, 8), 40000}));
}

// The 80 % rule is checked as 10 × marked ≥ 8 × lines: 4 of 5 gives 40 ≥ 40 and passes, while 3 of
// 5 gives 30 < 40 and fails.
TEST_F(DeteccaoTest, GrupoParceladoPrecisaDeOitentaPorCentoEmOrdem) {
  struct Caso {
    std::vector<std::string> finais;
    bool parcelado;
  };
  const Caso casos[] = {
      {{"01/10", "02/10", "03/10", "04/10", "05/10"}, true},
      {{"01/10", "02/10", "03/10", "", ""}, false},  // 3 of 5 marked
      {{"01/10", "03/10", "02/10", "", ""}, false},  // not growing
      {{"01/10", "02/10", "03/10", "04/10", ""}, true},  // 4 of 5
      {{"01/10", "02/12", "03/10", "04/10", "05/10"}, false},  // counts differ
  };
  for (const Caso& c : casos) {
    std::vector<Lancamento> l;
    // Line i is charged on the 15th of month i + 1, so day order matches the order of the marks.
    for (uint32_t i = 0; i < c.finais.size(); ++i)
      l.push_back({texto_de_teste("CURSO INGLES " + c.finais[i]), -30000, dia(2024, i + 1, 15)});
    const auto d = detectar(l, "BRL");
    EXPECT_EQ(d.parcelados.size(), c.parcelado ? 1u : 0u) << c.finais[1] << c.finais[2];
    // A group that is not a purchase is still a monthly group of equal amounts, and is reported as
    // one subscription.
    EXPECT_EQ(d.encontradas.size(), c.parcelado ? 0u : 1u) << c.finais[1] << c.finais[2];
  }
}

// Single charges: only lines with a subscription word, or from a catalogued service, are reported;
// PADARIA CENTRAL has neither.
TEST_F(DeteccaoTest, CobrancaUnicaSoComPalavraDeAssinatura) {
  const auto d = detectar({{"CURSO CULINARIA MENSALIDADE", -8900, dia(2024, 2, 7)},
                           {"PADARIA CENTRAL", -1250, dia(2024, 2, 8)},
                           {"DISNEY PLUS", -4390, dia(2024, 2, 9)},
                           {"clube do livro assinatura", -3000, dia(2024, 2, 10)},
                           {"Escola Música mensalidade", -20000, dia(2024, 2, 11)},
                           {"LOJA ASSINATURAS", -2000, dia(2024, 2, 12)}},  // a plural is no such word
                          "BRL");
  ASSERT_EQ(ids(d), (std::vector<std::string>{"ESCOLA MUSICA#0", "CURSO CULINARIA#0", "disney#0",
                                              "CLUBE LIVRO#0"}));
  for (const Encontrada& e : d.encontradas) {
    // With one charge the period cannot be measured, so each is reported monthly with
    // periodo_certo false and low confidence.
    EXPECT_EQ(e.periodo, Periodo::mensal);
    EXPECT_FALSE(e.periodo_certo);
    EXPECT_EQ(e.confianca, Confianca::baixa);
  }
}

// Two charges each from merchants outside the catalogue: the subscription word raises confidence.
TEST_F(DeteccaoTest, DuasCobrancasDeComercianteDesconhecido) {
  // media without a subscription word, alta with one.
  const auto d = detectar(juntar({todo_mes("ESCOLA DE MUSICA", 20000, {{1, 5}, {2, 5}}),
                                  todo_mes("CLUBE DO VINHO ASSINATURA", 15000, {{1, 6}, {2, 6}})}),
                          "BRL");
  ASSERT_EQ(ids(d), (std::vector<std::string>{"CLUBE VINHO#0", "ESCOLA MUSICA#0"}));
  EXPECT_EQ(d.encontradas[0].confianca, Confianca::alta);
  EXPECT_EQ(d.encontradas[1].confianca, Confianca::media);
}

// Fixes the whole report order over confidence, a stopped series and price, with the levels shown
// beside each line.
TEST_F(DeteccaoTest, OrdemDoRelatorio) {
  const auto d = detectar(juntar({
                              todo_mes("ACADEMIA BOA FORMA", 9000, {{1, 2}, {2, 2}}),        // media
                              todo_mes("DISNEY PLUS", 4390, {{6, 1}}),                        // baixa
                              todo_mes("SPOTIFY", 1990, {{1, 5}, {2, 5}, {3, 5}}),           // alta, stopped
                              todo_mes("NETFLIX.COM", 3990, {{4, 10}, {5, 10}, {6, 10}}),    // alta
                              todo_mes("YOUTUBE PREMIUM", 2490, {{4, 12}, {5, 12}, {6, 12}}),  // alta, cheaper
                          }),
                          "BRL");
  EXPECT_EQ(ids(d), (std::vector<std::string>{"netflix#0", "youtube#0", "spotify#0", "ACADEMIA BOA FORMA#0",
                                              "disney#0"}));
}

// Group keys are sorted by bytes: 'Z' is 90 and 's' is 115, so the merchant-name key comes first,
// and the tie keeps that order.
TEST_F(DeteccaoTest, EmpateMantemAOrdemDasChaves) {
  // Equal on every sort key: merchant-name groups (upper case) before catalogue keys.
  const auto d = detectar(juntar({todo_mes("SPOTIFY", 1990, {{1, 5}, {2, 5}, {3, 5}}),
                                  todo_mes("ZUMBA STUDIO", 1990, {{1, 5}, {2, 5}, {3, 5}})}),
                          "BRL");
  EXPECT_EQ(ids(d), (std::vector<std::string>{"ZUMBA STUDIO#0", "spotify#0"}));
}

// The first series, one charge of 900.00, is cut off by its amount and is not reported, but it
// still takes index 0, so the monthly one is #1.
TEST_F(DeteccaoTest, IndiceContaSeriesNaoRelatadas) {
  // A first series of one charge (not reported: no subscription word) and a monthly one after it.
  const auto d = detectar(juntar({todo_mes("ESCOLA DE MUSICA", 90000, {{1, 5}}),
                                  todo_mes("ESCOLA DE MUSICA", 20000, {{2, 5}, {3, 5}, {4, 5}})}),
                          "BRL");
  EXPECT_EQ(ids(d), std::vector<std::string>{"ESCOLA MUSICA#1"});
}

TEST_F(DeteccaoTest, SemLancamentosOuSoCreditos) {
  // Empty input returns at once with no days set.
  const auto vazio = detectar({}, "BRL");
  EXPECT_EQ(vazio, Deteccao{});
  // A zero amount is not a debit: only negative amounts are, so no debit is counted, yet both days
  // still set de and ate.
  const auto creditos = detectar({{"SALARIO", 500000, dia(2024, 1, 5)}, {"PIX RECEBIDO", 0, dia(2024, 1, 2)}}, "BRL");
  EXPECT_TRUE(creditos.encontradas.empty());
  EXPECT_EQ(creditos.de, dia(2024, 1, 2));
  EXPECT_EQ(creditos.ate, dia(2024, 1, 5));
  EXPECT_EQ(creditos.lancamentos, 2u);
  EXPECT_EQ(creditos.debitos, 0u);
}

TEST_F(DeteccaoTest, MesmaCobrancaExportadaDuasVezes) {
  // The duplicate guard compares amount, day and description without case or surrounding blanks.
  const auto d = detectar({{"netflix.com ", -3990, dia(2024, 1, 10)},
                           {"NETFLIX.COM", -3990, dia(2024, 1, 10)},
                           {"NETFLIX.COM", -3990, dia(2024, 2, 10)},
                           {"PADARIA", -100, dia(2024, 3, 1)},
                           {"PADARIA", -200, dia(2024, 3, 1)},  // another amount: another line
                           {"Açaí da Praça", -1500, dia(2024, 3, 2)},
                           {"AÇAÍ DA PRAÇA", -1500, dia(2024, 3, 2)}},  // upper-cased beyond ASCII
                          "BRL");
  EXPECT_EQ(d.lancamentos, 7u);
  // Seven entries minus the repeated netflix line and the repeated açaí line leave 5; the two
  // PADARIA lines differ in amount, so both stay.
  EXPECT_EQ(d.debitos, 5u);
  ASSERT_EQ(d.encontradas.size(), 1u);
  EXPECT_EQ(d.encontradas[0].cobrancas.size(), 2u);
  // The first line of the pair is kept, and its text is trimmed.
  EXPECT_EQ(d.encontradas[0].cobrancas[0].descricao, "netflix.com");  // trimmed, case kept
}

// Dropped words must be whole words, and the pairs need both words in one description.
TEST_F(DeteccaoTest, LinhasQueNaoSaoAssinatura) {
  struct Caso {
    std::string descricao;
    bool fica;
  };
  const Caso casos[] = {
      {"PAGAMENTO FATURA", false},       {"pagamento fatura", false},
      {"IOF COMPRA INTERNACIONAL", false}, {"ESTORNO NETFLIX", false},
      {"TRANSFERENCIA ENTRE CONTAS", false}, {"INVOICE PAYMENT 0001", false},
      {"Rendimentos poupança", false},
      {"TRANSFERENCIA PIX FULANO", true}, {"INVOICE 123", true},
      {"PAYMENT THANK YOU", true},       {"FATURAMENTO LOJA", true},
  };
  for (const Caso& c : casos) {
    // Three monthly charges, so any line that is not dropped is reported.
    const auto d = detectar(todo_mes(c.descricao, 5000, {{1, 3}, {2, 3}, {3, 3}}), "BRL");
    EXPECT_EQ(d.encontradas.size(), c.fica ? 1u : 0u) << c.descricao;
    EXPECT_EQ(d.debitos, 3u) << c.descricao;  // dropped lines still count as debits
  }
}

TEST_F(DeteccaoTest, ParcelaPorPalavraNuncaChegaAoGrupo) {
  // Three keyword-marked lines of one shop; the test holds that only 3 of 12 reaches the register.
  const auto d = detectar(juntar({todo_mes("LOJA X PARCELA 3 DE 12", 5000, {{1, 3}}),
                                  todo_mes("LOJA X PARCELA 13 DE 12", 5000, {{2, 3}}),
                                  todo_mes("LOJA X PARCELA 1 DE 60", 5000, {{2, 20}})}),
                          "BRL");
  ASSERT_EQ(d.parcelados.size(), 1u);
  EXPECT_EQ(d.parcelados[0].parcela, 3u);
  EXPECT_TRUE(d.encontradas.empty());  // the other two form a group without a period
}

// Currencies are processed in the map's byte order, BRL before USD.
TEST_F(DeteccaoTest, DuasMoedas) {
  std::map<std::string, std::vector<Lancamento>> por_moeda;
  por_moeda["USD"] = juntar({todo_mes("NETFLIX.COM", 1549, {{1, 20}, {2, 20}, {3, 20}}),
                             todo_mes("GITHUB", 400, {{1, 2}, {2, 2}, {3, 2}})});
  por_moeda["BRL"] = juntar({todo_mes("NETFLIX.COM", 3990, {{2, 10}, {3, 10}, {4, 10}}),
                             todo_mes("CLUBE DO PAO", 100, {{4, 1}})});
  const auto d = analisar(std::move(por_moeda));
  // BRL first, each currency sorted on its own; the USD netflix id would repeat the BRL one.
  EXPECT_EQ(ids(d), (std::vector<std::string>{"netflix#0", "netflix#0@USD", "github#0"}));
  EXPECT_EQ(d.encontradas[0].moeda, "BRL");
  EXPECT_EQ(d.encontradas[1].moeda, "USD");
  // The earliest day is USD GITHUB on 1/2 and the latest is BRL NETFLIX on 4/10: days are taken
  // across currencies.
  EXPECT_EQ(d.de, dia(2024, 1, 2));
  EXPECT_EQ(d.ate, dia(2024, 4, 10));
  // Six USD entries and four BRL entries; the single CLUBE DO PAO line counts but is not reported.
  EXPECT_EQ(d.lancamentos, 10u);
  EXPECT_EQ(d.debitos, 10u);
  // An empty import gives an empty result.
  EXPECT_EQ(analisar({}), Deteccao{});
}

TEST_F(DeteccaoTest, ExtratoGrandeDaOMesmoResultado) {
  // Enough distinct descriptions for the reading to be spread over threads: each purchase at a
  // merchant of its own (named with letters no catalogue pattern is made of), none of them a
  // subscription.
  const auto assinaturas = juntar({todo_mes("PAG*NETFLIX.COM", 3990, {{1, 10}, {2, 10}, {3, 10}, {4, 10}}),
                                   todo_mes("ACADEMIA BOA FORMA", 9900, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}),
                                   todo_mes("LOJA X PARC 02/10", 5000, {{2, 15}})});
  std::vector<Lancamento> grande = assinaturas;
  // Each extra line is placed at i % (size + 1), which spreads it among the earlier lines,
  // including the end.
  for (uint32_t i = 0; i < 40'000; ++i) {
    std::string nome = "LOJA ";
    // The merchant word is i written in base 7, least significant digit first, using the letters
    // JKQVWYZ; the size test writes "J" for i = 0. For i = 8: 8 % 7 = 1 gives K, then 1 gives K,
    // so "LOJA KK". Distinct i give distinct names, so none of the 40 000 lines is a duplicate.
    for (uint32_t n = i; n > 0 || nome.size() == 5; n /= 7) nome += "JKQVWYZ"[n % 7];
    grande.insert(grande.begin() + i % (grande.size() + 1),
                  Lancamento{texto_de_teste(nome + "X"), -(1000 + static_cast<Centavos>(i % 5000)), dia(2024, 1 + i % 4, 1 + i % 28)});
  }
  const auto pequeno = detectar(assinaturas, "BRL");
  const auto d = detectar(grande, "BRL");
  EXPECT_EQ(d.encontradas, pequeno.encontradas);
  EXPECT_EQ(d.parcelados, pequeno.parcelados);
  // Every extra line is a distinct debit, so the count grows by exactly 40 000.
  EXPECT_EQ(d.debitos, pequeno.debitos + 40'000);
  EXPECT_EQ(ids(d), (std::vector<std::string>{"ACADEMIA BOA FORMA#0", "netflix#0"}));
}

// Reversed input must give an equal result, since each group is sorted by day before it is cut.
TEST_F(DeteccaoTest, LinhasForaDeOrdemDaoOMesmoResultado) {
  const auto em_ordem = juntar({todo_mes("SPOTIFY", 1990, {{1, 5}, {2, 5}, {3, 5}}),
                                todo_mes("SPOTIFY", 2190, {{4, 5}, {5, 5}}),
                                todo_mes("MAGAZINE LUIZA 01/05", 20000, {{1, 8}}),
                                todo_mes("MAGAZINE LUIZA 02/05", 20000, {{2, 8}})});
  const auto invertidas = std::vector<Lancamento>(em_ordem.rbegin(), em_ordem.rend());
  const auto d = detectar(invertidas, "BRL");
  EXPECT_EQ(d, detectar(em_ordem, "BRL"));
  ASSERT_EQ(d.encontradas.size(), 1u);
  EXPECT_EQ(d.encontradas[0].aumento, (Aumento{1990, 2190, dia(2024, 4, 5)}));
  EXPECT_EQ(d.parcelados.size(), 1u);
}

namespace {

// The detection as the rules state it, with no shortcut: every line walked in order through a set
// of (amount, day, upper-cased description), read word by word, filed in an ordered map of groups;
// each group sorted, cut and reported on its own.
struct DebitoLiteral {
  std::string descricao;
  Centavos valor;
  Data data;
  std::optional<MarcaDeParcela> parcela;
  bool assinatura;
};

// Reference check of the dropped words: the normalised text is split on single spaces into a set,
// then single words and pairs are looked up.
bool nao_eh_assinatura_literal(std::string_view descricao) {
  static const std::set<std::string, std::less<>> sozinhas = {
      "FATURA", "SALDO",   "IOF",      "ESTORNO",  "SAQUE", "JUROS",    "MULTA",    "RENDIMENTO", "RENDIMENTOS",
      "APLICACAO", "RESGATE", "SALARIO", "CDB", "POUPANCA", "ENCARGOS", "REFUND", "CASHBACK"};
  std::set<std::string, std::less<>> palavras;
  const std::string texto = normalizar_texto(descricao);
  for (std::size_t i = 0; i < texto.size();) {
    // find returns npos after the last word; min brings it back to the end, and i then passes the
    // size, which stops the loop.
    const std::size_t fim = std::min(texto.find(' ', i), texto.size());
    palavras.insert(texto.substr(i, fim - i));
    i = fim + 1;
  }
  for (const std::string& p : palavras)
    if (sozinhas.contains(p)) return true;
  return (palavras.contains("INVOICE") && palavras.contains("PAYMENT")) ||
         (palavras.contains("TRANSFERENCIA") && palavras.contains("ENTRE"));
}

// The lines are walked in input order, and de, ate and lancamentos are updated for credits too,
// before the sign test.
Deteccao detectar_literal(const std::vector<Lancamento>& lancamentos, const std::string& moeda) {
  Deteccao d;
  if (lancamentos.empty()) return d;
  std::set<std::tuple<Centavos, Data, std::string>> vistas;
  std::map<std::string, std::vector<DebitoLiteral>> grupos;
  RegistroDeParcelas registro;
  for (const Lancamento& l : lancamentos) {
    d.de = std::min(d.de.value_or(l.data), l.data);
    d.ate = std::max(d.ate.value_or(l.data), l.data);
    ++d.lancamentos;
    if (l.valor >= 0) continue;
    // The key is amount, day and upper-cased trimmed text; a repeat fails insert and is skipped
    // before it is counted.
    if (!vistas.insert({l.valor, l.data, unicode::maiusculas(unicode::aparar(l.descricao))}).second) continue;
    // Debits are counted before the dropped-word filter, so dropped lines still count.
    ++d.debitos;
    if (nao_eh_assinatura_literal(l.descricao)) continue;
    const std::string nome = nome_do_comerciante(l.descricao);
    // Negating INT64_MIN would overflow, so it is mapped to INT64_MAX, the same as positivo.
    const Centavos valor = l.valor == INT64_MIN ? INT64_MAX : -l.valor;
    // A keyword instalment is registered line by line and never joins a group.
    if (const auto marca = parcela_anunciada(l.descricao)) {
      registrar_parcela(registro, nome, marca->parcela, marca->total, valor, l.data);
      continue;
    }
    const ServicoConhecido* servico = identificar_servico(nome);
    // An ordered map keyed by catalogue key or merchant name, so groups are walked in byte order
    // of their keys.
    grupos[servico ? std::string(servico->chave) : nome].push_back(
        {std::string(unicode::aparar(l.descricao)), valor, l.data, numero_da_parcela(l.descricao),
         tem_palavra_de_assinatura(l.descricao)});
  }
  for (auto& [chave, debitos] : grupos) {
    // Stable, so lines of one day keep their input order.
    std::ranges::stable_sort(debitos, {}, &DebitoLiteral::data);
    std::vector<MarcaDeParcela> marcas;
    for (const DebitoLiteral& x : debitos)
      if (x.parcela) marcas.push_back(*x.parcela);
    // crescem needs the same total as the first mark and strictly growing numbers, over the marks
    // in day order.
    bool crescem = true;
    for (std::size_t i = 1; i < marcas.size(); ++i)
      crescem = crescem && marcas[i].total == marcas[0].total && marcas[i].parcela > marcas[i - 1].parcela;
    // Same threshold as the detection: at least two marks and 10 × marks ≥ 8 × lines.
    if (marcas.size() >= 2 && 10 * marcas.size() >= 8 * debitos.size() && crescem) {
      for (const DebitoLiteral& x : debitos)
        if (x.parcela)
          registrar_parcela(registro, nome_do_comerciante(x.descricao), x.parcela->parcela, x.parcela->total,
                            x.valor, x.data);
      continue;
    }
    const bool tem_assinatura = std::ranges::any_of(debitos, &DebitoLiteral::assinatura);
    const GrupoDeCobrancas grupo{chave, servico_por_chave(chave), nome_do_comerciante(debitos.back().descricao),
                                 tem_assinatura ? Confianca::alta : Confianca::media, moeda, *d.ate};
    std::vector<Cobranca> cobrancas;
    for (const DebitoLiteral& x : debitos) cobrancas.push_back({x.data, x.valor, x.descricao});
    // The series are cut from full charges here, with no separate day-and-amount pass.
    const std::vector<Serie> series = montar_series(cobrancas);
    // A single-charge series is kept only for a catalogued service or a group with a subscription
    // word.
    for (std::size_t i = 0; i < series.size(); ++i)
      if (const auto periodo = aceitar_serie(series[i], debitos.size(), grupo.servico || tem_assinatura))
        d.encontradas.push_back(montar_encontrada(series[i], i, *periodo, grupo));
  }
  // Sorting is left to ordenar_encontradas, the same function the detection calls.
  ordenar_encontradas(d.encontradas);
  d.parcelados = parcelados_do_registro(std::move(registro));
  return d;
}

}  // namespace

// The fixed seed makes every round the same on every run, so a failing round number can be
// reproduced.
TEST_F(DeteccaoTest, IgualAoAlgoritmoLiteralEmEntradasGeradas) {
  // Streams of one description each, at steps near the periods and their tolerance edges, with
  // amounts that stay, move a little or jump; descriptions that differ only in case, blanks or
  // accents, catalogue spellings, dropped lines, instalments by keyword and by last word. The lines
  // come in day order, reversed or shuffled, in up to three currencies.
  const std::vector<std::string> descricoes = {
      "NETFLIX.COM",        "netflix.com ",          "PAG*NETFLIX BR",      "SPOTIFY",
      "HBO MAX",            "DISNEY+",               "ANUIDADE DIFERENCIADA", "ACADEMIA BOA FORMA",
      " Academia Boa Forma", "ACADEMIA  BOA\tFORMA", "Açaí da Praça",        "AÇAÍ DA PRAÇA",
      "CLUBE DO VINHO ASSINATURA", "Escola Música mensalidade", "PAGAMENTO FATURA", "INVOICE PAYMENT",
      "TRANSFERENCIA PIX",  "LOJA X PARC 03/12",     "loja x parcela 3 de 12", "Prestação 2/10",
      "LOJA X PARCELA 13 DE 12", "CURSO INGLES 01/05", "CURSO INGLES 02/05", "CURSO INGLES 03/05",
      "CURSO INGLES",       "MAGAZINE 02/10",         "MAGAZINE 01/10",       "straße",
      "STRASSE"};
  const std::array<int32_t, 17> passos = {0, 1, 2, 3, 4, 5, 7, 9, 24, 30, 31, 36, 37, 40, 61, 91, 365};
  const std::array<Centavos, 8> valores = {1000, 1250, 1500, 2000, 2500, 3000, 3990, 4490};
  const std::array<std::string, 3> moedas = {"USD", "BRL", "EUR"};
  std::mt19937 gerador(31);
  auto sorteio = [&](std::size_t n) { return static_cast<std::size_t>(gerador() % n); };
  // The last rounds are large enough for the detection to spread its work over threads, and to cut
  // its lines into several pieces (a merchant's lines then fall in different pieces): their streams
  // carry a merchant word of their own (letters only, so that it stays in the name).
  constexpr int RODADAS = 1500, GRANDES = 3;
  for (int rodada = 0; rodada < RODADAS; ++rodada) {
    const bool grande = rodada >= RODADAS - GRANDES;
    std::map<std::string, std::vector<Lancamento>> por_moeda;
    // Small rounds have 1 to 8 streams, large ones 60 000.
    for (std::size_t fluxo = 0, fluxos = grande ? 60'000 : 1 + sorteio(8); fluxo < fluxos; ++fluxo) {
      // sorteio(1 + rodada % 3) draws from the first one, two or three codes: round 0 uses only
      // USD, round 1 USD or BRL, round 2 all three.
      auto& linhas = por_moeda[moedas[sorteio(1 + rodada % 3)]];
      std::string descricao = descricoes[sorteio(descricoes.size())];
      if (grande) {
        std::string proprio = "Q";
        // Base-6 digits of the stream number in the letters JKVWYZ, least significant first;
        // stream 0 gives "Q" alone, stream 7 gives "QKK".
        for (std::size_t n = fluxo; n > 0; n /= 6) proprio += "JKVWYZ"[n % 6];
        descricao = proprio + " " + descricao;
      }
      // Start days fall in a window of 60 days from day 19000.
      Data dia = static_cast<Data>(19000 + sorteio(60));
      Centavos valor = valores[sorteio(valores.size())];
      // Each stream has 1 to 7 lines.
      for (std::size_t i = 0, n = 1 + sorteio(7); i < n; ++i) {
        // One draw in ten picks a new amount and one in ten adds 0.50; otherwise the amount stays.
        const auto mudanca = sorteio(10);
        if (mudanca == 0) valor = valores[sorteio(valores.size())];
        if (mudanca == 1) valor += 50;
        const Centavos sinal = sorteio(20) == 0 ? 1 : -1;  // now and then a credit
        linhas.push_back({texto_de_teste(descricao), sinal * valor, dia});
        if (sorteio(8) == 0) linhas.push_back(linhas.back());  // exported twice
        // The step list includes 0, which makes same-day repeats, and steps on both sides of the
        // weekly, monthly and yearly spacings.
        dia += passos[sorteio(passos.size())];
      }
    }
    std::map<std::string, std::vector<Lancamento>> literal;
    for (auto& [moeda, linhas] : por_moeda) {
      // Round % 3 chooses lines sorted by day, shuffled, or left in generated order.
      if (rodada % 3 == 0) std::ranges::stable_sort(linhas, {}, &Lancamento::data);
      if (rodada % 3 == 1) std::ranges::shuffle(linhas, gerador);
      // The copy is taken after reordering, so both sides see the same line order; por_moeda is
      // moved into analisar later.
      literal[moeda] = linhas;
    }
    Deteccao esperado;
    std::set<std::string> ids_vistos;
    for (const auto& [moeda, linhas] : literal) {
      Deteccao d = detectar_literal(linhas, moeda);
      for (Encontrada& e : d.encontradas)
        if (ids_vistos.contains(e.id)) e.id += "@" + moeda;
      for (const Encontrada& e : d.encontradas) ids_vistos.insert(e.id);
      std::ranges::move(d.encontradas, std::back_inserter(esperado.encontradas));
      std::ranges::move(d.parcelados, std::back_inserter(esperado.parcelados));
      // Each currency in the map has at least one line, so d.de and d.ate are set.
      esperado.de = std::min(esperado.de.value_or(*d.de), *d.de);
      esperado.ate = std::max(esperado.ate.value_or(*d.ate), *d.ate);
      esperado.lancamentos += d.lancamentos;
      esperado.debitos += d.debitos;
    }
    // Deteccao is compared as a whole, and a failure reports the round.
    ASSERT_EQ(analisar(std::move(por_moeda)), esperado) << "round " << rodada;
  }
}
