/*
 * Exercises the tree and readers end to end: texts go through analisar, then the tests check
 * kinds, member order, descriptions, the exact error messages of the number and record readers,
 * and the depth limit.
 */
#include "assinaturas/json.h"

#include <gtest/gtest.h>

#include <array>

#include <nlohmann/json.hpp>

using namespace assinaturas;
using json::Valor;

namespace {

// Fails the test without stopping it, showing the text and the parser's message, and returns null
// so later checks still run.
Valor analisar_ok(std::string_view texto) {
  auto v = json::analisar(texto);
  EXPECT_TRUE(v) << texto << ": " << (v ? "" : v.error().mensagem);
  return v ? *v : Valor();
}

}  // namespace

TEST(Json, ArvoreGuardaChavesRepetidasNaOrdemDoTexto) {
  // Both "b" members are kept in text order, while membro returns the first.
  Valor v = analisar_ok(R"({"b": 1, "a": [true, null], "b": "x"})");
  ASSERT_EQ(v.membros().size(), 3u);
  EXPECT_EQ(v.membros()[0].chave, "b");
  EXPECT_EQ(v.membros()[1].chave, "a");
  EXPECT_EQ(v.membros()[2].chave, "b");
  EXPECT_EQ(v.membros()[2].valor.como_texto(), "x");
  EXPECT_EQ(v.membro("b")->como_sem_sinal(), 1u);  // the first one
  ASSERT_EQ(v.membros()[1].valor.elementos().size(), 2u);
  EXPECT_TRUE(v.membros()[1].valor.elementos()[1].eh(Valor::Tipo::nulo));
}

TEST(Json, TiposDeNumeroFicamVisiveis) {
  struct Caso {
    const char* texto;
    Valor::Tipo tipo;
    const char* descricao;
  };
  // -0 reads as unsigned zero. One past the uint64 maximum becomes a real that keeps its written
  // digits, and 3990.0 keeps its ".0".
  const Caso casos[] = {
      {"5", Valor::Tipo::sem_sinal, "integer `5`"},
      {"-0", Valor::Tipo::sem_sinal, "integer `0`"},
      {"-5", Valor::Tipo::negativo, "integer `-5`"},
      {"18446744073709551615", Valor::Tipo::sem_sinal, "integer `18446744073709551615`"},
      {"18446744073709551616", Valor::Tipo::real, "floating point `18446744073709551616`"},
      {"3990.0", Valor::Tipo::real, "floating point `3990.0`"},
      {"1e3", Valor::Tipo::real, "floating point `1e3`"},
      {"\"a\\\"b\"", Valor::Tipo::texto, "string \"a\\\"b\""},
      {"true", Valor::Tipo::booleano, "boolean `true`"},
      {"null", Valor::Tipo::nulo, "null"},
      {"[]", Valor::Tipo::lista, "sequence"},
      {"{}", Valor::Tipo::objeto, "map"},
  };
  for (const Caso& c : casos) {
    Valor v = analisar_ok(c.texto);
    EXPECT_EQ(v.tipo(), c.tipo) << c.texto;
    EXPECT_EQ(json::descrever(v), c.descricao) << c.texto;
  }
}

TEST(Json, RecusaOQueNaoEUmUnicoValorJson) {
  const char* recusados[] = {
      "",                       // nothing
      "  \n\t ",                // white space only
      "\xEF\xBB\xBF{}",         // a byte-order mark is not white space
      "{} {}",                  // a second value
      "{} x",                   // text after the value
      "{\"a\": 1",              // cut short
      "\"\xC3\x28\"",           // invalid UTF-8 in a string
      "{\"a\" 1}",              // missing colon
      "[1,]",                   // trailing comma
      "\f{}",                   // form feed is not JSON white space
  };
  for (const char* t : recusados) EXPECT_FALSE(json::analisar(t)) << t;
  // All four JSON white-space characters are accepted on both sides of the value.
  EXPECT_TRUE(json::analisar(" \r\n\t{}\r\n "));
}

TEST(Json, AninhamentoProfundoERecusadoSemEstourarAPilha) {
  // Exactly PROFUNDIDADE_MAXIMA nested arrays are accepted.
  std::string fundo(json::PROFUNDIDADE_MAXIMA, '[');
  fundo += std::string(json::PROFUNDIDADE_MAXIMA, ']');
  EXPECT_TRUE(json::analisar(fundo));
  // A million unclosed brackets must hit the depth limit in Construtor, whose message the test
  // expects, rather than recurse.
  std::string demais(1'000'000, '[');
  auto r = json::analisar(demais);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().mensagem, "recursion limit exceeded");
}

