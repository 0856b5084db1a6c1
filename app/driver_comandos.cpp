// lumora-comandos: the command handler without a window, for tests. It runs the program's start
// steps, then reads one call per line on standard input, {"c": NAME, "a": ARGS}, and writes one
// line per call, {"ok":true,"v":REPLY} or {"ok":false,"e":ERROR}, waiting for each answer (the
// import's too) before the next line. The data folder is the one the environment selects.

#include <cstdio>
#include <future>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/inicio.h"
#include "app/plataforma/inicio_automatico.h"
#include "app/tratar_comando.h"
#include "assinaturas/json.h"

namespace {

namespace json = assinaturas::json;

// The program this driver stands in for: lumora-subscriptions beside it.
std::expected<std::filesystem::path, std::string> programa_substituido() {
  auto proprio = lumora::plataforma::caminho_do_executavel();
  if (!proprio) return proprio;
  return proprio->parent_path() / "lumora-subscriptions";
}

// A dashboard reply is large: its line is written in pieces rather than copied into one.
void escrever_linha_de_resposta(const lumora::Resposta& r) {
  const std::string_view inicio = r.ok ? R"({"ok":true,"v":)" : R"({"ok":false,"e":)";
  std::fwrite(inicio.data(), 1, inicio.size(), stdout);
  std::fwrite(r.json.data(), 1, r.json.size(), stdout);
  std::fputs("}\n", stdout);
  std::fflush(stdout);
}

// A line that is not a call gets an error line of the driver's own.
std::optional<lumora::Chamada> ler_chamada(const std::string& linha, std::string& erro) {
  auto valor = json::analisar(linha);
  if (!valor) {
    erro = valor.error().mensagem;
    return std::nullopt;
  }
  const json::Valor* nome = valor->membro("c");
  if (nome == nullptr || !nome->eh(json::Valor::Tipo::texto)) {
    erro = "a call needs \"c\", the command's name as a string";
    return std::nullopt;
  }
  const json::Valor* argumentos = valor->membro("a");
  return lumora::Chamada{nome->como_texto(), argumentos ? *argumentos : json::Valor::objeto(), {}};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> argumentos(argv, argv + argc);
  // This stand-in's "window" is its standard input and output, which can always be shown.
  const auto inicio = lumora::iniciar(argumentos, [] { return std::expected<void, std::string>{}; });
  if (!inicio || !*inicio) return 0;
  const lumora::Abertura abertura = **inicio;

  assinaturas::Estado estado;
  lumora::ExecutorDeTarefas tarefas;
  lumora::Compartilhado compartilhado{estado, abertura, tarefas, programa_substituido()};

  std::string linha;
  while (std::getline(std::cin, linha)) {
    if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::string erro;
    std::optional<lumora::Chamada> chamada = ler_chamada(linha, erro);
    lumora::Resposta resposta;
    if (!chamada) {
      resposta = lumora::resposta_erro_texto("lumora-comandos: " + erro);
    } else {
      std::promise<lumora::Resposta> prometida;
      std::future<lumora::Resposta> futura = prometida.get_future();
      chamada->canal = lumora::CanalDeResposta(
          [&prometida](lumora::Resposta r) { prometida.set_value(std::move(r)); });
      lumora::despachar(compartilhado, std::move(*chamada));
      resposta = futura.get();
    }
    escrever_linha_de_resposta(resposta);
  }
  return 0;
}
