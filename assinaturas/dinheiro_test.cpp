/*
 * Checks the cent-based money helpers against fixed expectations: per-language layouts, thousands
 * grouping, the decimal separator of the current language, reading statement amount texts and
 * refusing non-amounts, agreement between the plain-number path and the general path of
 * interpretar_valor, reading back formatted text, scalar-based prefixes and saturating arithmetic.
 * Only the separator test changes shared state: it sets the current language and leaves the last
 * one it sets, ar, in place.
 */
#include "assinaturas/dinheiro.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "assinaturas/idioma.h"

using namespace assinaturas;

namespace {

// The extremes of Centavos; MENOR still formats exactly because magnitude negates it as unsigned,
// giving 9223372036854775808 cents.
constexpr Centavos MENOR = std::numeric_limits<Centavos>::min();
constexpr Centavos MAIOR = std::numeric_limits<Centavos>::max();

// One formatting expectation: language, signed cents, currency code and the exact text
// formatar_dinheiro must return.
struct Formato {
  const char* idioma;
  Centavos valor;
  const char* moeda;
  const char* texto;
};

}  // namespace

// Example: en, 123456789, USD gives 1234567 whole units grouped as 1,234,567, then .89, and
// because en uses the point layout USD becomes "$" placed before the number, so "$1,234,567.89".
TEST(Dinheiro, FormataNoLeiauteDeCadaIdioma) {
  const Formato casos[] = {
      {"pt-BR", 4590, "BRL", "R$ 45,90"},
      {"en", 123456789, "USD", "$1,234,567.89"},
      {"de", 5, "EUR", "0,05 €"},
      {"ja", 100000, "JPY", "¥1,000.00"},
      {"es", 0, "XYZ", "0,00 XYZ"},
      {"pt-PT", -1999, "GBP", "-19,99 £"},
      {"en", -500, "USD", "-$5.00"},
      {"pt-BR", -500, "USD", "-US$ 5,00"},
      {"it", -500, "usd", "-5,00 usd"},
      {"pt-PT", MENOR, "EUR", "-92.233.720.368.547.758,08 €"},
      {"pt-BR", MAIOR, "BRL", "R$ 92.233.720.368.547.758,07"},
      // The sample amount of every layout row.
      {"pt-BR", -123456, "BRL", "-R$ 1.234,56"},
      {"en", -123456, "BRL", "-R$1,234.56"},
      {"ja", -123456, "BRL", "-R$1,234.56"},
      {"ar", -123456, "BRL", "-R$1,234.56"},
      {"fr", -123456, "BRL", "-1\u202F234,56\u202FR$"},
      {"fr", 123456, "EUR", "1\u202F234,56\u202F€"},
      {"de", -123456, "BRL", "-1.234,56 R$"},
      // USD is "$" only where the symbol goes before the number.
      {"ar", 123456789, "USD", "$1,234,567.89"},
      {"pt-BR", 123456789, "USD", "US$ 1.234.567,89"},
      {"de", 123456789, "USD", "1.234.567,89 US$"},
      {"fr", 100, "USD", "1,00\u202FUS$"},
      // Codes in another case are not recognised: last layout row, symbol unchanged.
      {"EN", 123456, "USD", "1.234,56 US$"},
      {"pt-br", 123456, "BRL", "1.234,56 R$"},
      {"", 7, "", "0,07 "},
      // Every symbol of the table.
      {"de", 100, "MXN", "1,00 MX$"},
      {"de", 100, "ARS", "1,00 AR$"},
      {"de", 100, "CLP", "1,00 CLP$"},
      {"de", 100, "COP", "1,00 COL$"},
      {"de", 100, "CAD", "1,00 CAD"},
  };
  for (const Formato& c : casos)
    EXPECT_EQ(formatar_dinheiro(c.idioma, c.valor, c.moeda), c.texto) << c.idioma << " " << c.valor;
}

// French uses U+202F both between thousands and before the symbol, so neither an ordinary space
// nor U+00A0 may appear anywhere.
TEST(Dinheiro, FrancesNaoTemEspacoComum) {
  std::string texto = formatar_dinheiro("fr", -987654321, "GBP");
  EXPECT_EQ(texto.find(' '), std::string::npos);
  EXPECT_EQ(texto.find("\u00A0"), std::string::npos);
}

