/*
 * Tests where the per-folder lock file lands and how it excludes other holders. XDG_RUNTIME_DIR
 * and TMPDIR are pointed at temporary folders through Variavel, so each test chooses which lock
 * folder can be had. Threads stand in for processes, since each lock opens the file afresh. The
 * Copias fixture runs the command program on scripted input lines and parses each output line as
 * JSON, checking that concurrent saves all reach the list and that writes fail when the lock has
 * no place.
 */
#include "app/plataforma/trava_entre_processos.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "app/apoio_teste.h"
#include "app/motorista_teste.h"

using namespace lumora::plataforma;
using lumora::teste::PastaTemporaria;
using lumora::teste::Variavel;

TEST(TravaEntreProcessos, ArquivoForaDaPastaDeDadosEUmPorPasta) {
  PastaTemporaria runtime;
  Variavel xdg("XDG_RUNTIME_DIR", runtime.caminho().string());
  // The data folders need not exist: only their absolute path is hashed.
  const auto a = arquivo_da_trava("/dados/um").value();
  EXPECT_EQ(a.parent_path(), runtime.caminho() / "lumora-subscriptions");
  EXPECT_NE(a, arquivo_da_trava("/dados/dois").value());
  // The path with "." normalizes to the same absolute path, so it gets the same hash and the same
  // lock file.
  EXPECT_EQ(a, arquivo_da_trava("/dados/./um").value());

  PastaTemporaria dados;
  { TravaEntreProcessos trava(dados.caminho() / "Lumora"); EXPECT_TRUE(trava.tomada()); }
  // The lock file went into the runtime folder, so nothing was created beside or inside the data
  // folder.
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
    // The pause gives the second thread time to reach flock; a flag still false shows it is
    // blocked while the first holds the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(segundo_tomou.load());
  }
  // Leaving the block destroyed the first lock, closing its descriptor and letting the second
  // through, so the join returns with the flag set.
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
  // The runtime folder is open to others, so the lookup falls back to the folder under TMPDIR,
  // which this call creates.
  EXPECT_EQ(pasta_das_travas(), reserva);

  ::chmod(reserva.c_str(), 0755);
  // Once the fallback folder is 0755 as well, both candidates are refused and there is no lock
  // folder.
  EXPECT_FALSE(pasta_das_travas().has_value());
  // With no lock folder the lock is taken beside the data folder, whose parent is made for it.
  const auto dados = temporaria.caminho() / "config" / "Lumora System" / "Lumora Subscriptions";
  TravaEntreProcessos trava(dados);
  EXPECT_TRUE(trava.tomada());
  EXPECT_TRUE(std::filesystem::is_regular_file(dados.parent_path() / "Lumora Subscriptions.lock"));
  // Only the parent was created for the lock: the data folder itself still does not exist.
  EXPECT_FALSE(std::filesystem::exists(dados));
}

// Without a lock folder, a place beside the data folder that cannot hold the lock, or holds a
// file the user does not own alone, leaves the lock untaken, with the system's reason.
TEST(TravaEntreProcessos, LugarAoLadoDosDadosQueNaoServeNaoATomam) {
  PastaTemporaria temporaria;
  Variavel xdg("XDG_RUNTIME_DIR", std::nullopt), tmpdir("TMPDIR", temporaria.caminho().string());
  // A plain file takes the fallback folder's name, so mkdir meets an existing entry and lstat
  // finds no folder; with XDG_RUNTIME_DIR unset, no lock folder can be had.
  lumora::teste::escrever(temporaria.caminho() / ("lumora-subscriptions-" + std::to_string(::getuid())), "");
  ASSERT_FALSE(pasta_das_travas().has_value());

  const auto pai = temporaria.caminho() / "Lumora System";
  const auto trava = pai / "Lumora Subscriptions.lock";
  const std::vector<std::pair<std::function<void()>, std::string>> casos = {
      {[&] { lumora::teste::escrever(pai, "um arquivo no lugar da pasta"); }, "(os error 20)"},
      {[&] { std::filesystem::create_directories(trava); }, "(os error 21)"},
      {[&] {
         std::filesystem::create_directories(pai);
         std::filesystem::create_symlink(temporaria.caminho() / "alvo", trava);
       },
       "(os error 40)"},
      {[&] {
         lumora::teste::escrever(trava, "");
         ASSERT_EQ(::chown(trava.c_str(), 65534, 65534), 0);  // nobody
       },
       "(os error 13)"},
  };
  for (const auto& [preparar, motivo] : casos) {
    // Each case starts without the parent and plants one obstacle: a file where the parent goes, a
    // folder or a symlink at the lock file's name, or a lock file owned by another user.
    std::filesystem::remove_all(pai);
    preparar();
    TravaEntreProcessos tomada(pai / "Lumora Subscriptions");
    EXPECT_FALSE(tomada.tomada()) << motivo;
    // falha() carries the system error code in this form, so the expected reason is found inside
    // it.
    EXPECT_NE(tomada.falha().find(motivo), std::string::npos) << tomada.falha();
  }
  // The symlink points at a missing target; opening with O_NOFOLLOW refuses it, so the target is
  // never created.
  EXPECT_FALSE(std::filesystem::exists(temporaria.caminho() / "alvo"));
}

