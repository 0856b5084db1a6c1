/*
 * Drives responder_importacao end to end against real files. Each test points APPDATA at a
 * temporary folder of its own, writes CSV or OFX statements there and sometimes saves a stored
 * list first. It then runs the command body and checks the parsed JSON reply, the saved and
 * previous list files and the shared Estado. The cases cover first and repeated imports, price
 * rises, cancelled subscriptions charged again, rejected files, the default currency, an invalid
 * date, several currencies, a failed save, exhausted memory and the order of locks against another
 * command.
 */
#include "assinaturas/importacao.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/idioma.h"
#include "assinaturas/sistema.h"

namespace fs = std::filesystem;
using namespace assinaturas;
using Json = nlohmann::json;

namespace {

// Dereferences the optional without a check, so it suits only valid calendar dates.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

std::string ler(const fs::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One CSV row of an account export: day-first date, description, amount.
struct Linha {
  const char* data;
  const char* descricao;
  const char* valor;
};

// Semicolon-separated with a header row; amounts use a decimal comma and debits are negative.
std::string csv(std::initializer_list<Linha> linhas) {
  std::string texto = "Data;Descrição;Valor\n";
  for (const Linha& l : linhas) texto += std::string(l.data) + ";" + l.descricao + ";" + l.valor + "\n";
  return texto;
}

// Ten rows from 10 January to 5 May: four monthly Netflix charges, four monthly gym charges, one
// one-off bakery debit and a positive salary credit.
const std::string NETFLIX_E_ACADEMIA = csv({
    {"15/01/2024", "NETFLIX.COM", "-39,90"},
    {"15/02/2024", "NETFLIX.COM", "-39,90"},
    {"15/03/2024", "NETFLIX.COM", "-39,90"},
    {"15/04/2024", "NETFLIX.COM", "-39,90"},
    {"05/02/2024", "ACADEMIA BOA FORMA", "-99,00"},
    {"05/03/2024", "ACADEMIA BOA FORMA", "-99,00"},
    {"05/04/2024", "ACADEMIA BOA FORMA", "-99,00"},
    {"05/05/2024", "ACADEMIA BOA FORMA", "-99,00"},
    {"10/01/2024", "PADARIA DO ZE", "-12,30"},
    {"02/05/2024", "SALARIO EMPRESA", "5000,00"},
});

// Netflix at 39.90 until February, then 44.90.
const std::string NETFLIX_COM_AUMENTO = csv({
    {"15/02/2024", "NETFLIX.COM", "-39,90"},
    {"15/03/2024", "NETFLIX.COM", "-44,90"},
    {"15/04/2024", "NETFLIX.COM", "-44,90"},
});

// A stored Netflix at 3990 cents, last seen on 15 February with the next charge on 15 March,
// matched to statements by its chave.
Assinatura netflix_guardada() {
  Assinatura a;
  a.id = 1;
  a.nome = "Netflix";
  a.servico = "netflix";
  a.categoria = Categoria::video;
  a.valor = 3990;
  a.moeda = "BRL";
  a.proxima = dia(2024, 3, 15);
  a.dia = 15;
  a.chave = "NETFLIX";
  a.historico = {{dia(2024, 1, 15), 3990}};
  a.vista_em = dia(2024, 2, 15);
  a.criada = dia(2024, 1, 15);
  return a;
}

// A candidate from an earlier import, used to see whether estado.encontradas was replaced or left
// alone.
Encontrada candidata_antiga() {
  Encontrada e;
  e.id = "ANTIGA#0";
  e.chave = "ANTIGA";
  e.nome = "Antiga";
  e.valor = 500;
  e.moeda = "BRL";
  return e;
}

// The candidate ids, in the order the reply lists them.
std::vector<std::string> ids(const Json& novas) {
  std::vector<std::string> r;
  for (const Json& e : novas) r.push_back(e["id"]);
  return r;
}

// Each test runs in its own process: the data folder lives in a temporary APPDATA of its own.
class Importacao : public ::testing::Test {
 protected:
  // The folder is named after the process id, and leftovers are removed first. APPDATA is set
  // before pasta_de_dados, so the data folder resolves under base_. The language is reset because
  // error messages are compared in Portuguese.
  void SetUp() override {
    base_ = fs::temp_directory_path() / ("lumora-importacao-" + std::to_string(::getpid()));
    fs::remove_all(base_);
    fs::create_directories(base_ / "extratos");
    ::setenv("APPDATA", base_.c_str(), 1);
    pasta_ = pasta_de_dados();
    definir_idioma_atual("pt-BR");
  }
  void TearDown() override { fs::remove_all(base_); }

  std::string extrato(const std::string& nome, std::string_view conteudo) const {
    fs::path caminho = base_ / "extratos" / nome;
    std::ofstream(caminho, std::ios::binary) << conteudo;
    return caminho.string();
  }

  void guardar(std::vector<Assinatura> assinaturas) const {
    Carteira c;
    c.proximo_id = assinaturas.size();
    c.assinaturas = std::move(assinaturas);
    // A failed ASSERT inside this helper ends only the helper, not the test.
    ASSERT_TRUE(gravar(c, pasta_));
  }

  // The reply of the command body, parsed; fails the test when it is an error.
  Json importar(const std::vector<std::string>& caminhos, std::string_view moeda = "BRL",
                std::string_view hoje = "2024-05-20") {
    auto resposta = responder_importacao(estado_, caminhos, moeda, hoje);
    EXPECT_TRUE(resposta.has_value()) << resposta.error();
    // On an error the reply becomes a null Json, so the test goes on and fails on its own checks.
    return Json::parse(resposta.value_or("null"));
  }

  fs::path base_;
  fs::path pasta_;
  Estado estado_;
};

TEST_F(Importacao, PrimeiraImportacaoPropoeCandidatasENaoSalva) {
  estado_.encontradas = {candidata_antiga()};
  const std::string caminho = extrato("conta.csv", NETFLIX_E_ACADEMIA);

  Json r = importar({caminho});

  // The whole report is compared: de is the bakery debit of 10 January and ate the gym charge of 5
  // May.
  EXPECT_EQ(r["arquivos"], Json::parse(R"([{"caminho":")" + caminho +
                                       R"(","formato":"csv","lancamentos":10,"de":"2024-01-10",)"
                                       R"("ate":"2024-05-05","cartao":false,"moeda":"BRL","ignoradas":0,"erro":null}])"));
  EXPECT_EQ(r["lancamentos"], 10);
  EXPECT_EQ(r["de"], "2024-01-10");
  EXPECT_EQ(r["ate"], "2024-05-05");
  // Both alta and running; the larger monthly amount first.
  EXPECT_EQ(ids(r["novas"]), (std::vector<std::string>{"ACADEMIA BOA FORMA#0", "netflix#0"}));
  EXPECT_EQ(r["novas"][1]["servico"], "netflix");
  EXPECT_EQ(r["novas"][1]["cobrancas"].size(), 4u);
  EXPECT_EQ(r["atualizadas"], 0);
  EXPECT_EQ(r["aumentos"], Json::array());
  EXPECT_EQ(r["apos_cancelamento"], Json::array());
  // The dashboard stays empty because candidates are not stored subscriptions.
  EXPECT_EQ(r["painel"]["assinaturas"], Json::array());

