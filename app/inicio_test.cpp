#include "app/inicio.h"

#include <gtest/gtest.h>

#include <future>

#include "app/motorista_teste.h"
#include "app/plataforma/trava_entre_processos.h"
#include "assinaturas/idioma.h"
#include "assinaturas/mensagens.h"

using namespace lumora;
using json = nlohmann::ordered_json;
using teste::Variavel;

TEST(Inicio, IdiomaDoAmbienteOuDaSessao) {
  struct Caso {
    std::optional<std::string> idioma, language, lang;
    std::string_view esperado;
  };
  const std::vector<Caso> casos = {
      {" de-CH ", "ja", "fr_FR.UTF-8", "de"},
      {"pt_pt", {}, {}, "pt-PT"},
      {"xx", {}, {}, "en"},
      {"  \t", {}, "fr_CA.UTF-8", "fr"},  // blank: the session decides
      {"\xff", {}, "fr_CA.UTF-8", "fr"},  // not UTF-8: the session decides
      {{}, "ja:en", "fr_FR.UTF-8", "ja"},
      {{}, {}, "pt_PT.UTF-8@euro", "pt-PT"},
      {{}, {}, "C.UTF-8", "pt-BR"},  // no language named: the reference language
      {{}, {}, {}, "pt-BR"},
  };
  for (const Caso& c : casos) {
    Variavel a("LUMORA_SUBSCRIPTIONS_IDIOMA", c.idioma), b("LANGUAGE", c.language), d("LANG", c.lang),
        e("LC_ALL", std::nullopt), f("LC_MESSAGES", std::nullopt);
    EXPECT_EQ(assinaturas::escolher_idioma(etiqueta_de_idioma_inicial()), c.esperado)
        << c.idioma.value_or("-") << " " << c.language.value_or("-") << " " << c.lang.value_or("-");
  }
}

TEST(Inicio, SoOArgumentoExato) {
  using V = std::vector<std::string>;
  EXPECT_TRUE(pedido_de_avisos(V{"/opt/lumora", "--avisos"}));
  EXPECT_TRUE(pedido_de_avisos(V{"/opt/lumora", "x", "--avisos", "--avisos"}));
  EXPECT_TRUE(pedido_de_avisos(V{"--avisos"}));  // the program's own path counts too
  EXPECT_FALSE(pedido_de_avisos(V{"/opt/lumora", "--AVISOS", "--avisos=1", "/avisos", " --avisos", "-avisos"}));
  EXPECT_FALSE(pedido_de_avisos(V{}));
}

namespace {

const std::string HOJE = assinaturas::exibir_data(assinaturas::dia_de_hoje());

json assinatura(uint64_t id, const std::string& servico, int dias_ate_a_cobranca) {
  return json{{"id", id},
              {"nome", servico},
              {"servico", servico},
              {"categoria", "video"},
              {"valor", 3990},
              {"moeda", "BRL"},
              {"periodo", "mensal"},
              {"proxima", assinaturas::exibir_data(assinaturas::dia_de_hoje() + dias_ate_a_cobranca)},
              {"situacao", {{"tipo", "ativa"}}}};
}

class Partida : public teste::Motorista {
 protected:
  void gravar_lista(const json& assinaturas, std::optional<std::string> ultimo_aviso = std::nullopt) {
    json lista = {{"assinaturas", assinaturas},
                  {"proximo_id", assinaturas.size()},
                  {"ignoradas", json::array()},
                  {"avisar_dias", 3},
                  {"ultimo_aviso", ultimo_aviso ? json(*ultimo_aviso) : json(nullptr)}};
    teste::escrever(carteira(), lista.dump(2));
  }

