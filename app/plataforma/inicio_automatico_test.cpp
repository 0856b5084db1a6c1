#include "app/plataforma/inicio_automatico.h"

#include <gtest/gtest.h>

#include "app/apoio_teste.h"

using namespace lumora::plataforma;
using lumora::teste::PastaTemporaria;
using lumora::teste::Variavel;

TEST(InicioAutomatico, LugarDaEntrada) {
  {
    Variavel xdg("XDG_CONFIG_HOME", "/cfg"), casa("HOME", "/home/ana");
    EXPECT_EQ(arquivo_da_entrada().value(), "/cfg/autostart/lumora-subscriptions.desktop");
  }
  {
    Variavel xdg("XDG_CONFIG_HOME", "relativa"), casa("HOME", "/home/ana");
    EXPECT_EQ(arquivo_da_entrada().value(), "/home/ana/.config/autostart/lumora-subscriptions.desktop");
  }
  {
    Variavel xdg("XDG_CONFIG_HOME", std::nullopt), casa("HOME", std::nullopt);
    EXPECT_FALSE(arquivo_da_entrada().has_value());
  }
}

TEST(InicioAutomatico, ArgumentoDeExecCitadoPelasRegrasDasEntradas) {
  const std::vector<std::pair<std::string, std::string>> casos = {
      {"/opt/Lumora Subscriptions/lumora", R"("/opt/Lumora Subscriptions/lumora")"},
      {R"(/a"b)", R"("/a\\"b")"},
      {"/a`b$c", R"("/a\\`b\\$c")"},
      {R"(/a\b)", R"("/a\\\\b")"},
      {"/100%/x", R"("/100%%/x")"},
      {"/ação/日本", R"("/ação/日本")"},
  };
  for (const auto& [caminho, esperado] : casos) EXPECT_EQ(argumento_de_exec(caminho).value(), esperado) << caminho;
}

TEST(InicioAutomatico, CaminhoSemFormaSeguraRecusado) {
  for (std::string caminho : {std::string("/a\nExec=rm -rf ~"), std::string("/a\tb"), std::string("/a\xff")}) {
    auto citado = argumento_de_exec(caminho);
    ASSERT_FALSE(citado.has_value());
    EXPECT_NE(citado.error().mensagem.find("cannot be written in a desktop entry"), std::string::npos);
  }
}

TEST(InicioAutomatico, CriarSubstituirConsultarRemover) {
  PastaTemporaria pasta;
  Variavel xdg("XDG_CONFIG_HOME", pasta.caminho().string());
  const auto arquivo = pasta.caminho() / "autostart" / "lumora-subscriptions.desktop";

  EXPECT_FALSE(entrada_existe());
  ASSERT_TRUE(criar_entrada("/opt/velho/lumora-subscriptions").has_value());
  EXPECT_TRUE(entrada_existe());
  ASSERT_TRUE(criar_entrada("/opt/Lumora Novo/lumora-subscriptions").has_value());
  const std::string conteudo = lumora::teste::ler(arquivo);
  EXPECT_NE(conteudo.find("\nExec=\"/opt/Lumora Novo/lumora-subscriptions\" --avisos\n"), std::string::npos);
  EXPECT_EQ(conteudo.find("velho"), std::string::npos);
  EXPECT_TRUE(conteudo.starts_with("[Desktop Entry]\nType=Application\n"));
  EXPECT_FALSE(std::filesystem::exists(arquivo.string() + ".tmp"));

  ASSERT_TRUE(remover_entrada().has_value());
  EXPECT_FALSE(entrada_existe());
  EXPECT_TRUE(remover_entrada().has_value());  // nothing there is no error
}

TEST(InicioAutomatico, CaminhoRecusadoNaoTocaNaEntradaExistente) {
  PastaTemporaria pasta;
  Variavel xdg("XDG_CONFIG_HOME", pasta.caminho().string());
  ASSERT_TRUE(criar_entrada("/opt/lumora").has_value());
  EXPECT_FALSE(criar_entrada("/opt/a\nb").has_value());
  EXPECT_NE(lumora::teste::ler(pasta.caminho() / "autostart" / "lumora-subscriptions.desktop").find("/opt/lumora"),
            std::string::npos);
}

TEST(InicioAutomatico, PastaQueNaoSePodeCriarDaOErroDoSistema) {
  PastaTemporaria pasta;
  lumora::teste::escrever(pasta.caminho() / "arquivo", "x");
  Variavel xdg("XDG_CONFIG_HOME", (pasta.caminho() / "arquivo").string());
  auto criada = criar_entrada("/opt/lumora");
  ASSERT_FALSE(criada.has_value());
  EXPECT_NE(criada.error().mensagem.find("(os error 20)"), std::string::npos) << criada.error().mensagem;
}

TEST(InicioAutomatico, CaminhoDoExecutavel) {
  auto caminho = caminho_do_executavel();
  ASSERT_TRUE(caminho.has_value());
  EXPECT_EQ(caminho->filename(), "app_testes");
}