  // Candidates alone are never saved; they replace the previous import's in the shared state.
  EXPECT_FALSE(fs::exists(pasta_ / ARQUIVO_CARTEIRA));
  ASSERT_EQ(estado_.encontradas.size(), 2u);
  EXPECT_EQ(estado_.encontradas[0].id, "ACADEMIA BOA FORMA#0");
  EXPECT_EQ(estado_.encontradas[1].id, "netflix#0");
  // A job that runs to its end leaves the list lock unmarked.
  EXPECT_FALSE(estado_.trava_lista.marcada());
}

TEST_F(Importacao, SegundaImportacaoAtualizaAssinaturaGuardadaESalva) {
  guardar({netflix_guardada()});
  const std::string antes = ler(pasta_ / ARQUIVO_CARTEIRA);

  // The statement ends on 15 April and today is 20 April.
  Json r = importar({extrato("abril.csv", NETFLIX_COM_AUMENTO)}, "BRL", "2024-04-20");

  EXPECT_EQ(r["atualizadas"], 1);
  // The rise from 3990 to 4490 cents is reported under the stored name and currency.
  EXPECT_EQ(r["aumentos"], Json::parse(R"([["Netflix",3990,4490,"BRL"]])"));
  EXPECT_EQ(r["novas"], Json::array());

  Carteira salva = carregar(pasta_);
  ASSERT_EQ(salva.assinaturas.size(), 1u);
  const Assinatura& s = salva.assinaturas[0];
  EXPECT_EQ(s.valor, 4490);
  // The March and April charges at the new price update the subscription. vista_em moves to the
  // last charge, the next charge is one month later, and the history gains the new price from 15
  // March.
  EXPECT_EQ(s.vista_em, dia(2024, 4, 15));
  EXPECT_EQ(s.proxima, dia(2024, 5, 15));
  EXPECT_EQ(s.historico, (std::vector<Preco>{{dia(2024, 1, 15), 3990}, {dia(2024, 3, 15), 4490}}));
  // The previous list file holds the list exactly as it was before this save.
  EXPECT_EQ(ler(pasta_ / ARQUIVO_ANTERIOR), antes);
  // The reply's dashboard shows the list as saved.
  EXPECT_EQ(r["painel"]["assinaturas"][0]["valor"], 4490);
  EXPECT_EQ(r["painel"]["assinaturas"][0]["proxima"], "2024-05-15");
}

