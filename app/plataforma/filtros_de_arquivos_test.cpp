/*
 * Checks the open-file dialog filters against the C library's fnmatch. One test covers the pattern
 * made for each extension, matched in any letter case, and the others cover how page options are
 * read into a request: a well-formed one and the malformed shapes that are refused.
 */
#include "app/plataforma/filtros_de_arquivos.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

namespace lumora::plataforma {
namespace {

namespace json = assinaturas::json;

// Whether the pattern built for `extensao` matches the file name `arquivo` when fnmatch runs with
// no flags.
bool casa(const std::string& extensao, const char* arquivo) {
  return ::fnmatch(padrao_da_extensao(extensao).c_str(), arquivo, 0) == 0;
}

TEST(FiltrosDeArquivos, ExtensaoCasaEmQualquerCaixa) {
  EXPECT_TRUE(casa("ofx", "extrato.OFX"));
  EXPECT_TRUE(casa("ofx", "extrato.Ofx"));
  EXPECT_TRUE(casa("CSV", "junho.csv"));
  EXPECT_FALSE(casa("ofx", "extrato.ofx.txt"));
  EXPECT_FALSE(casa("ofx", "extratoofx"));
  EXPECT_TRUE(casa("*", "qualquer"));
  // "t[1]" must match only the literal "T[1]" in any case. Reading the brackets as a character
  // class would wrongly accept "a.t1", as the next line checks.
  EXPECT_TRUE(casa("t[1]", "a.T[1]"));  // glob characters of an extension are plain characters
  EXPECT_FALSE(casa("t[1]", "a.t1"));
}

TEST(FiltrosDeArquivos, PedidoDaPagina) {
  auto valor = json::analisar(R"({"titulo":"Extratos","filtros":[{"nome":"OFX, CSV","extensoes":["ofx","csv"]},{"nome":"Todos","extensoes":["*"]}]})");
  auto pedido = ler_pedido_de_arquivos(*valor);
  ASSERT_TRUE(pedido);
  EXPECT_EQ(pedido->titulo, "Extratos");
  ASSERT_EQ(pedido->filtros.size(), 2u);
  EXPECT_EQ(pedido->filtros[0].nome, "OFX, CSV");
  EXPECT_EQ(pedido->filtros[0].padroes, (std::vector<std::string>{"*.[oO][fF][xX]", "*.[cC][sS][vV]"}));
  EXPECT_EQ(pedido->filtros[1].padroes, std::vector<std::string>{"*"});
  // An empty object is accepted, because every key may be left out.
  EXPECT_TRUE(ler_pedido_de_arquivos(json::Valor::objeto()));
}

TEST(FiltrosDeArquivos, PedidoMalFormadoERecusado) {
  // Each text has exactly one part of the wrong kind: the top level, the title, the filter list, a
  // filter, a name, the extension list, or one extension.
  for (const char* texto : {R"([])", R"({"titulo":1})", R"({"filtros":{}})", R"({"filtros":[1]})",
                            R"({"filtros":[{"nome":2}]})", R"({"filtros":[{"extensoes":"ofx"}]})",
                            R"({"filtros":[{"extensoes":[null]}]})"})
    EXPECT_FALSE(ler_pedido_de_arquivos(*json::analisar(texto))) << texto;
}

}  // namespace
}  // namespace lumora::plataforma
