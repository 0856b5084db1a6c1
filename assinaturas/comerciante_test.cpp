#include "assinaturas/comerciante.h"

#include <gtest/gtest.h>

#include <set>

using namespace assinaturas;

namespace {

struct Caso {
  std::string_view entrada;
  std::string_view esperado;
};

}  // namespace

TEST(Comerciante, TabelasCompletasSemRepeticao) {
  // A missing initializer would leave an empty word at the end of the fixed-size array.
  auto verificar = [](auto& tabela) {
    std::set<std::string_view> vistas(tabela.begin(), tabela.end());
    EXPECT_EQ(vistas.size(), tabela.size());
    EXPECT_FALSE(vistas.contains(""));
  };
  verificar(PALAVRAS_DE_PAGAMENTO);
  verificar(PALAVRAS_IGNORADAS);
  verificar(PALAVRAS_DE_ASSINATURA);
}

TEST(Comerciante, DobrarAcentos) {
  const Caso casos[] = {
      {"Pão de Açúcar", "PAO DE ACUCAR"},
      {"ÀÁÂÃÄÅàáâãäå", "AAAAAAAAAAAA"},
      {"ÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûüÇç", "EEEEEEEEIIIIIIIINNOOOOOOOOOOUUUUUUUUCC"},
      {"straße", "STRASE"},           // ß folds to one S, unlike the upper-case mapping
      {"æøðþ ÆØ × ÷", "ÆØÐÞ ÆØ × ÷"},  // not in the table: upper-cased or kept
      {"ýÿ", "ÝŸ"},                   // beyond U+00FC
      {"ﬁ", "FI"},                    // one character, several upper-case characters
      {"日本", "日本"},
      {"a\xFF" "b", "A\xEF\xBF\xBD" "B"},
  };
  for (const Caso& c : casos) EXPECT_EQ(dobrar_acentos(c.entrada), c.esperado) << c.entrada;
}

TEST(Comerciante, NormalizarTexto) {
  const Caso casos[] = {
      {"PAG*NETFLIX.COM", "PAG NETFLIX COM"},
      {"Pão de Açúcar Ltda", "PAO DE ACUCAR LTDA"},
      {"DISNEY+ BR", "DISNEY+ BR"},
      {"  --__//**  ", ""},
      {"ÆØ ÉCOLE", "ECOLE"},
      {"a_b-c/d", "A B C D"},
  };
  for (const Caso& c : casos) EXPECT_EQ(normalizar_texto(c.entrada), c.esperado) << c.entrada;
}

TEST(Comerciante, NomeDoComerciante) {
  const Caso casos[] = {
      {"PAG*NETFLIX.COM", "NETFLIX"},
      {"COMPRA CARTAO 12/03 SPOTIFY BR SAO PAULO", "SPOTIFY"},
      {"Amazon Prime*AB12CD34E", "AMAZON PRIME"},
      {"PAYPAL *SPOTIFY 000123456", "SPOTIFY"},
      {"DL*GOOGLE YouTube", "GOOGLE YOUTUBE"},
      {"PG *SMART FIT 2/12", "SMART FIT"},
      {"Apple.com/bill", "APPLE"},
      {"NETFLIX.COM SP", "NETFLIX"},
      {"CLARO NET TV", "CLARO"},
      {"UBER *TRIP HELP.UBER.COM", "UBER TRIP UBER"},
      {"IFOOD *IFOOD CLUB", "IFOOD IFOOD CLUB"},
      {"Pão de Açúcar Ltda", "PAO ACUCAR"},
      {"99 TAXI", "TAXI"},
      {"COMPRA", "COMPRA"},
      {"COMPRA PAG", "PAG"},  // the last word is never dropped as a payment word
      {"123456", "123456"},
      {"***", "?"},
      {"", "?"},
      {"D LOCAL*NETFLIX", "LOCAL NETFLIX"},
      {"99FOOD COMPRA123 DISNEY+", "99FOOD COMPRA123 DISNEY+"},
      {"ALPHA BETA GAMMA DELTA", "ALPHA BETA GAMMA"},
      {"DISNEY + BR", "DISNEY +"},
      {"GYM SP", "GYM"},
      {"SP", "SP"},
      {"COMPRA 2X", "COMPRA 2X"},  // nothing survives: the whole normalised text
  };
  for (const Caso& c : casos) EXPECT_EQ(nome_do_comerciante(c.entrada), c.esperado) << c.entrada;
}

TEST(Comerciante, NomeLegivel) {
  const Caso casos[] = {
      {"NETFLIX", "Netflix"},
      {"SMART FIT", "Smart Fit"},
      {"IFOOD IFOOD CLUB", "Ifood Ifood Club"},
      {"DISNEY+", "Disney+"},
      {"?", "?"},
      {"A  B", "A  B"},        // runs of blanks survive
      {"ÉCOLE", "École"},      // first character kept as it is
      {"ΟΔΟΣ", "Οδος"},        // the lower-case mapping knows the final sigma
      {"", ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(nome_legivel(c.entrada), c.esperado) << c.entrada;
}

TEST(Comerciante, PalavraDeAssinatura) {
  const std::pair<std::string_view, bool> casos[] = {
      {"ASSINATURA*SPOTIFY", true}, {"Mensalidade academia", true}, {"membership fee", true},
      {"assinatura", true},         {"ABONNEMÉNT", true},            {"Suscripción", true},
      {"ASSINATURAS", false},       {"SUBSCRIPTIONS", false},        {"ABO+", false},
      {"ABONNEMENTS", false},       {"NETFLIX", false},              {"", false},
  };
  for (auto [texto, esperado] : casos) EXPECT_EQ(tem_palavra_de_assinatura(texto), esperado) << texto;
}
