/*
 * Tests for Argumentos and Frases, first on a small set of fixture texts and then on the built-in
 * texts. The fixture tests load their own Frases, while the later tests go through traduzir, which
 * uses the built-in set built on first call. Tests of one language's built-in text are skipped
 * when that text is not embedded. The final tests check that every built-in text matches pt-BR's
 * ids and arguments and renders without leftover placeholders.
 */
#include "assinaturas/mensagens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "assinaturas/idioma.h"

using namespace assinaturas;

namespace {

// Builds the path shape that codigo_do_caminho accepts.
std::string caminho_de(std::string_view codigo) {
  return "locales/" + std::string(codigo) + "/assinaturas.ftl";
}

// True when the built-in texts hold a row for this code.
bool embutido(std::string_view codigo) {
  std::span<const ArquivoEmbutido> textos = textos_das_mensagens();
  return std::any_of(textos.begin(), textos.end(),
                     [&](const ArquivoEmbutido& a) { return a.caminho == caminho_de(codigo); });
}

// n selects the plural form and qtd is the shown text, so tests can pass a marker such as "N" to
// see where the count lands.
Argumentos contagem(int64_t n, std::string qtd) {
  return Argumentos().com("n", n).com("qtd", std::move(qtd));
}

// Used as the first statement of a test, it skips that test when the language's text is not built
// in; codigo must be a string literal, since it is pasted between two literals.
#define EXIGIR_TEXTO(codigo) \
  if (!embutido(codigo)) GTEST_SKIP() << "the " codigo " text is not built in yet"

// A small set of texts: pt-BR complete, en with part of it, ar with plural categories.
const ArquivoEmbutido FIXTURAS[] = {
    {"locales/pt-BR/assinaturas.ftl",
     "# Textos de teste\r\n"
     "## Quantidades\r\n"
     "un-cobrancas = { $n ->\r\n"
     "    [1] { $qtd } cobrança\r\n"
     "   *[other] { $qtd } cobranças\r\n"
     "}\r\n"
     "cat-video = Filmes e séries\r\n"
     "so-pt = Só em português\r\n"
     "erro-abrir = Não deu para abrir o arquivo ({ $erro }).\r\n"},
    {"locales/en/assinaturas.ftl",
     "un-cobrancas = { $n ->\n"
     "    [one] { $qtd } charge\n"
     "   *[other] { $qtd } charges\n"
     "}\n"
     "cat-video = Movies and series\n"},
    {"locales/ar/assinaturas.ftl",
     "un-cobrancas = { $n ->\r\n"
     "    [one] دفعة واحدة\r\n"
     "    [two] دفعتان\r\n"
     "    [few] \u2068{ $qtd }\u2069 دفعات\r\n"
     "   *[other] \u2068{ $qtd }\u2069 دفعة\r\n"
     "}\r\n"},
    // The single empty row of a build that embeds no text.
    {"", ""},
};

// A failed load records a failure and yields an empty Frases, so the cases that follow fail
// without crashing.
Frases frases_de_teste() {
  std::expected<Frases, std::string> f = Frases::carregar(FIXTURAS);
  if (!f) ADD_FAILURE() << f.error();
  return f ? std::move(*f) : Frases();
}

}  // namespace

TEST(Mensagens, ArgumentosOrdenadosUmPorNome) {
  Argumentos a;
  // Added out of order, the pairs must come back sorted by name.
  a.com("qtd", std::string("3")).com("erro", std::string("primeiro")).com("n", int64_t{3});
  // Setting "erro" again replaces its value, so the count stays three.
  definir_argumento_erro(a, std::string("segundo"));
  ASSERT_EQ(a.pares().size(), 3u);
  EXPECT_EQ(a.pares()[0].first, "erro");
  EXPECT_EQ(a.pares()[1].first, "n");
  EXPECT_EQ(a.pares()[2].first, "qtd");
  EXPECT_EQ(*a.valor("erro"), ValorArgumento(std::string("segundo")));
  EXPECT_EQ(*a.valor("n"), ValorArgumento(int64_t{3}));
  EXPECT_EQ(a.valor("outro"), nullptr);
}

