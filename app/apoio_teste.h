#pragma once
// Test helpers: environment variables set for one test, a fresh temporary folder, and running a
// program with a given environment and standard input.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lumora::teste {

// Sets (or unsets, with nullopt) a variable and restores the old value at the end of the scope.
class Variavel {
 public:
  Variavel(const char* nome, std::optional<std::string> valor) : nome_(nome) {
    if (const char* antigo = std::getenv(nome)) antigo_ = antigo;
    aplicar(valor);
  }
  ~Variavel() { aplicar(antigo_); }
  Variavel(const Variavel&) = delete;
  Variavel& operator=(const Variavel&) = delete;

 private:
  void aplicar(const std::optional<std::string>& valor) {
    if (valor) ::setenv(nome_, valor->c_str(), 1);
    else ::unsetenv(nome_);
  }
  const char* nome_;
  std::optional<std::string> antigo_;
};

// A new empty folder under the temp folder, removed with everything in it at the end.
class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "lumora-teste-XXXXXX").string();
    caminho_ = ::mkdtemp(modelo.data());
  }
  ~PastaTemporaria() {
    std::error_code erro;
    std::filesystem::remove_all(caminho_, erro);
  }
  const std::filesystem::path& caminho() const { return caminho_; }

 private:
  std::filesystem::path caminho_;
};

inline std::string ler(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  std::ostringstream texto;
  texto << entrada.rdbuf();
  return texto.str();
}

inline void escrever(const std::filesystem::path& arquivo, const std::string& conteudo) {
  std::filesystem::create_directories(arquivo.parent_path());
  std::ofstream(arquivo, std::ios::binary) << conteudo;
}

// Puts an `xdg-open` stand-in into `pasta` that appends its arguments, one per line, to
// `registro`. Each call's lines reach the file in one write, so a reader never sees half a call.
inline void instalar_xdg_open_que_registra(const std::filesystem::path& pasta,
                                           const std::filesystem::path& registro) {
  const auto script = pasta / "xdg-open";
  escrever(script, "#!/bin/sh\n"
                   "t=$(mktemp)\n"
                   "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$t\"\n"
                   "cat \"$t\" >> \"" + registro.string() + "\"\n"
                   "rm -f \"$t\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
}

// The lines of `arquivo` once it holds at least `quantas` (the writer runs unwaited).
inline std::vector<std::string> esperar_linhas(const std::filesystem::path& arquivo, std::size_t quantas) {
  std::vector<std::string> linhas;
  for (int tentativa = 0; tentativa < 1000; ++tentativa) {
    linhas.clear();
    std::istringstream texto(ler(arquivo));
    for (std::string l; std::getline(texto, l);) linhas.push_back(l);
    if (linhas.size() >= quantas) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return linhas;
}

struct Execucao {
  int codigo = -1;
  std::string saida;
  std::string erros;  // the standard error stream
};

// Starts the program with exactly this environment and these file actions: its process id, or -1
// when it could not start.
inline pid_t iniciar_processo(const std::vector<std::string>& argumentos,
                              const std::map<std::string, std::string>& ambiente,
                              const posix_spawn_file_actions_t& acoes) {
  std::vector<char*> argv;
  for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> pares;
  for (const auto& [nome, valor] : ambiente) pares.push_back(nome + "=" + valor);
  std::vector<char*> envp;
  for (auto& p : pares) envp.push_back(p.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, argv[0], &acoes, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

// Runs the program with exactly this environment, `entrada` as its standard input, and waits.
inline Execucao executar(const std::vector<std::string>& argumentos, const std::map<std::string, std::string>& ambiente,
                         const std::string& entrada, const std::filesystem::path& pasta_de_trabalho) {
  const auto arquivo_entrada = pasta_de_trabalho / "entrada.txt";
  const auto arquivo_saida = pasta_de_trabalho / "saida.txt";
  const auto arquivo_erros = pasta_de_trabalho / "erros.txt";
  escrever(arquivo_entrada, entrada);
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, arquivo_entrada.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 1, arquivo_saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&acoes, 2, arquivo_erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Execucao execucao;
  if (const pid_t pid = iniciar_processo(argumentos, ambiente, acoes); pid > 0) {
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    execucao.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  }
  posix_spawn_file_actions_destroy(&acoes);
  execucao.saida = ler(arquivo_saida);
  execucao.erros = ler(arquivo_erros);
  return execucao;
}

}  // namespace lumora::teste