namespace {

// Drives the command program through the Motorista base, whose root folder, environment and data
// paths these tests use.
class Copias : public lumora::teste::Motorista {
 protected:
  // One driver's calls, run in a working folder of its own so that two can run at once.
  std::vector<nlohmann::ordered_json> chamar_em(const std::string& pasta, const std::vector<std::string>& linhas) {
    std::string entrada;
    for (const auto& l : linhas) entrada += l + "\n";
    std::filesystem::create_directories(raiz() / pasta);
    // All lines go to the program's standard input at once; its output is expected to hold one
    // JSON response per line.
    const auto execucao = lumora::teste::executar({LUMORA_COMANDOS}, ambiente, entrada, raiz() / pasta);
    std::vector<nlohmann::ordered_json> respostas;
    std::istringstream saida(execucao.saida);
    for (std::string linha; std::getline(saida, linha);) respostas.push_back(nlohmann::ordered_json::parse(linha));
    return respostas;
  }

  static std::string salvar(const std::string& nome) {
    // The same subscription each time except for the name, so every save can be found in the list
    // by name alone.
    const nlohmann::ordered_json assinatura = {
        {"id", 0},         {"nome", nome},         {"categoria", "video"},
        {"valor", 990},    {"moeda", "BRL"},       {"periodo", "mensal"},
        {"proxima", "2024-04-01"}, {"situacao", {{"tipo", "ativa"}}}};
    return lumora::teste::chamada("salvar", {{"assinatura", assinatura}, {"hoje", "2024-03-05"}});
  }
};

}  // namespace

// Two copies saving at once with the usual lock places taken: each waits for the other, so no
// save that was reported done is lost.
TEST_F(Copias, DuasCopiasSemALugarDeCostumeNaoPerdemGravacoes) {
  // The usual lock folders must be unusable first, so both copies fall back to the one lock file
  // beside the shared data folder.
  ASSERT_TRUE(pasta_das_travas_de_outro());
  auto gravacoes = [&](const std::string& copia) {
    std::vector<std::string> linhas;
    for (int i = 0; i < 150; ++i) linhas.push_back(salvar(copia + "-" + std::to_string(i)));
    // The lines are built before and copied into the task, which runs on its own thread so that
    // both copies run at once.
    return std::async(std::launch::async, [this, copia, linhas] { return chamar_em(copia, linhas); });
  };
  auto a = gravacoes("a"), b = gravacoes("b");
  // Each get() waits for its copy to finish, so the list file is read only after both have ended.
  const std::vector<std::pair<std::string, std::vector<nlohmann::ordered_json>>> copias = {{"a", a.get()},
                                                                                           {"b", b.get()}};

  const auto lista = nlohmann::ordered_json::parse(lumora::teste::ler(carteira()));
  std::set<std::string> na_lista;
  for (const auto& assinatura : lista["assinaturas"])
    na_lista.insert(assinatura["nome"].get<std::string>());
  int feitas = 0;
  for (const auto& [copia, respostas] : copias) {
    ASSERT_EQ(respostas.size(), 150u);
    for (std::size_t i = 0; i < respostas.size(); ++i) {
      // Only saves reported ok are looked up in the list; the counts below then require all 300 to
      // have succeeded and to be there under distinct names.
      if (!respostas[i]["ok"].get<bool>()) continue;
      ++feitas;
      const std::string nome = copia + "-" + std::to_string(i);
      EXPECT_TRUE(na_lista.contains(nome)) << nome << " was reported saved";
    }
  }
  EXPECT_EQ(feitas, 300);
  EXPECT_EQ(na_lista.size(), 300u);
}

// No place at all for the lock: what would write the list fails with the disco error and the list
// file is not touched.
TEST_F(Copias, SemLugarParaATravaNadaSeGrava) {
  // No lock folder and no place beside the data folder can hold the lock.
  ASSERT_TRUE(nenhum_lugar_para_a_trava());

  using lumora::teste::chamada;
  const auto r = chamar_em("a", {
                                    salvar("Netflix"),
                                    chamada("avisar_dias", {{"dias", 10}, {"hoje", "2024-03-05"}}),
                                    chamada("importar", {{"caminhos", nlohmann::ordered_json::array()},
                                                         {"moeda", "BRL"},
                                                         {"hoje", "2024-03-05"}}),
                                });
  // One response per input line, each compared as its JSON dump, so key order matters and
  // ordered_json keeps it.
  ASSERT_EQ(r.size(), 3u);
  for (const auto& resposta : r)
    EXPECT_EQ(resposta.dump(), R"j({"ok":false,"e":{"erro":"disco","mensagem":"Permission denied (os error 13)"}})j");
  // Since the lock was never taken, none of the three calls created the data folder.
  EXPECT_FALSE(std::filesystem::exists(dados()));
}