// Language, then pt-BR, then the id itself; plural choice by the bundle's own language.
TEST(Mensagens, QuedaParaPtBrEDepoisParaOId) {
  // The fixtures load pt-BR with CRLF line ends and en with LF ones; the empty row is skipped.
  Frases f = frases_de_teste();
  Argumentos zero = contagem(0, "0"), um = contagem(1, "1"), dois = contagem(2, "2"),
             cinco = contagem(5, "5");
  Argumentos erro;
  // The same args are also passed to cat-video below, where the unused argument changes nothing.
  definir_argumento_erro(erro, std::string("arquivo sumiu (os error 2)"));
  struct Caso {
    const char* idioma;
    const char* id;
    const Argumentos* args;
    const char* esperado;
  };
  // "xx" and "fr" have no bundle, so their lookups fall back to pt-BR; ids missing everywhere come
  // back unchanged.
  const Caso casos[] = {
      {"en", "cat-video", nullptr, "Movies and series"},
      {"xx", "cat-video", nullptr, "Filmes e séries"},
      {"en", "so-pt", nullptr, "Só em português"},
      {"fr", "so-pt", nullptr, "Só em português"},  // no fr text: all of it falls back
      {"en", "nao-existe", nullptr, "nao-existe"},
      {"xx", "nao-existe", nullptr, "nao-existe"},
      {"pt-BR", "un-cobrancas", &zero, "0 cobranças"},
      {"pt-BR", "un-cobrancas", &um, "1 cobrança"},
      {"en", "un-cobrancas", &um, "1 charge"},
      {"en", "un-cobrancas", &dois, "2 charges"},
      {"ar", "un-cobrancas", &dois, "دفعتان"},
      {"ar", "un-cobrancas", &cinco, "\u20685\u2069 دفعات"},
      {"en", "erro-abrir", nullptr, "Não deu para abrir o arquivo ({$erro})."},
      {"pt-BR", "erro-abrir", &erro, "Não deu para abrir o arquivo (arquivo sumiu (os error 2))."},
      {"pt-BR", "cat-video", &erro, "Filmes e séries"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(f.traduzir(c.idioma, c.id, c.args), c.esperado) << c.idioma << " " << c.id;
  // existe looks only at pt-BR, where so-pt is defined.
  EXPECT_TRUE(f.existe("so-pt"));
  EXPECT_FALSE(f.existe("nao-existe"));
  EXPECT_EQ(f.pacote("fr"), nullptr);
}

// The three reasons built-in texts can be unusable.
TEST(Mensagens, TextosDefeituososSaoRecusadosComOMotivo) {
  struct Caso {
    ArquivoEmbutido texto;
    const char* erro;
  };
  // One case per failure reason: syntax errors listed with line and column, a repeated id, and a
  // code regra_plural does not take.
  const Caso casos[] = {
      {{"locales/en/assinaturas.ftl", "a = 1\n-b = 2\nc = { $n ->\n   *[muitos] x\n}\n"},
       "erro em locales/en: linha 2, coluna 1: termos não são aceitos; linha 4, coluna 6: a chave "
       "[muitos] não é número nem categoria de plural (zero, one, two, few, many, other)"},
      {{"locales/pt-BR/assinaturas.ftl", "a = 1\nb = 2\na = 3\n"}, "frases repetidas no .ftl"},
      {{"locales/p_1/assinaturas.ftl", "a = 1\n"}, "código de idioma válido"},
  };
  for (const Caso& c : casos) {
    // Each text is loaded alone, as a span of one row.
    auto f = Frases::carregar(std::span(&c.texto, 1));
    ASSERT_FALSE(f.has_value()) << c.erro;
    EXPECT_EQ(f.error(), c.erro);
  }
}

// The functions of the program read the built-in texts. Every one of them must be readable.
TEST(Mensagens, TextosEmbutidosSaoLidos) {
  // The built-in texts must load, with a bundle for exactly those codes whose text is embedded.
  auto f = Frases::carregar(textos_das_mensagens());
  ASSERT_TRUE(f.has_value()) << f.error();
  for (std::string_view codigo : CODIGOS_IDIOMA)
    EXPECT_EQ(f->pacote(codigo) != nullptr, embutido(codigo)) << codigo;
}

// Sixteen threads make the first calls at once; even indices ask pt-BR and odd ones en.
TEST(Mensagens, PrimeiroUsoEmVariasThreadsAoMesmoTempo) {
  std::string esperado_ptbr, esperado_en;
  std::vector<std::thread> threads;
  std::vector<std::string> resultados(16);
  for (std::size_t i = 0; i < resultados.size(); ++i)
    threads.emplace_back([&resultados, i] {
      resultados[i] = traduzir(i % 2 ? "en" : "pt-BR", "cat-video") + "|" +
                      (mensagem_existe("cat-video") ? "sim" : "nao");
    });
  for (std::thread& t : threads) t.join();
  // Each result must equal the result of index 0 or 1 with the same parity, so every thread saw
  // the same fully built bundles.
  for (std::size_t i = 2; i < resultados.size(); ++i)
    EXPECT_EQ(resultados[i], resultados[i % 2]) << i;
}

// ---- The built-in texts (each test waits for the texts it needs) ----

namespace {

// Gathers the variable names a pattern uses, including the selector variable of each selection
// and, recursively, the variables in each variant.
void juntar_variaveis(const fluent::Padrao& padrao, std::set<std::string>& nomes) {
  for (const fluent::Elemento& e : padrao) {
    if (auto* v = std::get_if<fluent::Variavel>(&e)) {
      nomes.insert(v->nome);
    } else if (auto* s = std::get_if<fluent::Selecao>(&e)) {
      nomes.insert(s->variavel);
      for (const fluent::Variante& variante : s->variantes) juntar_variaveis(variante.valor, nomes);
    }
  }
}

struct MensagemEmbutida {
  std::string id;
  std::set<std::string> variaveis;
};

// Reads the built-in text of one code into its ids and variable sets, in file order; a parse
// failure is recorded and the ids read so far are returned.
std::vector<MensagemEmbutida> mensagens_embutidas(std::string_view codigo) {
  std::vector<MensagemEmbutida> lista;
  for (const ArquivoEmbutido& a : textos_das_mensagens()) {
    if (a.caminho != caminho_de(codigo)) continue;
    auto recurso = fluent::ler_recurso(a.bytes);
    if (!recurso) {
      ADD_FAILURE() << codigo << ": " << fluent::descrever(recurso.error());
      return lista;
    }
    for (const fluent::Mensagem& m : recurso->mensagens) {
      lista.push_back({m.id, {}});
      juntar_variaveis(m.valor, lista.back().variaveis);
    }
  }
  return lista;
}

}  // namespace

TEST(Mensagens, PtBrEmbutido) {
  EXIGIR_TEXTO("pt-BR");
  // nome_categoria, nome_periodo and texto_dica go through traduzir_atual, so the current language
  // is set first.
  definir_idioma_atual("pt-BR");
  Argumentos zero = contagem(0, "0"), um = contagem(1, "1"), erro;
  definir_argumento_erro(erro, std::string("Arquivo ou diretório inexistente (os error 2)"));
  // The second value replaces the first, and only it shows in the rendered message.
  definir_argumento_erro(erro, std::string("Permissão negada (os error 13)"));
  EXPECT_EQ(traduzir("xx", "cat-video"), "Filmes e séries");
  EXPECT_EQ(traduzir("pt-BR", "un-cobrancas", &zero), "0 cobranças");
  EXPECT_EQ(traduzir("pt-BR", "un-cobrancas", &um), "1 cobrança");
  EXPECT_EQ(traduzir("pt-BR", "erro-abrir"), "Não deu para abrir o arquivo ({$erro}).");
  EXPECT_EQ(traduzir("pt-BR", "erro-abrir", &erro),
            "Não deu para abrir o arquivo (Permissão negada (os error 13)).");
  EXPECT_EQ(traduzir("pt-BR", "sem-tal-mensagem"), "sem-tal-mensagem");
  EXPECT_EQ(nome_categoria(Categoria::relacionamento), "Encontros");
  EXPECT_EQ(nome_periodo(Periodo::mensal), "por mês");
  EXPECT_EQ(texto_dica("crunchyroll"), "No site: perfil › Assinatura › Cancelar.");
  // mensagem_existe reports only ids defined in the pt-BR bundle.
  EXPECT_TRUE(mensagem_existe("servico-apple"));
  EXPECT_FALSE(mensagem_existe("servico-netflix"));

  // A letter body: lines joined by LF, the four-blank indentation gone, blank lines kept.
  Argumentos carta = Argumentos()
                         .com("servico", std::string("Netflix"))
                         .com("conta", std::string("ana@example.com"))
                         .com("hoje", std::string("05/03/2025"))
                         .com("nome", std::string("Ana"));
  // The letter message takes four arguments, all given here.
  std::string texto = traduzir("pt-BR", "carta-cancelamento-texto", &carta);
  EXPECT_TRUE(texto.starts_with(
      "Olá, equipe Netflix.\n\nPeço o cancelamento da minha assinatura Netflix, "
      "da conta ana@example.com, a partir de hoje, 05/03/2025.\n\nPeço também:\n1. "))
      << texto;
  EXPECT_TRUE(texto.ends_with("\n\nObrigado(a),\nAna")) << texto;
  // The twelve line breaks are all LF, and no CR is left from the text's line ends.
  EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 12) << texto;
  EXPECT_EQ(texto.find("\r"), std::string::npos);
}

// en's own erro-abrir shows the missing argument as "{$erro}", and an unknown id comes back as
// given.
TEST(Mensagens, EnEmbutido) {
  EXIGIR_TEXTO("en");
  Argumentos um = contagem(1, "1"), dois = contagem(2, "2");
  EXPECT_EQ(traduzir("en", "cat-video"), "Movies and series");
  EXPECT_EQ(traduzir("en", "un-cobrancas", &um), "1 charge");
  EXPECT_EQ(traduzir("en", "un-cobrancas", &dois), "2 charges");
  EXPECT_EQ(traduzir("en", "erro-abrir"), "Could not open the file ({$erro}).");
  EXPECT_EQ(traduzir("en", "no-such-id"), "no-such-id");
}

// Counts 0, 1 and 2 all give one form, which shows the qtd marker.
TEST(Mensagens, JaTemUmaSoFormaParaTodaContagem) {
  EXIGIR_TEXTO("ja");
  Argumentos um = contagem(1, "N"), dois = contagem(2, "N"), zero = contagem(0, "N");
  std::string forma = traduzir("ja", "un-cobrancas", &um);
  EXPECT_NE(forma.find("N"), std::string::npos) << forma;
  EXPECT_EQ(traduzir("ja", "un-cobrancas", &dois), forma);
  EXPECT_EQ(traduzir("ja", "un-cobrancas", &zero), forma);
}

// With qtd set to the marker "N", the forms for 1 and 2 show no marker and differ from each other.
TEST(Mensagens, ArTemFormasParaUmDoisEPoucos) {
  EXIGIR_TEXTO("ar");
  // one and two spell the count out; few and other show it between isolation marks.
  auto forma = [](int64_t n) {
    Argumentos args = contagem(n, "N");
    return traduzir("ar", "un-cobrancas", &args);
  };
  std::string um = forma(1), dois = forma(2), cinco = forma(5), cem = forma(100);
  EXPECT_EQ(um.find("N"), std::string::npos) << um;
  EXPECT_EQ(dois.find("N"), std::string::npos) << dois;
  EXPECT_NE(um, dois);
  // For 5 the marker sits between the isolation marks, and 5 and 100 give different forms.
  EXPECT_NE(cinco.find("\u2068N\u2069"), std::string::npos) << cinco;
  EXPECT_NE(cinco, cem);
}

// Every text holds pt-BR's ids in pt-BR's order with the same arguments, and renders with all
// its arguments given without placeholders left and, outside ar, without isolation marks.
TEST(Mensagens, TodosOsTextosEmbutidosConcordamComOPtBr) {
  // pt-BR must be built in, since it is the reference the others are checked against.
  EXIGIR_TEXTO("pt-BR");
  std::vector<MensagemEmbutida> referencia = mensagens_embutidas("pt-BR");
  ASSERT_FALSE(referencia.empty());
  for (std::string_view codigo : CODIGOS_IDIOMA) {
    if (!embutido(codigo)) continue;
    std::vector<MensagemEmbutida> mensagens = mensagens_embutidas(codigo);
    // Same count, then the same ids in the same order and the same variable sets, index by index.
    ASSERT_EQ(mensagens.size(), referencia.size()) << codigo;
    for (std::size_t i = 0; i < mensagens.size(); ++i) {
      const MensagemEmbutida& m = mensagens[i];
      EXPECT_EQ(m.id, referencia[i].id) << codigo;
      EXPECT_EQ(m.variaveis, referencia[i].variaveis) << codigo << " " << m.id;
      // These counts are rendered for every message, so each plural branch used by the counts gets
      // rendered.
      for (int64_t n : {0, 1, 2, 5, 11, 100}) {
        Argumentos args;
        for (const std::string& nome : m.variaveis)
          args.com(nome, nome == "n" ? ValorArgumento(n) : ValorArgumento("<" + nome + ">"));
        std::string texto = traduzir(codigo, m.id, &args);
        EXPECT_EQ(texto.find("{$"), std::string::npos) << codigo << " " << m.id << ": " << texto;
        // Only the ar text may hold the isolation marks.
        if (codigo != "ar") {
          EXPECT_EQ(texto.find("\u2068"), std::string::npos) << codigo << " " << m.id;
          EXPECT_EQ(texto.find("\u2069"), std::string::npos) << codigo << " " << m.id;
        }
      }
    }
  }
}

TEST(Mensagens, ArgumentosDeContagem) {
  struct Caso {
    const char* idioma;
    uint64_t n;
    int64_t numero;
    const char* qtd;
  };
  // The counts are grouped with "." in pt-BR and "," in en.
  const Caso casos[] = {
      {"pt-BR", 1234567, 1234567, "1.234.567"},
      {"en", 0, 0, "0"},
      // The count past the largest number a message argument holds still selects "other".
      {"en", UINT64_MAX, INT64_MAX, "18,446,744,073,709,551,615"},
  };
  for (const Caso& c : casos) {
    // Each result has exactly the two arguments n and qtd.
    Argumentos a = argumentos_de_contagem(c.idioma, c.n);
    ASSERT_EQ(a.pares().size(), 2u);
    EXPECT_EQ(*a.valor("n"), ValorArgumento(c.numero)) << c.n;
    EXPECT_EQ(*a.valor("qtd"), ValorArgumento(std::string(c.qtd))) << c.n;
  }
}
