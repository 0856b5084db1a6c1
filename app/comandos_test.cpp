// The command handler through the test driver: one process per test, with its own data folder.

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include "app/motorista_teste.h"
#include "app/plataforma/trava_entre_processos.h"
#include "assinaturas/data.h"
#include "assinaturas/mensagens.h"

using lumora::teste::chamada;
using lumora::teste::ler;
using lumora::teste::Motorista;
using json = nlohmann::ordered_json;

namespace {

// The exact reply text for an empty list, with the default avisar_dias of 3 and every count zero;
// compared as a whole string, so key order matters too.
const std::string PAINEL_VAZIO =
    R"({"assinaturas":[],"resumo":{"totais":[],"ativas":0,"em_teste":0,"pausadas":0,"canceladas":0},)"
    R"("proximas":[],"alertas":[],"avisar_dias":3,"ignoradas":0,"dicas":[]})";

// A valid subscription whose next charge is 10 January 2024; id 0 makes salvar add it, any other
// id makes salvar edit the stored one with that id.
json netflix(uint64_t id = 0) {
  return json{{"id", id},           {"nome", "Netflix"},     {"servico", "netflix"},
              {"categoria", "video"}, {"valor", 3990},        {"moeda", "BRL"},
              {"periodo", "mensal"},  {"proxima", "2024-01-10"}, {"situacao", {{"tipo", "ativa"}}}};
}

// One salvar request line; the default hoje, 5 March 2024, lies after the fixture's January
// charge, so adding it rolls that charge forward.
std::string salvar(const json& assinatura, const std::string& hoje = "2024-03-05") {
  return chamada("salvar", {{"assinatura", assinatura}, {"hoje", hoje}});
}

json carteira_em(const std::filesystem::path& arquivo) { return json::parse(ler(arquivo)); }

class Comandos : public Motorista {};

TEST_F(Comandos, NomeSoPorInteiroEComAsMesmasLetras) {
  // Only the exact lower-case name matches: changed case, surrounding spaces, a suffix, a close
  // name and the empty name are all unknown commands.
  for (std::string nome : {"Ver", "VER", " ver", "ver ", "importar2", "guardar-encontradas", "", "verx"}) {
    auto r = chamar(chamada(nome, {{"hoje", "2024-03-05"}}));
    EXPECT_EQ(r.dump(), json({{"ok", false}, {"e", "command " + nome + " not found"}}).dump());
  }
  // An unknown command must not create the config folder under the test root.
  EXPECT_FALSE(std::filesystem::exists(raiz() / "config"));
}

// Refusals come before any read or write; each case names the key and the command the refusal must
// carry.
TEST_F(Comandos, ArgumentoRuimRecusadoSemLerNemGravarNada) {
  struct Caso {
    std::string linha, chave, comando, mensagem;  // empty mensagem: only the prefix is checked
  };
  // The number cases show that u64 refuses any token written as a float, even 3.0 and 1e3, and
  // that u32 refuses 2^32. The length cases send an assinatura as an array: 9 elements are too few
  // and 21 too many.
  const std::vector<Caso> casos = {
      {R"({"c":"remover","a":{"id":-1,"hoje":""}})", "id", "remover", "invalid value: integer `-1`, expected u64"},
      {R"({"c":"remover","a":{"id":2.5,"hoje":""}})", "id", "remover", "invalid type: floating point `2.5`, expected u64"},
      {R"({"c":"remover","a":{"id":3.0,"hoje":""}})", "id", "remover", "invalid type: floating point `3.0`, expected u64"},
      {R"({"c":"remover","a":{"id":1e3,"hoje":""}})", "id", "remover", "invalid type: floating point `1e3`, expected u64"},
      {R"({"c":"remover","a":{"id":"3","hoje":""}})", "id", "remover", R"(invalid type: string "3", expected u64)"},
      {R"({"c":"remover","a":{"id":null,"hoje":""}})", "id", "remover", "invalid type: null, expected u64"},
      {R"({"c":"remover","a":{"hoje":""}})", "id", "remover", "missing field `id`"},
      {R"({"c":"remover","a":[1,""]})", "id", "remover", "invalid type: sequence, expected a map"},
      {R"({"c":"avisar_dias","a":{"dias":4294967296,"hoje":""}})", "dias", "avisar_dias",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"c":"avisar_dias","a":{"dias":5}})", "hoje", "avisar_dias", "missing field `hoje`"},
      {R"({"c":"ver","a":{"hoje":20240305}})", "hoje", "ver", "invalid type: integer `20240305`, expected a string"},
      {R"({"c":"gerar_relatorio","a":{"empresa":5,"hoje":""}})", "empresa", "gerar_relatorio", ""},
      {R"({"c":"gerar_relatorio","a":{"feitoPor":[],"hoje":""}})", "feitoPor", "gerar_relatorio", ""},
      {R"({"c":"gerar_planilha","a":{"hoje":null}})", "hoje", "gerar_planilha", ""},
      {R"({"c":"guardar_encontradas","a":{"ids":["a",1],"ignorar":[],"hoje":""}})", "ids", "guardar_encontradas",
       "invalid type: integer `1`, expected a string"},
      {R"({"c":"guardar_encontradas","a":{"ids":[],"ignorar":null,"hoje":""}})", "ignorar", "guardar_encontradas",
       "invalid type: null, expected a sequence"},
      {R"({"c":"marcar_cancelada","a":{"id":1,"em":5,"hoje":""}})", "em", "marcar_cancelada", ""},
      {R"({"c":"abrir_link","a":{"url":null}})", "url", "abrir_link", "invalid type: null, expected a string"},
      {R"({"c":"aviso_ao_ligar","a":{"ligar":"true"}})", "ligar", "aviso_ao_ligar", ""},
      {R"({"c":"definir_idioma","a":{"codigo":5}})", "codigo", "definir_idioma", ""},
      {R"({"c":"carta","a":{"id":1,"tipo":"carta","idioma":"en","dados":{},"hoje":""}})", "tipo", "carta", ""},
      {R"({"c":"carta","a":{"id":1,"tipo":"estorno","idioma":"xx","dados":{},"hoje":""}})", "idioma", "carta", ""},
      {R"({"c":"carta","a":{"id":1,"tipo":"estorno","idioma":"en","dados":5,"hoje":""}})", "dados", "carta", ""},
      {R"({"c":"salvar","a":{"assinatura":null,"hoje":""}})", "assinatura", "salvar", ""},
      {R"({"c":"salvar","a":{"assinatura":{"nome":"N","categoria":"video","valor":1,"moeda":"BRL","periodo":"mensal","proxima":"2024-01-01"},"hoje":""}})",
       "assinatura", "salvar", "missing field `situacao`"},
      {R"({"c":"salvar","a":{"assinatura":{"categoria":"video","valor":1,"periodo":"mensal","proxima":"2024-01-01","situacao":{"tipo":"ativa"}},"hoje":""}})",
       "assinatura", "salvar", "missing field `nome`"},
      {R"({"c":"salvar","a":{"assinatura":[0,"N",null,"video",1,"BRL","mensal","2024-01-01"],"hoje":""}})", "assinatura",
       "salvar", "invalid length 9, expected struct Assinatura with 20 elements"},
      {R"({"c":"salvar","a":{"assinatura":[0,"N",null,"video",1,"BRL","mensal","2024-01-01",null,{"tipo":"ativa"},"","","","",null,[],[],[],null,null,0],"hoje":""}})",
       "assinatura", "salvar", "invalid length 21, expected fewer elements in array"},
      {R"({"c":"salvar","a":{"assinatura":{"nome":"N","categoria":"video","valor":1,"moeda":"BRL","periodo":"mensal","proxima":"2024-13-01","situacao":{"tipo":"ativa"}},"hoje":""}})",
       "assinatura", "salvar", "data inválida: 2024-13-01"},
      {R"({"c":"salvar","a":{"assinatura":{"nome":"N","nome":"M","categoria":"video","valor":1,"moeda":"BRL","periodo":"mensal","proxima":"2024-01-01","situacao":{"tipo":"ativa"}},"hoje":""}})",
       "assinatura", "salvar", "duplicate field `nome`"},
      {R"({"c":"salvar","a":{"assinatura":{"nome":"N","categoria":"video","valor":1,"moeda":"BRL","periodo":"mensal","proxima":"2024-01-01","situacao":{"tipo":"ativa"},"pagamento":null}}})",
       "assinatura", "salvar", "invalid type: null, expected a string"},
      {R"({"c":"importar","a":{"caminhos":[1],"moeda":"BRL","hoje":""}})", "caminhos", "importar", ""},
      {R"({"c":"importar","a":{"caminhos":[],"hoje":""}})", "moeda", "importar", "missing field `moeda`"},
      // Several bad: the first in the command's own order of arguments is named, whatever the object's order.
      {R"({"c":"carta","a":{"hoje":5,"dados":5,"id":-1}})", "id", "carta", "invalid value: integer `-1`, expected u64"},
      {R"({"c":"importar","a":{"hoje":5,"moeda":5,"caminhos":[]}})", "moeda", "importar",
       "invalid type: integer `5`, expected a string"},
  };
  std::vector<std::string> linhas;
  for (const Caso& c : casos) linhas.push_back(c.linha);
  // All cases go through one run; replies come back in the order of the lines, which the index
  // pairing below relies on.
  const auto respostas = chamar(linhas);
  ASSERT_EQ(respostas.size(), casos.size());
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    ASSERT_FALSE(respostas[i]["ok"].get<bool>()) << c.linha;
    const std::string erro = respostas[i]["e"].get<std::string>();
    const std::string prefixo = "invalid args `" + c.chave + "` for command `" + c.comando + "`: ";
    // Where no message is given, only the prefix is checked; the tail then comes from a deeper
    // reader.
    if (c.mensagem.empty()) EXPECT_TRUE(erro.starts_with(prefixo)) << erro;
    else EXPECT_EQ(erro, prefixo + c.mensagem);
  }
  EXPECT_FALSE(std::filesystem::exists(raiz() / "config")) << "a refused call created something";
  // No refused call may reach the opener, so its log file must not exist.
  EXPECT_FALSE(std::filesystem::exists(abertos()));
}