TEST_F(Importacao, DuasSeriesDaMesmaAssinaturaContamUmaAtualizada) {
  // Two series of one service, too far apart in amount for one series. One after the other, a
  // change of plan, both merge and the subscription counts once. Side by side they are two plans:
  // the stored one keeps its own, and the other is offered as a candidate.
  struct Caso {
    const char* nome;
    std::string linhas;
    std::vector<std::string> novas;
  };
  const Caso casos[] = {
      {"um depois do outro",
       csv({{"15/01/2024", "NETFLIX.COM", "-39,90"},
            {"15/02/2024", "NETFLIX.COM", "-39,90"},
            {"20/04/2024", "NETFLIX.COM", "-55,90"},
            {"20/05/2024", "NETFLIX.COM", "-55,90"}}),
       {}},
      {"lado a lado",
       csv({{"15/02/2024", "NETFLIX.COM", "-39,90"},
            {"15/03/2024", "NETFLIX.COM", "-39,90"},
            {"20/02/2024", "NETFLIX.COM", "-55,90"},
            {"20/03/2024", "NETFLIX.COM", "-55,90"}}),
       {"netflix#1"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The stored list is reset for each case; the statement file of the same name is overwritten.
    guardar({netflix_guardada()});
    Json r = importar({extrato("planos.csv", c.linhas)});
    EXPECT_EQ(r["atualizadas"], 1);
    EXPECT_EQ(ids(r["novas"]), c.novas);
    // In both cases the stored subscription was updated, so a save happened.
    EXPECT_TRUE(fs::exists(pasta_ / ARQUIVO_ANTERIOR));
  }
}

// The gym is stored as cancelled on 1 March, while the statement still charges it every month.
TEST_F(Importacao, CanceladaCobradaDeNovoESalvaSemRepetirCobrancas) {
  Assinatura academia;
  academia.id = 1;
  academia.nome = "Academia";
  academia.valor = 9900;
  academia.moeda = "BRL";
  academia.proxima = dia(2024, 3, 5);
  academia.chave = "ACADEMIA BOA FORMA";
  academia.situacao = Cancelada{dia(2024, 3, 1)};
  guardar({academia});
  const std::string caminho = extrato("conta.csv", NETFLIX_E_ACADEMIA);

  // The same statement is imported twice to show that the charges after cancelling are not stored
  // twice.
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    Json r = importar({caminho});
    // Charged 5 March, 5 April and 5 May after cancelling on 1 March; once each, also when the
    // same statement comes again.
    EXPECT_EQ(r["apos_cancelamento"], Json::parse(R"([["Academia",3]])"));
    EXPECT_EQ(r["atualizadas"], 0);
    // Only Netflix is offered, since the gym's charges match the stored subscription.
    EXPECT_EQ(ids(r["novas"]), std::vector<std::string>{"netflix#0"});
    Carteira salva = carregar(pasta_);
    ASSERT_EQ(salva.assinaturas.size(), 1u);
    EXPECT_EQ(salva.assinaturas[0].apos_cancelamento.size(), 3u);
    // Being charged again does not change the cancelled status.
    EXPECT_EQ(salva.assinaturas[0].situacao, Situacao(Cancelada{dia(2024, 3, 1)}));
  }
}

TEST_F(Importacao, ArquivosRecusadosOuIlegiveisRelatadosUmAUm) {
  struct Caso {
    std::string caminho;
    std::string erro;
  };
  const std::string bom = extrato("bom.csv", NETFLIX_COM_AUMENTO);
  std::string grande = extrato("grande.csv", "");
  // One byte over the limit, so the file is refused by its size alone.
  fs::resize_file(grande, LIMITE_EXTRATO + 1);
  // These cases are listed in path order, bom excluded, and their messages are in pt-BR.
  const std::vector<Caso> casos = {
      {(base_ / "extratos" / "nao-existe.csv").string(),
       "Não deu para abrir o arquivo (No such file or directory (os error 2))."},
      {(base_ / "extratos").string(), "Não deu para abrir o arquivo (Is a directory (os error 21))."},
      {extrato("vazio.csv", " \r\n\t\n"), "O arquivo está vazio."},
      {extrato("fatura.pdf", "%PDF-1.7\n..."),
       "Arquivo PDF: exporte o extrato em OFX ou CSV no app ou no site do banco."},
      {extrato("planilha.xlsx", std::string("PK\x03\x04rest", 8)),
       "Arquivo do Excel (.xlsx): exporte o extrato em OFX ou CSV no app ou no site do banco."},
      {extrato("foto.jpg", "\xFF\xD8\xFF"),
       "Arquivo de imagem: exporte o extrato em OFX ou CSV no app ou no site do banco."},
      {extrato("texto.csv", "Olá\nnada aqui\n"), "Não achei lançamentos (data, descrição e valor) neste arquivo."},
      {grande, "Arquivo grande demais para ser um extrato."},
  };
  std::vector<std::string> caminhos;
  for (const Caso& c : casos) caminhos.push_back(c.caminho);
  // Inserted at index 3, after the directory case and before the PDF case; the loop below skips it
  // when walking casos.
  caminhos.insert(caminhos.begin() + 3, bom);  // a good file among the bad ones is still read
  caminhos.push_back(bom);                      // and given twice, read twice

  // The lower-case default becomes USD for every file, failed ones included.
  Json r = importar(caminhos, "usd");

  ASSERT_EQ(r["arquivos"].size(), casos.size() + 2);
  std::size_t caso = 0;
  for (std::size_t i = 0; i < caminhos.size(); ++i) {
    const Json& a = r["arquivos"][i];
    SCOPED_TRACE(caminhos[i]);
    EXPECT_EQ(a["caminho"], caminhos[i]);
    if (caminhos[i] == bom) {
      EXPECT_EQ(a["formato"], "csv");
      EXPECT_EQ(a["lancamentos"], 3);
      EXPECT_EQ(a["moeda"], "USD");
      EXPECT_EQ(a["erro"], nullptr);
      continue;
    }
    EXPECT_EQ(a, Json::parse(R"({"caminho":")" + caminhos[i] +
                             R"(","formato":null,"lancamentos":0,"de":null,"ate":null,"cartao":false,)"
                             R"("moeda":"USD","ignoradas":0,"erro":")" + casos[caso++].erro + "\"}"));
  }
  // Three entries from each of the two reads of the good file.
  EXPECT_EQ(r["lancamentos"], 6);
  // The same charges read twice still give a single candidate.
  EXPECT_EQ(ids(r["novas"]), std::vector<std::string>{"netflix#0"});
  // The CSV names no currency, so its entries take the default.
  EXPECT_EQ(r["novas"][0]["moeda"], "USD");
}

