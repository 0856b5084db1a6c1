// The report as a browser shows and prints it: headless Chromium renders the page and prints it to
// PDF. Skipped where /usr/bin/chromium is missing. With LUMORA_GRAVAR_EXEMPLO set, the rendered
// page also becomes docs/relatorio-exemplo.png.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "assinaturas/documentos_teste.h"
#include "assinaturas/relatorio_html.h"

// The process environment, passed to the spawned program so that PATH and the other variables
// carry over.
extern char** environ;

namespace fs = std::filesystem;
using namespace assinaturas;
using teste::assinatura;
using teste::dia;

namespace {

// A fixed path: the fixture skips every test when nothing is installed there.
const fs::path CHROMIUM = "/usr/bin/chromium";

// Runs a program with its output sent to `registro` and waits for it; the exit status, or -1.
int rodar(const std::vector<std::string>& argumentos, const fs::path& registro) {
  std::vector<char*> argv;
  // The pointers borrow the strings in argumentos, which must outlive the spawn; the final null
  // ends the list as exec requires.
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  // Standard input reads nothing, output is appended to the log, and standard error is duplicated
  // onto it so both streams land in one file.
  posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 1, registro.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&acoes, 1, 2);
  pid_t pid = 0;
  // The p variant searches PATH for the first argument, which here is the timeout program.
  const int erro = posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (erro != 0) return -1;
  int estado = 0;
  if (waitpid(pid, &estado, 0) != pid) return -1;
  // A failed spawn, a failed wait or a death by signal all give -1, so only a normal exit yields a
  // status.
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// A realistic list: several services, two currencies, every status.
std::vector<Assinatura> lista_realista() {
  // Builds one subscription with its category and payment text; the other fields come from the
  // test helper.
  auto nova = [](uint64_t id, std::string nome, Centavos valor, std::string_view proxima, Categoria categoria,
                 std::string pagamento) {
    Assinatura a = assinatura(id, std::move(nome), valor, proxima);
    a.categoria = categoria;
    a.pagamento = std::move(pagamento);
    return a;
  };
  std::vector<Assinatura> lista = {
      nova(1, "Netflix", 5590, "2025-03-15", Categoria::video, "Nubank •••• 4321"),
      nova(2, "Spotify Família", 3490, "2025-03-08", Categoria::musica, "Nubank •••• 4321"),
      nova(3, "Disney+", 3390, "2025-03-20", Categoria::video, "Itaú •••• 8890"),
      nova(4, "iCloud+ 200 GB", 1490, "2025-03-11", Categoria::nuvem, "Apple"),
      nova(5, "Microsoft 365 Family", 44900, "2025-09-02", Categoria::software, "Itaú •••• 8890"),
      nova(6, "GitHub Copilot", 1000, "2025-03-12", Categoria::software, "Visa •••• 1004"),
      nova(7, "The Economist", 2200, "2025-03-09", Categoria::noticias, "Visa •••• 1004"),
      nova(8, "Smart Fit", 11990, "2025-03-10", Categoria::saude, "Débito automático"),
      nova(9, "Clube iFood", 1290, "2025-03-25", Categoria::delivery, "Nubank •••• 4321"),
      nova(10, "Deezer", 2290, "2025-03-18", Categoria::musica, ""),
  };
  // The indexes pick entries to vary: a trial, a yearly and a weekly period, a second currency, a
  // paused and a cancelled one, and two with a responsible person and cost centre, so the page
  // renders every optional part.
  lista[2].situacao = Teste{dia("2025-03-20")};
  lista[4].periodo = Periodo::anual;
  lista[5].moeda = "USD";
  lista[6].moeda = "USD";
  lista[6].periodo = Periodo::semanal;
  lista[6].situacao = Pausada{};
  lista[7].responsavel = "Marina";
  lista[7].centro_de_custo = "Pessoal";
  lista[4].responsavel = "Carlos";
  lista[4].centro_de_custo = "Escritório";
  lista[9].situacao = Cancelada{dia("2025-02-10")};
  return lista;
}

class RelatorioNoNavegador : public testing::Test {
 protected:
  void SetUp() override {
    // Skipping here returns before pasta_ is set, so TearDown finds it empty and removes nothing.
    if (!fs::exists(CHROMIUM)) GTEST_SKIP() << "no Chromium at " << CHROMIUM;
    // The process id keeps concurrent runs apart; leftovers from an earlier run with the same id
    // are removed first.
    pasta_ = fs::temp_directory_path() / ("lumora-navegador-" + std::to_string(::getpid()));
    fs::remove_all(pasta_);
    // A private profile folder keeps the browser away from any user profile.
    fs::create_directories(pasta_ / "perfil");
    pagina_ = pasta_ / "relatorio.html";
    std::ofstream(pagina_) << relatorio_html(lista_realista(), dia("2025-03-05"),
                                             DadosDoRelatorio{"0.1.1", "Família Souza", "Marina Souza"});
  }
  void TearDown() override {
    std::error_code e;
    // The error_code overload keeps a cleanup failure from throwing out of TearDown.
    if (!pasta_.empty()) fs::remove_all(pasta_, e);
  }

  int chromium(const std::string& acao) {
    // timeout caps a hung browser at 90 seconds; the window size sets the screenshot's dimensions,
    // and the action flag comes before the page's file URL.
    return rodar({"timeout", "90", CHROMIUM.string(), "--headless", "--no-sandbox", "--disable-gpu",
                  "--no-first-run", "--disable-background-networking", "--disable-component-update",
                  "--disable-sync", "--hide-scrollbars", "--window-size=1100,1900",
                  "--user-data-dir=" + (pasta_ / "perfil").string(), acao, "file://" + pagina_.string()},
                 pasta_ / "chromium.log");
  }

  fs::path pasta_;
  fs::path pagina_;
};

TEST_F(RelatorioNoNavegador, RenderizaEImprimeEmPdf) {
  const fs::path pdf = pasta_ / "relatorio.pdf";
  // On failure the browser's log is printed to explain it.
  ASSERT_EQ(chromium("--print-to-pdf=" + pdf.string()), 0) << teste::ler_arquivo(pasta_ / "chromium.log");
  const std::string bytes = teste::ler_arquivo(pdf);
  // A PDF starts with this header, and a page object shows that at least one page was laid out.
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("/Type /Page"), std::string::npos);

  const fs::path imagem = pasta_ / "relatorio.png";
  ASSERT_EQ(chromium("--screenshot=" + imagem.string()), 0) << teste::ler_arquivo(pasta_ / "chromium.log");
  const std::string png = teste::ler_arquivo(imagem);
  // The fixed PNG signature; the copy into the docs folder happens only when the variable is set.
  ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n");
  if (std::getenv("LUMORA_GRAVAR_EXEMPLO"))
    fs::copy_file(imagem, fs::path(LUMORA_RAIZ) / "docs" / "relatorio-exemplo.png",
                  fs::copy_options::overwrite_existing);
}

}  // namespace
