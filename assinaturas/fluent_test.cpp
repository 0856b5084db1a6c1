#include "assinaturas/fluent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace assinaturas;
using namespace assinaturas::fluent;

namespace {

Recurso ler_ou_falhar(std::string_view ftl) {
  auto r = ler_recurso(ftl);
  EXPECT_TRUE(r.has_value()) << (r ? "" : descrever(r.error())) << "\n" << ftl;
  return r ? std::move(*r) : Recurso{};
}

Pacote pacote_de(std::string_view ftl, const char* idioma = "pt-BR") {
  Pacote p(*regra_plural(idioma));
  EXPECT_TRUE(p.adicionar(ler_ou_falhar(ftl)).has_value());
  return p;
}

std::string renderizar(const Pacote& p, std::string_view id, std::vector<Argumento> args = {}) {
  const Padrao* padrao = p.mensagem(id);
  if (!padrao) return "<sem mensagem " + std::string(id) + ">";
  return p.formatar(*padrao, args);
}

std::string com_crlf(std::string_view lf) {
  std::string s;
  for (char c : lf) {
    if (c == '\n') s += '\r';
    s += c;
  }
  return s;
}

}  // namespace

// Patterns: single-line, multi-line with the indentation rules, comments around them; each
// fixture is read with LF and with CR LF line ends and must render the same.
TEST(Fluent, PadroesDeUmaEDeVariasLinhas) {
  struct Caso {
    const char* ftl;
    const char* esperado;  // rendering of message "m" with $nome = "Ana"
  };
  const Caso casos[] = {
      {"m = Olá, { $nome }!", "Olá, Ana!"},
      {"m =    espaços antes e depois   \n", "espaços antes e depois"},
      {"m = {$nome}{ $nome }", "AnaAna"},
      {"m = [não é chave] *nem padrão* .nem atributo", "[não é chave] *nem padrão* .nem atributo"},
      // The common indentation goes, extra indentation and blank lines inside remain.
      {"m =\n    Olá { $nome }.\n\n      recuado\n    fim\n", "Olá Ana.\n\n  recuado\nfim"},
      // Blank lines before the first line and after the last one are not part of the value.
      {"m =\n\n    a\n    b\n\n\n", "a\nb"},
      // A line of blanks inside is a blank line whatever its blanks.
      {"m =\n    a\n          \n    b", "a\n\nb"},
      // An inline first line does not count for the common indentation.
      {"m = primeira\n        segunda\n        terceira", "primeira\nsegunda\nterceira"},
      // A placeable may open a continuation line.
      {"m =\n    linha\n    { $nome } no começo", "linha\nAna no começo"},
      // Comments of the three kinds, with and without text, and entries after them.
      {"# c\n## Seção\n###\n#\n\nm = x\n# depois\n", "x"},
      // A lone CR is text, not a line end.
      {"m = a\rb", "a\rb"},
  };
  for (const Caso& c : casos) {
    for (const std::string& ftl : {std::string(c.ftl), com_crlf(c.ftl)}) {
      Pacote p = pacote_de(ftl);
      EXPECT_EQ(renderizar(p, "m", {{"nome", std::string("Ana")}}), c.esperado) << c.ftl;
    }
  }
}

TEST(Fluent, VariasMensagensNaOrdemEscrita) {
  Recurso r = ler_ou_falhar(
      "## Cartas\nprimeira = um\nsegunda =\n    dois\n    linhas\n\n\nterceira-id_2 = três\n");
  ASSERT_EQ(r.mensagens.size(), 3u);
  EXPECT_EQ(r.mensagens[0].id, "primeira");
  EXPECT_EQ(r.mensagens[1].id, "segunda");
  EXPECT_EQ(r.mensagens[2].id, "terceira-id_2");
}

