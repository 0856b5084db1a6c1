#include "app/plataforma/abrir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/apoio_teste.h"

using lumora::plataforma::abrir_no_sistema;
using lumora::teste::PastaTemporaria;
using lumora::teste::Variavel;

namespace {

// An xdg-open that writes its arguments, one per line, beside itself.
void instalar_xdg_open_falso(const std::filesystem::path& pasta) {
  const auto script = pasta / "xdg-open";
  lumora::teste::escrever(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done >> \"" +
                                      (pasta / "abertos.txt").string() + "\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

std::string esperar_registro(const std::filesystem::path& arquivo) {
  for (int i = 0; i < 200 && !std::filesystem::exists(arquivo); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return lumora::teste::ler(arquivo);
}

}  // namespace

TEST(Abrir, UmArgumentoSemShell) {
  PastaTemporaria pasta;
  instalar_xdg_open_falso(pasta.caminho());
  Variavel path("PATH", pasta.caminho().string() + ":/usr/bin:/bin");
  const std::string alvo = "https://www.netflix.com/cancelplan?a=1&b=$(touch x);rm";
  ASSERT_TRUE(abrir_no_sistema(alvo).has_value());
  EXPECT_EQ(esperar_registro(pasta.caminho() / "abertos.txt"), alvo + "\n");
}

TEST(Abrir, CaminhoRelativoViraAbsoluto) {
  PastaTemporaria pasta;
  instalar_xdg_open_falso(pasta.caminho());
  Variavel path("PATH", pasta.caminho().string() + ":/usr/bin:/bin");
  ASSERT_TRUE(abrir_no_sistema("--help").has_value());
  EXPECT_EQ(esperar_registro(pasta.caminho() / "abertos.txt"),
            (std::filesystem::current_path() / "--help").string() + "\n");
}

TEST(Abrir, SemXdgOpenDaOErroDoSistema) {
  PastaTemporaria pasta;
  Variavel path("PATH", pasta.caminho().string());
  auto aberto = abrir_no_sistema("/tmp");
  ASSERT_FALSE(aberto.has_value());
  EXPECT_EQ(aberto.error(), "No such file or directory (os error 2)");
}