TEST_F(Comandos, PainelVazioSemCriarNada) {
  auto r = chamar(chamada("ver", {{"hoje", "2024-03-05"}}));
  EXPECT_EQ(r.dump(), R"({"ok":true,"v":)" + PAINEL_VAZIO + "}");
  // ver on a missing list replies with the empty dashboard without writing a file or folder.
  EXPECT_FALSE(std::filesystem::exists(raiz() / "config"));
  // Empty arguments and extra keys are fine for the commands that take none.
  EXPECT_TRUE(chamar(chamada("abrir_relatorios", {{"extra", 1}}))["ok"].get<bool>());
}

TEST_F(Comandos, AdicionarEditarCancelarRemover) {
  // One run: add (id 1), edit id 1 to 4490 with notes, cancel it, add a second one without
  // servico, remove id 1 twice, edit the never-stored id 7, add with value 0.
  const auto r = chamar({
      salvar(netflix()),
      salvar([] { auto a = netflix(1); a["valor"] = 4490; a["notas"] = "plano padrão"; return a; }()),
      chamada("marcar_cancelada", {{"id", 1}, {"em", "2024-05-10"}, {"hoje", "2024-03-05"}}),
      salvar([] { auto a = netflix(); a["nome"] = "Spotify"; a.erase("servico"); return a; }()),
      chamada("remover", {{"id", 1}, {"hoje", "2024-03-05"}}),
      chamada("remover", {{"id", 1}, {"hoje", "2024-03-05"}}),
      salvar(netflix(7)),
      salvar([] { auto a = netflix(); a["valor"] = 0; return a; }()),
  });
  // Added: id 1, next charge rolled to today or later, billing day and first price filled.
  const json& criada = r[0]["v"]["assinaturas"][0];
  EXPECT_EQ(criada["id"], 1);
  // 10 January steps a month at a time to 10 March, the first such day on or after 5 March, and
  // dia takes its day 10.
  EXPECT_EQ(criada["proxima"], "2024-03-10");
  EXPECT_EQ(criada["dia"], 10);
  EXPECT_EQ(criada["criada"], "2024-03-05");
  // Edited: a new price, the creation day kept.
  const json& editada = r[1]["v"]["assinaturas"][0];
  EXPECT_EQ(editada["historico"].size(), 2u);
  // The edit adds a second price step dated the edit's hoje; the first step is the price at
  // creation.
  EXPECT_EQ(editada["historico"][1].dump(), R"({"desde":"2024-03-05","valor":4490})");
  EXPECT_EQ(editada["notas"], "plano padrão");
  // Cancelled on the given day, counted as cancelled.
  EXPECT_EQ(r[2]["v"]["assinaturas"][0]["situacao"].dump(), R"({"tipo":"cancelada","em":"2024-05-10"})");
  EXPECT_EQ(r[2]["v"]["resumo"]["canceladas"], 1);
  // The second add gets id 2 and is listed after the cancelled id 1.
  EXPECT_EQ(r[3]["v"]["assinaturas"][1]["id"], 2);
  // Removed: only Spotify stays; the same id again is not found.
  EXPECT_EQ(r[4]["v"]["assinaturas"].size(), 1u);
  EXPECT_EQ(r[4]["v"]["assinaturas"][0]["nome"], "Spotify");
  // The second removal of id 1 and the edit of never-stored id 7 both give the same nao_achada
  // error object.
  EXPECT_EQ(r[5].dump(), R"({"ok":false,"e":{"erro":"nao_achada"}})");
  EXPECT_EQ(r[6].dump(), R"({"ok":false,"e":{"erro":"nao_achada"}})");
  // Value 0 is refused as invalida, its reason translated into pt-BR, the language before any
  // change.
  EXPECT_EQ(r[7].dump(), json({{"ok", false}, {"e", {{"erro", "invalida"}, {"motivo", assinaturas::traduzir("pt-BR", "erro-valor")}}}}).dump());

  // In the saved file only the second subscription remains; the refused edit and add changed
  // nothing after the removal.
  const json salva = carteira_em(carteira());
  EXPECT_EQ(salva["proximo_id"], 2);
  EXPECT_EQ(salva["assinaturas"].size(), 1u);
  EXPECT_EQ(salva["assinaturas"][0]["nome"], "Spotify");
}

