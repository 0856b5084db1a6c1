// The replies of imports and of `ver`, and the list files they leave, compared byte for byte with
// the ones recorded in app/respostas_gravadas/: any change of what the reading, the detection, the
// merge or the JSON writing produce shows here. Generated statements in every format, hand-made
// texts that need escaping, and the sample statements of the shared corpus (skipped when absent).
//
// After a change of results that is meant, record again with LUMORA_REGRAVAR=1 and review the diff.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/motorista_teste.h"
#include "assinaturas/arquivo_carteira.h"
#include "bench/dados_gerados.h"

namespace lumora::teste {
namespace {

namespace fs = std::filesystem;
namespace gerados = lumora::gerados;

const fs::path GRAVADAS = fs::path(LUMORA_RAIZ) / "app" / "respostas_gravadas";
const fs::path CORPUS = fs::path(LUMORA_RAIZ) / ".." / "shared" / "corpus";
constexpr const char* HOJE = "2025-01-10";

bool regravar() { return std::getenv("LUMORA_REGRAVAR") != nullptr; }

void trocar_tudo(std::string& texto, const std::string& de, const std::string& para) {
  for (std::size_t pos = 0; (pos = texto.find(de, pos)) != std::string::npos; pos += para.size())
    texto.replace(pos, de.size(), para);
}

// The recorded file `nome`, or records `atual` as it when LUMORA_REGRAVAR is set.
void conferir(const std::string& nome, const std::string& atual) {
  const fs::path arquivo = GRAVADAS / nome;
  if (regravar()) {
    escrever(arquivo, atual);
    return;
  }
  ASSERT_TRUE(fs::exists(arquivo)) << arquivo << " is not recorded; run with LUMORA_REGRAVAR=1";
  const std::string gravado = ler(arquivo);
  if (gravado == atual) return;
  std::size_t pos = 0;
  while (pos < gravado.size() && pos < atual.size() && gravado[pos] == atual[pos]) ++pos;
  const std::size_t inicio = pos < 80 ? 0 : pos - 80;
  ADD_FAILURE() << nome << " differs from byte " << pos << " on (" << gravado.size() << " recorded, " << atual.size()
                << " now)\n recorded: " << gravado.substr(inicio, 200) << "\n now:      " << atual.substr(inicio, 200);
}

class RespostasGravadas : public Motorista {
 protected:
  fs::path extratos() const { return raiz() / "extratos"; }

