/*
 * Checks the matcher against sample merchant texts, tests exact key lookup, and validates the
 * shape of the built-in table: key and pattern alphabets, unique keys, non-empty pattern lists,
 * bank rows only at the end with no cancel page, and the first and last rows.
 */
#include "assinaturas/servicos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace assinaturas;

namespace {

// Maps no match to "-", which cannot clash with a real key because keys are checked to be
// lower-case letters only.
std::string chave_de(std::string_view texto) {
  const ServicoConhecido* s = identificar_servico(texto);
  return s ? std::string(s->chave) : "-";
}

// True only when the text is non-empty and every char passes the test, so an empty key or pattern
// fails the table checks.
bool so(std::string_view texto, bool (*aceita)(char)) {
  for (char c : texto)
    if (!aceita(c)) return false;
  return !texto.empty();
}

}  // namespace

TEST(Servicos, IdentificaPeloPadraoMaisLongo) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"NETFLIX", "netflix"},
      {"HBO MAX", "max"},                    // HBOMAX beats HBO
      {"AMAZON PRIME", "primevideo"},
      {"AMAZON MUSIC", "amazonmusic"},
      {"GOOGLE YOUTUBE", "youtube"},
      {"GOOGLE PLAY YOUTUBE", "googleplay"},  // 10 letters beat 7
      {"MICROSOFT XBOX", "microsoft"},
      {"MSFT XBOX", "xbox"},                  // equal length: the later row
      {"ITUNES", "apple"},
      {"DISNEY+", "disney"},
      {"MELI+", "meli"},                      // + reads as PLUS
      {"TARIFA PACOTE", "tarifa"},
      {"CESTA EXPRESSO", "tarifa"},
      {"ANUIDADE DIFERENCIADA", "anuidade"},
      {"ZOOM", "-"},                          // no pattern of zoom is contained in ZOOM
      {"SHBOX", "max"},                       // short patterns match inside longer words
      {"PINEAPPLEJUICE", "apple"},
      {"netflix", "-"},                       // callers pass upper case
      {"", "-"},
      {"*** ... ///", "-"},
      {"N.E.T.F.L.I.X", "netflix"},           // punctuation is dropped before matching
      {"AMAZON PRIME BR", "primevideo"},      // AMAZONPRIMEBR, a later pattern of the same row
  };
  // Streaming the input text names the failing case, since all cases share one loop.
  for (auto [texto, chave] : casos) EXPECT_EQ(chave_de(texto), chave) << texto;
}

TEST(Servicos, BuscaPorChaveExata) {
  ASSERT_NE(servico_por_chave("tarifa"), nullptr);
  EXPECT_EQ(servico_por_chave("tarifa")->nome, "Pacote de tarifas do banco");
  // Keys are matched case-sensitively, so a capitalised key finds nothing.
  EXPECT_EQ(servico_por_chave("Netflix"), nullptr);
  EXPECT_EQ(servico_por_chave(""), nullptr);
}

TEST(Servicos, TabelaBemFormada) {
  std::set<std::string_view> chaves;
  for (std::size_t i = 0; i < SERVICOS.size(); ++i) {
    const ServicoConhecido& s = SERVICOS[i];
    EXPECT_TRUE(so(s.chave, [](char c) { return c >= 'a' && c <= 'z'; })) << s.chave;
    EXPECT_TRUE(chaves.insert(s.chave).second) << "repeated " << s.chave;
    ASSERT_FALSE(s.padroes().empty()) << s.chave;
    for (std::string_view p : s.padroes())
      EXPECT_TRUE(so(p, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); })) << p;
    const bool banco = s.categoria == Categoria::banco;
    // With 53 rows, i >= 51 picks exactly the last two, so bank charges must stay at the table's
    // end and nowhere else.
    EXPECT_EQ(banco, i >= 51) << s.chave;
    if (banco)
      EXPECT_TRUE(s.url.empty()) << s.chave;
    else
      EXPECT_TRUE(s.url.starts_with("https://") && s.url.size() > 12) << s.chave << " " << s.url;
  }
  EXPECT_EQ(SERVICOS.front().chave, "netflix");
  EXPECT_EQ(SERVICOS.back().chave, "tarifa");
}
