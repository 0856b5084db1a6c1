// The handler in-process: answers exactly once, never lets an exception out, runs the import off
// the calling thread; and the keep-candidates command on candidates made by hand.

#include "app/tratar_comando.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "app/apoio_teste.h"
#include "app/comandos_lista.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/mensagens.h"

using namespace lumora;
using namespace assinaturas;
using lumora::teste::PastaTemporaria;
using lumora::teste::Variavel;

namespace {

// Collects every reply sent through the channels it hands out, so a test can count how many
// answers each call produced.
struct Contador {
  std::vector<Resposta> respostas;
  CanalDeResposta canal() {
    return CanalDeResposta([this](Resposta r) { respostas.push_back(std::move(r)); });
  }
};

TEST(CanalDeResposta, UmaRespostaSoEAbandonoRespondeErro) {
  Contador contador;
  {
    CanalDeResposta canal = contador.canal();
    canal.responder(resposta_ok("1"));
    // A second responder on the same channel is dropped: only "1" reaches the counter.
    canal.responder(resposta_ok("2"));
  }
  { CanalDeResposta perdido = contador.canal(); }
  ASSERT_EQ(contador.respostas.size(), 2u);
  EXPECT_EQ(contador.respostas[0], resposta_ok("1"));
  EXPECT_EQ(contador.respostas[1], (Resposta{false, R"("the command ended without an answer")"}));
}

class Manipulador : public ::testing::Test {
 protected:
  PastaTemporaria pasta;
  // APPDATA is unset and both XDG folders point at the temporary folder, so the data folder and
  // everything the commands write land inside it.
  Variavel appdata{"APPDATA", std::nullopt};
  Variavel config{"XDG_CONFIG_HOME", pasta.caminho().string()};
  Variavel runtime{"XDG_RUNTIME_DIR", pasta.caminho().string()};
  Estado estado;
  Abertura abertura;
  // Members are destroyed in reverse order, so the pool joins its workers, finishing any import,
  // while estado and abertura still exist.
  ExecutorDeTarefas tarefas;
  Compartilhado compartilhado{estado, abertura, tarefas, "/opt/lumora"};