// A separator goes before digit i when the digits remaining from i are a multiple of three; for
// 1234567 (seven digits) that is before i=1 and i=4.
TEST(Dinheiro, AgrupaMilharesPorIdioma) {
  struct Caso {
    const char* idioma;
    uint64_t n;
    const char* texto;
  };
  const Caso casos[] = {
      {"pt-BR", 1234567, "1.234.567"},
      {"en", 1234567, "1,234,567"},
      {"fr", 1234567, "1\u202F234\u202F567"},
      {"it", 0, "0"},
      {"ja", 999, "999"},
      {"ar", 1000, "1,000"},
      {"de", 100000, "100.000"},
      {"en", std::numeric_limits<uint64_t>::max(), "18,446,744,073,709,551,615"},
  };
  for (const Caso& c : casos) EXPECT_EQ(agrupar_milhares(c.idioma, c.n), c.texto) << c.idioma << " " << c.n;
}

// Changes the process-wide current language and does not restore it.
TEST(Dinheiro, SeparadorDecimalSegueOIdiomaAtual) {
  const std::pair<const char*, char> casos[] = {
      {"pt-BR", ','}, {"pt-PT", ','}, {"en", '.'}, {"es", ','}, {"fr", ','},
      {"de", ','},    {"it", ','},    {"ja", '.'}, {"ar", '.'},
  };
  for (const auto& [idioma, separador] : casos) {
    definir_idioma_atual(idioma);
    EXPECT_EQ(separador_decimal(), separador) << idioma;
  }
}

// Worked cases: "1.234" has one point followed by exactly three digits, so it groups thousands and
// gives 123400; "0,1250" keeps cents 12 and rounds up on the third decimal 5 to 13; in "-12,50 D"
// the D makes the amount negative and the leading minus flips it back; in "1,234,56" the comma
// repeats, so there is no decimal mark and every digit is integer.
TEST(Dinheiro, LeValoresDeExtrato) {
  const std::pair<std::string, Centavos> casos[] = {
      {"1.234,56", 123456},
      {"1,234.56", 123456},
      {"R$ 1.234,56", 123456},
      {"-R$ 1.234,56", -123456},
      {"R$ -1.234,56", -123456},
      {"US$ 12.99", 1299},
      {"12.99 USD", 1299},
      {"€12,50", 1250},
      {"¥1,000", 100000},
      {"-45,90", -4590},
      {"45,90-", -4590},
      {"(45,90)", -4590},
      {"45,90 D", -4590},
      {"45,90d", -4590},
      {"45,90 C", 4590},
      {"45,90c", 4590},
      {"-12,50 D", 1250},
      {"(-12,50)", 1250},
      {"+12,50", 1250},
      {"\"-12,50\"", -1250},
      {" \t\"\"12,50\"\"\u00A0", 1250},
      {"1 234,56", 123456},
      {"1\u00A0234,56", 123456},
      {"1\u202F234,56", 123456},
      {"1'234.56", 123456},
      {"1234", 123400},
      {"1.234", 123400},
      {"1,5", 150},
      {"0.5", 50},
      {".75", 75},
      {"12,", 1200},
      {"0,125", 12500},
      {"0,1250", 13},
      {"1,234,567", 123456700},
      {"1,234,56", 12345600},
      {"1.2.3,45", 12345},
      {"1,234.567", 123457},
      {"12.345,678", 1234568},
      {"10,0050", 1001},
      {"1,2344", 123},
      {"12(3)4", 123400},
      {"1234567890123", 123456789012300},
      {"9.999.999.999.999,9999", 999999999999999 + 1},
      {"r$ 10", 1000},
      {"brl 10", 1000},
      {"10 usd", 1000},
      {"£ 3", 300},
      {"0", 0},
      {"-0,00", 0},
      // ſ upper-cases to S, so "uſd" is the currency USD, not a debit suffix.
      {"12 u\u017Fd", 1200},
  };
  for (const auto& [texto, centavos] : casos) EXPECT_EQ(interpretar_valor(texto), centavos) << texto;
}