// The shape of the count messages: number keys first in written order, then plural categories
// of the bundle's locale, the default otherwise.
TEST(Fluent, SelecaoPorNumeroECategoria) {
  const char* ftl =
      "un = { $n ->\n"
      "    [1] { $qtd } cobrança\n"
      "   *[other] { $qtd } cobranças\n"
      "}\n"
      "cat = { $n ->\n"
      "    [zero] nenhuma\n"
      "    [one] uma\n"
      "    [two] duas\n"
      "    [few] { $qtd } poucas\n"
      "    [many] { $qtd } muitas\n"
      "   *[other] { $qtd } outras\n"
      "}\n"
      "ordem = { $n ->\n"
      "    [one] categoria\n"
      "    [1] número\n"
      "    [0] zero exato\n"
      "   *[other] outra\n"
      "}\n"
      "meio = Você tem { $n ->\n"
      "        [1] uma cobrança\n"
      "       *[other] { $qtd } cobranças\n"
      "    } depois disso.\n"
      "varias = { $n ->\n"
      "    [1]\n"
      "        só uma\n"
      "          linha recuada\n"
      "   *[other] várias\n"
      "        linhas\n"
      "}\n";
  struct Caso {
    const char* idioma;
    const char* id;
    int64_t n;
    const char* esperado;
  };
  const Caso casos[] = {
      {"pt-BR", "un", 1, "1 cobrança"},
      {"pt-BR", "un", 0, "0 cobranças"},
      {"pt-BR", "un", 2, "2 cobranças"},
      {"pt-BR", "un", -1, "-1 cobranças"},
      {"ar", "cat", 0, "nenhuma"},
      {"ar", "cat", 1, "uma"},
      {"ar", "cat", 2, "duas"},
      {"ar", "cat", 5, "5 poucas"},
      {"ar", "cat", 11, "11 muitas"},
      {"ar", "cat", 100, "100 outras"},
      {"ja", "cat", 1, "1 outras"},
      {"en", "ordem", 1, "categoria"},
      {"ja", "ordem", 1, "número"},
      {"ja", "ordem", 0, "zero exato"},
      {"pt-BR", "ordem", 0, "categoria"},
      {"en", "ordem", 7, "outra"},
      {"pt-BR", "meio", 1, "Você tem uma cobrança depois disso."},
      {"pt-BR", "meio", 3, "Você tem 3 cobranças depois disso."},
      {"pt-BR", "varias", 1, "só uma\n  linha recuada"},
      {"pt-BR", "varias", 2, "várias\nlinhas"},
  };
  for (const Caso& c : casos) {
    for (const std::string& texto : {std::string(ftl), com_crlf(ftl)}) {
      Pacote p = pacote_de(texto, c.idioma);
      std::vector<Argumento> args = {{"n", c.n}, {"qtd", std::to_string(c.n)}};
      EXPECT_EQ(renderizar(p, c.id, args), c.esperado) << c.idioma << " " << c.id << " " << c.n;
    }
  }
}

TEST(Fluent, ArgumentoQueFaltaOuDeOutroTipo) {
  Pacote p = pacote_de(
      "erro = Não deu para abrir o arquivo ({ $erro }).\n"
      "sel = { $n ->\n    [one] um\n   *[other] padrão { $n }\n}\n"
      "num = { $valor }|{ $neg }\n");
  EXPECT_EQ(renderizar(p, "erro"), "Não deu para abrir o arquivo ({$erro}).");
  EXPECT_EQ(renderizar(p, "erro", {{"outro", std::string("x")}}),
            "Não deu para abrir o arquivo ({$erro}).");
  EXPECT_EQ(renderizar(p, "sel"), "padrão {$n}");
  // A text never selects a plural category, even when it reads as a number.
  EXPECT_EQ(renderizar(p, "sel", {{"n", std::string("1")}}), "padrão 1");
  // Numbers come out as plain digits, without grouping.
  EXPECT_EQ(renderizar(p, "num",
                       {{"valor", int64_t{1234567}}, {"neg", int64_t{-9223372036854775807 - 1}}}),
            "1234567|-9223372036854775808");
}

TEST(Fluent, FormatadorNaoAcrescentaMarcasDeIsolamento) {
  // The marks come out only where the text itself writes them.
  Pacote p = pacote_de("m = { $a } e \u2068{ $b }\u2069", "ar");
  EXPECT_EQ(renderizar(p, "m", {{"a", std::string("X")}, {"b", int64_t{7}}}), "X e \u20687\u2069");
}

