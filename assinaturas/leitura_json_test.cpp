// The fast reader against nlohmann's reader: the same verdict and the same tree for each text.
#include "assinaturas/leitura_json.h"

#include <gtest/gtest.h>

#include <string>

namespace assinaturas::json {
namespace {

// Each text is read by both readers, and they must agree on accepting it and, when both accept it,
// on the tree built.
TEST(LeituraJson, MesmoVereditoEMesmaArvoreQueABiblioteca) {
  // The texts cover escapes, surrogate pairs, 64-bit integer limits, underflow and overflow,
  // duplicate keys, the nesting limit, a NUL end, and malformed forms both readers must refuse.
  const std::string textos[] = {
      R"({"a":[1,-2,3.5e2,"x\u00e7\ud83d\ude00",true,false,null],"b":{}})",
      " \t\r\n[18446744073709551615,18446744073709551616,-9223372036854775808,-9223372036854775809] ",
      "[-0,0.0,1E+2,1e-400,-1.5E-2]",
      R"({"k":"a\/b\n\t\"\\\b\f\r\u0000","k":[[[]]]})",
      "\"\xC3\xA7 \xE6\x97\xA5 \xF0\x9F\x98\x80 \x7F\"",
      std::string(128, '[') + std::string(128, ']'),
      std::string("[1] \0 [", 7),  // the text ends at a NUL byte
      // Refused by both.
      std::string(129, '[') + std::string(129, ']'),
      "1e400", "[-1e400]", "", " ", "01", "-", "1.", ".5", "1e", "+1", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "{1:2}", "[1 2]",
      "tru", "nul", "truex", "NaN", "Infinity", "[1]x", "\"abc", "\"a\x01\"", "\"\\x\"", "\"\\u12\"",
      R"("\ud800")", R"("\ud800\u0041")", R"("\udc00")", R"("\ud800\")",
      "\"\xC3\"", "\"\x80\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xFF\"",
      "[\"a\"]\x00", std::string("\x00", 1), "'a'", "// x\n1",
  };
  for (const std::string& texto : textos) {
    const std::optional<Valor> rapido = ler_rapido(texto);
    const Resultado<Valor> referencia = analisar_pela_biblioteca(texto);
    // Stops the test at the first disagreement in verdict, showing the text.
    ASSERT_EQ(rapido.has_value(), referencia.has_value()) << texto;
    if (rapido) {
      // Runs only when both accepted, so dereferencing referencia is valid.
      EXPECT_TRUE(*rapido == *referencia) << texto;
    }
  }
}

// Integers past 64 bits and fractions both become reals, and each keeps its written digits as its
// text.
TEST(LeituraJson, NumerosGrandesLidosComoReaisGuardamOTextoEscrito) {
  const std::optional<Valor> v = ler_rapido("[18446744073709551616,-9223372036854775809,2.50]");
  ASSERT_TRUE(v);
  for (const Valor& n : v->elementos()) EXPECT_TRUE(n.eh(Valor::Tipo::real));
  // The first value is one past the largest uint64_t, so ler_inteiro refuses it and the real keeps
  // the full digits.
  EXPECT_EQ(v->elementos()[0].como_texto(), "18446744073709551616");
  EXPECT_EQ(v->elementos()[2].como_texto(), "2.50");
  // The text "2.50" and the value 2.5 are kept side by side.
  EXPECT_EQ(v->elementos()[2].como_real(), 2.5);
}

// analisar's messages for refused texts are the library's own, including for the nesting limit.
TEST(LeituraJson, ErrosVemDaBiblioteca) {
  EXPECT_EQ(analisar("[1,]").error().mensagem,
            "parse error at line 1, column 4: syntax error while parsing value - unexpected ']'; expected '[', '{', "
            "or a literal");
  EXPECT_EQ(analisar(std::string(129, '[') + std::string(129, ']')).error().mensagem, "recursion limit exceeded");
}

}  // namespace
}  // namespace assinaturas::json
