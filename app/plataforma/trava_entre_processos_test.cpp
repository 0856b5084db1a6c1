#include "app/plataforma/trava_entre_processos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/apoio_teste.h"

using namespace lumora::plataforma;
using lumora::teste::PastaTemporaria;
using lumora::teste::Variavel;

TEST(TravaEntreProcessos, ArquivoForaDaPastaDeDadosEUmPorPasta) {
  PastaTemporaria runtime;
  Variavel xdg("XDG_RUNTIME_DIR", runtime.caminho().string());
  const auto a = arquivo_da_trava("/dados/um").value();
  EXPECT_EQ(a.parent_path(), runtime.caminho() / "lumora-subscriptions");
  EXPECT_NE(a, arquivo_da_trava("/dados/dois").value());
  EXPECT_EQ(a, arquivo_da_trava("/dados/./um").value());

  PastaTemporaria dados;
  { TravaEntreProcessos trava(dados.caminho() / "Lumora"); EXPECT_TRUE(trava.tomada()); }
  EXPECT_TRUE(std::filesystem::is_empty(dados.caminho()));
  struct stat info {};
  ASSERT_EQ(::stat((runtime.caminho() / "lumora-subscriptions").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(TravaEntreProcessos, SegundoDonoEsperaOPrimeiro) {
  PastaTemporaria runtime;
  Variavel xdg("XDG_RUNTIME_DIR", runtime.caminho().string());
  std::atomic<bool> segundo_tomou{false};
  std::thread segundo;
  {
    TravaEntreProcessos primeira("/dados/x");
    ASSERT_TRUE(primeira.tomada());
    // A separate open of the same file: the same exclusion another process would meet.
    segundo = std::thread([&] {
      TravaEntreProcessos segunda("/dados/x");
      segundo_tomou = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(segundo_tomou.load());
  }
  segundo.join();
  EXPECT_TRUE(segundo_tomou.load());
}

TEST(TravaEntreProcessos, PastaAbertaAOutrosRecusada) {
  PastaTemporaria runtime, temporaria;
  Variavel xdg("XDG_RUNTIME_DIR", runtime.caminho().string()), tmpdir("TMPDIR", temporaria.caminho().string());
  const auto aberta = runtime.caminho() / "lumora-subscriptions";
  std::filesystem::create_directory(aberta);
  ::chmod(aberta.c_str(), 0777);
  const auto reserva = temporaria.caminho() / ("lumora-subscriptions-" + std::to_string(::getuid()));
  EXPECT_EQ(pasta_das_travas(), reserva);

  ::chmod(reserva.c_str(), 0755);
  EXPECT_FALSE(pasta_das_travas().has_value());
  TravaEntreProcessos trava("/dados/x");
  EXPECT_FALSE(trava.tomada());  // the program goes on with its own locks only
}