  // The driver's reply lines to `linhas` as it wrote them, with this run's folders replaced by
  // fixed names.
  std::string respostas(const std::vector<std::string>& linhas) {
    std::string entrada;
    for (const std::string& l : linhas) entrada += l + "\n";
    const Execucao execucao = executar({LUMORA_COMANDOS}, ambiente, entrada, raiz());
    EXPECT_EQ(execucao.codigo, 0);
    std::string texto = execucao.saida;
    EXPECT_EQ(static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')), linhas.size());
    trocar_tudo(texto, extratos().string(), "<extratos>");
    trocar_tudo(texto, CORPUS.lexically_normal().string(), "<corpus>");
    return texto;
  }

  std::string importar(const std::vector<fs::path>& caminhos) {
    nlohmann::ordered_json lista = nlohmann::ordered_json::array();
    for (const fs::path& c : caminhos) lista.push_back(c.string());
    return chamada("importar", {{"caminhos", lista}, {"moeda", "BRL"}, {"hoje", HOJE}});
  }

  fs::path gerar(const std::string& nome, const gerados::Pedido& pedido) {
    const fs::path caminho = extratos() / nome;
    escrever(caminho, gerados::extrato(pedido));
    return caminho;
  }

  void guardar(const assinaturas::Carteira& carteira) { ASSERT_TRUE(assinaturas::gravar(carteira, dados())); }

  // The reply and, when the import saved, the list file.
  void conferir_importacao(const std::string& caso, const std::vector<fs::path>& caminhos) {
    conferir(caso + ".resposta.json", respostas({importar(caminhos)}));
    if (fs::exists(carteira())) conferir(caso + ".carteira.json", ler(carteira()));
  }
};

struct Gerado {
  const char* caso;
  gerados::Formato formato;
  uint32_t semente;
};

constexpr Gerado GERADOS[] = {
    {"csv-ponto-e-virgula", gerados::Formato::csv_ponto_e_virgula, 1},
    {"csv-windows-1252", gerados::Formato::csv_windows_1252, 2},
    {"csv-virgula-aspas", gerados::Formato::csv_virgula_aspas, 3},
    {"ofx-sgml", gerados::Formato::ofx_sgml, 4},
    {"ofx-xml", gerados::Formato::ofx_xml, 5},
};

gerados::Pedido pedido_pequeno(gerados::Formato formato, uint32_t semente) {
  return {.formato = formato, .tamanho = 160'000, .compras_por_dia = 3, .lojas = 300, .semente = semente,
          .ano_inicial = 2023};
}

TEST_F(RespostasGravadas, ImportacoesGeradasSobreAListaGuardada) {
  for (const Gerado& g : GERADOS) {
    SCOPED_TRACE(g.caso);
    fs::remove_all(dados());
    guardar(gerados::lista_guardada(2023));
    conferir_importacao(std::string("importacao-") + g.caso,
                        {gerar(std::string(g.caso) + ".txt", pedido_pequeno(g.formato, g.semente))});
  }
}

// Statements of several megabytes, whose rows or blocks are read in pieces on several threads.
TEST_F(RespostasGravadas, ImportacoesGrandesLidasEmPedacos) {
  for (const Gerado& g : GERADOS) {
    SCOPED_TRACE(g.caso);
    fs::remove_all(dados());
    guardar(gerados::lista_guardada(2023));
    gerados::Pedido pedido = pedido_pequeno(g.formato, g.semente + 20);
    pedido.tamanho = 4'000'000;
    pedido.compras_por_dia = 80;
    conferir_importacao(std::string("importacao-grande-") + g.caso, {gerar(std::string(g.caso) + "-grande.txt", pedido)});
  }
}

TEST_F(RespostasGravadas, ImportacaoDeVariosArquivosSemLista) {
  std::vector<fs::path> caminhos;
  for (const Gerado& g : GERADOS) {
    gerados::Pedido p = pedido_pequeno(g.formato, g.semente + 10);
    p.tamanho = 40'000;
    caminhos.push_back(gerar(std::string(g.caso) + ".txt", p));
  }
  caminhos.push_back(extratos() / "nao-existe.csv");
  conferir_importacao("importacao-varios-sem-lista", caminhos);
}

// Monthly charges whose names need escaping in JSON, or are not valid UTF-8 as they stand.
TEST_F(RespostasGravadas, ImportacaoDeNomesQuePedemEscape) {
  const char* nomes[] = {"ASPAS \"\"DUPLAS\"\" LTDA", "BARRA \\ INVERTIDA", "TAB\tDENTRO", "CAFÉ 🎬 STREAM",
                         "CONTROLE \x01\x1f FIM", "ÇÃO ÚNICA", "日本 サブスク"};
  std::string csv = "Data;Descrição;Valor\n";
  for (int mes = 1; mes <= 8; ++mes)
    for (std::size_t i = 0; i < std::size(nomes); ++i)
      csv += gerados::data_texto("%02d/%02d/%04d", static_cast<int>(3 + i), mes, 2024) + ";\"" + nomes[i] + "\";-" +
             std::to_string(10 + i) + ",90\n";
  escrever(extratos() / "escape.csv", csv);
  escrever(extratos() / "latin1.csv", gerados::em_windows_1252("Data;Descrição;Valor\n01/02/2024;PÃO;-1,00\n"));
  conferir_importacao("importacao-escape", {extratos() / "escape.csv", extratos() / "latin1.csv"});
}

TEST_F(RespostasGravadas, VerESalvarComUmaListaVariada) {
  const auto hoje = *assinaturas::interpretar_data(HOJE, assinaturas::OrdemData::AnoMesDia);
  guardar(gerados::lista_variada(250, hoje));
  conferir("ver.resposta.json", respostas({chamada("ver", {{"hoje", HOJE}})}));
  conferir("avisar-dias.resposta.json", respostas({chamada("avisar_dias", {{"dias", 7}, {"hoje", HOJE}})}));
  conferir("avisar-dias.carteira.json", ler(carteira()));
}

// Every sample statement on its own, then each folder's files in one import, one reply per line.
TEST_F(RespostasGravadas, AmostrasDoCorpus) {
  if (!fs::is_directory(CORPUS)) GTEST_SKIP() << "no sample statements at " << CORPUS;
  for (const auto& pasta : fs::directory_iterator(CORPUS)) {
    if (!pasta.is_directory()) continue;
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::recursive_directory_iterator(pasta.path()))
      if (e.is_regular_file() && e.path().filename() != "LICENSE.upstream") arquivos.push_back(e.path().lexically_normal());
    std::sort(arquivos.begin(), arquivos.end());
    std::vector<std::string> linhas;
    for (const fs::path& a : arquivos) linhas.push_back(importar({a}));
    linhas.push_back(importar(arquivos));
    conferir("corpus-" + pasta.path().filename().string() + ".respostas.json", respostas(linhas));
  }
}

}  // namespace
}  // namespace lumora::teste
