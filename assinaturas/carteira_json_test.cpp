/*
 * Tests the JSON forms of the list records. The writers must produce exact bytes, and a full list
 * must read back equal to what was written. Refused inputs must give exactly the expected message,
 * and the alternative forms must be accepted: members in any order, unit variants as single-key
 * maps, arrays by position. It also checks that the direct reader reads written lists to the same
 * value as the tree. For any other text, ler_carteira must give the same list or the same error as
 * the tree.
 */
#include "assinaturas/carteira_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assinaturas/carteira_direta.h"

using namespace assinaturas;

namespace {

// The optional is dereferenced without a check, so callers may pass only real calendar days.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

// The required members of a subscription; tests add or replace members to it.
const char* const MINIMA =
    R"("nome": "Tocafy", "categoria": "musica", "valor": 2190, "moeda": "BRL", "periodo": "mensal",)"
    R"( "proxima": "2024-05-10", "situacao": {"tipo": "ativa"})";

json::Resultado<Assinatura> ler_assinatura_texto(const std::string& texto) {
  auto v = json::analisar(texto);
  if (!v) return std::unexpected(v.error());
  return ler_assinatura(*v);
}

// A subscription object: the minimal members with `membro` replaced or appended.
std::string assinatura_com(const std::string& chave, const std::string& valor) {
  std::string base = MINIMA;
  std::string alvo = "\"" + chave + "\": ";
  auto pos = base.find(alvo);
  // A key not found in MINIMA is appended as a new last member, for example "extra".
  if (pos == std::string::npos) return "{" + base + ", " + alvo + valor + "}";
  // situacao is the last member and its value holds commas, so its replacement runs to the end of
  // the text rather than to the next comma.
  auto fim = chave == "situacao" ? base.size() : base.find(',', pos);
  // substr(fim) keeps the comma that ended the old value, so the members after it stay intact.
  return "{" + base.substr(0, pos) + alvo + valor + base.substr(fim) + "}";
}

// Every field is set to an edge value: maximum id, a negative valor, INT64_MIN and the years 1900
// and 2200 in dates, quotes, a newline and non-ASCII text in nome, and an empty descricao.
Assinatura rica() {
  Assinatura a;
  a.id = UINT64_MAX;
  a.nome = "Cine \"Mais\"\nação & 日本";
  a.servico = "netflix";
  a.categoria = Categoria::video;
  a.valor = -500;
  a.moeda = "brl";
  a.periodo = Periodo::semestral;
  a.proxima = dia(2200, 12, 31);
  a.dia = 31;
  a.situacao = Cancelada{dia(2024, 3, 10)};
  a.pagamento = "cartão";
  a.responsavel = "Ana";
  a.centro_de_custo = "TI";
  a.notas = "tab\there";
  a.chave = "NETFLIX COM";
  a.historico = {{dia(1900, 1, 1), 1000}, {dia(2024, 2, 1), INT64_MIN}};
  a.apos_cancelamento = {{dia(2024, 3, 13), 3990, "NETFLIX.COM"}};
  a.duplicadas = {{dia(2024, 1, 5), 3990, ""}, {dia(2024, 1, 5), 3990, "x"}};
  a.vista_em = dia(2024, 4, 10);
  a.criada = dia(2023, 1, 1);
  return a;
}

}  // namespace

// Two blanks of indentation, no line break after the closing brace, and the default avisar_dias of
// 3.
TEST(CarteiraJson, ListaVaziaTemOsBytesDoArquivo) {
  EXPECT_EQ(carteira_em_texto(Carteira{}),
            "{\n"
            "  \"assinaturas\": [],\n"
            "  \"proximo_id\": 0,\n"
            "  \"ignoradas\": [],\n"
            "  \"avisar_dias\": 3,\n"
            "  \"ultimo_aviso\": null\n"
            "}");
}

