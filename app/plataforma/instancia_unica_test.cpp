/*
 * Tests for the single-instance guard. One test checks that an Entrega (arguments plus working
 * folder) survives encoding to bytes and back, and that empty or truncated input decodes to
 * nothing. The other tests show that a second guard taking the same name reaches the first, whose
 * receber yields the second's arguments, and that a guard's name is free again once it is
 * destroyed. Each test points XDG_RUNTIME_DIR at its own temporary folder for its duration.
 */
#include "app/plataforma/instancia_unica.h"

#include <gtest/gtest.h>

#include "app/apoio_teste.h"

namespace lumora::plataforma {
namespace {

TEST(InstanciaUnica, EntregaVaiEVoltaEmBytes) {
  // An empty argument and a multi-byte character check that the encoding keeps empty items and
  // non-ASCII bytes intact.
  const Entrega entrega{{"/usr/bin/lumora-subscriptions", "--avisos", "", "ç"}, "/home/ana"};
  auto lida = decodificar_entrega(codificar_entrega(entrega));
  ASSERT_TRUE(lida);
  EXPECT_EQ(lida->argumentos, entrega.argumentos);
  EXPECT_EQ(lida->pasta_de_trabalho, entrega.pasta_de_trabalho);
  EXPECT_FALSE(decodificar_entrega(""));
  // The explicit length of 10 keeps the embedded NUL, which a C-string constructor would cut off.
  EXPECT_FALSE(decodificar_entrega(std::string("/pasta\0arg", 10)));  // cut short
}

TEST(InstanciaUnica, SegundaCopiaEntregaAPrimeira) {
  teste::PastaTemporaria pasta;
  teste::Variavel runtime("XDG_RUNTIME_DIR", pasta.caminho().string());
  GuardaDeInstancia primeira;
  ASSERT_EQ(primeira.tomar("teste", std::vector<std::string>{"um"}), GuardaDeInstancia::Papel::primeira);
  ASSERT_GE(primeira.socket_de_escuta(), 0);

  GuardaDeInstancia segunda;
  EXPECT_EQ(segunda.tomar("teste", std::vector<std::string>{"dois", "--avisos"}), GuardaDeInstancia::Papel::entregue);
  auto entrega = primeira.receber();
  ASSERT_TRUE(entrega);
  EXPECT_EQ(entrega->argumentos, (std::vector<std::string>{"dois", "--avisos"}));
  // The working folder is not passed to tomar, yet the first copy receives the second's current
  // directory.
  EXPECT_EQ(entrega->pasta_de_trabalho, std::filesystem::current_path().string());
}

TEST(InstanciaUnica, GuardaLargadaPodeSerTomadaDeNovo) {
  teste::PastaTemporaria pasta;
  teste::Variavel runtime("XDG_RUNTIME_DIR", pasta.caminho().string());
  { GuardaDeInstancia primeira;
    ASSERT_EQ(primeira.tomar("teste", {}), GuardaDeInstancia::Papel::primeira); }
  GuardaDeInstancia outra;
  EXPECT_EQ(outra.tomar("teste", {}), GuardaDeInstancia::Papel::primeira);
  EXPECT_GE(outra.socket_de_escuta(), 0);
}

}  // namespace
}  // namespace lumora::plataforma