TEST_F(Comandos, FalhaNaoTocaNoArquivo) {
  chamar(salvar(netflix()));
  // The time stamp and bytes taken here, with the backup removed, let the checks below tell
  // whether any save was attempted.
  const auto antes = std::filesystem::last_write_time(carteira());
  const std::string bytes = ler(carteira());
  std::filesystem::remove(dados() / "carteira.anterior.json");
  const auto r = chamar({
      chamada("remover", {{"id", 9}, {"hoje", ""}}),
      chamada("marcar_cancelada", {{"id", 9}, {"em", ""}, {"hoje", ""}}),
      salvar(netflix(9)),
  });
  // Removing, cancelling and editing the missing id 9 all fail as not found, even with an empty
  // hoje and em.
  for (const auto& resposta : r) EXPECT_EQ(resposta["e"].dump(), R"({"erro":"nao_achada"})");
  EXPECT_EQ(ler(carteira()), bytes);
  EXPECT_EQ(std::filesystem::last_write_time(carteira()), antes);
  EXPECT_FALSE(std::filesystem::exists(dados() / "carteira.anterior.json"));
}

// A list that cannot be read is set aside and replaced by the empty one; every dashboard of that
// run names the copy, so the screens can tell the user instead of showing a list never kept.
TEST_F(Comandos, ListaIlegivelPostaDeLadoENomeadaEmCadaPainelDaExecucao) {
  // Removing nome from a stored subscription makes the file unreadable as a list.
  json lista = json::parse(R"({"assinaturas": [], "proximo_id": 1})");
  lista["assinaturas"].push_back(netflix(1));
  lista["assinaturas"][0].erase("nome");
  const std::string ilegivel = lista.dump(2);
  lumora::teste::escrever(carteira(), ilegivel);
  const std::string copia = (dados() / "carteira-com-erro.json").string();

  // ver, salvar, importar of a missing file and ver again, all in the one run that met the
  // unreadable list.
  const auto r = chamar({
      chamada("ver", {{"hoje", "2024-03-05"}}),
      salvar(netflix()),
      chamada("importar", {{"caminhos", {(raiz() / "nao-existe.csv").string()}}, {"moeda", "BRL"}, {"hoje", "2024-03-05"}}),
      chamada("ver", {{"hoje", "2024-03-05"}}),
  });
  EXPECT_EQ(r[0]["v"]["assinaturas"], json::array());
  EXPECT_EQ(r[0]["v"]["lista_com_erro"], copia);
  EXPECT_EQ(r[1]["v"]["lista_com_erro"], copia);
  // importar wraps the dashboard under painel, and the copy is named there too.
  EXPECT_EQ(r[2]["v"]["painel"]["lista_com_erro"], copia);
  EXPECT_EQ(r[3]["v"]["assinaturas"].size(), 1u);  // the list saved since is read again...
  EXPECT_EQ(r[3]["v"]["lista_com_erro"], copia);   // ...and the copy is still named
  // The unreadable bytes survive unchanged both as the named copy and as the backup the first save
  // made.
  EXPECT_EQ(ler(dados() / "carteira-com-erro.json"), ilegivel);
  EXPECT_EQ(ler(dados() / "carteira.anterior.json"), ilegivel);

  // A new run with a sound list: the reply keeps its usual form.
  EXPECT_FALSE(chamar(chamada("ver", {{"hoje", "2024-03-05"}}))["v"].contains("lista_com_erro"));
}