TEST(Json, ValorJaAnalisadoViraArvoreComOsMesmosTipos) {
  // nlohmann::json keeps keys sorted, so lookups go through membro instead of positions.
  nlohmann::json origem = nlohmann::json::parse(R"({"n": 7, "m": -7, "r": 1.5, "l": [null, false], "t": "x"})");
  // Stored as a signed integer, yet expected to read as sem_sinal.
  origem["assinado"] = int64_t{3};  // a signed integer that is not negative reads as unsigned
  Valor v = json::de_nlohmann(origem);
  EXPECT_EQ(v.membro("n")->tipo(), Valor::Tipo::sem_sinal);
  EXPECT_EQ(v.membro("m")->como_negativo(), -7);
  EXPECT_EQ(v.membro("r")->tipo(), Valor::Tipo::real);
  EXPECT_EQ(json::descrever(*v.membro("r")), "floating point `1.5`");
  EXPECT_EQ(v.membro("l")->elementos().size(), 2u);
  EXPECT_EQ(v.membro("t")->como_texto(), "x");
  EXPECT_EQ(v.membro("assinado")->tipo(), Valor::Tipo::sem_sinal);
}

TEST(Json, LeitoresDeNumerosRecusamForaDoTipo) {
  struct Caso {
    const char* texto;
    const char* u64;
    const char* u32;
    const char* i64;
  };
  // A null entry means that reader must accept the value.
  const Caso casos[] = {
      {"-1", "invalid value: integer `-1`, expected u64", "invalid value: integer `-1`, expected u32", nullptr},
      {"4294967296", nullptr, "invalid value: integer `4294967296`, expected u32", nullptr},
      {"9223372036854775808", nullptr, "invalid value: integer `9223372036854775808`, expected u32",
       "invalid value: integer `9223372036854775808`, expected i64"},
      {"1.0", "invalid type: floating point `1.0`, expected u64",
       "invalid type: floating point `1.0`, expected u32", "invalid type: floating point `1.0`, expected i64"},
      {"\"1\"", "invalid type: string \"1\", expected u64", "invalid type: string \"1\", expected u32",
       "invalid type: string \"1\", expected i64"},
  };
  // An empty string stands for success, so each comparison fits one EXPECT_EQ.
  auto mensagem = [](const auto& r) { return r ? std::string() : r.error().mensagem; };
  for (const Caso& c : casos) {
    Valor v = analisar_ok(c.texto);
    EXPECT_EQ(mensagem(json::ler_u64(v)), c.u64 ? c.u64 : "") << c.texto;
    EXPECT_EQ(mensagem(json::ler_u32(v)), c.u32 ? c.u32 : "") << c.texto;
    EXPECT_EQ(mensagem(json::ler_i64(v)), c.i64 ? c.i64 : "") << c.texto;
  }
  // The exact extremes must still be accepted.
  EXPECT_EQ(*json::ler_i64(analisar_ok("-9223372036854775808")), INT64_MIN);
  EXPECT_EQ(*json::ler_u32(analisar_ok("4294967295")), UINT32_MAX);
}

TEST(Json, RegistroPorObjetoOuPorPosicao) {
  struct Par {
    uint64_t a = 0;
    std::string b = "padrao";
  };
  auto ler = [](const Valor& v) -> json::Resultado<Par> {
    Par p;
    // The field readers write into p, so p must outlive the ler_registro call; defaults are set
    // before reading.
    const std::array campos = {json::campo("a", true, p.a, json::ler_u64),
                               json::campo("b", false, p.b, json::ler_texto)};
    if (auto r = json::ler_registro(v, "struct Par", campos); !r) return std::unexpected(r.error());
    return p;
  };
  struct Caso {
    const char* texto;
    const char* erro;  // null: read
  };
  const Caso casos[] = {
      {R"({"b": "x", "z": {"qualquer": [1]}, "a": 1})", nullptr},
      {R"({"a": 1, "z": 1, "z": 2})", nullptr},  // an unknown key twice is dropped twice
      {R"({"a": 1, "a": 2})", "duplicate field `a`"},
      {R"({"b": "x"})", "missing field `a`"},
      {R"({"b": 5})", "invalid type: integer `5`, expected a string"},  // value errors come first
      {R"([1])", nullptr},
      {R"([1, "x"])", nullptr},
      {R"([])", "invalid length 0, expected struct Par with 2 elements"},
      {R"([1, "x", 3])", "invalid length 3, expected fewer elements in array"},
      {R"("x")", "invalid type: string \"x\", expected struct Par"},
  };
  for (const Caso& c : casos) {
    auto r = ler(analisar_ok(c.texto));
    if (c.erro) {
      ASSERT_FALSE(r) << c.texto;
      EXPECT_EQ(r.error().mensagem, c.erro) << c.texto;
    } else {
      EXPECT_TRUE(r) << c.texto << ": " << r.error().mensagem;
    }
  }
  // The optional "b" is absent, so its reader never runs and the default stays.
  EXPECT_EQ(ler(analisar_ok("[7]"))->b, "padrao");
}