// Empty strings, nulls and empty lists are all written. The compact form has no blanks between
// tokens.
TEST(CarteiraJson, FormaCompactaDeUmaAssinatura) {
  Assinatura a;
  a.id = 7;
  a.nome = "Tocafy \"Duo\"";
  a.categoria = Categoria::musica;
  a.valor = 2190;
  a.moeda = "BRL";
  a.periodo = Periodo::mensal;
  a.proxima = dia(2024, 5, 10);
  a.dia = 10;
  a.situacao = Teste{dia(2024, 5, 3)};
  a.historico = {{dia(2024, 4, 1), 2190}};
  a.duplicadas = {{dia(2024, 4, 10), 2190, "TOCAFY"}};
  EXPECT_EQ(assinatura_em_texto(a),
            R"({"id":7,"nome":"Tocafy \"Duo\"","servico":null,"categoria":"musica","valor":2190,)"
            R"("moeda":"BRL","periodo":"mensal","proxima":"2024-05-10","dia":10,)"
            R"("situacao":{"tipo":"teste","termina":"2024-05-03"},"pagamento":"","responsavel":"",)"
            R"("centro_de_custo":"","notas":"","chave":null,"historico":[{"desde":"2024-04-01","valor":2190}],)"
            R"("apos_cancelamento":[],"duplicadas":[{"data":"2024-04-10","valor":2190,"descricao":"TOCAFY"}],)"
            R"("vista_em":null,"criada":null})");
}

TEST(CarteiraJson, FormaCompactaDaProximaCobranca) {
  ProximaCobranca p{3, "Tocafy", dia(2024, 5, 3), 2190, "BRL", true};
  EXPECT_EQ(json::texto_de(escrever_proxima_cobranca, p),
            R"({"id":3,"nome":"Tocafy","data":"2024-05-03","valor":2190,"moeda":"BRL","fim_do_teste":true})");
}

TEST(CarteiraJson, ListaRicaVoltaIgual) {
  Carteira c;
  c.assinaturas = {rica(), Assinatura{}};
  c.assinaturas[1].nome = "Pausada";
  c.assinaturas[1].situacao = Pausada{};
  // A third record copies the paused one and becomes a teste, so the variant's day member is
  // covered too.
  c.assinaturas.push_back(c.assinaturas[1]);
  c.assinaturas[2].situacao = Teste{dia(2024, 3, 1)};
  c.proximo_id = UINT64_MAX;
  c.ignoradas = {"A", "", "Ç"};
  c.avisar_dias = 0;  // the load turns it into 3, the reader does not
  c.ultimo_aviso = dia(2024, 6, 1);
  std::string texto = carteira_em_texto(c);
  // The quote and newline are escaped, while the non-ASCII characters are written as raw UTF-8.
  EXPECT_NE(texto.find("\"Cine \\\"Mais\\\"\\nação & 日本\""), std::string::npos);
  auto lida = ler_carteira(texto);
  ASSERT_TRUE(lida) << lida.error().mensagem;
  EXPECT_EQ(*lida, c);

  // The compact form read back through the tree must give the same record.
  auto compacta = json::analisar(assinatura_em_texto(c.assinaturas[0]));
  ASSERT_TRUE(compacta);
  EXPECT_EQ(ler_assinatura(*compacta), c.assinaturas[0]);
}

TEST(CarteiraJson, UTF8InvalidoESubstituidoAoEscrever) {
  Assinatura a = rica();
  a.nome = "ab\xFF";
  std::string texto = assinatura_em_texto(a);
  // The invalid byte must be written as the UTF-8 bytes of the replacement character.
  EXPECT_NE(texto.find("\"ab\xEF\xBF\xBD\""), std::string::npos);
}

