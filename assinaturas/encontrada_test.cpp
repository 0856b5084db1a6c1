/*
 * Checks how a detected series becomes a candidate: catalogue and free merchants, names that
 * follow the language, confidence, price rises, stop detection, the next charge date, sorting and
 * the exact JSON. serie() builds charges from explicit (day, amount) pairs, and mensal() builds
 * charges 30 days apart. grupo_de makes a group from a catalogue key, with its merchant name fixed
 * at NETFLIX; grupo_livre makes one for a merchant outside the catalogue. The fixture sets pt-BR
 * before and after each test, so a test that switches language does not leak it.
 */
#include "assinaturas/encontrada.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assinaturas/idioma.h"
#include "assinaturas/json.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/series.h"
#include "assinaturas/servicos.h"

using namespace assinaturas;

namespace {

Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

// Every charge gets the same description, LINHA.
Serie serie(std::initializer_list<std::pair<Data, Centavos>> cobrancas) {
  Serie s;
  for (auto [data, valor] : cobrancas) s.cobrancas.push_back({data, valor, "LINHA"});
  return s;
}

// Monthly charges of one amount, the last on `ultima`.
Serie mensal(std::size_t quantas, Data ultima, Centavos valor = 3990) {
  Serie s;
  // i counts down from quantas − 1 to 0, so charges run oldest first and the last falls exactly on
  // `ultima`. Three with ultima d give d − 60, d − 30 and d.
  for (std::size_t i = quantas; i-- > 0;)
    s.cobrancas.push_back({ultima - static_cast<Data>(30 * i), valor, "LINHA"});
  return s;
}

// The merchant name is NETFLIX whatever the key. The last statement day defaults to 1 June 2024.
GrupoDeCobrancas grupo_de(std::string_view chave_do_servico, Data ate = dia(2024, 6, 1)) {
  return {std::string(chave_do_servico), servico_por_chave(chave_do_servico), "NETFLIX", Confianca::media,
          "BRL", ate};
}

// The name serves as both the group key and the merchant name.
GrupoDeCobrancas grupo_livre(std::string nome, Confianca de_duas = Confianca::media, Data ate = dia(2024, 6, 1)) {
  return {nome, nullptr, nome, de_duas, "BRL", ate};
}

// A monthly period taken as certain.
const PeriodoAceito MENSAL{Periodo::mensal, true};

class EncontradaTest : public ::testing::Test {
 protected:
  void SetUp() override { definir_idioma_atual("pt-BR"); }
  void TearDown() override { definir_idioma_atual("pt-BR"); }
};

}  // namespace

TEST_F(EncontradaTest, ServicoDoCatalogo) {
  // Three monthly charges of a catalogued service, the last on 10 May, so the next charge is 10
  // June and confidence is high.
  const Encontrada e = montar_encontrada(mensal(3, dia(2024, 5, 10)), 0, MENSAL, grupo_de("netflix"));
  EXPECT_EQ(e.id, "netflix#0");
  EXPECT_EQ(e.chave, "NETFLIX");  // the merchant name, not the key
  EXPECT_EQ(e.nome, "Netflix");
  EXPECT_EQ(e.servico, "netflix");
  EXPECT_EQ(e.categoria, Categoria::video);
  EXPECT_EQ(e.cancelar, texto_dica("netflix"));
  EXPECT_FALSE(e.cancelar->empty());
  EXPECT_EQ(e.site, std::string(servico_por_chave("netflix")->url));
  EXPECT_EQ(e.moeda, "BRL");
  EXPECT_EQ(e.valor, 3990);
  EXPECT_EQ(e.ultima, dia(2024, 5, 10));
  EXPECT_EQ(e.dia, 10u);
  EXPECT_EQ(e.proxima, dia(2024, 6, 10));
  EXPECT_EQ(e.confianca, Confianca::alta);
  EXPECT_EQ(e.cobrancas.size(), 3u);
}