TEST_F(Importacao, MoedaPadrao) {
  // A missing file, so only the currency the report falls back to is checked.
  const std::string ausente = (base_ / "nao-existe.csv").string();
  const std::pair<const char*, const char*> casos[] = {
      {"usd", "USD"}, {"Eur", "EUR"}, {"", "BRL"}, {"BRL ", "BRL"}, {"us", "BRL"}, {"USDT", "BRL"},
  };
  for (auto [moeda, esperada] : casos) {
    Json r = importar({ausente}, moeda);
    EXPECT_EQ(r["arquivos"][0]["moeda"], esperada) << '"' << moeda << '"';
  }
}

TEST_F(Importacao, RespostaExataSemCaminhos) {
  estado_.encontradas = {candidata_antiga()};
  auto resposta = responder_importacao(estado_, {}, "BRL", "2024-05-20");
  ASSERT_TRUE(resposta.has_value());
  // With no paths every list is empty and the dashboard shows its default values.
  EXPECT_EQ(*resposta,
            R"({"arquivos":[],"lancamentos":0,"de":null,"ate":null,"novas":[],"parcelados":[],)"
            R"("atualizadas":0,"aumentos":[],"apos_cancelamento":[],"painel":{"assinaturas":[],)"
            R"("resumo":{"totais":[],"ativas":0,"em_teste":0,"pausadas":0,"canceladas":0},)"
            R"("proximas":[],"alertas":[],"avisar_dias":3,"ignoradas":0,"dicas":[]}})");
  // The empty set of new candidates still replaces the earlier candidate.
  EXPECT_TRUE(estado_.encontradas.empty());
  // Nothing needed saving, so not even the data folder was created.
  EXPECT_FALSE(fs::exists(pasta_));
}

