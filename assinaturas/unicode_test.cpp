#include "assinaturas/unicode.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>

using namespace assinaturas;

TEST(Unicode, PassoNuncaLeAlemDoFim) {
  // A cut-off three-byte sequence at the end, a lone continuation byte, an overlong form.
  const std::string casos[] = {"a\xE2\x82", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
  for (const std::string& texto : casos) {
    for (std::size_t pos = 0; pos < texto.size();) {
      unicode::Escalar e = unicode::ler_escalar(texto, pos);
      ASSERT_GE(e.tamanho, 1u);
      ASSERT_LE(pos + e.tamanho, texto.size());
      pos += e.tamanho;
    }
    EXPECT_FALSE(unicode::utf8_valido(texto));
  }
}

// Past 2 GiB a 32-bit position no longer fits: the walk must still read the scalar where it is and
// nothing beyond the end. The text is a sparse mapping, so it costs a few pages of memory.
TEST(Unicode, PassoEmTextoAlemDeDoisGiB) {
  constexpr std::size_t TAMANHO = (std::size_t{1} << 31) + 4096;
  void* memoria = ::mmap(nullptr, TAMANHO, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (memoria == MAP_FAILED) GTEST_SKIP() << "no room for a 2 GiB mapping";
  char* bytes = static_cast<char*>(memoria);
  const std::string_view texto(bytes, TAMANHO);
  const std::size_t euro = TAMANHO - 100;
  std::memcpy(bytes + euro, "\xE2\x82\xAC", 3);
  std::memcpy(bytes + TAMANHO - 2, "\xE2\x82", 2);  // cut off at the very end

  const unicode::Escalar e = unicode::ler_escalar(texto, euro);
  EXPECT_EQ(e.codigo, U'\u20AC');
  EXPECT_EQ(e.tamanho, 3u);
  const unicode::Escalar cortado = unicode::ler_escalar(texto, TAMANHO - 2);
  EXPECT_FALSE(cortado.valido);
  EXPECT_EQ(cortado.tamanho, 1u);
  ::munmap(memoria, TAMANHO);
}

TEST(Unicode, CorrigeSequenciasInvalidas) {
  EXPECT_EQ(unicode::utf8_corrigido("ok\xFFz"), "ok\xEF\xBF\xBDz");
  EXPECT_EQ(unicode::utf8_corrigido("ação"), "ação");
  EXPECT_EQ(unicode::contar_escalares("ação€"), 5u);
}

TEST(Unicode, AparaEspacosUnicode) {
  EXPECT_EQ(unicode::aparar("\u00A0\u2003 texto\t\r\n\u3000"), "texto");
  EXPECT_EQ(unicode::aparar("\u200Bx"), "\u200Bx");  // zero width space is not White_Space
  EXPECT_EQ(unicode::aparar(" \xE2\x82"), "\xE2\x82");
  EXPECT_EQ(unicode::aparar("   "), "");
}

TEST(Unicode, CaixaCompleta) {
  EXPECT_EQ(unicode::maiusculas("straße ação"), "STRASSE AÇÃO");
  EXPECT_EQ(unicode::minusculas("ÇÃO ABC"), "ção abc");
  EXPECT_EQ(unicode::maiusculas("abc123"), "ABC123");
}

TEST(Unicode, MaiusculasLatin1ComoAsDoIcu) {
  // Texts of ASCII and Latin-1 take a short road; the same letter next to a Greek one goes through
  // ICU. Both must agree for every character up to U+00FF.
  for (char32_t c = 1; c <= 0xFF; ++c) {
    std::string letra;
    unicode::anexar_utf8(letra, c);
    const std::string pelo_icu = unicode::maiusculas(letra + "α");
    EXPECT_EQ(unicode::maiusculas("a" + letra) + "Α", "A" + pelo_icu) << static_cast<uint32_t>(c);
  }
}

TEST(Unicode, Propriedades) {
  EXPECT_TRUE(unicode::eh_alfabetico(U'é'));
  EXPECT_TRUE(unicode::eh_alfabetico(U'日'));
  EXPECT_FALSE(unicode::eh_alfabetico(U'€'));
  EXPECT_TRUE(unicode::eh_numerico(U'٣'));
  EXPECT_TRUE(unicode::eh_numerico(U'7'));
  EXPECT_FALSE(unicode::eh_numerico(U'x'));
  EXPECT_TRUE(unicode::eh_espaco(U'\u202F'));
}

TEST(Unicode, AparaEspacosEAspas) {
  EXPECT_EQ(unicode::aparar_com_aspas(" \"\" 12,50 \"\u00A0"), "12,50");
  EXPECT_EQ(unicode::aparar_com_aspas("\"a\"b\""), "a\"b");
  EXPECT_EQ(unicode::aparar_com_aspas(" \"\"\" "), "");
}