TEST_F(Comandos, DiasDeAvisoLimitadosDe1A30) {
  // Pairs of requested and stored days: 0 rises to 1, 31 and the largest u32 fall to 30, and
  // values in range stay.
  const std::vector<std::pair<uint64_t, int>> casos = {{0, 1}, {1, 1}, {29, 29}, {30, 30}, {31, 30}, {4294967295, 30}};
  for (const auto& [pedido, guardado] : casos) {
    auto r = chamar(chamada("avisar_dias", {{"dias", pedido}, {"hoje", "2024-03-05"}}));
    EXPECT_EQ(r["v"]["avisar_dias"], guardado) << pedido;
    // The file holds the clamped value too, not only the reply.
    EXPECT_EQ(carteira_em(carteira())["avisar_dias"], guardado) << pedido;
  }
}

TEST_F(Comandos, VerRolaAsProximasSoNaResposta) {
  // Saved on 5 January, the next charge stays 10 January in the file.
  chamar(salvar(netflix(), "2024-01-05"));
  const std::string bytes = ler(carteira());
  auto r = chamar(chamada("ver", {{"hoje", "2024-03-05"}}));
  // ver rolls 10 January to 10 March in the reply only; the file's bytes are the same afterwards.
  EXPECT_EQ(r["v"]["assinaturas"][0]["proxima"], "2024-03-10");
  EXPECT_EQ(ler(carteira()), bytes);
  EXPECT_EQ(carteira_em(carteira())["assinaturas"][0]["proxima"], "2024-01-10");
  // remover and avisar_dias show what is stored; marcar_cancelada leaves the others' days alone.
  r = chamar(chamada("avisar_dias", {{"dias", 5}, {"hoje", "2024-03-05"}}));
  // Change commands build the dashboard from the loaded list without rolling it forward, so the
  // stored 10 January shows.
  EXPECT_EQ(r["v"]["assinaturas"][0]["proxima"], "2024-01-10");
}

TEST_F(Comandos, HojeQueNaoEDataUsaORelogio) {
  // The expected file name uses the clock's day, formatted as the reply's file name shows it.
  const std::string hoje = assinaturas::exibir_data(assinaturas::dia_de_hoje());
  for (std::string texto : {"", "ontem", "2024-13-01"}) {
    // Empty text, a word and an impossible month all fall back to the clock's day.
    auto r = chamar(chamada("gerar_planilha", {{"hoje", texto}}));
    ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
    EXPECT_EQ(std::filesystem::path(r["v"].get<std::string>()).filename(), "assinaturas-" + hoje + ".csv");
  }
}

TEST_F(Comandos, Sobre) {
  // sobre takes no arguments; an empty object is sent.
  auto r = chamar(chamada("sobre", json::object()));
  const json esperado = {{"url", "https://lumorasubscriptions.com"},
                         {"versao", "0.1.1"},
                         {"windows", true},
                         {"aviso_ao_ligar", false},
                         {"aberto_pelo_aviso", false},
                         {"relatorios", (dados() / "relatorios").string()}};
  // Compared as dumped text, so the keys must come in this order.
  EXPECT_EQ(r["v"].dump(), esperado.dump());
  // Reporting the reports path must not create the folder.
  EXPECT_FALSE(std::filesystem::exists(dados() / "relatorios"));
}