TEST_F(Importacao, HojeInvalidoVemDoRelogioEAvancoNaoESalvo) {
  Assinatura a = netflix_guardada();
  a.proxima = dia(2024, 1, 15);
  guardar({a});
  const std::string antes = ler(pasta_ / ARQUIVO_CARTEIRA);
  // 2024-03-05 00:00 UTC as 100-ns intervals since 1601.
  sistema::fixar_relogio_para_testes((int64_t{dia(2024, 3, 5)} * 86400 + 11644473600) * 10000000);

  // Month 13 is invalid, so today comes from the fixed clock, 5 March 2024.
  Json r = importar({}, "BRL", "2024-13-01");
  // Restored right after the call, so the rest of the process uses the real clock again.
  sistema::fixar_relogio_para_testes(std::nullopt);

  // The stored 15 January is advanced to the first date from today onward, 15 March, in the reply
  // only.
  EXPECT_EQ(r["painel"]["assinaturas"][0]["proxima"], "2024-03-15");
  // Advancing next charges alone does not save, so the file is byte for byte unchanged.
  EXPECT_EQ(ler(pasta_ / ARQUIVO_CARTEIRA), antes);
}

TEST_F(Importacao, DuasMoedasCadaArquivoComASua) {
  // The OFX declares EUR in CURDEF, which overrides the usd default.
  const std::string ofx =
      "OFXHEADER:100\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>EUR\n<BANKTRANLIST>\n"
      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240110<TRNAMT>-10.99<NAME>SPOTIFY</STMTTRN>\n"
      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240210<TRNAMT>-10.99<NAME>SPOTIFY</STMTTRN>\n"
      "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20240310<TRNAMT>-10.99<NAME>SPOTIFY</STMTTRN>\n"
      "</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n";
  const std::string reais = csv({
      {"15/01/2024", "NETFLIX.COM", "R$ -39,90"},
      {"15/02/2024", "NETFLIX.COM", "R$ -39,90"},
      {"15/03/2024", "NETFLIX.COM", "R$ -39,90"},
  });

  Json r = importar({extrato("euros.ofx", ofx), extrato("reais.csv", reais)}, "usd");

  EXPECT_EQ(r["arquivos"][0]["formato"], "ofx");
  EXPECT_EQ(r["arquivos"][0]["moeda"], "EUR");
  // The CSV's amounts carry R$ and the file reports BRL, not the usd default.
  EXPECT_EQ(r["arquivos"][1]["moeda"], "BRL");
  EXPECT_EQ(r["lancamentos"], 6);
  EXPECT_EQ(r["de"], "2024-01-10");
  // The overall range spans both files: 10 January from the OFX and 15 March from the CSV.
  EXPECT_EQ(r["ate"], "2024-03-15");
  // Each currency detected on its own, in the byte order of the codes.
  ASSERT_EQ(r["novas"].size(), 2u);
  EXPECT_EQ(r["novas"][0]["servico"], "netflix");
  EXPECT_EQ(r["novas"][0]["moeda"], "BRL");
  EXPECT_EQ(r["novas"][1]["servico"], "spotify");
  EXPECT_EQ(r["novas"][1]["moeda"], "EUR");
}

