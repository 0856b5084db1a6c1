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

using namespace assinaturas;

namespace {

constexpr std::size_t TAMANHO = LIMITE_EXTRATO;

// ---- generated statements ----

class Gerador {
 public:
  explicit Gerador(uint32_t semente) : aleatorio_(semente) {
    const char* silabas[] = {"ba", "ca", "da", "fe", "ga", "lo", "ma", "ne", "pi", "ra", "sa", "to", "vi", "zu",
                             "ção", "são", "mé", "lú", "nô", "tã", "quê", "rí"};
    const char* prefixos[] = {"", "", "PAG*", "COMPRA CARTAO ", "PIX ", "DL*", "PAYPAL *", "Débito Automático "};
    const char* sufixos[] = {"", "", " LTDA", " SAO PAULO", ".COM", " BR", " 0123456", " Assinatura"};
    for (int i = 0; i < 4000; ++i) {
      std::string nome = prefixos[numero(std::size(prefixos))];
      const std::size_t silabas_no_nome = 2 + numero(4);
      for (std::size_t s = 0; s < silabas_no_nome; ++s) nome += silabas[numero(std::size(silabas))];
      if (numero(3) == 0) nome += " & Filhos";
      nome += sufixos[numero(std::size(sufixos))];
      nome[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
      comerciantes_.push_back(nome);
      precos_.push_back(static_cast<int64_t>(100 + numero(30000)));
    }
  }

  std::size_t numero(std::size_t limite) { return aleatorio_() % limite; }
  const std::string& comerciante(std::size_t i) const { return comerciantes_[i]; }
  int64_t preco(std::size_t i) const { return precos_[i]; }
  std::size_t quantos() const { return comerciantes_.size(); }

 private:
  std::mt19937 aleatorio_;
  std::vector<std::string> comerciantes_;
  std::vector<int64_t> precos_;
};

// "1.234,56" (decimal comma) or "1,234.56" (decimal point), with a leading minus.
std::string quantia(int64_t centavos, char decimal) {
  const char milhar = decimal == ',' ? '.' : ',';
  std::string unidades = std::to_string(std::llabs(centavos) / 100);
  std::string agrupado;
  for (std::size_t i = 0; i < unidades.size(); ++i) {
    if (i > 0 && (unidades.size() - i) % 3 == 0) agrupado.push_back(milhar);
    agrupado.push_back(unidades[i]);
  }
  char centimos[4];
  std::snprintf(centimos, sizeof centimos, "%02lld", static_cast<long long>(std::llabs(centavos) % 100));
  return (centavos < 0 ? "-" : "") + agrupado + decimal + centimos;
}

// OFX amounts: a decimal point and no grouping, "-39.90".
std::string quantia_ofx(int64_t centavos) {
  char saida[32];
  std::snprintf(saida, sizeof saida, "%s%lld.%02lld", centavos < 0 ? "-" : "", static_cast<long long>(std::llabs(centavos) / 100),
                static_cast<long long>(std::llabs(centavos) % 100));
  return saida;
}

// At most n bytes of the text, never cutting a letter in two.
std::string inicio_utf8(const std::string& texto, std::size_t n) {
  if (texto.size() <= n) return texto;
  while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
  return texto.substr(0, n);
}

// The same text in windows-1252 (the generated texts only hold Latin-1 letters).
std::string em_windows_1252(const std::string& utf8) {
  std::string saida;
  saida.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) saida.push_back(static_cast<char>(c));
    else saida.push_back(static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F)));
  }
  return saida;
}

struct Linha {
  DiaCivil dia;
  std::string descricao;
  int64_t valor;
  int64_t saldo;
};

// Rows until the text would pass the size, about 400 a day from 2023-01-01 on (three years).
std::string gerar(uint32_t semente, const std::function<std::string(const Linha&, std::size_t)>& escrever,
                  std::string cabecalho, std::string_view rodape = {}) {
  Gerador g(semente);
  std::string texto = std::move(cabecalho);
  texto.reserve(TAMANHO);
  const Data primeiro = *data_de_ano_mes_dia(2023, 1, 1);
  int64_t saldo = 500000;
  for (std::size_t i = 0;; ++i) {
    const std::size_t c = g.numero(g.quantos());
    const int64_t valor = g.numero(10) == 0 ? 250000 + g.preco(c) : -g.preco(c);
    saldo += valor;
    std::string linha = escrever(Linha{ano_mes_dia(primeiro + static_cast<Data>(i / 400)), g.comerciante(c), valor, saldo}, i);
    if (texto.size() + linha.size() + rodape.size() > TAMANHO) break;
    texto += linha;
  }
  texto += rodape;
  return texto;
}

