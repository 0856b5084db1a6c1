/*
 * Checks that escolher_idioma folds any locale tag onto one of the nine codes and that each code
 * maps to itself. It also checks that the current language starts at pt-BR and follows
 * definir_idioma_atual, and that concurrent reads and writes only ever yield whole codes. The
 * third test expects the starting value, so no earlier call in the same process may have changed
 * the language.
 */
#include "assinaturas/idioma.h"

#include <gtest/gtest.h>

#include <thread>

using namespace assinaturas;

TEST(Idioma, EscolheUmDosNoveCodigos) {
  struct Caso {
    const char* tag;
    const char* codigo;
  };
  // Case, underscore versus hyphen and surrounding spaces (Unicode spaces included) do not matter.
  // A bare or empty pt tag gives pt-BR, and the listed Portuguese regions give pt-PT. A region
  // after a script subtag is not read, so pt-Latn-PT stays pt-BR. Unknown languages fall back to
  // en, while an empty tag, blanks or a tag starting with a hyphen give pt-BR.
  const Caso casos[] = {
      {"pt_BR", "pt-BR"},  {"PT-br", "pt-BR"}, {" pt ", "pt-BR"},  {"pt", "pt-BR"},
      {"pt-PT", "pt-PT"},  {"pt_pt", "pt-PT"}, {"pt-AO", "pt-PT"}, {"pt-MZ", "pt-PT"},
      {"pt-CV", "pt-PT"},  {"pt-GW", "pt-PT"}, {"pt-ST", "pt-PT"}, {"pt-TL", "pt-PT"},
      {"pt-Latn-PT", "pt-BR"}, {"pt_Latn_BR", "pt-BR"},
      {"en-US", "en"},     {"EN_gb", "en"},    {"es-419", "es"},   {"fr-CA", "fr"},
      {"de-AT", "de"},     {"it-CH", "it"},    {"ja-JP", "ja"},    {"ar-EG", "ar"},
      {"zh-CN", "en"},     {"nl", "en"},       {"eng", "en"},      {"x", "en"},
      {"ptx", "en"},       {"", "pt-BR"},      {"   ", "pt-BR"},   {"-PT", "pt-BR"},
      {"\u2003de\u00A0", "de"},
  };
  for (const Caso& c : casos) EXPECT_EQ(escolher_idioma(c.tag), c.codigo) << c.tag;
}

TEST(Idioma, CadaCodigoEscolheASiMesmo) {
  for (std::string_view codigo : CODIGOS_IDIOMA) EXPECT_EQ(escolher_idioma(codigo), codigo);
}

TEST(Idioma, AtualComecaEmPtBrEMudaPelaTag) {
  EXPECT_EQ(idioma_atual(), "pt-BR");
  EXPECT_EQ(definir_idioma_atual("en_US"), "en");
  EXPECT_EQ(idioma_atual(), "en");
  // The stored view points at the static table, never at the caller's text.
  std::string tag = "fr-FR";
  definir_idioma_atual(tag);
  tag = "xxxxx";
  EXPECT_EQ(idioma_atual(), "fr");
  // Comparing data pointers, not text, proves the stored view is the table entry for fr (index 4).
  EXPECT_EQ(idioma_atual().data(), CODIGOS_IDIOMA[4].data());
}

TEST(Idioma, LeitoresEEscritoresAoMesmoTempo) {
  std::thread escritor([] {
    for (int i = 0; i < 2000; ++i) definir_idioma_atual(i % 2 ? "ja" : "de");
  });
  for (int i = 0; i < 2000; ++i) {
    std::string_view c = idioma_atual();
    // Each read must be one complete code from one of the two writes, or the value before the
    // writer's first store.
    EXPECT_TRUE(c == "ja" || c == "de" || c == "pt-BR");
  }
  escritor.join();
}