TEST_F(Importacao, SalvamentoRecusadoDeixaListaECandidatasComoEstavam) {
  guardar({netflix_guardada()});
  const std::string antes = ler(pasta_ / ARQUIVO_CARTEIRA);
  // A directory where the temporary file must go makes the save fail.
  fs::create_directory(pasta_ / ARQUIVO_TEMPORARIO);  // the save's temporary file cannot be written
  estado_.encontradas = {candidata_antiga()};

  auto resposta = responder_importacao(estado_, {extrato("abril.csv", NETFLIX_COM_AUMENTO)}, "BRL", "2024-04-20");

  ASSERT_FALSE(resposta.has_value());
  // The save's error text is the system message alone, without the job-failure prefix.
  EXPECT_EQ(resposta.error(), R"j({"erro":"disco","mensagem":"Is a directory (os error 21)"})j");
  EXPECT_EQ(ler(pasta_ / ARQUIVO_CARTEIRA), antes);
  // The save failed before the candidates were replaced, so the earlier candidate remains.
  EXPECT_EQ(estado_.encontradas, std::vector<Encontrada>{candidata_antiga()});
  // A returned error, unlike an exception, leaves the list lock unmarked.
  EXPECT_FALSE(estado_.trava_lista.marcada());
}

TEST_F(Importacao, MemoriaEsgotadaRespondeErroDiscoEDeixaATravaMarcadaELivre) {
  guardar({netflix_guardada()});
  const std::string antes = ler(pasta_ / ARQUIVO_CARTEIRA);
  estado_.encontradas = {candidata_antiga()};
  std::string grande = extrato("grande.csv", "");
  // Exactly at the limit, so the file is accepted for reading but cannot be held under the tight
  // memory limit below.
  fs::resize_file(grande, LIMITE_EXTRATO);
  const std::vector<std::string> caminhos = {extrato("abril.csv", NETFLIX_COM_AUMENTO), grande};

  // Room for the program as it stands, not for a 30 MB file.
  rlimit antigo{};
  ASSERT_EQ(::getrlimit(RLIMIT_AS, &antigo), 0);
  std::ifstream status("/proc/self/statm");
  std::size_t paginas = 0;
  status >> paginas;
  rlimit apertado = antigo;
  // The first field of statm is the program's total size in pages. The limit is that size plus 16
  // MiB.
  apertado.rlim_cur = paginas * ::sysconf(_SC_PAGESIZE) + 16 * 1024 * 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &apertado), 0);
  auto resposta = responder_importacao(estado_, caminhos, "BRL", "2024-04-20");
  // The limit is restored before any assertion, so the checks themselves have memory to run.
  ASSERT_EQ(::setrlimit(RLIMIT_AS, &antigo), 0);

  ASSERT_FALSE(resposta.has_value());
  EXPECT_EQ(resposta.error(), R"({"erro":"disco","mensagem":"import job failed: out of memory"})");
  // The exception left the list lock marked, while the old candidates and the list file stay as
  // they were.
  EXPECT_TRUE(estado_.trava_lista.marcada());
  EXPECT_EQ(estado_.encontradas, std::vector<Encontrada>{candidata_antiga()});
  EXPECT_EQ(ler(pasta_ / ARQUIVO_CARTEIRA), antes);

  // The marked lock is free and still works: the next import runs and saves.
  Json r = importar({caminhos[0]}, "BRL", "2024-04-20");
  EXPECT_EQ(r["atualizadas"], 1);
  EXPECT_EQ(carregar(pasta_).assinaturas[0].valor, 4490);
}

