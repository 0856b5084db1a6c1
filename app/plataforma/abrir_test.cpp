#include "app/plataforma/abrir.h"

#include <gtest/gtest.h>

#include "app/apoio_teste.h"

using lumora::plataforma::abrir_no_sistema;
using lumora::teste::PastaTemporaria;
using lumora::teste::Variavel;

namespace {

// The one line an xdg-open stand-in recorded (it runs unwaited).
std::string esperar_registro(const std::filesystem::path& arquivo) {
  auto linhas = lumora::teste::esperar_linhas(arquivo, 1);
  // If no line appeared, the empty result makes the comparison fail instead of reading past the
  // end.
  return linhas.empty() ? "" : linhas.front() + "\n";
}

}  // namespace

TEST(Abrir, UmArgumentoSemShell) {
  PastaTemporaria pasta;
  lumora::teste::instalar_xdg_open_que_registra(pasta.caminho(), pasta.caminho() / "abertos.txt");
  Variavel path("PATH", pasta.caminho().string() + ":/usr/bin:/bin");
  const std::string alvo = "https://www.netflix.com/cancelplan?a=1&b=$(touch x);rm";
  ASSERT_TRUE(abrir_no_sistema(alvo).has_value());
  EXPECT_EQ(esperar_registro(pasta.caminho() / "abertos.txt"), alvo + "\n");
}

TEST(Abrir, CaminhoRelativoViraAbsoluto) {
  PastaTemporaria pasta;
  lumora::teste::instalar_xdg_open_que_registra(pasta.caminho(), pasta.caminho() / "abertos.txt");
  Variavel path("PATH", pasta.caminho().string() + ":/usr/bin:/bin");
  ASSERT_TRUE(abrir_no_sistema("--help").has_value());
  EXPECT_EQ(esperar_registro(pasta.caminho() / "abertos.txt"),
            (std::filesystem::current_path() / "--help").string() + "\n");
}

TEST(Abrir, SemXdgOpenDaOErroDoSistema) {
  PastaTemporaria pasta;
  // PATH holds only an empty folder, so xdg-open cannot be found and the start itself fails.
  Variavel path("PATH", pasta.caminho().string());
  auto aberto = abrir_no_sistema("/tmp");
  ASSERT_FALSE(aberto.has_value());
  EXPECT_EQ(aberto.error(), "No such file or directory (os error 2)");
}