  teste::Execucao partir(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), LUMORA_PROGRAMA);
    return teste::executar(argumentos, ambiente, "", raiz());
  }

  // The start steps of the command driver, whose stand-in window can always be shown: the reply
  // of `sobre` when the start went on to it, nothing when it ended.
  std::optional<json> partir_com_janela(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), LUMORA_COMANDOS);
    auto e = teste::executar(argumentos, ambiente, teste::chamada("sobre", json::object()) + "\n", raiz());
    EXPECT_EQ(e.codigo, 0) << e.erros;
    if (e.saida.empty()) return std::nullopt;
    return json::parse(e.saida)["v"];
  }

  // A start with --avisos that ends without a window and leaves the list file alone: byte for
  // byte, with its time as written, and nothing beside it in the data folder.
  void partir_sem_janela_nem_gravar() {
    const std::string bytes = teste::ler(carteira());
    const auto hora = std::filesystem::last_write_time(carteira());
    auto e = partir({"--avisos"});
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.saida, "");
    EXPECT_EQ(teste::ler(carteira()), bytes);
    EXPECT_EQ(std::filesystem::last_write_time(carteira()), hora);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dados()), {}), 1);
  }
};

// These starts have no display: one that goes on to its window ends there with the report and
// exit code 101; one that ends before needs no display and ends with 0.
const std::string SEM_TELA = "erro ao iniciar o Lumora Subscriptions: cannot open display: \n";

bool foi_ate_a_janela(const teste::Execucao& e) { return e.codigo == 101 && e.erros == SEM_TELA && e.saida.empty(); }

TEST_F(Partida, SemAvisosAbreAJanelaSemLerALista) {
  auto e = partir({});
  EXPECT_TRUE(foi_ate_a_janela(e)) << e.codigo << e.erros;
  EXPECT_FALSE(std::filesystem::exists(raiz() / "config"));
}

TEST_F(Partida, AvisosSemListaTerminaSemCriarNada) {
  auto e = partir({"--avisos"});
  EXPECT_EQ(e.codigo, 0);
  EXPECT_EQ(e.saida, "");
  EXPECT_FALSE(std::filesystem::exists(raiz() / "config"));
}

TEST_F(Partida, AvisosJaDadosHojeTerminaSemTocarNaLista) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}), HOJE);
  partir_sem_janela_nem_gravar();
}

TEST_F(Partida, SoAvisosDeSobreposicaoNaoAbremAJanela) {
  gravar_lista(json::array({assinatura(1, "netflix", 20), assinatura(2, "netflix", 20), assinatura(3, "disney", 20)}));
  partir_sem_janela_nem_gravar();
}

// The day is stored only once the window can be shown: a start without a display leaves the
// alert to the next start.
TEST_F(Partida, AvisoDeCobrancaGuardaHojeSoQuandoAJanelaPodeAbrir) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}));
  const std::string bytes = teste::ler(carteira());
  auto e = partir({"--avisos"});
  EXPECT_TRUE(foi_ate_a_janela(e)) << e.codigo << e.erros;
  EXPECT_EQ(teste::ler(carteira()), bytes);

  auto sobre = partir_com_janela({"--avisos"});
  ASSERT_TRUE(sobre);
  EXPECT_EQ((*sobre)["aberto_pelo_aviso"], true);
  EXPECT_EQ(json::parse(teste::ler(carteira()))["ultimo_aviso"], HOJE);

  // The same day again: no window.
  EXPECT_EQ(partir_com_janela({"--avisos"}), std::nullopt);
  e = partir({"--avisos"});
  EXPECT_EQ(e.codigo, 0);
  EXPECT_EQ(e.erros, "");
}

TEST_F(Partida, AvisoQueNaoSeGravaAbreAJanelaMesmoAssim) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}));
  std::filesystem::create_directory(dados() / "carteira.json.tmp");  // the save cannot write its temporary file
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_NE(partir_com_janela({"--avisos"}), std::nullopt) << vez;  // not stored, so the window opens again that day
  }
  EXPECT_EQ(json::parse(teste::ler(carteira()))["ultimo_aviso"], nullptr);
}