// "12345678901234" and "00000000000001" both have 14 integer digits, and leading zeros count
// toward the limit of 13; "JPY 100" and "12,50 CAD" fail because those codes are not currency
// marks, so their letters remain.
TEST(Dinheiro, RecusaTextosQueNaoSaoValores) {
  const std::string casos[] = {
      "", "   ", "\"\"", "abc", "D", "d", "C", "()", "--12", "12-5", "1+2", "+-12", "12,34567",
      "12345678901234", "00000000000001", "JPY 100", "12,50 CAD", "MX$ 10", "12.50 CR", "12,50\tEUR",
      "USD", "R$", "-", "+", "(-)", "12\xC3", "1\xE2\x80", "\xFF" "12",
      std::string("12\0" "5", 4),
  };
  for (const std::string& texto : casos) EXPECT_EQ(interpretar_valor(texto), std::nullopt) << texto;
}

// A minus can be drawn only as the first character, because later draws exclude the last letter.
TEST(Dinheiro, FormaSimplesLidaComoPeloCaminhoGeral) {
  // Plain amounts take a short road; wrapped in blanks or quotes the same text takes every step of
  // the general reading, which must give the same value.
  std::mt19937 gerador(11);
  const std::string_view letras = "0123456789.,-";
  for (int rodada = 0; rodada < 20000; ++rodada) {
    std::string texto;
    const std::size_t tamanho = 1 + gerador() % 22;
    // The blank or quote added around the text means it no longer starts with a minus or digit, so
    // numero_simples refuses it and the general steps run.
    for (std::size_t i = 0; i < tamanho; ++i) texto += letras[gerador() % (i == 0 ? letras.size() : letras.size() - 1)];
    EXPECT_EQ(interpretar_valor(texto), interpretar_valor(" " + texto + " ")) << texto;
    EXPECT_EQ(interpretar_valor(texto), interpretar_valor("\"" + texto + "\"")) << texto;
  }
}

// Reading back works because every symbol these five codes format to is a removable mark, and the
// two cent digits never leave exactly three characters after the decimal mark.
TEST(Dinheiro, ValorFormatadoRelidoEmCadaIdioma) {
  const Centavos valores[] = {0, 5, -5, 123456, -123456, 100000000, 999999999999999, -999999999999999};
  for (std::string_view idioma : CODIGOS_IDIOMA)
    for (std::string_view moeda : {"BRL", "USD", "EUR", "GBP", "JPY"})
      for (Centavos valor : valores)
        EXPECT_EQ(interpretar_valor(formatar_dinheiro(idioma, valor, moeda)), valor)
            << idioma << " " << moeda << " " << valor;
}

// A truncated UTF-8 sequence advances one byte per scalar, as the last check shows.
TEST(Dinheiro, PrimeirosCaracteresContaEscalares) {
  EXPECT_EQ(primeiros_caracteres("€5x", 2), "€5");
  EXPECT_EQ(primeiros_caracteres("ab", 5), "ab");
  EXPECT_EQ(primeiros_caracteres("ab", 0), "");
  EXPECT_EQ(primeiros_caracteres("\xE2\x82", 1), "\xE2");  // a cut sequence counts byte by byte
}

// Operations run in 128 bits and clamp afterwards, so MAIOR plus MENOR still gives the exact -1,
// while MENOR times -1 (2^63) clamps to MAIOR.
TEST(Dinheiro, AritmeticaSatura) {
  EXPECT_EQ(somar_saturado(MAIOR, 1), MAIOR);
  EXPECT_EQ(somar_saturado(MENOR, -1), MENOR);
  EXPECT_EQ(somar_saturado(MAIOR, MENOR), -1);
  EXPECT_EQ(multiplicar_saturado(MAIOR / 2, 3), MAIOR);
  EXPECT_EQ(multiplicar_saturado(MENOR, -1), MAIOR);
  EXPECT_EQ(multiplicar_saturado(-4590, 52), -238680);
  EXPECT_EQ(saturar(static_cast<__int128>(MENOR) * 2), MENOR);
}
