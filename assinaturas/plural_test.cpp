/*
 * Tests the plural rules in three ways. A hand-written table checks counts per language, including
 * negatives and the 64-bit minimum. A second table checks the mapping from identifiers to rule
 * sets, including malformed ones. A sweep compares every result with ICU's PluralRules. The
 * category names are also checked to round-trip.
 */
#include "assinaturas/plural.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace assinaturas;

namespace {
using C = CategoriaPlural;
}  // namespace

TEST(Plural, CategoriasPorIdioma) {
  struct Caso {
    const char* idioma;
    int64_t n;
    CategoriaPlural esperada;
  };
  const Caso casos[] = {
      // pt-BR: one for 0 and 1; pt-PT only for 1; both many for whole millions.
      {"pt-BR", 0, C::one}, {"pt-BR", 1, C::one}, {"pt-BR", 2, C::other},
      {"pt-BR", 1000000, C::many}, {"pt-BR", 1000001, C::other},
      {"pt-PT", 0, C::other}, {"pt-PT", 1, C::one}, {"pt-PT", 2000000, C::many},
      {"en", 0, C::other}, {"en", 1, C::one}, {"en", 1000000, C::other},
      {"de", 1, C::one}, {"de", 11, C::other},
      {"es", 1, C::one}, {"es", 0, C::other}, {"es", 3000000, C::many},
      {"fr", 0, C::one}, {"fr", 1, C::one}, {"fr", 2, C::other}, {"fr", 1000000, C::many},
      {"it", 1, C::one}, {"it", 0, C::other}, {"it", 1000000, C::many},
      {"ja", 0, C::other}, {"ja", 1, C::other}, {"ja", 1000000, C::other},
      {"ar", 0, C::zero}, {"ar", 1, C::one}, {"ar", 2, C::two}, {"ar", 3, C::few},
      {"ar", 10, C::few}, {"ar", 11, C::many}, {"ar", 99, C::many}, {"ar", 100, C::other},
      {"ar", 101, C::other}, {"ar", 102, C::other}, {"ar", 103, C::few}, {"ar", 111, C::many},
      {"ar", 1000000, C::other},
      // Negative numbers take the category of their absolute value; |INT64_MIN| ends in 08.
      {"en", -1, C::one}, {"ar", -5, C::few}, {"ar", std::numeric_limits<int64_t>::min(), C::few},
  };
  // The rule is dereferenced without a check, so every identifier in this table must be well
  // formed.
  for (const Caso& c : casos)
    EXPECT_EQ(categoria_plural(*regra_plural(c.idioma), c.n), c.esperada) << c.idioma << " " << c.n;
}

TEST(Plural, RegraDoIdentificadorDeIdioma) {
  struct Caso {
    const char* idioma;
    std::optional<RegraPlural> regra;
  };
  const Caso casos[] = {
      {"pt-BR", RegraPlural::zero_um},
      {"pt", RegraPlural::zero_um},
      {"pt-PT", RegraPlural::um_milhao},
      {"pt_pt", RegraPlural::um_milhao},
      {"pt-Latn-PT", RegraPlural::um_milhao},
      {"pt-AO", RegraPlural::zero_um},
      {"EN", RegraPlural::um},
      {"de-AT", RegraPlural::um},
      {"es-419", RegraPlural::um_milhao},
      {"ar-EG", RegraPlural::arabe},
      {"ja", RegraPlural::so_other},
      {"xx", RegraPlural::so_other},
      {"pt-BR-abcde", RegraPlural::zero_um},
      {"", std::nullopt},
      {"p", std::nullopt},
      {"pt-", std::nullopt},
      {"-pt", std::nullopt},
      {"12", std::nullopt},
      {"abcd", std::nullopt},
      {"pt-B", std::nullopt},
      {"pt BR", std::nullopt},
  };
  // The malformed entries expect nullopt, not so_other. Only well-formed identifiers without rules
  // of their own, such as "xx", fall back to so_other.
  for (const Caso& c : casos) EXPECT_EQ(regra_plural(c.idioma), c.regra) << c.idioma;
}

// Our table against ICU's CLDR data, for every count a message is likely to see and the
// millions, where the newer "many" categories start.
TEST(Plural, ConcordaComOsDadosDoCldr) {
  const char* idiomas[] = {"pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"};
  std::vector<int64_t> numeros;
  for (int64_t n = 0; n <= 2000; ++n) numeros.push_back(n);
  for (int64_t n : {999999, 1000000, 1000001, 2000000, 1000100, 1000000000, 1000000003})
    numeros.push_back(n);
  for (const char* idioma : idiomas) {
    UErrorCode erro = U_ZERO_ERROR;
    // Each language's ICU rules are built from its tag, and a failed lookup stops that test at the
    // ASSERT below.
    std::unique_ptr<icu::PluralRules> icu(
        icu::PluralRules::forLocale(icu::Locale::forLanguageTag(idioma, erro), erro));
    ASSERT_TRUE(U_SUCCESS(erro)) << idioma;
    RegraPlural regra = *regra_plural(idioma);
    for (int64_t n : numeros) {
      std::string esperada;
      // The cast to int32_t is exact, because the largest number checked, 1000000003, is below
      // 2^31.
      icu->select(static_cast<int32_t>(n)).toUTF8String(esperada);
      // ASSERT stops at the first mismatch, so one wrong rule does not produce thousands of
      // failures.
      ASSERT_EQ(nome_de(categoria_plural(regra, n)), esperada) << idioma << " " << n;
    }
  }
}

TEST(Plural, NomesDasCategorias) {
  for (C c : {C::zero, C::one, C::two, C::few, C::many, C::other})
    EXPECT_EQ(categoria_plural_por_nome(nome_de(c)), c);
  // The lookup is exact and case-sensitive, so a capitalized or extended name is not found.
  EXPECT_EQ(categoria_plural_por_nome("One"), std::nullopt);
  EXPECT_EQ(categoria_plural_por_nome("ones"), std::nullopt);
}
