// The whole import (read, detect, merge, save, reply) of one statement of the largest size read, as
// CSV and as OFX, with its peak memory; and of a typical year of one person's statements.
//
// The files are generated into a temporary folder, which is also the data folder (APPDATA), holding
// a list whose subscriptions the statements match, so that every import saves.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace fs = std::filesystem;
using namespace assinaturas;

namespace {

struct Item {
  Data data;
  std::string descricao;
  Centavos valor;
};

struct Recorrente {
  const char* descricao;
  Centavos valor;
  uint32_t dia;
};

// Monthly charges on their billing day.
constexpr Recorrente RECORRENTES[] = {
    {"NETFLIX.COM", -3990, 15},        {"SPOTIFY BRASIL", -2190, 3},   {"AMAZON PRIME BR", -1490, 22},
    {"ACADEMIA BOA FORMA", -9900, 5},  {"GOOGLE ONE", -3499, 10},      {"ICLOUD APPLE.COM/BILL", -1490, 27},
    {"SEGURO AUTO PORTO", -18950, 8},  {"CLARO INTERNET", -11990, 12},
};

constexpr const char* LUGARES[] = {"MERCADO", "PADARIA", "POSTO", "FARMACIA", "RESTAURANTE",
                                   "LOJA",    "PET SHOP", "ACOUGUE", "HORTIFRUTI", "LIVRARIA"};
constexpr const char* NOMES[] = {"CENTRAL", "DO ZE",    "SAO JOAO",   "BOA VISTA",
                                 "AVENIDA", "NOVA ERA", "PRIMAVERA", "DOIS IRMAOS"};

// A reproducible stream of statement entries: the monthly charges on their days, a salary, and
// `compras_por_dia` purchases a day among `lojas` shops (at most 10 x 8 x 60).
class Gerador {
 public:
  Gerador(Data inicio, uint32_t compras_por_dia, uint32_t lojas)
      : dia_(inicio), compras_por_dia_(compras_por_dia), lojas_(lojas) {}

  Item proximo() {
    while (pendentes_.empty()) encher_o_dia();
    Item item = std::move(pendentes_.back());
    pendentes_.pop_back();
    return item;
  }

 private:
  uint64_t sorteio() {
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 7;
    estado_ ^= estado_ << 17;
    return estado_;
  }

  void encher_o_dia() {
    const DiaCivil civil = ano_mes_dia(dia_);
    std::vector<Item> dia;
    for (const Recorrente& r : RECORRENTES)
      if (r.dia == civil.dia) dia.push_back({dia_, r.descricao, r.valor});
    if (civil.dia == 1) dia.push_back({dia_, "SALARIO EMPRESA LTDA", 850000});
    for (uint32_t i = 0; i < compras_por_dia_; ++i) {
      const uint64_t loja = sorteio() % lojas_;
      std::string descricao = std::string("COMPRA CARTAO ") + LUGARES[loja % 10] + " " + NOMES[(loja / 10) % 8] +
                              " " + std::to_string(loja / 80 + 1);
      dia.push_back({dia_, std::move(descricao), -static_cast<Centavos>(500 + sorteio() % 45000)});
    }
    pendentes_.assign(dia.rbegin(), dia.rend());
    ++dia_;
  }

