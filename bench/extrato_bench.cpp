// Reading a statement of the largest size accepted (30,000,000 bytes) from its file into entries:
// the bounded read, the screening, the decoding and the reader, for CSV and for OFX (SGML and XML).
// The statements are generated here: thousands of merchants, years of daily entries, quoted fields
// with the delimiter inside, accented names. Besides the speed, each run reports the peak memory
// that one read adds to the process, and its ratio to the file's size.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "assinaturas/data.h"
#include "assinaturas/extrato.h"
#include "bench/dados_gerados.h"

using namespace assinaturas;
namespace gerados = lumora::gerados;

namespace {

constexpr std::size_t TAMANHO = LIMITE_EXTRATO;

// ---- generated statements ----

// About 400 entries a day among 4000 shops, from 2022 on, up to the size.
template <gerados::Formato formato>
std::string gerar() {
  return gerados::extrato({.formato = formato, .tamanho = TAMANHO, .compras_por_dia = 400, .lojas = 4000,
                           .semente = static_cast<uint32_t>(formato) + 1});
}

// The statements are written once into a temporary folder, removed at exit.
class Arquivos {
 public:
  ~Arquivos() {
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_);
  }
  const std::filesystem::path& caminho(const std::string& nome, std::string (*gerar)()) {
    auto achado = caminhos_.find(nome);
    if (achado != caminhos_.end()) return achado->second;
    if (pasta_.empty()) {
      std::string modelo = (std::filesystem::temp_directory_path() / "extrato-bench-XXXXXX").string();
      pasta_ = ::mkdtemp(modelo.data());
    }
    const std::filesystem::path caminho = pasta_ / nome;
    std::ofstream(caminho, std::ios::binary) << gerar();
    return caminhos_.emplace(nome, caminho).first->second;
  }

 private:
  std::filesystem::path pasta_;
  std::map<std::string, std::filesystem::path> caminhos_;
};

Arquivos arquivos;

// ---- peak memory ----

// The resident memory and its high-water mark, in KiB, read together from /proc/self/status.
struct Residente {
  long atual = -1, pico = -1;
};

Residente residente() {
  Residente r;
  std::ifstream status("/proc/self/status");
  for (std::string linha; std::getline(status, linha);) {
    if (linha.starts_with("VmRSS:")) r.atual = std::atol(linha.c_str() + 6);
    if (linha.starts_with("VmHWM:")) r.pico = std::atol(linha.c_str() + 6);
  }
  return r;
}

// How much one read raises the process's resident memory at its peak, in bytes. Memory freed by
// earlier runs is given back first, so that the read cannot hide in it. Resetting the high-water
// mark needs Linux 4.0 or later; without it the figure is -1.
long pico_de_uma_leitura(const std::filesystem::path& caminho) {
  ::malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
  const Residente antes = residente();
  if (antes.pico > antes.atual + 1024) return -1;  // the mark was not reset
  benchmark::DoNotOptimize(ler_arquivo_extrato(caminho));
  return (residente().pico - antes.atual) * 1024;
}

void ler(benchmark::State& estado, const char* nome, std::string (*gerar)()) {
  const std::filesystem::path& caminho = arquivos.caminho(nome, gerar);
  const auto tamanho = static_cast<double>(std::filesystem::file_size(caminho));
  const long pico = pico_de_uma_leitura(caminho);
  std::size_t lancamentos = 0;
  for (auto _ : estado) {
    ResultadoExtrato lido = ler_arquivo_extrato(caminho);
    if (!lido) {
      estado.SkipWithError("the generated statement gave no entries");
      return;
    }
    lancamentos = lido->lancamentos.size();
    benchmark::DoNotOptimize(lido);
  }
  estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations() * tamanho));
  estado.counters["lancamentos"] = static_cast<double>(lancamentos);
  estado.counters["MB_por_s"] = benchmark::Counter(tamanho * static_cast<double>(estado.iterations()) / 1e6,
                                                   benchmark::Counter::kIsRate);
  estado.counters["pico_MB"] = static_cast<double>(pico) / 1e6;
  estado.counters["pico_sobre_tamanho"] = static_cast<double>(pico) / tamanho;
}

}  // namespace

BENCHMARK_CAPTURE(ler, csv_ponto_e_virgula, "extrato-br.csv", gerar<gerados::Formato::csv_ponto_e_virgula>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, csv_windows_1252, "extrato-1252.csv", gerar<gerados::Formato::csv_windows_1252>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, csv_virgula_aspas, "extrato-us.csv", gerar<gerados::Formato::csv_virgula_aspas>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, ofx_sgml, "extrato-sgml.ofx", gerar<gerados::Formato::ofx_sgml>)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, ofx_xml, "extrato-xml.ofx", gerar<gerados::Formato::ofx_xml>)->Unit(benchmark::kMillisecond);