  Chamada chamada(std::string comando, std::string_view argumentos, Contador& contador) {
    // value() throws if the test's argument text is not valid JSON.
    return Chamada{std::move(comando), json::analisar(argumentos).value(), contador.canal()};
  }
};

TEST_F(Manipulador, NomeDesconhecidoFicaParaQuemChamou) {
  Contador contador;
  Chamada c = chamada("Sobre", "{}", contador);
  // The name differs from a command only in case, so the handler neither answers nor takes the
  // channel.
  EXPECT_FALSE(tratar_comando(compartilhado, c));
  EXPECT_TRUE(contador.respostas.empty());
  EXPECT_TRUE(c.canal.aberto());
  despachar(compartilhado, std::move(c));
  ASSERT_EQ(contador.respostas.size(), 1u);
  EXPECT_EQ(contador.respostas[0].json, R"("command Sobre not found")");
}

TEST_F(Manipulador, ImportarRespondeDeOutraThread) {
  std::promise<std::thread::id> thread_da_resposta;
  std::promise<Resposta> resposta;
  // The callback records which thread answered, so the test can show the import ran off the
  // calling thread.
  auto canal = CanalDeResposta([&](Resposta r) {
    thread_da_resposta.set_value(std::this_thread::get_id());
    resposta.set_value(std::move(r));
  });
  Chamada c{"importar", json::analisar(R"({"caminhos":[],"moeda":"usd","hoje":"2024-03-05"})").value(), std::move(canal)};
  EXPECT_TRUE(tratar_comando(compartilhado, c));
  const Resposta r = resposta.get_future().get();
  EXPECT_NE(thread_da_resposta.get_future().get(), std::this_thread::get_id());
  EXPECT_TRUE(r.ok) << r.json;
  // With no paths the import reads nothing: no files, zero entries, no date range and no new
  // candidates.
  EXPECT_TRUE(r.json.starts_with(R"({"arquivos":[],"lancamentos":0,"de":null,"ate":null,"novas":[])")) << r.json;
}

TEST_F(Manipulador, ImportarComArgumentoRuimRecusadoAntesDoTrabalho) {
  std::promise<Resposta> resposta;
  Chamada c{"importar", json::analisar(R"({"caminhos":"a.csv","moeda":"BRL","hoje":""})").value(),
            CanalDeResposta([&](Resposta r) { resposta.set_value(std::move(r)); })};
  EXPECT_TRUE(tratar_comando(compartilhado, c));
  // caminhos is a string where a list is expected. Being read first, it is the argument the
  // refusal names.
  EXPECT_EQ(resposta.get_future().get().json,
            R"("invalid args `caminhos` for command `importar`: invalid type: string \"a.csv\", expected a sequence")");
}

// ---- guardar_encontradas on candidates made by hand ----

Encontrada candidata(std::string chave, int serial, Centavos valor = 1990) {
  // Builds a monthly video candidate with one charge on 2024-02-10 and its next charge on
  // 2024-03-10. For example, candidata("A", 1) has id "A#1" and value 1990.
  Encontrada e;
  e.id = chave + "#" + std::to_string(serial);
  e.chave = chave;
  e.nome = chave;
  e.categoria = Categoria::video;
  e.periodo = Periodo::mensal;
  e.valor = valor;
  e.moeda = "BRL";
  e.cobrancas = {{*interpretar_data("2024-02-10", OrdemData::AnoMesDia), valor, chave}};
  e.ultima = e.cobrancas.back().data;
  e.proxima = *interpretar_data("2024-03-10", OrdemData::AnoMesDia);
  e.dia = 10;
  return e;
}

std::vector<std::string> ids_das(const std::vector<Encontrada>& encontradas) {
  std::vector<std::string> ids;
  for (const auto& e : encontradas) ids.push_back(e.id);
  return ids;
}

TEST_F(Manipulador, GuardarEncontradasNaOrdemDasCandidatas) {
  estado.encontradas = {candidata("A", 1), candidata("B", 2), candidata("C", 3), candidata("C", 4)};
  // The kept ids include an unknown one and a repeat, and both are passed over. C is rejected
  // through two candidates, and B is both kept and rejected.
  auto painel = guardar_encontradas(estado, {"B#2", "A#1", "nenhuma#9", "A#1"}, {"C#3", "C#4", "B#2"}, "2024-03-05");
  ASSERT_TRUE(painel.has_value());
  ASSERT_EQ(painel->assinaturas.size(), 2u);
  // Saved in candidate order, A then B, not in the order of the kept ids, and A receives id 1.
  EXPECT_EQ(painel->assinaturas[0].nome, "A");
  EXPECT_EQ(painel->assinaturas[0].id, 1u);
  EXPECT_EQ(painel->assinaturas[1].nome, "B");
  const Carteira salva = carregar(pasta_de_dados());
  EXPECT_EQ(salva.ignoradas, (std::vector<std::string>{"B", "C"}));  // named in both: kept and rejected
  EXPECT_TRUE(estado.encontradas.empty());

  // Kept again: its key leaves the rejected ones, and a candidate already handled is passed over.
  estado.encontradas = {candidata("C", 5)};
  // Keeping C#5 takes C out of the rejected keys. A#1 is no longer a candidate, so only C is
  // added, making three.
  ASSERT_TRUE(guardar_encontradas(estado, {"C#5", "A#1"}, {}, "2024-03-05").has_value());
  EXPECT_EQ(carregar(pasta_de_dados()).ignoradas, (std::vector<std::string>{"B"}));
  EXPECT_EQ(carregar(pasta_de_dados()).assinaturas.size(), 3u);
}

TEST_F(Manipulador, GuardarEncontradasParaNaPrimeiraInvalidaEGravaOResto) {
  // B's value of 100000001 cents is refused as an invalid value.
  estado.encontradas = {candidata("A", 1), candidata("B", 2, 100000001), candidata("C", 3), candidata("D", 4)};
  // Saving stops at B, so C is never kept. A and the rejection of D are still written, and the
  // candidates are cleared.
  auto painel = guardar_encontradas(estado, {"A#1", "B#2", "C#3"}, {"D#4"}, "2024-03-05");
  ASSERT_FALSE(painel.has_value());
  EXPECT_EQ(painel.error(), ErroComando(erro_comando::Invalida{traduzir_atual("erro-valor")}));
  const Carteira salva = carregar(pasta_de_dados());
  ASSERT_EQ(salva.assinaturas.size(), 1u);
  EXPECT_EQ(salva.assinaturas[0].nome, "A");
  EXPECT_EQ(salva.ignoradas, (std::vector<std::string>{"D"}));
  EXPECT_TRUE(estado.encontradas.empty());
}

TEST_F(Manipulador, GuardarEncontradasComListaVaziaAindaGrava) {
  estado.encontradas = {candidata("A", 1)};
  // Even with nothing kept or rejected the list is written. The second write leaves the earlier
  // file as carteira.anterior.json, and the candidate stays.
  ASSERT_TRUE(guardar_encontradas(estado, {}, {}, "2024-03-05").has_value());
  EXPECT_TRUE(std::filesystem::exists(pasta_de_dados() / "carteira.json"));
  ASSERT_TRUE(guardar_encontradas(estado, {}, {}, "2024-03-05").has_value());
  EXPECT_TRUE(std::filesystem::exists(pasta_de_dados() / "carteira.anterior.json"));
  EXPECT_EQ(ids_das(estado.encontradas), std::vector<std::string>{"A#1"});
}

TEST_F(Manipulador, GuardarEncontradasComCandidatasMarcadasNaoAchaNenhuma) {
  estado.encontradas = {candidata("A", 1)};
  try {
    // Taking the candidates' lock and leaving it through an exception marks the candidates. After
    // that the command finds none and changes nothing.
    auto posse = estado.trava_encontradas.tomar();
    throw std::runtime_error("falha de quem segurava");
  } catch (const std::runtime_error&) {
  }
  auto painel = guardar_encontradas(estado, {"A#1"}, {}, "2024-03-05");
  ASSERT_TRUE(painel.has_value());
  EXPECT_TRUE(painel->assinaturas.empty());
  EXPECT_EQ(ids_das(estado.encontradas), std::vector<std::string>{"A#1"});  // left as it was
}

TEST_F(Manipulador, GuardarEncontradasQueNaoGravaMantemAsCandidatas) {
  // A file sits where the data folder would be made, so saving fails with a disk error and the
  // candidates are kept.
  lumora::teste::escrever(pasta.caminho() / "Lumora System", "um arquivo no lugar da pasta");
  estado.encontradas = {candidata("A", 1)};
  auto painel = guardar_encontradas(estado, {"A#1"}, {}, "2024-03-05");
  ASSERT_FALSE(painel.has_value());
  EXPECT_TRUE(std::holds_alternative<erro_comando::Disco>(painel.error()));
  EXPECT_EQ(ids_das(estado.encontradas), std::vector<std::string>{"A#1"});
}

TEST(AssinaturaDaEncontrada, ProximaPrecosEDatas) {
  const auto dia = [](const char* texto) { return *interpretar_data(texto, OrdemData::AnoMesDia); };
  Encontrada e = candidata("X", 1);
  e.proxima = dia("2024-01-31");
  e.dia = 31;
  e.ultima = dia("2023-12-31");
  // The prices run 1000, 1000, 1200, 1200, 1000, and the history keeps only the three points where
  // the price changes.
  e.cobrancas = {{dia("2023-08-31"), 1000, ""}, {dia("2023-09-30"), 1000, ""}, {dia("2023-10-31"), 1200, ""},
                 {dia("2023-11-30"), 1200, ""}, {dia("2023-12-31"), 1000, ""}};
  const Assinatura a = assinatura_da_encontrada(e, dia("2024-04-10"));
  // The next charge, 2024-01-31 on day 31, moves monthly to the first date on or after today,
  // 2024-04-10. It lands on 2024-04-30 because April has 30 days.
  EXPECT_EQ(a.proxima, dia("2024-04-30"));
  EXPECT_EQ(a.historico, (std::vector<Preco>{{dia("2023-08-31"), 1000}, {dia("2023-10-31"), 1200}, {dia("2023-12-31"), 1000}}));
  EXPECT_EQ(a.vista_em, dia("2023-12-31"));
  EXPECT_EQ(a.criada, dia("2024-04-10"));
  EXPECT_EQ(a.chave, "X");
  EXPECT_EQ(a.situacao, Situacao(Ativa{}));

  e.periodo = Periodo::semanal;
  e.proxima = dia("2024-04-10");
  // A weekly charge due today stays on today rather than moving a week ahead.
  EXPECT_EQ(assinatura_da_encontrada(e, dia("2024-04-10")).proxima, dia("2024-04-10"));
}

}  // namespace
