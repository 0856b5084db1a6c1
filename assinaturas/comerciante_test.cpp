#include "assinaturas/comerciante.h"

#include <gtest/gtest.h>

#include <random>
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

namespace {

// normalizar_texto as stated, on the general folding: after folding, every character that is not
// an ASCII letter, an ASCII digit or "+" separates words.
std::string normalizar_literal(std::string_view texto) {
  std::string saida, palavra;
  for (char c : dobrar_acentos(texto) + " ") {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+') {
      palavra += c;
    } else if (!palavra.empty()) {
      saida += (saida.empty() ? "" : " ") + palavra;
      palavra.clear();
    }
  }
  return saida;
}

std::vector<std::string_view> cortar_em_brancos(std::string_view texto) {
  std::vector<std::string_view> palavras;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    const std::size_t fim = std::min(texto.find(' ', inicio), texto.size());
    palavras.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return palavras;
}

// Texts made of pieces that exercise both foldings: ASCII of every kind (control bytes, NUL,
// punctuation, both letter cases), folded Latin-1 letters, letters left to the upper-case mapping,
// other scripts, bytes that are not UTF-8, and now and then a long run.
std::string texto_gerado(std::mt19937& gerador) {
  static const std::vector<std::string> pecas = {
      "PAG*", "netflix", ".COM", "Disney+", "+", "12/03", "AB12CD34E", " ", "\t", "--", std::string(1, '\0'),
      "\x01", "\x7f", "ção", "ÀÉÎÕÜ", "ß", "æø", "ÆØ×÷", "ÿý", "ﬁ", "ΟΔΟΣ", "日本", "\xFF", "\xC3", "\xE2\x80",
      "\u00a0", "e\u0301", "İ", "ǰ"};
  std::string texto;
  const int quantas = static_cast<int>(gerador() % 12);
  for (int i = 0; i < quantas; ++i) texto += pecas[gerador() % pecas.size()];
  if (gerador() % 8 == 0)  // ASCII only, every byte value below 0x80
    for (int i = 0, n = static_cast<int>(gerador() % 60); i < n; ++i) texto += static_cast<char>(gerador() % 128);
  if (gerador() % 50 == 0) texto += std::string(2000, 'a') + "*" + std::string(700, '9');
  return texto;
}

}  // namespace

TEST(Comerciante, NormalizacaoRapidaIgualADobraGeral) {
  std::mt19937 gerador(11);
  TextoNormalizado reusado;  // its memory is reused from one text to the next, long and short
  for (int i = 0; i < 20'000; ++i) {
    const std::string texto = texto_gerado(gerador);
    const std::string esperado = normalizar_literal(texto);
    reusado.normalizar(texto);
    ASSERT_EQ(reusado.texto(), esperado) << texto;
    ASSERT_EQ(std::vector<std::string_view>(reusado.palavras().begin(), reusado.palavras().end()),
              cortar_em_brancos(esperado))
        << texto;
    ASSERT_EQ(normalizar_texto(texto), esperado) << texto;
    ASSERT_EQ(nome_do_comerciante(reusado), nome_do_comerciante(texto)) << texto;
  }
}