TEST_F(Partida, PassoDoAvisoEsperaOutraCopiaQueSeguraALista) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}));
  Variavel runtime("XDG_RUNTIME_DIR", ambiente["XDG_RUNTIME_DIR"]);
  std::future<std::optional<json>> partida;
  {
    plataforma::TravaEntreProcessos outra_copia(dados());
    ASSERT_TRUE(outra_copia.tomada());
    partida = std::async(std::launch::async, [&] { return partir_com_janela({"--avisos"}); });
    EXPECT_EQ(partida.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    // What the running copy saves meanwhile survives the step's own save.
    auto lista = json::parse(teste::ler(carteira()));
    lista["avisar_dias"] = 7;
    teste::escrever(carteira(), lista.dump(2));
  }
  EXPECT_NE(partida.get(), std::nullopt);
  const auto salva = json::parse(teste::ler(carteira()));
  EXPECT_EQ(salva["avisar_dias"], 7);
  EXPECT_EQ(salva["ultimo_aviso"], HOJE);
}

TEST_F(Partida, PassoDoAvisoSemLugarParaATravaNaoGrava) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}));
  const std::string antes = teste::ler(carteira());
  ASSERT_TRUE(nenhum_lugar_para_a_trava());
  EXPECT_NE(partir_com_janela({"--avisos"}), std::nullopt);
  EXPECT_EQ(teste::ler(carteira()), antes);  // the day is not stored: the window may open again today
}

// A list that cannot be read is no reason to stay silent: the window opens on the summary, which
// tells of it, and the file is left for the user to recover.
TEST_F(Partida, ListaIlegivelAbreAJanelaSemGravarNada) {
  teste::escrever(carteira(), R"({"assinaturas": [{"nome": "Netflix"}], "ultimo_aviso": null})");
  const std::string bytes = teste::ler(carteira());
  EXPECT_TRUE(foi_ate_a_janela(partir({"--avisos"})));

  auto sobre = partir_com_janela({"--avisos"});
  ASSERT_TRUE(sobre);
  EXPECT_EQ((*sobre)["aberto_pelo_aviso"], false);
  EXPECT_EQ(teste::ler(carteira()), bytes);
  EXPECT_EQ(teste::ler(dados() / "carteira-com-erro.json"), bytes);
  EXPECT_FALSE(std::filesystem::exists(dados() / "carteira.anterior.json"));
}

TEST_F(Partida, OutrasFormasDoArgumentoNaoContam) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}));
  const std::string bytes = teste::ler(carteira());
  auto e = partir({"--AVISOS", "--avisos=1", "/avisos"});
  EXPECT_TRUE(foi_ate_a_janela(e));
  EXPECT_EQ(teste::ler(carteira()), bytes);
}

TEST_F(Partida, SobreDizQueAbriuPeloAviso) {
  gravar_lista(json::array({assinatura(1, "netflix", 1)}));
  auto r = chamar({teste::chamada("sobre", json::object())}, {"--avisos"});
  EXPECT_EQ(r.at(0)["v"]["aberto_pelo_aviso"], true);
}

TEST_F(Partida, IdiomaDoAmbienteChegaAosTextos) {
  const std::string recusa = teste::chamada("abrir_link", {{"url", "https://exemplo.com"}});
  ambiente["LUMORA_SUBSCRIPTIONS_IDIOMA"] = " ";
  ambiente["LANG"] = "fr_CA.UTF-8";
  EXPECT_EQ(chamar(recusa)["e"], assinaturas::traduzir("fr", "erro-endereco"));
  ambiente["LANGUAGE"] = "ja";
  EXPECT_EQ(chamar(recusa)["e"], assinaturas::traduzir("ja", "erro-endereco"));
  ambiente["LUMORA_SUBSCRIPTIONS_IDIOMA"] = "en-GB";
  EXPECT_EQ(chamar(recusa)["e"], "Address not allowed.");
}

}  // namespace