TEST_F(Comandos, ListaDeEnderecosPermitidos) {
  const std::string site = "https://lumorasubscriptions.com";
  // Admitted: the site itself with a path, query or fragment, a few fixed addresses, and paths
  // under one cancel page.
  const std::vector<std::string> admitidos = {
      site, site + "/", site + "/ajuda?x=1", site + "#topo", site + "?utm=1",
      "https://www.consumidor.gov.br", "https://lumorasystem.com/", "https://privacy.lumorasubscriptions.com",
      "https://www.netflix.com/cancelplan", "https://www.netflix.com/cancelplan/outra",
  };
  // Refused: extra letters or hosts after the site, a port, user info, an upper-case scheme or
  // host, surrounding spaces, the empty text, a host without the allowed path, a longer path word,
  // plain http and a file address.
  const std::vector<std::string> recusados = {
      site + "x", site + ".evil.com", site + ":8080", site + "@evil.com", "HTTPS://lumorasubscriptions.com",
      "https://LUMORASUBSCRIPTIONS.com", " " + site, site + " ", "", "https://www.netflix.com/",
      "https://www.netflix.com/cancelplanx", "http://lumorasubscriptions.com", "file:///etc/passwd",
  };
  std::vector<std::string> linhas;
  for (const auto& url : admitidos) linhas.push_back(chamada("abrir_link", {{"url", url}}));
  for (const auto& url : recusados) linhas.push_back(chamada("abrir_link", {{"url", url}}));
  // After switching to en, the same refusal comes back in English, so the text follows the current
  // language.
  linhas.push_back(chamada("definir_idioma", {{"codigo", "en"}}));
  linhas.push_back(chamada("abrir_link", {{"url", site + "x"}}));
  const auto r = chamar(linhas);
  for (std::size_t i = 0; i < admitidos.size(); ++i) EXPECT_EQ(r[i].dump(), R"({"ok":true,"v":null})") << admitidos[i];
  for (std::size_t i = 0; i < recusados.size(); ++i)
    EXPECT_EQ(r[admitidos.size() + i].dump(), R"({"ok":false,"e":"Endereço não permitido."})") << recusados[i];
  EXPECT_EQ(r.back().dump(), R"({"ok":false,"e":"Address not allowed."})");

  // Only admitted addresses reach the opener; the log is waited on for exactly their count.
  auto abertos = abertos_registrados(admitidos.size());
  std::sort(abertos.begin(), abertos.end());  // the stand-ins run unwaited, in any order
  auto esperados = admitidos;
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(abertos, esperados);
}

TEST_F(Comandos, AvisoAoLigarCriaConsultaERemoveAEntrada) {
  // The autostart entry is expected under the test root's config folder.
  const auto entrada = raiz() / "config" / "autostart" / "lumora-subscriptions.desktop";
  const auto r = chamar({
      chamada("aviso_ao_ligar", {{"ligar", false}}),
      chamada("aviso_ao_ligar", {{"ligar", true}}),
      chamada("aviso_ao_ligar", {{"ligar", true}}),
      chamada("sobre", json::object()),
  });
  // Turning off when no entry exists still succeeds with false; turning on twice stays true.
  EXPECT_EQ(r[0].dump(), R"({"ok":true,"v":false})");
  EXPECT_EQ(r[1].dump(), R"({"ok":true,"v":true})");
  EXPECT_EQ(r[2].dump(), R"({"ok":true,"v":true})");
  EXPECT_EQ(r[3]["v"]["aviso_ao_ligar"], true);
  // The entry starts the program found beside the driver binary, quoted, with --avisos.
  const std::string programa = (std::filesystem::path(LUMORA_COMANDOS).parent_path() / "lumora-subscriptions").string();
  EXPECT_NE(ler(entrada).find("\nExec=\"" + programa + "\" --avisos\n"), std::string::npos) << ler(entrada);

  // A later run finds the entry the earlier one made, removes it and reports it gone.
  const auto depois = chamar({chamada("aviso_ao_ligar", {{"ligar", false}}), chamada("sobre", json::object())});
  EXPECT_EQ(depois[0].dump(), R"({"ok":true,"v":false})");
  EXPECT_EQ(depois[1]["v"]["aviso_ao_ligar"], false);
  EXPECT_FALSE(std::filesystem::exists(entrada));
}

TEST_F(Comandos, AvisoAoLigarQueNaoSeGravaDaOErroDaCriacao) {
  // A file where the autostart folder should be makes creating the entry fail.
  lumora::teste::escrever(raiz() / "config" / "autostart", "um arquivo no lugar da pasta");
  auto r = chamar(chamada("aviso_ao_ligar", {{"ligar", true}}));
  ASSERT_FALSE(r["ok"].get<bool>());
  const std::string erro = r["e"].get<std::string>();
  assinaturas::Argumentos argumentos;
  assinaturas::definir_argumento_erro(argumentos, std::string("Not a directory (os error 20)"));
  // The operating system's text arrives inside the translated erro-tarefa-criar message in pt-BR.
  EXPECT_EQ(erro, assinaturas::traduzir("pt-BR", "erro-tarefa-criar", &argumentos));
}