TEST_F(EncontradaTest, TarifaDoBancoTemNomeNoIdiomaEDicaSemSite) {
  // A bank fee whose catalogue row has no url. Its name comes from a message and changes when the
  // language changes.
  GrupoDeCobrancas g = grupo_de("anuidade");
  g.nome_base = "ANUIDADE DIFERENCIADA";
  Encontrada e = montar_encontrada(serie({{dia(2024, 3, 5), 40000}}), 0, MENSAL, g);
  EXPECT_EQ(e.nome, "Anuidade do cartão");
  EXPECT_EQ(e.site, std::nullopt);
  EXPECT_TRUE(e.cancelar && !e.cancelar->empty());
  EXPECT_EQ(e.categoria, Categoria::banco);
  definir_idioma_atual("en");
  e = montar_encontrada(serie({{dia(2024, 3, 5), 40000}}), 0, MENSAL, g);
  EXPECT_EQ(e.nome, traduzir("en", "servico-anuidade"));
  EXPECT_NE(e.nome, "Anuidade do cartão");
}

TEST_F(EncontradaTest, ComercianteForaDoCatalogo) {
  const Encontrada e =
      montar_encontrada(mensal(3, dia(2024, 5, 10)), 1, MENSAL, grupo_livre("ACADEMIA BOA FORMA"));
  EXPECT_EQ(e.id, "ACADEMIA BOA FORMA#1");
  EXPECT_EQ(e.nome, "Academia Boa Forma");
  EXPECT_EQ(e.servico, std::nullopt);
  EXPECT_EQ(e.cancelar, std::nullopt);
  EXPECT_EQ(e.site, std::nullopt);
  EXPECT_EQ(e.categoria, Categoria::outros);
}

TEST_F(EncontradaTest, Confianca) {
  struct Caso {
    bool catalogo;
    std::size_t cobrancas;
    Confianca de_duas;
    Confianca esperada;
  };
  // Each row is catalogued or not, the number of charges, the group's level for two charges, and
  // the expected result. The group's level matters only in the two-charge uncatalogued rows.
  const Caso casos[] = {
      {true, 1, Confianca::media, Confianca::baixa},  {true, 2, Confianca::media, Confianca::alta},
      {false, 1, Confianca::alta, Confianca::baixa},  {false, 2, Confianca::media, Confianca::media},
      {false, 2, Confianca::alta, Confianca::alta},   {false, 3, Confianca::media, Confianca::alta},
  };
  for (const Caso& c : casos) {
    GrupoDeCobrancas g = c.catalogo ? grupo_de("spotify") : grupo_livre("LOJA", c.de_duas);
    EXPECT_EQ(montar_encontrada(mensal(c.cobrancas, dia(2024, 5, 1)), 0, MENSAL, g).confianca, c.esperada)
        << c.catalogo << " " << c.cobrancas;
  }
}