TEST(CarteiraJson, RecusasComAMensagemExata) {
  struct Caso {
    std::string texto;
    std::string mensagem;
  };
  // The expected list keeps the order of NOMES_CATEGORIA, since the message lists every name in
  // that order.
  const std::string categorias =
      "`video`, `musica`, `jogos`, `nuvem`, `software`, `seguranca`, `noticias`, `leitura`, `saude`, "
      "`delivery`, `transporte`, `compras`, `educacao`, `relacionamento`, `lojas`, `banco`, `outros`";
  // Ten positional values, up to situacao, the last required field. The cases below cut this list
  // or extend it.
  const std::string dez = R"(0, "n", null, "video", 1, "BRL", "mensal", "2024-01-01", null, {"tipo": "ativa"})";
  // For arrays the reported length is the position of the first required field that is missing.
  // [0, "n"] says 3 because servico is optional and categoria, at position 3, is the first one
  // absent. Cutting situacao from dez gives 9, and 21 elements give "expected fewer elements in
  // array".
  const Caso casos[] = {
      {R"({"categoria": "video", "valor": 1, "moeda": "BRL", "periodo": "mensal", "proxima": "2024-01-01",)"
       R"( "situacao": {"tipo": "ativa"}})",
       "missing field `nome`"},
      {assinatura_com("nome", R"("a", "nome": "b")"), "duplicate field `nome`"},
      {assinatura_com("situacao", R"({"tipo": "teste"})"), "missing field `termina`"},
      {assinatura_com("situacao", R"({"tipo": "teste", "termina": "2024-01-01", "termina": "x"})"),
       "duplicate field `termina`"},
      {assinatura_com("situacao", R"({"tipo": "ativa", "tipo": "ativa"})"), "duplicate field `tipo`"},
      {assinatura_com("situacao", R"({"em": "2024-01-01"})"), "missing field `tipo`"},
      {assinatura_com("situacao", R"([])"), "missing field `tipo`"},
      {assinatura_com("situacao", R"(["cancelada"])"),
       "invalid length 0, expected struct variant Situacao::Cancelada with 1 element"},
      {assinatura_com("situacao", R"(["teste"])"),
       "invalid length 0, expected struct variant Situacao::Teste with 1 element"},
      {assinatura_com("situacao", R"({"tipo": "Ativa"})"),
       "unknown variant `Ativa`, expected one of `ativa`, `teste`, `pausada`, `cancelada`"},
      {assinatura_com("situacao", R"("ativa")"),
       "invalid type: string \"ativa\", expected internally tagged enum Situacao"},
      {assinatura_com("situacao", "null"), "invalid type: null, expected internally tagged enum Situacao"},
      {assinatura_com("situacao", R"({"tipo": "cancelada", "em": "10/03/2024"})"), "data inválida: 10/03/2024"},
      {assinatura_com("categoria", R"("Video")"), "unknown variant `Video`, expected one of " + categorias},
      {assinatura_com("periodo", R"("quinzenal")"),
       "unknown variant `quinzenal`, expected one of `semanal`, `mensal`, `bimestral`, `trimestral`, "
       "`semestral`, `anual`"},
      {assinatura_com("categoria", R"({"video": 1})"), "invalid type: integer `1`, expected unit variant"},
      {assinatura_com("categoria", R"({})"), "invalid value: map, expected map with a single key"},
      {assinatura_com("categoria", R"({"video": null, "musica": null})"),
       "invalid value: map, expected map with a single key"},
      {assinatura_com("proxima", R"("05/01/2024")"), "data inválida: 05/01/2024"},
      {assinatura_com("proxima", "null"), "invalid type: null, expected a string"},
      {assinatura_com("proxima", "20240105"), "invalid type: integer `20240105`, expected a string"},
      {assinatura_com("valor", "3990.0"), "invalid type: floating point `3990.0`, expected i64"},
      {assinatura_com("valor", "1e3"), "invalid type: floating point `1e3`, expected i64"},
      {assinatura_com("id", "-1"), "invalid value: integer `-1`, expected u64"},
      {assinatura_com("id", "null"), "invalid type: null, expected u64"},
      {assinatura_com("dia", "4294967296"), "invalid value: integer `4294967296`, expected u32"},
      {assinatura_com("pagamento", "null"), "invalid type: null, expected a string"},
      {assinatura_com("historico", "null"), "invalid type: null, expected a sequence"},
      {assinatura_com("historico", R"([["2024-01-01"]])"), "invalid length 1, expected struct Preco with 2 elements"},
      {assinatura_com("duplicadas", R"([{"data": "2024-01-01", "valor": 1}])"), "missing field `descricao`"},
      {assinatura_com("duplicadas", R"([["2024-01-01", 1]])"),
       "invalid length 2, expected struct Cobranca with 3 elements"},
      {"[" + dez.substr(0, dez.rfind(", {")) + "]", "invalid length 9, expected struct Assinatura with 20 elements"},
      {R"([0, "n"])", "invalid length 3, expected struct Assinatura with 20 elements"},
      {"[" + dez + R"(, "", "", "", "", null, [], [], [], null, null, 1])",
       "invalid length 21, expected fewer elements in array"},
      {"5", "invalid type: integer `5`, expected struct Assinatura"},
  };
  // The message must match exactly, not only the refusal.
  for (const Caso& c : casos) {
    auto r = ler_assinatura_texto(c.texto);
    ASSERT_FALSE(r) << c.texto;
    EXPECT_EQ(r.error().mensagem, c.mensagem) << c.texto;
  }
}