TEST_F(Importacao, OutroComandoEsperaATravaEVeOQueAImportacaoSalvou) {
  guardar({netflix_guardada()});
  const std::string antes = ler(pasta_ / ARQUIVO_CARTEIRA);
  const std::vector<std::string> caminhos = {
      extrato("abril.csv", NETFLIX_COM_AUMENTO), extrato("academia.csv", csv({
                                                     {"05/02/2024", "ACADEMIA BOA FORMA", "-99,00"},
                                                     {"05/03/2024", "ACADEMIA BOA FORMA", "-99,00"},
                                                     {"05/04/2024", "ACADEMIA BOA FORMA", "-99,00"},
                                                 }))};

  // Holding the candidates' lock stops the import after its save, with the list lock in its hands.
  std::optional<TravaComMarca::Posse> candidatas_presas;
  // While the test holds the candidates' lock, the import blocks in its last step, after the save
  // and still holding the list lock.
  candidatas_presas.emplace(estado_.trava_encontradas);
  std::thread importacao([&] { (void)responder_importacao(estado_, caminhos, "BRL", "2024-04-20"); });
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Polls for up to 20 seconds until the saved file changes.
  while (ler(pasta_ / ARQUIVO_CARTEIRA) == antes && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_NE(ler(pasta_ / ARQUIVO_CARTEIRA), antes) << "the import never saved";

  std::atomic<bool> entrou{false};
  Carteira vista;
  std::vector<Encontrada> candidatas_vistas;
  // Takes the list lock first and the candidates' lock second, the same order the import uses.
  std::thread comando([&] {
    auto lista = estado_.trava_lista.tomar();
    entrou = true;
    vista = carregar(pasta_);
    auto candidatas = estado_.trava_encontradas.tomar();
    candidatas_vistas = estado_.encontradas;
  });
  // Gives the command time to reach the list lock and block there.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(entrou);  // the import still holds the list
  // Releasing the candidates lets the import finish and free the list for the command.
  candidatas_presas.reset();
  importacao.join();
  comando.join();

  ASSERT_EQ(vista.assinaturas.size(), 1u);
  EXPECT_EQ(vista.assinaturas[0].valor, 4490);
  ASSERT_EQ(candidatas_vistas.size(), 1u);
  // The command sees the import's new candidate, the gym, rather than the earlier state.
  EXPECT_EQ(candidatas_vistas[0].id, "ACADEMIA BOA FORMA#0");
}

}  // namespace