TEST_F(EncontradaTest, AumentoDePreco) {
  const Data d1 = dia(2024, 3, 1), d2 = dia(2024, 3, 31), d3 = dia(2024, 4, 30);
  struct Caso {
    Serie serie;
    std::optional<Aumento> esperado;
  };
  // Worked cases: 3990 to 4490 rises 500 cents and well over 1 %, dated at the first 4490. 100000
  // to 101000 is exactly 1 % (1000 × 100 = 100000), which counts. 1000 to 1040 is only 40 cents.
  const Caso casos[] = {
      {serie({{d1, 3990}, {d2, 3990}, {d3, 4490}}), Aumento{3990, 4490, d3}},
      {serie({{d1, 4490}, {d2, 3990}, {d3, 3990}}), std::nullopt},  // a fall
      {serie({{d1, 1000}, {d2, 1040}}), std::nullopt},              // 40 cents
      {serie({{d1, 100000}, {d2, 100500}}), std::nullopt},          // below 1 %
      {serie({{d1, 100000}, {d2, 101000}}), Aumento{100000, 101000, d2}},
      {serie({{d1, 3000}, {d2, 4000}, {d3, 4000}}), Aumento{3000, 4000, d2}},
      {serie({{d1, 3000}, {d2, 5000}, {d3, 4000}}), std::nullopt},  // the nearest other amount was higher
      {serie({{d1, 3990}, {d2, 3990}}), std::nullopt},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(montar_encontrada(c.serie, 0, MENSAL, grupo_livre("LOJA")).aumento, c.esperado)
        << c.serie.cobrancas.back().valor;
}

TEST_F(EncontradaTest, ParouDepoisDaFolgaDoPeriodo) {
  const Data ate = dia(2024, 6, 1);
  struct Caso {
    Serie serie;
    Periodo periodo;
    bool parou;
  };
  // Monthly stops at 40 days but not at 39, and weekly at 13 but not at 12. A yearly series 388
  // days after its last charge is still running.
  const Caso casos[] = {
      {mensal(3, ate - 39), Periodo::mensal, false},
      {mensal(3, ate - 40), Periodo::mensal, true},
      {mensal(1, ate - 400), Periodo::mensal, false},  // a single charge never stops
      {serie({{ate - 20, 900}, {ate - 13, 900}}), Periodo::semanal, true},
      {serie({{ate - 19, 900}, {ate - 12, 900}}), Periodo::semanal, false},
      {serie({{ate - 365 - 388, 9900}, {ate - 388, 9900}}), Periodo::anual, false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(montar_encontrada(c.serie, 0, {c.periodo, true}, grupo_livre("LOJA", Confianca::media, ate)).parou,
              c.parou)
        << ate - c.serie.cobrancas.back().data;
}

TEST_F(EncontradaTest, ProximaCobranca) {
  struct Caso {
    Data ultima;
    Periodo periodo;
    Data proxima;
  };
  // Clamped month ends: 31 January plus a month is 29 February, and the other rows show 29
  // February plus a year and 31 August, 30 November or 31 December plus months all landing on 28
  // February 2025.
  const Caso casos[] = {
      {dia(2024, 1, 31), Periodo::mensal, dia(2024, 2, 29)},
      {dia(2024, 2, 29), Periodo::anual, dia(2025, 2, 28)},
      {dia(2024, 8, 31), Periodo::semestral, dia(2025, 2, 28)},
      {dia(2024, 11, 30), Periodo::trimestral, dia(2025, 2, 28)},
      {dia(2024, 12, 31), Periodo::bimestral, dia(2025, 2, 28)},
      {dia(2024, 12, 29), Periodo::semanal, dia(2025, 1, 5)},
      // Past the calendar's last year the day stays, as it does for the monthly step, so that no
      // day the list file refuses is ever produced.
      {dia(2200, 12, 28), Periodo::semanal, dia(2200, 12, 28)},
      {dia(2200, 12, 28), Periodo::mensal, dia(2200, 12, 28)},
  };
  for (const Caso& c : casos) {
    const Encontrada e = montar_encontrada(serie({{c.ultima, 1000}}), 0, {c.periodo, true}, grupo_livre("LOJA"));
    EXPECT_EQ(e.proxima, c.proxima) << exibir_data(c.ultima) << " " << nome_de(c.periodo);
  }
}

TEST_F(EncontradaTest, UmaCobrancaSoPresumeMensal) {
  // The period is presumed monthly and not certain. A single charge is low confidence and never
  // counts as stopped.
  const Encontrada e = montar_encontrada(serie({{dia(2024, 1, 31), 2990}}), 0, {Periodo::mensal, false},
                                         grupo_de("spotify"));
  EXPECT_EQ(e.periodo, Periodo::mensal);
  EXPECT_FALSE(e.periodo_certo);
  EXPECT_EQ(e.confianca, Confianca::baixa);
  EXPECT_EQ(e.proxima, dia(2024, 2, 29));
  EXPECT_FALSE(e.parou);
}

TEST(OrdenarEncontradas, ConfiancaDepoisParadaDepoisValorMensal) {
  auto e = [](std::string id, Confianca c, bool parou, Centavos valor, Periodo p) {
    Encontrada x;
    x.id = std::move(id);
    x.confianca = c;
    x.parou = parou;
    x.valor = valor;
    x.periodo = p;
    return x;
  };
  // The yearly 12000 and the two monthly 1000 entries tie at 1000 a month and keep their input
  // order. The stopped entry goes after every running high-confidence one despite being the
  // dearest.
  std::vector<Encontrada> lista = {
      e("baixa", Confianca::baixa, false, 99900, Periodo::mensal),
      e("alta-parada-cara", Confianca::alta, true, 99900, Periodo::mensal),
      e("media", Confianca::media, false, 100, Periodo::mensal),
      e("alta-anual", Confianca::alta, false, 12000, Periodo::anual),  // 10.00 a month
      e("alta-mensal", Confianca::alta, false, 1500, Periodo::mensal),
      e("alta-1000", Confianca::alta, false, 1000, Periodo::mensal),
      e("alta-empate", Confianca::alta, false, 1000, Periodo::mensal),  // keeps its place
  };
  ordenar_encontradas(lista);
  std::vector<std::string> ids;
  for (const auto& x : lista) ids.push_back(x.id);
  EXPECT_EQ(ids, (std::vector<std::string>{"alta-mensal", "alta-anual", "alta-1000", "alta-empate",
                                           "alta-parada-cara", "media", "baixa"}));
}

TEST(EncontradaJson, DezenoveCamposEmOrdem) {
  Encontrada e;
  e.id = "netflix#0";
  e.chave = "NETFLIX";
  e.nome = "Netflix";
  e.servico = "netflix";
  e.categoria = Categoria::video;
  e.periodo = Periodo::mensal;
  e.periodo_certo = true;
  e.valor = 4490;
  e.moeda = "BRL";
  e.cobrancas = {{dia(2024, 3, 10), 3990, "NETFLIX.COM"}, {dia(2024, 4, 10), 4490, "NETFLIX.COM"}};
  e.ultima = dia(2024, 4, 10);
  e.proxima = dia(2024, 5, 10);
  e.dia = 10;
  e.confianca = Confianca::alta;
  e.aumento = Aumento{3990, 4490, dia(2024, 4, 10)};
  // Checks that a quote inside a description is escaped.
  e.duplicadas = {{dia(2024, 3, 12), 3990, "NETFLIX \"2\""}};
  e.cancelar = "Cancele em netflix.com";
  e.site = "https://www.netflix.com/cancelplan";
  EXPECT_EQ(json::texto_de(escrever_encontrada, e),
            R"({"id":"netflix#0","chave":"NETFLIX","nome":"Netflix","servico":"netflix","categoria":"video",)"
            R"("periodo":"mensal","periodo_certo":true,"valor":4490,"moeda":"BRL","cobrancas":[)"
            R"({"data":"2024-03-10","valor":3990,"descricao":"NETFLIX.COM"},)"
            R"({"data":"2024-04-10","valor":4490,"descricao":"NETFLIX.COM"}],"ultima":"2024-04-10",)"
            R"("proxima":"2024-05-10","dia":10,"confianca":"alta","aumento":{"de":3990,"para":4490,)"
            R"("em":"2024-04-10"},"duplicadas":[{"data":"2024-03-12","valor":3990,"descricao":"NETFLIX \"2\""}],)"
            R"("parou":false,"cancelar":"Cancele em netflix.com","site":"https://www.netflix.com/cancelplan"})");

  // Defaults show the empty forms: null for absent optionals, empty arrays, day 0 written as
  // 1970-01-01, and dia 1.
  Encontrada livre;
  livre.id = "LOJA#1";
  livre.chave = "LOJA";
  livre.nome = "Loja";
  livre.confianca = Confianca::media;
  livre.parou = true;
  livre.periodo = Periodo::semanal;
  EXPECT_EQ(json::texto_de(escrever_encontrada, livre),
            R"({"id":"LOJA#1","chave":"LOJA","nome":"Loja","servico":null,"categoria":"outros",)"
            R"("periodo":"semanal","periodo_certo":false,"valor":0,"moeda":"","cobrancas":[],)"
            R"("ultima":"1970-01-01","proxima":"1970-01-01","dia":1,"confianca":"media","aumento":null,)"
            R"("duplicadas":[],"parou":true,"cancelar":null,"site":null})");
}