std::string data_texto(const char* formato, int a, int b, int c) {
  char saida[16];
  std::snprintf(saida, sizeof saida, formato, a, b, c);
  return saida;
}

std::string csv_brasileiro() {
  return gerar(1, [](const Linha& l, std::size_t i) {
    std::string descricao = l.descricao;
    if (i % 7 == 0) descricao = "\"" + descricao + "; parcela única\"";  // the delimiter inside quotes
    return data_texto("%02d/%02d/%04d", l.dia.dia, l.dia.mes, l.dia.ano) + ";" + descricao + ";" +
           quantia(l.valor, ',') + ";" + quantia(l.saldo, ',') + "\r\n";
  }, "Banco Exemplo S.A.;Extrato de conta corrente\r\nAgência 0001;Conta 12345-6\r\n\r\nData;Histórico;Valor;Saldo\r\n");
}

std::string csv_windows_1252() { return em_windows_1252(csv_brasileiro()); }

std::string csv_americano() {
  return gerar(2, [](const Linha& l, std::size_t) {
    return data_texto("%02d/%02d/%04d", l.dia.mes, l.dia.dia, l.dia.ano) + ",\"" + l.descricao + ", INC\",\"" +
           quantia(l.valor, '.') + "\",\"" + quantia(l.saldo, '.') + "\"\n";
  }, "\"Posted Date\",\"Description\",\"Amount\",\"Balance\"\n");
}

std::string ofx_sgml() {
  return gerar(3, [](const Linha& l, std::size_t i) {
    return "<STMTTRN>\r\n<TRNTYPE>" + std::string(l.valor < 0 ? "DEBIT" : "CREDIT") + "\r\n<DTPOSTED>" +
           data_texto("%04d%02d%02d", l.dia.ano, l.dia.mes, l.dia.dia) + "120000[-3:BRT]\r\n<TRNAMT>" +
           quantia_ofx(l.valor) + "\r\n<FITID>" + std::to_string(1000000 + i) + "\r\n<NAME>" +
           inicio_utf8(l.descricao, 32) + "\r\n<MEMO>" + l.descricao + " &amp; cia\r\n";
  }, "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n"
     "<CURDEF>BRL\r\n<BANKTRANLIST>\r\n",
     "</BANKTRANLIST>\r\n<LEDGERBAL>\r\n<BALAMT>0.00\r\n<DTASOF>20260101\r\n</LEDGERBAL>\r\n</STMTRS>\r\n"
     "</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n");
}

std::string ofx_xml() {
  return gerar(4, [](const Linha& l, std::size_t i) {
    return "<STMTTRN><TRNTYPE>" + std::string(l.valor < 0 ? "DEBIT" : "CREDIT") + "</TRNTYPE><DTPOSTED>" +
           data_texto("%04d%02d%02d", l.dia.ano, l.dia.mes, l.dia.dia) + "</DTPOSTED><TRNAMT>" +
           quantia_ofx(l.valor) + "</TRNAMT><FITID>" + std::to_string(1000000 + i) + "</FITID><NAME>" +
           l.descricao + "</NAME></STMTTRN>\n";
  }, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"220\"?>\n<OFX>"
     "<CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CURDEF>BRL</CURDEF><BANKTRANLIST>\n",
     "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>\n");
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

BENCHMARK_CAPTURE(ler, csv_ponto_e_virgula, "extrato-br.csv", csv_brasileiro)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, csv_windows_1252, "extrato-1252.csv", csv_windows_1252)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, csv_virgula_aspas, "extrato-us.csv", csv_americano)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, ofx_sgml, "extrato-sgml.ofx", ofx_sgml)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ler, ofx_xml, "extrato-xml.ofx", ofx_xml)->Unit(benchmark::kMillisecond);