TEST(CarteiraJson, FormasAceitas) {
  struct Caso {
    std::string texto;
    void (*confere)(const Assinatura&);
  };
  // Accepted forms covered here: situacao members in any order with unknown ones skipped, ativa
  // ignoring even a repeated "em", situacao as an array, unit variants as {"name": null}, and a
  // date followed by a time.
  const Caso casos[] = {
      {assinatura_com("situacao", R"({"termina": "x", "em": "2025-02-10", "tipo": "cancelada"})"),
       [](const Assinatura& a) { EXPECT_EQ(a.situacao, Situacao(Cancelada{dia(2025, 2, 10)})); }},
      {assinatura_com("situacao", R"({"tipo": "ativa", "termina": "x", "em": 1, "em": 2})"),
       [](const Assinatura& a) { EXPECT_EQ(a.situacao, Situacao(Ativa{})); }},
      {assinatura_com("situacao", R"(["teste", "2025-03-01"])"),
       [](const Assinatura& a) { EXPECT_EQ(a.situacao, Situacao(Teste{dia(2025, 3, 1)})); }},
      {assinatura_com("situacao", R"(["pausada"])"),
       [](const Assinatura& a) { EXPECT_EQ(a.situacao, Situacao(Pausada{})); }},
      {assinatura_com("categoria", R"({"video": null})"),
       [](const Assinatura& a) { EXPECT_EQ(a.categoria, Categoria::video); }},
      {assinatura_com("periodo", R"({"anual": null})"),
       [](const Assinatura& a) { EXPECT_EQ(a.periodo, Periodo::anual); }},
      {assinatura_com("proxima", R"("2024-01-05T10:00:00")"),
       [](const Assinatura& a) { EXPECT_EQ(a.proxima, dia(2024, 1, 5)); }},
      {assinatura_com("valor", "-500"), [](const Assinatura& a) { EXPECT_EQ(a.valor, -500); }},
      {assinatura_com("dia", "null"), [](const Assinatura& a) { EXPECT_FALSE(a.dia); }},
      {assinatura_com("extra", R"({"qualquer": [1, 2]})"),
       [](const Assinatura& a) {
         // The unknown member is skipped, and each absent optional field keeps its default.
         EXPECT_EQ(a.id, 0u);
         EXPECT_EQ(a.nome, "Tocafy");
         EXPECT_TRUE(a.historico.empty());
         EXPECT_FALSE(a.criada);
       }},
      {R"([3, "n", null, "video", 1, "BRL", "mensal", "2024-01-01", null, {"tipo": "ativa"}])",
       [](const Assinatura& a) {
         // Ten positional elements are enough, and the ten optional fields after them keep their
         // defaults.
         EXPECT_EQ(a.id, 3u);
         EXPECT_EQ(a.pagamento, "");
         EXPECT_TRUE(a.duplicadas.empty());
         EXPECT_FALSE(a.vista_em);
       }},
      {assinatura_com("historico", R"([["2024-01-01", 5], {"valor": 6, "desde": "2024-02-01"}])"),
       [](const Assinatura& a) {
         // One list can mix the array and object forms element by element, with the object's
         // members in any order.
         EXPECT_EQ(a.historico, (std::vector<Preco>{{dia(2024, 1, 1), 5}, {dia(2024, 2, 1), 6}}));
       }},
  };
  for (const Caso& c : casos) {
    auto r = ler_assinatura_texto(c.texto);
    ASSERT_TRUE(r) << c.texto << ": " << r.error().mensagem;
    c.confere(*r);
  }
}

