/*
 * Tests the operating-system layer through its public functions: the error-text format, fixing and
 * then releasing the test clock, a durable write followed by a rename over an existing file, the
 * reason given when a write fails, and starting a program without a shell.
 */
#include "assinaturas/sistema.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace assinaturas;

namespace {

std::string ler(const fs::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

fs::path pasta_temporaria() {
  // The process id in the name keeps concurrent test processes apart, and removing the folder
  // first clears whatever an earlier run with the same id left behind.
  fs::path p = fs::temp_directory_path() / ("lumora-sistema-" + std::to_string(::getpid()));
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

}  // namespace

TEST(Sistema, TextoDeErroTemOCodigo) {
  EXPECT_EQ(sistema::texto_erro_so(ENOENT), "No such file or directory (os error 2)");
}

TEST(Sistema, RelogioFixadoParaTestes) {
  sistema::fixar_relogio_para_testes(116444736000000000 + 864000000000);
  EXPECT_EQ(sistema::relogio_filetime(), 116444736000000000 + 864000000000);
  sistema::fixar_relogio_para_testes(std::nullopt);
  EXPECT_GT(sistema::relogio_filetime(), 116444736000000000);
}

TEST(Sistema, GravaESubstituiArquivo) {
  fs::path pasta = pasta_temporaria();
  ASSERT_TRUE(sistema::gravar_arquivo_duravel(pasta / "a.tmp", "novo"));
  {
    std::ofstream(pasta / "a") << "velho";
  }
  ASSERT_TRUE(sistema::substituir_arquivo(pasta / "a.tmp", pasta / "a"));
  EXPECT_EQ(ler(pasta / "a"), "novo");
  EXPECT_FALSE(fs::exists(pasta / "a.tmp"));
  fs::remove_all(pasta);
}

TEST(Sistema, FalhaDeGravacaoDizOMotivo) {
  auto r = sistema::gravar_arquivo_duravel("/nao/existe/lumora/x", "x");
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "No such file or directory (os error 2)");
}

TEST(Sistema, ProgramaInexistenteNaoIniciaENaoUsaShell) {
  // The whole string is taken as one program name, so the lookup fails with ENOENT (os error 2). A
  // shell would have split it at the semicolon and run the touch. The second call shows that a
  // real program still starts.
  auto r = sistema::iniciar_sem_esperar({"lumora-programa-que-nao-existe; touch /tmp/x"});
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("(os error 2)"), std::string::npos);
  EXPECT_TRUE(sistema::iniciar_sem_esperar({"true"}));
}