// Everything outside the subset, and broken syntax, is an error with its line and column.
TEST(Fluent, ErrosDeSintaxe) {
  struct Caso {
    const char* ftl;
    std::size_t linha, coluna;
    const char* motivo;  // a part of the reason
  };
  const Caso casos[] = {
      {"-marca = Lumora\n", 1, 1, "termos"},
      {"m = { -marca }\n", 1, 7, "termos"},
      {"m = { outra }\n", 1, 7, "referências"},
      {"m = { NUMBER($n) }\n", 1, 7, "referências"},
      {"m = { \"{\" }\n", 1, 7, "literais"},
      {"m = { 5 }\n", 1, 7, "números"},
      {"m = { { $x } }\n", 1, 7, "aninhadas"},
      {"m = texto\n    .titulo = x\n", 2, 1, "atributos"},
      {"ok = x\nm =\n\nok2 = y\n", 2, 1, "não tem valor"},
      {"m = a } b\n", 1, 7, "fora de uma expressão"},
      {"m = { $x\n", 2, 1, "'}'"},
      {"m = { $x y }\n", 1, 10, "'}'"},
      {"m = { $ }\n", 1, 8, "variável"},
      {"m texto\n", 1, 3, "'='"},
      {"#sem espaço\n", 1, 2, "espaço"},
      {"#### quatro\n", 1, 1, "três"},
      {"  recuada = x\n", 1, 1, "recuada"},
      {"\xEF\xBB\xBFm = x\n", 1, 1, "BOM"},
      {"m = x\n\tn = y\n", 2, 1, "nem comentário"},
      {"m = { $n ->\n    [um] a\n   *[other] b\n}\n", 2, 6, "[um]"},
      {"m = { $n ->\n    [1.5] a\n   *[other] b\n}\n", 2, 6, "decimais"},
      {"m = { $n ->\n    [99999999999999999999] a\n   *[other] b\n}\n", 2, 6, "numérica"},
      {"m = { $n ->\n    [one] a\n    [other] b\n}\n", 4, 1, "padrão"},
      {"m = { $n ->\n   *[one] a\n   *[other] b\n}\n", 3, 12, "mais de uma"},
      {"m = { $n -> *[other] b }\n", 1, 13, "linha nova"},
      {"m = { $n ->\n   *[other] b }\n", 2, 15, "linha própria"},
      {"m = { $n ->\n   *[other]\n}\n", 2, 12, "sem valor"},
      {"m = { $n ->\n    one] a\n}\n", 2, 5, "'['"},
      {"m = { $n ->\n   *[other b\n}\n", 2, 12, "']'"},
      {"m = { $n ->\n   *[other] b\n", 3, 1, "sem '}'"},
  };
  for (const Caso& c : casos) {
    auto r = ler_recurso(c.ftl);
    ASSERT_FALSE(r.has_value()) << c.ftl;
    ASSERT_FALSE(r.error().empty()) << c.ftl;
    const ErroSintaxe& e = r.error().front();
    EXPECT_EQ(e.linha, c.linha) << c.ftl << " -> " << e.motivo;
    EXPECT_EQ(e.coluna, c.coluna) << c.ftl << " -> " << e.motivo;
    EXPECT_NE(e.motivo.find(c.motivo), std::string::npos) << c.ftl << " -> " << e.motivo;
  }
}

TEST(Fluent, TodosOsErrosSaoRelatadosESeguemAsMensagensBoas) {
  std::string ftl =
      "a = 1\n"
      "-termo = x\n"
      "    continua o lixo\n"
      "b = { $n ->\n"
      "    [muitos] x\n"
      "   *[other] y\n"
      "}\n"
      "c = 3\n"
      "d = { mensagem }\n";
  for (const std::string& texto : {ftl, com_crlf(ftl)}) {
    auto r = ler_recurso(texto);
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(descrever(r.error()),
              "linha 2, coluna 1: termos não são aceitos; "
              "linha 5, coluna 6: a chave [muitos] não é número nem categoria de plural "
              "(zero, one, two, few, many, other); "
              "linha 9, coluna 7: referências a mensagens e funções não são aceitas");
  }
}

TEST(Fluent, SelecoesAninhadasTemLimite) {
  std::string ftl = "m = ";
  for (int i = 0; i < 20; ++i) ftl += "{ $n ->\n *[other] ";
  ftl += "x";
  for (int i = 0; i < 20; ++i) ftl += "\n}";
  auto r = ler_recurso(ftl);
  ASSERT_FALSE(r.has_value());
  EXPECT_NE(descrever(r.error()).find("aninhadas demais"), std::string::npos);

  Pacote p =
      pacote_de("m = { $n ->\n *[other] { $k ->\n   [one] um\n  *[other] outro\n }\n}\n", "en");
  EXPECT_EQ(renderizar(p, "m", {{"k", int64_t{1}}}), "um");
}

TEST(Fluent, IdRepetidoRecusaORecursoInteiro) {
  Pacote p(RegraPlural::um);
  ASSERT_TRUE(p.adicionar(ler_ou_falhar("a = 1\nb = 2\n")).has_value());

  auto dentro = p.adicionar(ler_ou_falhar("c = 3\nd = 4\nc = 5\n"));
  ASSERT_FALSE(dentro.has_value());
  EXPECT_EQ(dentro.error(), "c");
  EXPECT_EQ(p.mensagem("c"), nullptr);
  EXPECT_EQ(p.mensagem("d"), nullptr);

  auto com_anterior = p.adicionar(ler_ou_falhar("e = 5\nb = 6\n"));
  ASSERT_FALSE(com_anterior.has_value());
  EXPECT_EQ(com_anterior.error(), "b");
  EXPECT_EQ(renderizar(p, "b"), "2");
  EXPECT_EQ(p.mensagem("e"), nullptr);
}
