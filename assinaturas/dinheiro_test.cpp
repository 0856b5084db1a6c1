#include "assinaturas/dinheiro.h"

#include <gtest/gtest.h>

#include <limits>

#include "assinaturas/idioma.h"

using namespace assinaturas;

namespace {

constexpr Centavos MENOR = std::numeric_limits<Centavos>::min();
constexpr Centavos MAIOR = std::numeric_limits<Centavos>::max();

struct Formato {
  const char* idioma;
  Centavos valor;
  const char* moeda;
  const char* texto;
};

}  // namespace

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

TEST(Dinheiro, FrancesNaoTemEspacoComum) {
  std::string texto = formatar_dinheiro("fr", -987654321, "GBP");
  EXPECT_EQ(texto.find(' '), std::string::npos);
  EXPECT_EQ(texto.find("\u00A0"), std::string::npos);
}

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