  Data dia_;
  uint32_t compras_por_dia_;
  uint32_t lojas_;
  uint64_t estado_ = 0x9E3779B97F4A7C15ULL;
  std::vector<Item> pendentes_;
};

std::string valor_em_texto(Centavos valor, char separador) {
  const Centavos absoluto = valor < 0 ? -valor : valor;
  char texto[32];
  std::snprintf(texto, sizeof texto, "%s%lld%c%02lld", valor < 0 ? "-" : "", static_cast<long long>(absoluto / 100),
                separador, static_cast<long long>(absoluto % 100));
  return texto;
}

std::string linha_csv(const Item& item) {
  const DiaCivil d = ano_mes_dia(item.data);
  char data[16];
  std::snprintf(data, sizeof data, "%02u/%02u/%04d", d.dia, d.mes, d.ano);
  return std::string(data) + ";" + item.descricao + ";" + valor_em_texto(item.valor, ',') + "\n";
}

std::string bloco_ofx(const Item& item, uint64_t numero) {
  const DiaCivil d = ano_mes_dia(item.data);
  char data[24];
  std::snprintf(data, sizeof data, "%04d%02u%02u120000", d.ano, d.mes, d.dia);
  return std::string("<STMTTRN>\n<TRNTYPE>") + (item.valor < 0 ? "DEBIT" : "CREDIT") + "\n<DTPOSTED>" + data +
         "[-3:BRT]\n<TRNAMT>" + valor_em_texto(item.valor, '.') + "\n<FITID>" + std::to_string(numero) +
         "\n<NAME>" + item.descricao + "\n</STMTTRN>\n";
}

enum class Formato { csv, ofx };

const char* const CABECALHO_CSV = "Data;Descrição;Valor\n";
const char* const INICIO_OFX =
    "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\n\n<OFX>\n<BANKMSGSRSV1>\n<STMTTRNRS>\n<STMTRS>\n"
    "<CURDEF>BRL\n<BANKTRANLIST>\n";
const char* const FIM_OFX = "</BANKTRANLIST>\n</STMTRS>\n</STMTTRNRS>\n</BANKMSGSRSV1>\n</OFX>\n";

// A statement of `formato` from the next entries of `gerador` that fills `tamanho` bytes exactly (blank padding at the
// end), or holds `quantos` entries when that comes first.
std::string montar_extrato(Formato formato, Gerador& gerador, std::size_t tamanho, std::size_t quantos) {
  std::string texto = formato == Formato::csv ? CABECALHO_CSV : INICIO_OFX;
  const std::size_t fim = formato == Formato::csv ? 0 : std::string_view(FIM_OFX).size();
  for (uint64_t n = 0; n < quantos; ++n) {
    const Item item = gerador.proximo();
    std::string parte = formato == Formato::csv ? linha_csv(item) : bloco_ofx(item, n);
    if (texto.size() + parte.size() + fim > tamanho) break;
    texto += parte;
  }
  if (formato == Formato::ofx) texto += FIM_OFX;
  if (texto.size() < tamanho && tamanho != SIZE_MAX) texto.append(tamanho - texto.size(), ' ');
  return texto;
}

void escrever(const fs::path& caminho, const std::string& bytes) {
  std::ofstream(caminho, std::ios::binary) << bytes;
}

// The stored list: the monthly charges the statements carry, so that the merge updates them and the
// import saves.
Carteira lista_guardada() {
  Carteira carteira;
  for (const Recorrente& r : RECORRENTES) {
    Assinatura a;
    a.id = ++carteira.proximo_id;
    a.nome = r.descricao;
    a.valor = -r.valor;
    a.moeda = "BRL";
    a.proxima = *data_de_ano_mes_dia(2015, 1, r.dia);
    a.dia = r.dia;
    a.chave = r.descricao;
    carteira.assinaturas.push_back(a);
  }
  return carteira;
}

// The generated files, in a temporary folder that is also the data folder; removed at exit.
struct Arquivos {
  static constexpr std::size_t POR_MES = 8 * 30 + 10;

  Arquivos() {
    char modelo[] = "/tmp/lumora-bench-importacao-XXXXXX";
    base = ::mkdtemp(modelo);
    ::setenv("APPDATA", base.c_str(), 1);
    definir_idioma_atual("pt-BR");
    (void)gravar(lista_guardada(), pasta_de_dados());

    grande_csv = (base / "grande.csv").string();
    grande_ofx = (base / "grande.ofx").string();
    for (uint32_t mes = 1; mes <= 12; ++mes) {
      um_ano.push_back((base / ("mes-" + std::to_string(mes) + ".csv")).string());
      lancamentos_do_ano += POR_MES;
    }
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
    const Data inicio = *data_de_ano_mes_dia(2015, 1, 1);
    Gerador para_csv(inicio, 180, 4800), para_ofx(inicio, 45, 4800);
    escrever(grande_csv, montar_extrato(Formato::csv, para_csv, LIMITE_EXTRATO, SIZE_MAX));
    escrever(grande_ofx, montar_extrato(Formato::ofx, para_ofx, LIMITE_EXTRATO, SIZE_MAX));
    // A year of monthly account statements: 8 purchases a day among 60 shops.
    Gerador ano(*data_de_ano_mes_dia(2024, 1, 1), 8, 60);
    for (const std::string& mes : um_ano) escrever(mes, montar_extrato(Formato::csv, ano, SIZE_MAX, POR_MES));
  }
  Arquivos(const Arquivos&) = delete;
  ~Arquivos() { fs::remove_all(base); }

  fs::path base;
  std::string grande_csv;
  std::string grande_ofx;
  std::vector<std::string> um_ano;
  std::size_t lancamentos_do_ano = 0;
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

void BM_UmAnoDeExtratos(benchmark::State& state) {
  importar(state, arquivos().um_ano);
  state.counters["lancamentos"] = static_cast<double>(arquivos().lancamentos_do_ano);
}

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

}  // namespace

// The memory first, while the parent holds little.
BENCHMARK_CAPTURE(BM_MemoriaDaImportacaoGrande, csv, Formato::csv)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MemoriaDaImportacaoGrande, ofx, Formato::ofx)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ImportacaoGrande, csv, Formato::csv)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK_CAPTURE(BM_ImportacaoGrande, ofx, Formato::ofx)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(BM_UmAnoDeExtratos)->Unit(benchmark::kMillisecond);
