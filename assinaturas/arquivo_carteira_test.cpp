#include "assinaturas/arquivo_carteira.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assinaturas/carteira_json.h"

namespace fs = std::filesystem;
using namespace assinaturas;

namespace {

const char* const LISTA_VAZIA =
    "{\n  \"assinaturas\": [],\n  \"proximo_id\": 0,\n  \"ignoradas\": [],\n  \"avisar_dias\": 3,\n"
    "  \"ultimo_aviso\": null\n}";

std::string ler(const fs::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void escrever(const fs::path& caminho, std::string_view bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

Carteira com_uma(std::string nome) {
  Carteira c;
  Assinatura a;
  a.id = 1;
  a.nome = std::move(nome);
  a.moeda = "BRL";
  a.valor = 1000;
  c.assinaturas.push_back(a);
  c.proximo_id = 1;
  return c;
}

// A temporary base folder that the data folder lives in (each test runs in its own process).
class ArquivoCarteira : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("lumora-lista-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_);
    ::setenv("APPDATA", base_.c_str(), 1);
    pasta_ = pasta_de_dados();
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path arquivo(const char* nome) const { return pasta_ / nome; }

  fs::path base_;
  fs::path pasta_;
};

}  // namespace

TEST(PastaDeDados, OrdemDasVariaveis) {
  struct Caso {
    const char* appdata;
    const char* xdg;
    const char* home;
    fs::path base;
  };
  const Caso casos[] = {
      {"/a", "/x", "/h", "/a"},
      {nullptr, "/x", "/h", "/x"},
      {nullptr, nullptr, "/h", "/h/.config"},
      {"", "", "/h", "/h/.config"},  // set but empty counts as not set
      {nullptr, nullptr, nullptr, "."},
  };
  for (const Caso& c : casos) {
    auto definir = [](const char* nome, const char* valor) {
      valor ? ::setenv(nome, valor, 1) : ::unsetenv(nome);
    };
    definir("APPDATA", c.appdata);
    definir("XDG_CONFIG_HOME", c.xdg);
    definir("HOME", c.home);
    EXPECT_EQ(pasta_de_dados(), c.base / "Lumora System" / "Lumora Subscriptions") << c.base;
  }
}

TEST_F(ArquivoCarteira, SemArquivoDaListaVaziaEPrimeiraGravacaoCriaAPasta) {
  Carteira c = carregar(pasta_);
  EXPECT_EQ(c, Carteira{});
  EXPECT_EQ(c.avisar_dias, 3u);
  EXPECT_FALSE(fs::exists(pasta_));  // loading creates nothing

  ASSERT_TRUE(guardar_lista(c));
  EXPECT_EQ(ler(arquivo(ARQUIVO_CARTEIRA)), LISTA_VAZIA);
  EXPECT_FALSE(fs::exists(arquivo(ARQUIVO_ANTERIOR)));
  EXPECT_FALSE(fs::exists(arquivo(ARQUIVO_TEMPORARIO)));
}

TEST_F(ArquivoCarteira, CadaGravacaoGuardaAVersaoAnterior) {
  ASSERT_TRUE(gravar(com_uma("primeira"), pasta_));
  const std::string primeira = ler(arquivo(ARQUIVO_CARTEIRA));
  escrever(arquivo(ARQUIVO_TEMPORARIO), "resto de uma gravação que falhou");
  ASSERT_TRUE(gravar(com_uma("segunda"), pasta_));

  EXPECT_EQ(ler(arquivo(ARQUIVO_ANTERIOR)), primeira);
  EXPECT_EQ(carregar(pasta_), com_uma("segunda"));
  EXPECT_EQ(ler(arquivo(ARQUIVO_CARTEIRA)), carteira_em_texto(com_uma("segunda")));
  EXPECT_FALSE(fs::exists(arquivo(ARQUIVO_TEMPORARIO)));
}

TEST_F(ArquivoCarteira, ArquivoIlegivelComoListaEPostoDeLado) {
  const char* ilegiveis[] = {
      " \n \n",
      "{\"assinaturas\": [",
      "{} {}",
      "{}\nx",
      "{\"assinaturas\": [{\"categoria\": \"video\", \"valor\": 1, \"moeda\": \"BRL\", \"periodo\": \"mensal\","
      " \"proxima\": \"2024-01-01\", \"situacao\": {\"tipo\": \"ativa\"}}]}",
      "\xEF\xBB\xBF{\"assinaturas\": [",
      "\xEF\xBB\xBF\xEF\xBB\xBF{}",  // one mark is an editor's; a second is part of the text
      " \xEF\xBB\xBF{}",
  };
  EXPECT_EQ(lista_posta_de_lado(), std::nullopt);
  for (const char* bytes : ilegiveis) {
    fs::create_directories(pasta_);
    escrever(arquivo(ARQUIVO_CARTEIRA), bytes);
    EXPECT_EQ(carregar(pasta_), Carteira{}) << bytes;
    EXPECT_EQ(ler(arquivo(ARQUIVO_COM_ERRO)), bytes);
    EXPECT_EQ(lista_posta_de_lado(), arquivo(ARQUIVO_COM_ERRO));
    EXPECT_EQ(ler(arquivo(ARQUIVO_CARTEIRA)), bytes);  // untouched until the next save

    ASSERT_TRUE(gravar(Carteira{}, pasta_));
    EXPECT_EQ(ler(arquivo(ARQUIVO_ANTERIOR)), bytes);
    fs::remove_all(pasta_);
  }
}

// Some editors start a UTF-8 file with a byte-order mark; the list must not vanish for it.
TEST_F(ArquivoCarteira, MarcaDeOrdemDosBytesNoComecoEPulada) {
  fs::create_directories(pasta_);
  escrever(arquivo(ARQUIVO_CARTEIRA), "\xEF\xBB\xBF" + carteira_em_texto(com_uma("Música")));
  EXPECT_EQ(carregar(pasta_), com_uma("Música"));
  EXPECT_FALSE(fs::exists(arquivo(ARQUIVO_COM_ERRO)));
  EXPECT_EQ(lista_posta_de_lado(), std::nullopt);

  ASSERT_TRUE(gravar(carregar(pasta_), pasta_));
  EXPECT_EQ(ler(arquivo(ARQUIVO_CARTEIRA)), carteira_em_texto(com_uma("Música")));  // saved without the mark
}

// The user is shown where the copy is, so a data folder given relative to the working folder
// (no HOME and no other variable) is named in full.
TEST_F(ArquivoCarteira, CopiaDeListaIlegivelNomeadaPeloCaminhoCompleto) {
  const fs::path antes = fs::current_path();
  fs::current_path(base_);
  fs::create_directories("dados");
  escrever(fs::path("dados") / ARQUIVO_CARTEIRA, "{");
  EXPECT_EQ(carregar("./dados"), Carteira{});
  fs::current_path(antes);
  EXPECT_EQ(lista_posta_de_lado(), base_ / "dados" / ARQUIVO_COM_ERRO);
}

TEST_F(ArquivoCarteira, AvisarDiasZeroCarregaComoTres) {
  fs::create_directories(pasta_);
  escrever(arquivo(ARQUIVO_CARTEIRA), R"({"avisar_dias": 0, "proximo_id": 4})");
  Carteira c = carregar(pasta_);
  EXPECT_EQ(c.avisar_dias, 3u);
  EXPECT_EQ(c.proximo_id, 4u);
  EXPECT_FALSE(fs::exists(arquivo(ARQUIVO_COM_ERRO)));
}

// A save that fails part-way leaves the previous list whole and readable.
TEST_F(ArquivoCarteira, GravacaoQueFalhaNaoEstragaALista) {
  ASSERT_TRUE(gravar(com_uma("guardada"), pasta_));
  const std::string antes = ler(arquivo(ARQUIVO_CARTEIRA));

  fs::create_directories(arquivo(ARQUIVO_TEMPORARIO));  // the temporary file cannot be created
  auto falha = guardar_lista(com_uma("nova"));
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error(), ErroComando(erro_comando::Disco{"Is a directory (os error 21)"}));
  EXPECT_EQ(ler(arquivo(ARQUIVO_CARTEIRA)), antes);
  EXPECT_EQ(carregar(pasta_), com_uma("guardada"));
}

TEST_F(ArquivoCarteira, PastaQueNaoPodeSerCriadaFalhaSemEscrever) {
  escrever(base_ / "arquivo", "x");
  auto falha = gravar(Carteira{}, base_ / "arquivo" / "dados");
  ASSERT_FALSE(falha);
  EXPECT_NE(falha.error().find("(os error "), std::string::npos);
  EXPECT_EQ(ler(base_ / "arquivo"), "x");
}

// A list file that exists but cannot be read loads as empty; the next save must not replace it.
TEST_F(ArquivoCarteira, ListaQueNaoPodeSerLidaNaoESubstituida) {
  fs::create_directories(pasta_);
  fs::create_symlink(ARQUIVO_CARTEIRA, arquivo(ARQUIVO_CARTEIRA));  // opening it loops
  EXPECT_EQ(carregar(pasta_), Carteira{});

  auto falha = gravar(com_uma("nova"), pasta_);
  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error(), "Too many levels of symbolic links (os error 40)");
  EXPECT_TRUE(fs::is_symlink(arquivo(ARQUIVO_CARTEIRA)));
}

