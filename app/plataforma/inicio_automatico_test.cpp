#include "app/plataforma/inicio_automatico.h"

#include <gtest/gtest.h>

#include "app/apoio_teste.h"
#include "app/comandos_programa.h"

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

// An entry starts the program only when the desktop would run it: a hidden or switched-off entry
// is left in place by the startup settings but starts nothing.
TEST(InicioAutomatico, SoContaAEntradaQueIniciaOPrograma) {
  const std::string exec = "Exec=\"/opt/lumora\" --avisos\n";
  const std::vector<std::pair<std::string, bool>> casos = {
      {"[Desktop Entry]\nType=Application\n" + exec, true},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=true\n", false},
      {"[Desktop Entry]\nType=Application\n" + exec + "X-GNOME-Autostart-enabled=false\n", false},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=false\nX-GNOME-Autostart-enabled=true\n", true},
      // Blanks around '=' and at the line's ends do not matter.
      {"[Desktop Entry]\n  Type = Application\n" + exec + "Hidden =  true \r\n", false},
      {"[Desktop Entry]\nType=Application\n" + exec + "X-GNOME-Autostart-enabled\t=\tfalse\n", false},
      // GLib reads 1 and 0 as true and false, and no other value: those count as left out.
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=1\n", false},
      {"[Desktop Entry]\nType=Application\n" + exec + "X-GNOME-Autostart-enabled=0\n", false},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=0\nX-GNOME-Autostart-enabled=1\n", true},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=True\nX-GNOME-Autostart-enabled=no\n", true},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=01\nX-GNOME-Autostart-enabled=00\n", true},
      // Comments, localized keys and other groups do not switch the entry off.
      {"# Hidden=true\n[Desktop Entry]\nType=Application\n" + exec + "#X-GNOME-Autostart-enabled=false\n", true},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden[de]=true\n", true},
      {"[Desktop Entry]\nType=Application\n" + exec + "[Desktop Action x]\nHidden=true\n", true},
      {"[Desktop Action x]\nHidden=true\n[Desktop Entry]\nType=Application\n" + exec, true},
      // The last of a repeated key wins.
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=true\nHidden=false\n", true},
      {"[Desktop Entry]\nType=Application\n" + exec + "Hidden=false\nHidden=true\n", false},
      // An entry that names no command, is not an application or has no [Desktop Entry] starts nothing.
      {"[Desktop Entry]\nType=Application\n", false},
      {"[Desktop Entry]\nType=Application\nExec=\n", false},
      {"[Desktop Entry]\nType=Link\n" + exec, false},
      {"[Desktop Entry]\n" + exec, false},
      {"Type=Application\n" + exec, false},
      {"[Outro]\nType=Application\n" + exec, false},
      {"", false},
      // Another copy of the program, or one started without --avisos, still starts at logon.
      {"[Desktop Entry]\nType=Application\nExec=/usr/bin/lumora-subscriptions\n", true},
  };
  for (const auto& [conteudo, inicia] : casos) EXPECT_EQ(entrada_inicia_o_programa(conteudo), inicia) << conteudo;
  EXPECT_TRUE(entrada_inicia_o_programa(conteudo_da_entrada("/opt/Lumora Subscriptions/lumora").value()));
}

TEST(InicioAutomatico, EntradaDesligadaPelaAreaDeTrabalhoNaoContaComoLigada) {
  PastaTemporaria pasta;
  Variavel xdg("XDG_CONFIG_HOME", pasta.caminho().string());
  const auto arquivo = pasta.caminho() / "autostart" / "lumora-subscriptions.desktop";
  ASSERT_TRUE(criar_entrada("/opt/lumora").has_value());
  lumora::teste::escrever(arquivo, lumora::teste::ler(arquivo) + "Hidden=true\n");
  EXPECT_FALSE(entrada_existe());
  ASSERT_TRUE(criar_entrada("/opt/lumora").has_value());  // switching on writes a fresh entry
  EXPECT_TRUE(entrada_existe());
  std::filesystem::remove(arquivo);
  std::filesystem::create_directory(arquivo);  // a folder in its place is no entry
  EXPECT_FALSE(entrada_existe());
}

// Switching off removes whatever entry is in the program's place, also one read here as off: a
// desktop that reads it otherwise would still start the program from it.
TEST(InicioAutomatico, DesligarRemoveAEntradaQueParecaDesligada) {
  PastaTemporaria pasta;
  Variavel xdg("XDG_CONFIG_HOME", pasta.caminho().string());
  const auto arquivo = pasta.caminho() / "autostart" / "lumora-subscriptions.desktop";
  const std::string entrada = conteudo_da_entrada("/opt/lumora").value();
  for (const std::string& conteudo : {"\xEF\xBB\xBF" + entrada, entrada + "Hidden=true\n",
                                      entrada + "X-GNOME-Autostart-enabled=false\n", std::string("lixo")}) {
    lumora::teste::escrever(arquivo, conteudo);
    ASSERT_FALSE(entrada_existe()) << conteudo;
    EXPECT_EQ(lumora::aviso_ao_ligar(false, std::filesystem::path("/opt/lumora")), false) << conteudo;
    EXPECT_FALSE(std::filesystem::exists(arquivo)) << conteudo;
  }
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