TEST_F(Comandos, PlanilhaERelatorioGravadosEAbertos) {
  chamar(salvar(netflix(), "2024-01-05"));
  // A spreadsheet, a report with a company and a null author, a report with no details, and
  // opening the folder.
  const auto r = chamar({
      chamada("gerar_planilha", {{"hoje", "2024-03-05"}}),
      chamada("gerar_relatorio", {{"empresa", "Ação Ltda"}, {"feitoPor", nullptr}, {"hoje", "2024-03-05"}}),
      chamada("gerar_relatorio", {{"hoje", "2024-03-05"}}),
      chamada("abrir_relatorios", json::object()),
  });
  const auto planilha = dados() / "relatorios" / "assinaturas-2024-03-05.csv";
  const auto relatorio = dados() / "relatorios" / "assinaturas-2024-03-05.html";
  EXPECT_EQ(r[0]["v"], planilha.string());
  EXPECT_EQ(r[1]["v"], relatorio.string());
  // Both reports go to the same dated html file name.
  EXPECT_EQ(r[2]["v"], relatorio.string());
  EXPECT_EQ(r[3].dump(), R"({"ok":true,"v":null})");
  // The spreadsheet shows the next charge rolled forward; the list file keeps the stored day.
  EXPECT_NE(ler(planilha).find("10/03/2024"), std::string::npos) << ler(planilha);
  EXPECT_EQ(carteira_em(carteira())["assinaturas"][0]["proxima"], "2024-01-10");
  EXPECT_NE(ler(relatorio).find("Netflix"), std::string::npos);

  // The four opens run unwaited, so the log is waited on for four lines and sorted; the html is
  // opened twice.
  auto abertos = abertos_registrados(4);
  std::sort(abertos.begin(), abertos.end());
  std::vector<std::string> esperados = {(dados() / "relatorios").string(), planilha.string(), relatorio.string(),
                                        relatorio.string()};
  std::sort(esperados.begin(), esperados.end());
  EXPECT_EQ(abertos, esperados);
}

TEST_F(Comandos, PastaDeRelatoriosQueNaoSeCriaDaOErroDoSistema) {
  // A file in place of the reports folder makes both commands fail with the operating system's
  // text.
  lumora::teste::escrever(dados() / "relatorios", "um arquivo no lugar da pasta");
  const auto r = chamar({chamada("abrir_relatorios", json::object()), chamada("gerar_planilha", {{"hoje", ""}})});
  for (const auto& resposta : r) {
    ASSERT_FALSE(resposta["ok"].get<bool>());
    EXPECT_NE(resposta["e"].get<std::string>().find("(os error"), std::string::npos) << resposta.dump();
  }
  // Neither command reaches the opener.
  EXPECT_FALSE(std::filesystem::exists(abertos()));
}