TEST(CarteiraJson, CarteiraVaziaEmQualquerForma) {
  // The last text checks that JSON white space, carriage return included, may surround the value.
  for (const char* texto : {"{}", "[]", " \r\n[ ]\n"}) {
    auto c = ler_carteira(std::string_view(texto));
    ASSERT_TRUE(c) << texto;
    EXPECT_EQ(*c, Carteira{}) << texto;
    EXPECT_EQ(c->avisar_dias, 3u);
  }
  // In position order, assinaturas, proximo_id, ignoradas, avisar_dias and ultimo_aviso are 5
  // elements. A sixth element is refused.
  auto porPosicao = ler_carteira(std::string_view(R"([[], 4, ["K"], 9, "2024-01-02"])"));
  ASSERT_TRUE(porPosicao);
  EXPECT_EQ(porPosicao->proximo_id, 4u);
  EXPECT_EQ(porPosicao->ultimo_aviso, dia(2024, 1, 2));
  EXPECT_FALSE(ler_carteira(std::string_view(R"([[], 4, ["K"], 9, null, 1])")));
  auto string = ler_carteira(std::string_view("\"x\""));
  ASSERT_FALSE(string);
  // The error names the Carteira record, so the type is checked before any field is read.
  EXPECT_EQ(string.error().mensagem, "invalid type: string \"x\", expected struct Carteira");
}

TEST(CarteiraJson, ArgumentoJaAnalisadoLeComoOTexto) {
  // A tree already parsed by nlohmann goes through de_nlohmann and must be read exactly as the
  // text would be.
  nlohmann::json argumento = nlohmann::json::parse(assinatura_com("dia", "31"));
  auto a = ler_assinatura(json::de_nlohmann(argumento));
  ASSERT_TRUE(a);
  EXPECT_EQ(a->dia, 31u);
  // A real number is refused with the same message the text reader gives.
  argumento["valor"] = 1.5;
  auto recusada = ler_assinatura(json::de_nlohmann(argumento));
  ASSERT_FALSE(recusada);
  EXPECT_EQ(recusada.error().mensagem, "invalid type: floating point `1.5`, expected i64");
}

TEST(CarteiraJson, Idioma) {
  struct Caso {
    const char* texto;
    std::optional<Idioma> idioma;
  };
  // Names are matched case-sensitively and byte for byte. Surrounding blanks and full names are
  // refused, and the single-key map form is accepted.
  const Caso casos[] = {
      {R"("pt")", Idioma::pt_BR}, {R"("pt-BR")", Idioma::pt_BR}, {R"("pt-PT")", Idioma::pt_PT},
      {R"("ar")", Idioma::ar},    {R"({"ja": null})", Idioma::ja}, {R"("pt-br")", std::nullopt},
      {R"("PT-BR")", std::nullopt}, {R"(" en")", std::nullopt}, {R"("english")", std::nullopt},
  };
  for (const Caso& c : casos) {
    auto lido = ler_idioma(*json::analisar(c.texto));
    if (c.idioma) {
      ASSERT_TRUE(lido) << c.texto;
      EXPECT_EQ(*lido, *c.idioma) << c.texto;
    } else {
      ASSERT_FALSE(lido) << c.texto;
    }
  }
  // The message lists all ten accepted names, "pt" included.
  EXPECT_EQ(ler_idioma(*json::analisar(R"("english")")).error().mensagem,
            "unknown variant `english`, expected one of `pt`, `pt-BR`, `pt-PT`, `en`, `es`, `fr`, `de`, `it`, "
            "`ja`, `ar`");
  // The map form accepts only null as the value of its key.
  EXPECT_EQ(ler_idioma(*json::analisar(R"({"en": 1})")).error().mensagem,
            "invalid type: integer `1`, expected unit variant");
}

namespace {

// The general reader's reading of a list file: through the JSON tree.
json::Resultado<Carteira> pela_arvore(std::string_view texto) {
  // Bypasses ler_carteira_direto, so the tests can compare the two paths.
  auto valor = json::analisar(texto);
  if (!valor) return std::unexpected(valor.error());
  return ler_carteira(*valor);
}

Carteira lista_escrita() {
  Carteira c;
  c.assinaturas = {rica(), rica(), Assinatura{}, Assinatura{}};
  c.assinaturas[0].nome = "Cine Mais ação & 日本";
  // The notes hold characters that JSON writes as escapes (quote, newline, tab, backslash,
  // U+0001), as well as a character outside the BMP. The direct reader must therefore decode
  // escapes to read them.
  c.assinaturas[0].notas = "linha 1\nlinha \"2\"\t\\ \u0001 \U0001F600";
  c.assinaturas[1].situacao = Teste{dia(2024, 3, 1)};
  c.assinaturas[1].nome = "Tocafy";
  c.assinaturas[1].notas = "Plano família";
  // servico and dia are emptied on this record, so the direct reader also meets null where it
  // reads those optional values.
  c.assinaturas[1].servico.reset();
  c.assinaturas[1].dia.reset();
  c.assinaturas[2].situacao = Pausada{};
  c.proximo_id = UINT64_MAX;
  c.ignoradas = {"A", "", "Ç"};
  c.avisar_dias = 0;
  c.ultimo_aviso = dia(2024, 6, 1);
  return c;
}

}  // namespace

