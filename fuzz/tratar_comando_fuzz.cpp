// The page's commands as they arrive: a command name (first line) and an argument value (the
// rest, as JSON; text that is not JSON is sent as a JSON string). Every call must be answered
// exactly once with valid JSON, whatever the name and the arguments. The program's data, the
// logon entry and the reports go to a temporary folder, and no other program can be started.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <string_view>

#include "app/tratar_comando.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/json.h"

using namespace lumora;
namespace json = assinaturas::json;

namespace {

std::filesystem::path pasta_temporaria() {
  std::string modelo = (std::filesystem::temp_directory_path() / "lumora-fuzz-XXXXXX").string();
  if (::mkdtemp(modelo.data()) == nullptr) std::abort();
  return modelo;
}

struct Programa {
  assinaturas::Estado estado;
  Abertura abertura;
  ExecutorDeTarefas tarefas{1};
  Compartilhado compartilhado{estado, abertura, tarefas, std::filesystem::path("/nonexistent/lumora-subscriptions")};
};

Programa* programa = nullptr;

Resposta chamar(std::string comando, json::Valor argumentos) {
  std::promise<Resposta> prometida;
  auto futura = prometida.get_future();
  int respostas = 0;
  despachar(programa->compartilhado,
            Chamada{std::move(comando), std::move(argumentos), CanalDeResposta([&](Resposta r) {
                      if (++respostas > 1) std::abort();
                      prometida.set_value(std::move(r));
                    })});
  return futura.get();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::filesystem::path raiz = pasta_temporaria();
  for (const char* pasta : {"dados", "config", "home", "run", "vazia"}) std::filesystem::create_directories(raiz / pasta);
  std::filesystem::permissions(raiz / "run", std::filesystem::perms::owner_all);
  ::setenv("APPDATA", (raiz / "dados").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (raiz / "config").c_str(), 1);
  ::setenv("HOME", (raiz / "home").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (raiz / "run").c_str(), 1);
  ::setenv("PATH", (raiz / "vazia").c_str(), 1);  // xdg-open cannot be found: nothing is started
  programa = new Programa;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view entrada(reinterpret_cast<const char*>(dados), tamanho);
  const std::size_t quebra = entrada.find('\n');
  std::string comando(entrada.substr(0, quebra));
  const std::string_view resto = quebra == std::string_view::npos ? std::string_view() : entrada.substr(quebra + 1);
  auto argumentos = json::analisar(resto);

  const Resposta resposta = chamar(std::move(comando), argumentos ? std::move(*argumentos) : json::Valor::texto(std::string(resto)));
  if (resposta.json.empty() || !json::analisar(resposta.json)) std::abort();

  // Every input starts from an empty data folder.
  std::error_code erro;
  std::filesystem::remove_all(assinaturas::pasta_de_dados(), erro);
  return 0;
}