TEST_F(Comandos, DefinirIdiomaMudaOsTextosSeguintes) {
  // Tag to language: pt_pt gives pt-PT, ja-JP gives ja, spaces around ar are dropped, the empty
  // tag gives pt-BR and tlh gives en.
  const std::vector<std::pair<std::string, std::string>> codigos = {
      {"pt-BR", "pt-BR"}, {"pt_pt", "pt-PT"}, {"ja-JP", "ja"}, {" ar ", "ar"}, {"", "pt-BR"}, {"tlh", "en"}, {"de", "de"}};
  std::vector<std::string> linhas;
  for (const auto& [codigo, _] : codigos) linhas.push_back(chamada("definir_idioma", {{"codigo", codigo}}));
  // This currency is refused, and its reason comes in de, the last language set.
  linhas.push_back(salvar([] { auto a = netflix(); a["moeda"] = "real"; return a; }()));
  linhas.push_back(chamada("definir_idioma", {{"codigo", 5}}));  // refused: the language stays
  linhas.push_back(chamada("abrir_link", {{"url", "https://exemplo.com"}}));
  const auto r = chamar(linhas);
  for (std::size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(r[i]["v"], codigos[i].second) << codigos[i].first;
  EXPECT_EQ(r[codigos.size()]["e"]["motivo"], assinaturas::traduzir("de", "erro-moeda"));
  // The refused language change with a number leaves de in place for the link refusal.
  EXPECT_EQ(r.back()["e"], assinaturas::traduzir("de", "erro-endereco"));
}

TEST_F(Comandos, CartaDaAssinaturaOuErroNoIdiomaAtual) {
  chamar(salvar(netflix()));
  const auto r = chamar({
      chamada("carta", {{"id", 1}, {"tipo", "cancelamento"}, {"idioma", "en"}, {"dados", {{"nome", "Ana"}}}, {"hoje", "2024-03-05"}}),
      chamada("carta", {{"id", 2}, {"tipo", {{"estorno", nullptr}}}, {"idioma", "pt"}, {"dados", json::array()}, {"hoje", ""}}),
  });
  // The letter for id 1 in en carries the name from dados; the missing id 2 is refused in pt-BR,
  // the current language, not in the letter's pt.
  ASSERT_TRUE(r[0]["ok"].get<bool>()) << r[0].dump();
  EXPECT_NE(r[0]["v"]["texto"].get<std::string>().find("Ana"), std::string::npos);
  EXPECT_EQ(r[1]["e"], assinaturas::traduzir("pt-BR", "erro-nao-achada"));
}


TEST_F(Comandos, ImportarEGuardarEncontradas) {
  const auto extrato = raiz() / "extratos" / "conta.csv";
  // Four monthly charges on the 15th to one payee and four on the 5th to another, in a
  // semicolon-separated file with comma decimals.
  lumora::teste::escrever(extrato,
                          "Data;Descrição;Valor\n"
                          "15/01/2024;NETFLIX.COM;-39,90\n15/02/2024;NETFLIX.COM;-39,90\n"
                          "15/03/2024;NETFLIX.COM;-39,90\n15/04/2024;NETFLIX.COM;-39,90\n"
                          "05/02/2024;ACADEMIA BOA FORMA;-99,00\n05/03/2024;ACADEMIA BOA FORMA;-99,00\n"
                          "05/04/2024;ACADEMIA BOA FORMA;-99,00\n05/05/2024;ACADEMIA BOA FORMA;-99,00\n");
  // A missing second file gives an error entry for that file while the import as a whole succeeds.
  const auto importado = chamar(chamada(
      "importar", {{"caminhos", {extrato.string(), (raiz() / "nao-existe.csv").string()}}, {"moeda", "BRL"}, {"hoje", "2024-05-20"}}));
  ASSERT_TRUE(importado["ok"].get<bool>()) << importado.dump();
  const json& novas = importado["v"]["novas"];
  ASSERT_EQ(novas.size(), 2u) << importado.dump();
  EXPECT_EQ(importado["v"]["arquivos"][0]["formato"], "csv");
  EXPECT_TRUE(importado["v"]["arquivos"][1]["erro"].is_string());
  EXPECT_FALSE(std::filesystem::exists(carteira()));  // new candidates alone are not saved

  std::string manter, ignorar, chave_ignorada;
  for (const json& n : novas) {
    // Candidates are told apart by name; one is kept, the other ignored, with its key noted for
    // the saved list.
    if (n["nome"].get<std::string>().find("Netflix") != std::string::npos) manter = n["id"];
    else ignorar = n["id"], chave_ignorada = n["chave"];
  }
  ASSERT_FALSE(manter.empty());
  ASSERT_FALSE(ignorar.empty());

  // The candidates live in the driver's running state: import and keep in one run.
  const auto r = chamar({
      chamada("importar", {{"caminhos", {extrato.string()}}, {"moeda", "BRL"}, {"hoje", "2024-05-20"}}),
      chamada("guardar_encontradas", {{"ids", {manter}}, {"ignorar", {ignorar}}, {"hoje", "2024-05-20"}}),
      chamada("guardar_encontradas", {{"ids", {manter}}, {"ignorar", json::array()}, {"hoje", "2024-05-20"}}),
  });
  ASSERT_TRUE(r[1]["ok"].get<bool>()) << r[1].dump();
  const json& guardada = r[1]["v"]["assinaturas"][0];
  EXPECT_EQ(guardada["id"], 1);
  EXPECT_EQ(guardada["servico"], "netflix");
  EXPECT_EQ(guardada["valor"], 3990);
  // The last charge was 15 April, so the next steps monthly past 20 May to 15 June; all charges
  // were 3990, so there is one price step from the first charge.
  EXPECT_EQ(guardada["proxima"], "2024-06-15");
  EXPECT_EQ(guardada["vista_em"], "2024-04-15");
  EXPECT_EQ(guardada["criada"], "2024-05-20");
  EXPECT_EQ(guardada["historico"].dump(), R"([{"desde":"2024-01-15","valor":3990}])");
  EXPECT_EQ(r[1]["v"]["ignoradas"], 1);
  EXPECT_EQ(r[2]["v"]["assinaturas"].size(), 1u);  // already kept: nothing added again

  const json salva = carteira_em(carteira());
  EXPECT_EQ(salva["assinaturas"].size(), 1u);
  // The saved list holds the one kept subscription and the ignored candidate's key.
  EXPECT_EQ(salva["ignoradas"], json::array({chave_ignorada}));
}


// Another running copy holds the list: the change waits for it instead of interleaving.
TEST_F(Comandos, MudancaEsperaOutraCopiaQueSeguraALista) {
  // The same runtime folder as the driver's, so this process's lock and the driver's meet.
  lumora::teste::Variavel runtime("XDG_RUNTIME_DIR", ambiente["XDG_RUNTIME_DIR"]);
  std::future<std::vector<json>> resposta;
  {
    lumora::plataforma::TravaEntreProcessos outra_copia(dados());
    ASSERT_TRUE(outra_copia.tomada());
    // The driver runs on another thread while this scope holds the lock.
    resposta = std::async(std::launch::async, [&] { return chamar(std::vector<std::string>{salvar(netflix())}); });
    // No answer within 300 ms and no list file show the save is waiting, not interleaving.
    EXPECT_EQ(resposta.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    EXPECT_FALSE(std::filesystem::exists(carteira()));
  }
  // Leaving the scope released the lock; the waiting save then completes.
  EXPECT_TRUE(resposta.get().at(0)["ok"].get<bool>());
  EXPECT_TRUE(std::filesystem::exists(carteira()));
}


TEST_F(Comandos, CanceladaHojeQuandoEmNaoEData) {
  chamar(salvar(netflix()));
  const auto r = chamar({
      chamada("marcar_cancelada", {{"id", 1}, {"em", ""}, {"hoje", "2024-03-05"}}),
      chamada("marcar_cancelada", {{"id", 1}, {"em", "amanhã"}, {"hoje", "2024-03-06"}}),
      chamada("marcar_cancelada", {{"id", 1}, {"em", "2030-01-01"}, {"hoje", "2024-03-06"}}),
  });
  // An empty em cancels on 5 March, the first request's hoje; amanhã is not a date, so 6 March; a
  // future date is kept as given.
  EXPECT_EQ(r[0]["v"]["assinaturas"][0]["situacao"]["em"], "2024-03-05");
  EXPECT_EQ(r[1]["v"]["assinaturas"][0]["situacao"]["em"], "2024-03-06");
  EXPECT_EQ(r[2]["v"]["assinaturas"][0]["situacao"]["em"], "2030-01-01");
}

TEST_F(Comandos, GravacaoQueFalhaDaErroDeDisco) {
  // A file in place of the data folder makes the save fail.
  lumora::teste::escrever(dados(), "um arquivo no lugar da pasta de dados");
  const auto r = chamar({
      chamada("avisar_dias", {{"dias", 10}, {"hoje", "2024-03-05"}}),
      chamada("ver", {{"hoje", "2024-03-05"}}),
  });
  ASSERT_FALSE(r[0]["ok"].get<bool>());
  EXPECT_EQ(r[0]["e"]["erro"], "disco");
  // The disk error carries the operating system's text.
  EXPECT_NE(r[0]["e"]["mensagem"].get<std::string>().find("(os error"), std::string::npos) << r[0].dump();
  // ver still answers, with the default 3 days; the refused 10 was never stored.
  EXPECT_EQ(r[1]["v"]["avisar_dias"], 3);
}

}  // namespace

// Cancelled on 10 April, an import records the charges of 5 May and 5 June as after cancelling.
// Moving the cancelling day, by the cancel screen or by the editor, keeps only the charges that
// still come more than two days after the new day: the alert and the refund letter follow.
TEST_F(Comandos, DiaDeCancelamentoMovidoRejulgaAsCobrancasDepois) {
  const auto extrato = raiz() / "extratos" / "cartao.csv";
  std::string linhas = "Data;Descrição;Valor\n";
  // Charges on the 5th of each month from February to June 2026.
  for (int mes = 2; mes <= 6; ++mes) linhas += "05/0" + std::to_string(mes) + "/2026;NETFLIX.COM;-39,90\n";
  lumora::teste::escrever(extrato, linhas);
  // Added on 1 February, cancelled on 10 April, then the import records the charges that followed
  // the cancelling.
  const auto preparo = chamar({
      salvar(netflix(), "2026-02-01"),
      chamada("marcar_cancelada", {{"id", 1}, {"em", "2026-04-10"}, {"hoje", "2026-06-10"}}),
      chamada("importar", {{"caminhos", {extrato.string()}}, {"moeda", "BRL"}, {"hoje", "2026-06-10"}}),
  });
  ASSERT_TRUE(preparo[2]["ok"].get<bool>()) << preparo[2].dump();
  const std::string importada = ler(carteira());
  const json registrada = carteira_em(carteira())["assinaturas"][0];
  // Only May and June: April's charge on the 5th came before the 10 April cancelling.
  ASSERT_EQ(registrada["apos_cancelamento"].size(), 2u) << registrada.dump();

  // The editor sends the whole recorded subscription back with a new cancelling day.
  auto pelo_editor = [&](const std::string& em) {
    json a = registrada;
    a["situacao"] = {{"tipo", "cancelada"}, {"em", em}};
    return salvar(a, "2026-06-10");
  };
  auto pela_tela_de_cancelar = [](const std::string& em) {
    return chamada("marcar_cancelada", {{"id", 1}, {"em", em}, {"hoje", "2026-06-10"}});
  };
  struct Caso {
    std::string em;
    std::vector<std::string> ficam;
  };
  // Each case names the recorded charges that remain; an earlier day does not bring back the March
  // and April charges, which were never recorded as after cancelling.
  const std::vector<Caso> casos = {
      {"2026-06-20", {}},                          // later than both
      {"2026-06-03", {}},                          // 5 June is only two days after
      {"2026-06-02", {"2026-06-05"}},              // three days after: still counted
      {"2026-05-10", {"2026-06-05"}},
      {"2026-04-10", {"2026-05-05", "2026-06-05"}},  // the same day again
      {"2026-03-01", {"2026-05-05", "2026-06-05"}},  // earlier: nothing is dropped
  };
  using Comando = std::function<std::string(const std::string&)>;
  // Both routes run every case and must agree.
  for (const Comando& comando : {Comando(pelo_editor), Comando(pela_tela_de_cancelar)}) {
    for (const Caso& c : casos) {
      // The imported file is written back before each case, so no case builds on the one before.
      lumora::teste::escrever(carteira(), importada);
      const json r = chamar(comando(c.em));
      ASSERT_TRUE(r["ok"].get<bool>()) << r.dump();
      const json salva = carteira_em(carteira());
      std::vector<std::string> ficaram;
      for (const json& cobranca : salva["assinaturas"][0]["apos_cancelamento"]) ficaram.push_back(cobranca["data"]);
      EXPECT_EQ(ficaram, c.ficam) << c.em;
      bool alerta = false;
      // The after-cancelling alert appears exactly when some charge remains.
      for (const json& aviso : r["v"]["alertas"]) alerta = alerta || aviso["tipo"] == "apos_cancelamento";
      EXPECT_EQ(alerta, !c.ficam.empty()) << c.em;
    }
  }
}
