/*
 * Checks the prefix rule on exact, extended and look-alike addresses, and that the allow-list
 * keeps the fixed addresses ahead of the catalogue, in order.
 */
#include "app/links.h"

#include <gtest/gtest.h>

#include "assinaturas/produto.h"
#include "assinaturas/servicos.h"

using namespace lumora;

TEST(Links, EntradaAdmiteSiMesmaESeuCaminhoFragmentoOuConsulta) {
  const std::string_view p = "https://a.com/x";
  struct Caso {
    std::string_view url;
    bool admitido;
  };
  const std::vector<Caso> casos = {
      {"https://a.com/x", true},      {"https://a.com/x/", true},     {"https://a.com/x/y", true},
      {"https://a.com/x#f", true},    {"https://a.com/x?q=1", true},  {"https://a.com/xy", false},
      {"https://a.com/", false},      {"https://a.com/x.evil", false}, {"https://a.com/X", false},
      {"", false},                    {" https://a.com/x", false},
  };
  for (const Caso& c : casos) EXPECT_EQ(endereco_permitido(c.url, p), c.admitido) << c.url;
  // An empty entry admits nothing, not even an empty address equal to it.
  EXPECT_FALSE(endereco_permitido("", ""));
  EXPECT_FALSE(endereco_permitido("https://a.com", ""));
}

TEST(Links, QuatroFixosEntaoOCatalogoEmOrdem) {
  const auto lista = enderecos_permitidos();
  // There are four fixed entries, so catalogue row i sits at index 4 + i.
  ASSERT_EQ(lista.size(), 4 + assinaturas::SERVICOS.size());
  EXPECT_EQ(lista[0], enderecos_fixos().site);
  // Index 3 is the complaints portal, the last fixed entry.
  EXPECT_EQ(lista[3], "https://www.consumidor.gov.br");
  for (std::size_t i = 0; i < assinaturas::SERVICOS.size(); ++i) EXPECT_EQ(lista[4 + i], assinaturas::SERVICOS[i].url);
  // The report prints the site's host; both come from the same address.
  EXPECT_EQ(enderecos_fixos().site, "https://" + std::string(assinaturas::HOST_DO_SITE));
}
