#include "assinaturas/relatorios.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "assinaturas/carteira_json.h"
#include "assinaturas/documentos_teste.h"
#include "assinaturas/relatorio_html.h"

namespace fs = std::filesystem;
using namespace assinaturas;
using teste::ler_arquivo;

namespace {

// A data folder of its own and a stub `xdg-open` first on PATH that records its arguments.
class PastaDeRelatorios : public testing::Test {
 protected:
  void SetUp() override {
    caminho_antigo_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::create_directories(pasta_.base() / "bin");
    const fs::path abridor = pasta_.base() / "bin" / "xdg-open";
    // The script appends its argument count and then each argument on its own line, so one file
    // path yields exactly two lines.
    std::ofstream(abridor) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << aberturas().string() << "'\n";
    fs::permissions(abridor, fs::perms::owner_all);
    ::setenv("PATH", ((pasta_.base() / "bin").string() + ":" + caminho_antigo_).c_str(), 1);
  }
  void TearDown() override { ::setenv("PATH", caminho_antigo_.c_str(), 1); }

  fs::path aberturas() const { return pasta_.base() / "aberturas.txt"; }

  // What the stub recorded once it has written `linhas` lines (it runs on its own).
  std::string esperar_aberturas(std::size_t linhas) const {
    // Up to 500 polls 20 ms apart, about 10 seconds; after that the partial text is returned so
    // the failing assertion shows what arrived.
    for (int i = 0; i < 500; ++i) {
      std::string lido = ler_arquivo(aberturas());
      if (static_cast<std::size_t>(std::count(lido.begin(), lido.end(), '\n')) >= linhas) return lido;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ler_arquivo(aberturas());
  }

  teste::PastaDeDados pasta_{"lumora-relatorios"};
  std::string caminho_antigo_;
};

TEST_F(PastaDeRelatorios, CriaAsPastasGravaEAbre) {
  // The data folder is absent at first, so the call must create the whole chain of parent folders.
  ASSERT_FALSE(fs::exists(pasta_.dados()));
  auto caminho = salvar_em_relatorios("assinaturas-2024-03-05.csv", "a;b\r\n");
  ASSERT_TRUE(caminho) << caminho.error();
  const fs::path esperado = pasta_.relatorios() / "assinaturas-2024-03-05.csv";
  EXPECT_EQ(*caminho, esperado.string());
  EXPECT_EQ(ler_arquivo(esperado), "a;b\r\n");
  EXPECT_FALSE(fs::exists(esperado.string() + ".tmp"));
  // One argument, the file's path, with no shell in between.
  EXPECT_EQ(esperar_aberturas(2), "1\n" + esperado.string() + "\n");
}

TEST_F(PastaDeRelatorios, MesmoDiaSubstituiORelatorio) {
  ASSERT_TRUE(salvar_em_relatorios("assinaturas-2024-03-05.html", "primeiro"));
  ASSERT_TRUE(salvar_em_relatorios("assinaturas-2024-03-05.html", "segundo"));
  // A same-day save replaces the file, and a different extension is a separate document: two files
  // and no temporary left behind.
  ASSERT_TRUE(salvar_em_relatorios("assinaturas-2024-03-05.csv", "planilha"));
  EXPECT_EQ(ler_arquivo(pasta_.relatorios() / "assinaturas-2024-03-05.html"), "segundo");
  EXPECT_EQ(ler_arquivo(pasta_.relatorios() / "assinaturas-2024-03-05.csv"), "planilha");
  std::size_t arquivos = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(pasta_.relatorios())) ++arquivos;
  EXPECT_EQ(arquivos, 2u);
}

TEST_F(PastaDeRelatorios, FalhaNaGravacaoMantemORelatorioAnterior) {
  ASSERT_TRUE(salvar_em_relatorios("assinaturas-2024-03-05.html", "anterior"));
  // A folder in the way of the temporary file makes the write fail.
  fs::create_directories(pasta_.relatorios() / "assinaturas-2024-03-05.html.tmp");
  auto caminho = salvar_em_relatorios("assinaturas-2024-03-05.html", "novo");
  ASSERT_FALSE(caminho);
  // The system's message followed by its error number, in the form the save reports.
  EXPECT_EQ(caminho.error(), "Is a directory (os error 21)");
  // The replacement never happened, so the earlier content survives.
  EXPECT_EQ(ler_arquivo(pasta_.relatorios() / "assinaturas-2024-03-05.html"), "anterior");
}

TEST_F(PastaDeRelatorios, PastaQueNaoPodeSerCriadaEhErro) {
  std::ofstream(pasta_.base() / "arquivo") << "x";
  ::setenv("APPDATA", (pasta_.base() / "arquivo").c_str(), 1);
  auto caminho = salvar_em_relatorios("assinaturas-2024-03-05.html", "x");
  ASSERT_FALSE(caminho);
  EXPECT_NE(caminho.error().find(" (os error "), std::string::npos) << caminho.error();
}

TEST_F(PastaDeRelatorios, SemAbridorAindaDevolveOCaminho) {
  ::setenv("PATH", (pasta_.base() / "vazia").c_str(), 1);
  auto caminho = salvar_em_relatorios("assinaturas-2024-03-05.html", "x");
  ASSERT_TRUE(caminho);
  EXPECT_EQ(ler_arquivo(*caminho), "x");
}

TEST_F(PastaDeRelatorios, PastaComLetrasAcentuadas) {
  const fs::path base = pasta_.base() / "Usuário José";
  ::setenv("APPDATA", base.c_str(), 1);
  auto caminho = salvar_em_relatorios("assinaturas-2024-03-05.html", "x");
  ASSERT_TRUE(caminho);
  // Non-ASCII folder names come back intact in the UTF-8 path text.
  EXPECT_NE(caminho->find("/Usuário José/Lumora System/Lumora Subscriptions/relatorios/"), std::string::npos);
}

TEST_F(PastaDeRelatorios, GerarRelatorioDaListaGuardada) {
  Carteira carteira;
  Assinatura a = teste::assinatura(1, "Netflix & cia", 5590, "2024-01-15");
  carteira.assinaturas = {a};
  fs::create_directories(pasta_.dados());
  // The stored list is written in the format the app reads; its raw text is kept to prove the
  // command leaves it unchanged.
  std::ofstream(pasta_.dados() / "carteira.json") << carteira_em_texto(carteira);
  const std::string antes = ler_arquivo(pasta_.dados() / "carteira.json");

  auto caminho = gerar_relatorio(std::nullopt, "Ana", "2024-03-05");
  ASSERT_TRUE(caminho) << caminho.error();
  EXPECT_EQ(*caminho, (pasta_.relatorios() / "assinaturas-2024-03-05.html").string());
  const std::string pagina = ler_arquivo(*caminho);
  EXPECT_NE(pagina.find("<td>Netflix &amp; cia</td>"), std::string::npos);
  // Next charges rolled forward to the day of the report, in memory only.
  EXPECT_NE(pagina.find("<td>15/03/2024</td>"), std::string::npos);
  EXPECT_EQ(ler_arquivo(pasta_.dados() / "carteira.json"), antes);
  EXPECT_EQ(esperar_aberturas(2), "1\n" + *caminho + "\n");
}

TEST(NomeDeDocumento, DiaNoFormatoFixo) {
  EXPECT_EQ(nome_de_documento(teste::dia("2024-03-05"), "csv"), "assinaturas-2024-03-05.csv");
  // A well-formed date is taken as given; only unreadable text falls back to today.
  EXPECT_EQ(dia_do_pedido("2024-03-05"), teste::dia("2024-03-05"));
}

}  // namespace
