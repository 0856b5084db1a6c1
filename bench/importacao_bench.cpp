// The whole import (read, detect, merge, save, reply) of one statement of the largest size read, as
// CSV and as OFX, with its peak memory; and of a typical year of one person's statements. Also the
// whole of it as a user waits for it: the command driver started afresh for one import (and for one
// `ver` of a list of 1,000 subscriptions), timed from start to exit.
//
// The files are generated into a temporary folder, which is also the data folder (APPDATA), holding
// a list whose subscriptions the statements match, so that every import saves.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/data.h"
#include "assinaturas/extrato.h"
#include "assinaturas/idioma.h"
#include "assinaturas/importacao.h"
#include "bench/dados_gerados.h"

namespace fs = std::filesystem;
using namespace assinaturas;

namespace {

namespace gerados = lumora::gerados;

enum class Formato { csv, ofx };

// The statements of the size limit: a windows-1252 semicolon CSV account statement, about 450,000
// rows among 4,000 shops over three years, and an XML OFX card statement.
gerados::Pedido pedido_grande(Formato formato) {
  if (formato == Formato::csv)
    return {.formato = gerados::Formato::csv_windows_1252, .tamanho = LIMITE_EXTRATO, .compras_por_dia = 400};
  return {.formato = gerados::Formato::ofx_xml, .tamanho = LIMITE_EXTRATO, .compras_por_dia = 150, .semente = 2};
}

void escrever(const fs::path& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

// The generated files, in a temporary folder that is also the data folder (APPDATA); removed at
// exit.
struct Arquivos {
  Arquivos() {
    char modelo[] = "/tmp/lumora-bench-importacao-XXXXXX";
    base = ::mkdtemp(modelo);
    ::setenv("APPDATA", base.c_str(), 1);
    definir_idioma_atual("pt-BR");
    guardar_lista();

    grande_csv = (base / "grande.csv").string();
    grande_ofx = (base / "grande.ofx").string();
    for (uint32_t mes = 1; mes <= 12; ++mes) um_ano.push_back((base / ("mes-" + std::to_string(mes) + ".csv")).string());
    // Written by a child process, so that this one does not keep the generator's memory, which
    // would hide part of the import's own in the memory benchmark.
    const pid_t filho = ::fork();
    if (filho == 0) {
      gerar();
      ::_exit(0);
    }
    ::waitpid(filho, nullptr, 0);
  }
  void gerar() const {
    // Windows-1252 takes fewer bytes than the UTF-8 the generator counts: generated larger, then cut
    // after the last whole line within the limit.
    gerados::Pedido csv = pedido_grande(Formato::csv);
    csv.tamanho += csv.tamanho / 20;
    std::string texto = gerados::extrato(csv);
    texto.resize(texto.rfind('\n', LIMITE_EXTRATO - 1) + 1);
    escrever(grande_csv, texto);
    escrever(grande_ofx, gerados::extrato(pedido_grande(Formato::ofx)));
    // A year of monthly account statements: 8 purchases a day among 60 shops.
    for (std::size_t mes = 0; mes < um_ano.size(); ++mes)
      escrever(um_ano[mes], gerados::extrato({.tamanho = 18'000, .lojas = 60, .semente = static_cast<uint32_t>(mes + 1),
                                               .ano_inicial = 2024}));
  }
  // The stored list whose subscriptions the statements carry, so that every import saves.
  void guardar_lista() const { (void)gravar(gerados::lista_guardada(), pasta_de_dados()); }
  Arquivos(const Arquivos&) = delete;
  ~Arquivos() { fs::remove_all(base); }

  fs::path base;
  std::string grande_csv;
  std::string grande_ofx;
  std::vector<std::string> um_ano;
};

const Arquivos& arquivos() {
  static const Arquivos a;
  return a;
}

void importar(benchmark::State& state, const std::vector<std::string>& caminhos) {
  Estado estado;
  std::size_t resposta = 0;
  for (auto _ : state) {
    auto r = responder_importacao(estado, caminhos, "BRL", "2025-01-10");
    if (!r) {
      state.SkipWithError(r.error().c_str());
      return;
    }
    resposta = r->size();
    benchmark::DoNotOptimize(r);
  }
  state.counters["resposta_bytes"] = static_cast<double>(resposta);
}

const std::string& grande(Formato formato) {
  return formato == Formato::csv ? arquivos().grande_csv : arquivos().grande_ofx;
}

void BM_ImportacaoGrande(benchmark::State& state, Formato formato) {
  importar(state, {grande(formato)});
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(LIMITE_EXTRATO));
}

void BM_UmAnoDeExtratos(benchmark::State& state) { importar(state, arquivos().um_ano); }

std::size_t kib_de(const std::string& status, const char* campo) {
  std::size_t pos = status.find(campo);
  return pos == std::string::npos ? 0 : std::strtoull(status.c_str() + pos + std::string_view(campo).size(), nullptr, 10);
}

std::string status_do_processo() {
  std::ifstream in("/proc/self/status");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The peak resident memory of one import, in a child process: the peak is reset to the memory the
// child starts with (its parent's), and read after the import.
void BM_MemoriaDaImportacaoGrande(benchmark::State& state, Formato formato) {
  const std::string& caminho = grande(formato);
  for (auto _ : state) {
    int canal[2];
    if (::pipe(canal) != 0) return state.SkipWithError("pipe");
    const pid_t filho = ::fork();
    if (filho == 0) {
      ::close(canal[0]);
      std::ofstream("/proc/self/clear_refs") << "5";
      const std::size_t inicio = kib_de(status_do_processo(), "VmRSS:");
      Estado estado;
      const bool ok = responder_importacao(estado, {caminho}, "BRL", "2025-01-10").has_value();
      const std::size_t pico = kib_de(status_do_processo(), "VmHWM:");
      const std::size_t medidas[3] = {inicio, pico, ok ? 1u : 0u};
      (void)!::write(canal[1], medidas, sizeof medidas);
      ::_exit(0);
    }
    ::close(canal[1]);
    std::size_t medidas[3] = {};
    const bool lido = ::read(canal[0], medidas, sizeof medidas) == static_cast<ssize_t>(sizeof medidas);
    ::close(canal[0]);
    ::waitpid(filho, nullptr, 0);
    if (!lido || medidas[2] != 1) return state.SkipWithError("the import failed in the child");
    const double arquivo_mib = LIMITE_EXTRATO / 1048576.0;
    state.counters["inicio_MiB"] = medidas[0] / 1024.0;
    state.counters["pico_MiB"] = medidas[1] / 1024.0;
    state.counters["pico_sobre_arquivo"] = medidas[1] / 1024.0 / arquivo_mib;
    state.counters["acrescimo_sobre_arquivo"] = (medidas[1] - medidas[0]) / 1024.0 / arquivo_mib;
  }
}

#ifdef LUMORA_COMANDOS
// ---- a fresh process: the command driver started for one call ----

struct Processo {
  double segundos = 0;
  double pico_mib = 0;
  bool ok = false;
};

// Starts lumora-comandos on the data folder with one call line, waits for it, and gives its wall
// time from start to exit, its peak resident memory and whether it answered ok.
Processo rodar_driver(const std::string& chamada) {
  const fs::path entrada = arquivos().base / "chamada.txt", saida = arquivos().base / "resposta.txt";
  std::ofstream(entrada, std::ios::binary) << chamada << "\n";
  const std::string pasta = arquivos().base.string();
  std::vector<std::string> ambiente = {"APPDATA=" + pasta, "HOME=" + pasta, "XDG_RUNTIME_DIR=" + pasta,
                                       "LUMORA_SUBSCRIPTIONS_IDIOMA=pt-BR"};
  std::vector<char*> envp;
  for (std::string& v : ambiente) envp.push_back(v.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(LUMORA_COMANDOS), nullptr};
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  posix_spawn_file_actions_addopen(&acoes, 0, entrada.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  Processo p;
  pid_t pid = 0;
  const auto inicio = std::chrono::steady_clock::now();
  if (::posix_spawn(&pid, argv[0], &acoes, nullptr, argv, envp.data()) == 0) {
    int estado = 0;
    rusage uso{};
    ::wait4(pid, &estado, 0, &uso);
    p.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    p.pico_mib = static_cast<double>(uso.ru_maxrss) / 1024.0;
    std::ifstream resposta(saida, std::ios::binary);
    std::string comeco(12, '\0');
    resposta.read(comeco.data(), 12);
    p.ok = WIFEXITED(estado) && WEXITSTATUS(estado) == 0 && comeco == R"({"ok":true,")";
  }
  posix_spawn_file_actions_destroy(&acoes);
  return p;
}

std::string chamada_de_importacao(const std::string& caminho) {
  return R"({"c":"importar","a":{"caminhos":[")" + caminho + R"("],"moeda":"BRL","hoje":"2025-01-10"}})";
}

// The time a user waits: process start, read, detect, merge, save, reply and exit, with the list
// as stored before each run. Reports MB/s end to end and the process's peak memory.
void BM_ProcessoNovo(benchmark::State& state, Formato formato) {
  const std::string chamada = chamada_de_importacao(grande(formato));
  double pico = 0;
  for (auto _ : state) {
    arquivos().guardar_lista();
    const Processo p = rodar_driver(chamada);
    if (!p.ok) return state.SkipWithError("the driver's import failed");
    state.SetIterationTime(p.segundos);
    pico = std::max(pico, p.pico_mib);
  }
  const double arquivo_mib = LIMITE_EXTRATO / 1048576.0;
  state.counters["MB_por_s"] =
      benchmark::Counter(LIMITE_EXTRATO / 1e6 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["pico_MiB"] = pico;
  state.counters["pico_sobre_arquivo"] = pico / arquivo_mib;
}

// `ver` on a list of 1,000 subscriptions in a fresh driver process (the start included).
void BM_VerMilNoProcessoNovo(benchmark::State& state) {
  const Data hoje = *data_de_ano_mes_dia(2025, 1, 10);
  (void)gravar(gerados::lista_variada(1000, hoje), pasta_de_dados());
  for (auto _ : state) {
    const Processo p = rodar_driver(R"({"c":"ver","a":{"hoje":"2025-01-10"}})");
    if (!p.ok) return state.SkipWithError("the driver's ver failed");
    state.SetIterationTime(p.segundos);
  }
  arquivos().guardar_lista();
}
#endif

}  // namespace

// The memory first, while the parent holds little: a process started afresh counts the memory its
// parent held when it started, and so does the child of the in-process memory measure.
#ifdef LUMORA_COMANDOS
BENCHMARK_CAPTURE(BM_ProcessoNovo, csv, Formato::csv)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProcessoNovo, ofx, Formato::ofx)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerMilNoProcessoNovo)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK_CAPTURE(BM_MemoriaDaImportacaoGrande, csv, Formato::csv)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemoriaDaImportacaoGrande, ofx, Formato::ofx)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportacaoGrande, csv, Formato::csv)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_ImportacaoGrande, ofx, Formato::ofx)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_UmAnoDeExtratos)->Unit(benchmark::kMillisecond);