// The list as this program writes it is read without the JSON tree, to the same list.
TEST(CarteiraJson, ListaEscritaLidaDiretoComoPelaArvore) {
  const Carteira c = lista_escrita();
  // Both the indented file and the compact form must be read directly, since white space may
  // appear anywhere between tokens.
  for (const std::string& texto : {carteira_em_texto(c), json::texto_de(escrever_carteira, c)}) {
    const std::optional<Carteira> direta = ler_carteira_direto(texto);
    ASSERT_TRUE(direta) << texto;
    EXPECT_EQ(*direta, c);
    // The tree must give the same list, so the two readers agree.
    EXPECT_EQ(pela_arvore(texto), c);
  }
}

// Any other form is left to the general reader: the list or the error is the same as through the
// tree, whatever the text.
TEST(CarteiraJson, OutrasFormasLidasPelaArvore) {
  const std::string escrita = carteira_em_texto(lista_escrita());
  // Only the first occurrence is replaced, and each `de` must be present in the written text.
  auto trocado = [&](std::string_view de, std::string_view para) {
    std::string texto = escrita;
    texto.replace(texto.find(de), de.size(), para);
    return texto;
  };
  const std::string casos[] = {
      trocado("\"Tocafy\"", "\"Toc\\u0061fy\""),
      trocado("\"Tocafy\"", "\"Toc\xFF" "fy\""),
      trocado("\"nome\": \"Tocafy\"", "\"nome\": \"Tocafy\", \"nome\": \"Outra\""),
      trocado("\"nome\": \"Tocafy\"", "\"extra\": 1, \"nome\": \"Tocafy\""),
      trocado("\"categoria\": \"video\"", "\"categoria\": {\"video\": null}"),
      trocado("\"categoria\": \"video\"", "\"categoria\": \"Video\""),
      trocado("\"valor\": -500", "\"valor\": -9223372036854775808"),
      trocado("\"valor\": -500", "\"valor\": -9223372036854775809"),
      trocado("\"valor\": -500", "\"valor\": -5e2"),
      trocado("\"valor\": -500", "\"valor\": -0500"),
      trocado("\"id\": 18446744073709551615", "\"id\": 18446744073709551616"),
      trocado("\"id\": 18446744073709551615", "\"id\": -0"),
      trocado("\"dia\": 31", "\"dia\": 4294967296"),
      trocado("\"dia\": 31", "\"dia\": 00"),
      trocado("\"proxima\": \"2200-12-31\"", "\"proxima\": \"2200-12-32\""),
      trocado("\"proxima\": \"2200-12-31\"", "\"proxima\": \"2200-12-31T10:00:00\""),
      trocado("{\n        \"tipo\": \"teste\"", "[\"teste\", \"2024-03-01\"], \"x\": {\"tipo\": \"teste\""),
      trocado("\"proximo_id\"", "\"ultimo_aviso\": null, \"proximo_id\""),
      escrita + std::string("\0{", 2),
      escrita + " x",
      "\xEF\xBB\xBF" + escrita,
      escrita.substr(0, escrita.size() / 2),
  };
  for (const std::string& texto : casos) {
    const std::optional<Carteira> direta = ler_carteira_direto(texto);
    const json::Resultado<Carteira> arvore = pela_arvore(texto);
    // A direct result is checked only when there is one, and then the tree must agree with it.
    if (direta) {
      EXPECT_EQ(arvore, *direta) << texto;
    }
    // ler_carteira must match the tree in value or in the exact error message, whichever path it
    // took.
    const json::Resultado<Carteira> lida = ler_carteira(texto);
    ASSERT_EQ(lida.has_value(), arvore.has_value()) << texto;
    if (lida) {
      EXPECT_EQ(*lida, *arvore) << texto;
    } else {
      EXPECT_EQ(lida.error().mensagem, arvore.error().mensagem) << texto;
    }
  }
}