// A folder, a FIFO or a device in the list's place: loading must neither block nor read for ever,
// and the save must not replace what it could not keep as the previous copy.
TEST_F(ArquivoCarteira, ListaQueNaoEArquivoComumNaoTravaNemESubstituida) {
  struct Caso {
    const char* tipo;
    void (*criar)(const fs::path&);
    const char* erro;
  };
  const Caso casos[] = {
      {"pasta", [](const fs::path& p) { fs::create_directories(p); }, "Is a directory (os error 21)"},
      {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "Invalid argument (os error 22)"},
      {"dispositivo", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "Invalid argument (os error 22)"},
  };
  ::alarm(20);  // a load that blocks ends the test instead of hanging it
  for (const Caso& c : casos) {
    fs::create_directories(pasta_);
    c.criar(arquivo(ARQUIVO_CARTEIRA));
    EXPECT_EQ(carregar(pasta_), Carteira{}) << c.tipo;
    EXPECT_FALSE(fs::exists(arquivo(ARQUIVO_COM_ERRO))) << c.tipo;

    auto falha = gravar(com_uma("nova"), pasta_);
    ASSERT_FALSE(falha) << c.tipo;
    EXPECT_EQ(falha.error(), c.erro) << c.tipo;
    EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(arquivo(ARQUIVO_CARTEIRA)))) << c.tipo;
    fs::remove_all(pasta_);
  }
  ::alarm(0);
}

// A save whose temporary file is cut short by the disk (here a file-size limit, as a full disk
// would) reports the error and leaves the stored list whole.
TEST_F(ArquivoCarteira, GravacaoCortadaNoMeioDeixaAListaInteira) {
  ASSERT_TRUE(gravar(com_uma("guardada"), pasta_));
  const std::string antes = ler(arquivo(ARQUIVO_CARTEIRA));
  Carteira grande = com_uma(std::string(100'000, 'x'));

  ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
  rlimit limite{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
  const rlimit original = limite;
  limite.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
  auto falha = guardar_lista(grande);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &original), 0);

  ASSERT_FALSE(falha);
  EXPECT_EQ(falha.error(), ErroComando(erro_comando::Disco{"File too large (os error 27)"}));
  EXPECT_EQ(fs::file_size(arquivo(ARQUIVO_TEMPORARIO)), 4096u);  // the short file is never renamed
  EXPECT_EQ(ler(arquivo(ARQUIVO_CARTEIRA)), antes);
  EXPECT_EQ(carregar(pasta_), com_uma("guardada"));
}
