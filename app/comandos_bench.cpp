// The commands that run on the thread answering the page must stay short: ver and salvar on a
// large list, through the handler, with the list file in a temporary data folder.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/tratar_comando.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/data.h"
#include "bench/dados_gerados.h"

namespace {

using namespace lumora;

struct Ambiente {
  std::filesystem::path pasta;
  Ambiente() {
    std::string modelo = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
    pasta = ::mkdtemp(modelo.data());
    ::setenv("XDG_CONFIG_HOME", pasta.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
    ::unsetenv("APPDATA");
  }
  ~Ambiente() { std::filesystem::remove_all(pasta); }
};

// A list that uses every field, in the data folder.
void gravar_lista(std::size_t quantas) {
  const auto hoje = *assinaturas::interpretar_data("2024-03-05", assinaturas::OrdemData::AnoMesDia);
  (void)assinaturas::gravar(lumora::gerados::lista_variada(quantas, hoje), assinaturas::pasta_de_dados());
}

void chamar(Compartilhado& compartilhado, const char* comando, std::string_view argumentos, benchmark::State& state) {
  bool ok = false;
  Chamada c{comando, *assinaturas::json::analisar(argumentos), CanalDeResposta([&](Resposta r) { ok = r.ok; })};
  despachar(compartilhado, std::move(c));
  if (!ok) state.SkipWithError("the command failed");
}

// A running program's shared state over a stored list of `quantas` subscriptions.
struct Programa {
  Ambiente ambiente;
  assinaturas::Estado estado;
  Abertura abertura;
  ExecutorDeTarefas tarefas;
  Compartilhado compartilhado{estado, abertura, tarefas, "/opt/lumora"};
  explicit Programa(std::size_t quantas) { gravar_lista(quantas); }
};

void BM_ver(benchmark::State& state) {
  Programa programa(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) chamar(programa.compartilhado, "ver", R"({"hoje":"2024-03-05"})", state);
}
BENCHMARK(BM_ver)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_salvar(benchmark::State& state) {
  Programa programa(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    chamar(programa.compartilhado, "salvar",
           R"({"assinatura":{"id":1,"nome":"Netflix","categoria":"video","valor":3990,"moeda":"BRL",)"
           R"("periodo":"mensal","proxima":"2024-03-10","situacao":{"tipo":"ativa"}},"hoje":"2024-03-05"})",
           state);
}
BENCHMARK(BM_salvar)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
