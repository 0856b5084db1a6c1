// The nine message texts in locales/: their layout, that they agree with one another and with the
// engine's callers, and that every message renders. Each check covers whichever of the nine files
// are in the tree (pt-BR always is).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assinaturas/fluent.h"
#include "assinaturas/idioma.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/paginas_de_cancelamento.h"
#include "assinaturas/periodo_categoria.h"
#include "assinaturas/plural.h"
#include "assinaturas/servicos.h"
#include "assinaturas/unicode.h"

using namespace assinaturas;
using namespace assinaturas::fluent;

namespace {

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, the marks that the Arabic text
// puts around each variable placeable.
constexpr std::string_view FSI = "\u2068";
constexpr std::string_view PDI = "\u2069";

// One language code with the raw bytes of its message file, read in binary mode so that the CR LF
// line ends reach the layout checks untouched.
struct Texto {
  std::string idioma;
  std::string bytes;
};

// The texts found in the tree, in language order.
const std::vector<Texto>& textos() {
  // Read once per test process, in the order of CODIGOS_IDIOMA. A language whose file cannot be
  // opened is skipped, so the vector can hold fewer texts than there are codes.
  static const std::vector<Texto> lidos = [] {
    std::vector<Texto> v;
    for (std::string_view codigo : CODIGOS_IDIOMA) {
      std::ifstream arquivo(std::string(LUMORA_RAIZ) + "/locales/" + std::string(codigo) + "/assinaturas.ftl",
                            std::ios::binary);
      if (!arquivo) continue;
      std::ostringstream bytes;
      bytes << arquivo.rdbuf();
      v.push_back({std::string(codigo), bytes.str()});
    }
    return v;
  }();
  return lidos;
}

// Relies on pt-BR being the first text read; SaoUtf8ComCrLfECabecalho asserts this, and the
// comparisons with pt-BR below depend on it.
const Texto& pt_br() { return textos().front(); }

// A null result tells FormasFixadas and the other callers that the language's file is absent, so
// they skip its cases.
const Texto* texto_de(std::string_view idioma) {
  for (const Texto& t : textos())
    if (t.idioma == idioma) return &t;
  return nullptr;
}

// What the parser leaves out: the header comment lines, the group comments, and the group each
// message id stands in (0-based, in file order).
struct Forma {
  std::vector<std::string> cabecalho;
  std::vector<std::string> secoes;
  std::vector<std::pair<std::string, int>> ids;
};

// The header is the run of "### " lines at the very top; any other line, even a blank one, ends
// it, and later "### " lines are ignored. An id line starts with a lower-case letter and holds "
// =". Its section index is the number of "## " lines seen so far minus one, so with sections "A"
// then "B", an id under "B" gets 1, and an id above the first section gets -1.
Forma forma_de(std::string_view bytes) {
  Forma f;
  bool no_cabecalho = true;
  std::size_t inicio = 0;
  while (inicio < bytes.size()) {
    std::size_t fim = bytes.find('\n', inicio);
    if (fim == std::string_view::npos) fim = bytes.size();
    std::string_view linha = bytes.substr(inicio, fim - inicio);
    // Drops the CR of a CR LF line end, so that header, section and id text come out the same
    // whatever the line ends are.
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    inicio = fim + 1;
    if (linha.starts_with("### ")) {
      if (no_cabecalho) f.cabecalho.emplace_back(linha.substr(4));
      continue;
    }
    no_cabecalho = false;
    if (linha.starts_with("## ")) {
      f.secoes.emplace_back(linha.substr(3));
    } else if (std::size_t igual = linha.find(" ="); !linha.empty() && linha[0] >= 'a' && linha[0] <= 'z' &&
                                                      igual != std::string_view::npos) {
      f.ids.emplace_back(std::string(linha.substr(0, igual)), static_cast<int>(f.secoes.size()) - 1);
    }
  }
  return f;
}

// A parse failure is reported as a test failure, naming the language and the described error, and
// yields an empty Recurso so that the calling test runs on instead of stopping.
Recurso recurso_de(const Texto& t) {
  auto r = ler_recurso(t.bytes);
  EXPECT_TRUE(r.has_value()) << t.idioma << ": " << (r ? "" : descrever(r.error()));
  return r ? std::move(*r) : Recurso{};
}

// The parsed messages of every text, by language.
const std::map<std::string, Recurso>& recursos() {
  // Parsed once and keyed by language code; recurso_de has already reported each language that
  // failed to parse.
  static const std::map<std::string, Recurso> r = [] {
    std::map<std::string, Recurso> m;
    for (const Texto& t : textos()) m.emplace(t.idioma, recurso_de(t));
    return m;
  }();
  return r;
}

// Linear search by id; null when the message is absent.
const Padrao* padrao_de(const Recurso& r, std::string_view id) {
  for (const Mensagem& m : r.mensagens)
    if (m.id == id) return &m.valor;
  return nullptr;
}

// Gathers the name of every variable placeable and every select's variable, then recurses into the
// variant values. For example, a select on $n whose variants use $qtd gives {n, qtd}.
void juntar_variaveis(const Padrao& p, std::set<std::string>& nomes) {
  for (const Elemento& e : p) {
    if (const auto* v = std::get_if<Variavel>(&e)) nomes.insert(v->nome);
    if (const auto* s = std::get_if<Selecao>(&e)) {
      nomes.insert(s->variavel);
      for (const Variante& variante : s->variantes) juntar_variaveis(variante.valor, nomes);
    }
  }
}

std::set<std::string> variaveis(const Padrao& p) {
  std::set<std::string> nomes;
  juntar_variaveis(p, nomes);
  return nomes;
}

// Only top-level selects are collected; a select nested inside a variant is not.
std::vector<const Selecao*> selecoes(const Padrao& p) {
  std::vector<const Selecao*> v;
  for (const Elemento& e : p)
    if (const auto* s = std::get_if<Selecao>(&e)) v.push_back(s);
  return v;
}

// A numeric key is printed as its digits, and a category key by its plural category name, so [1]
// gives "1" and [one] gives "one".
std::string nome_da_chave(const ChaveVariante& chave) {
  if (const auto* numero = std::get_if<int64_t>(&chave)) return std::to_string(*numero);
  return std::string(nome_de(std::get<CategoriaPlural>(chave)));
}

// The keys as written: "[1] *[other]".
std::string chaves_escritas(const Selecao& s) {
  std::string texto;
  for (std::size_t i = 0; i < s.variantes.size(); ++i) {
    if (i) texto += ' ';
    if (i == s.padrao) texto += '*';
    texto += "[" + nome_da_chave(s.variantes[i].chave) + "]";
  }
  return texto;
}

// Splits on whitespace; an empty text gives no words, which is how an id with no arguments ends up
// with an empty set.
std::vector<std::string> palavras(std::string_view texto) {
  std::vector<std::string> v;
  std::istringstream in{std::string(texto)};
  for (std::string p; in >> p;) v.push_back(p);
  return v;
}

// The arguments each message takes, as its callers pass them; every other id takes none.
const std::map<std::string_view, std::string_view> ARGUMENTOS = {
    {"un-cobrancas", "n qtd"},
    {"un-assinaturas", "n qtd"},
    {"un-dias", "n qtd"},
    {"un-vezes", "n qtd"},
    {"un-lancamentos", "n qtd"},
    {"quando-em-dias", "n qtd data"},
    {"quando-em", "data"},
    {"sit-teste-ate", "data"},
    {"sit-cancelada-em", "data"},
    {"alerta-apos-titulo", "nome"},
    {"alerta-apos-texto", "data n qtd total"},
    {"alerta-teste-acabando-titulo", "nome quando"},
    {"alerta-teste-acabando-texto", "valor periodo"},
    {"alerta-teste-acabou-titulo", "nome"},
    {"alerta-teste-acabou-texto", "data valor periodo"},
    {"alerta-dobro-titulo", "nome"},
    {"alerta-dobro-texto", "data valor"},
    {"alerta-aumento-titulo", "nome pct"},
    {"alerta-aumento-texto", "de para periodo data ano"},
    {"alerta-renova-titulo", "nome quando"},
    {"alerta-renova-texto", "valor periodo"},
    {"alerta-cobra-titulo", "nome quando"},
    {"alerta-cobra-texto", "valor pagamento"},
    {"alerta-sobreposicao-titulo", "n qtd categoria"},
    {"alerta-sobreposicao-texto", "nomes valor"},
    {"alerta-incluso-titulo", "base extras"},
    {"alerta-mesmo-titulo", "nome n qtd"},
    {"erro-guardar-lista", "erro"},
    {"erro-abrir", "erro"},
    {"erro-tarefa-criar", "erro"},
    {"erro-tarefa-apagar", "erro"},
    {"carta-protocolo", "protocolo"},
    {"carta-cancelamento-assunto", "servico"},
    {"carta-estorno-assunto", "servico"},
    {"carta-estorno-cancelei", "data protocolo"},
    {"carta-contestacao-assunto", "servico"},
    {"carta-contestacao-cancelada", "data protocolo"},
    {"carta-cancelamento-texto", "servico conta hoje nome"},
    {"carta-estorno-texto", "servico cancelou conta lista total cartao nome"},
    {"carta-contestacao-texto", "cartao servico lista total cancelou nome"},
    {"rel-de", "data"},
    {"rel-feito-por", "nome"},
    {"rel-por-mes-moeda", "moeda"},
    {"rel-valor-por-mes", "valor"},
    {"rel-ativas", "n qtd"},
    {"rel-em-teste", "n qtd"},
    {"rel-pausadas", "n qtd"},
    {"rel-canceladas", "n qtd"},
    {"rel-por-categoria", "moeda"},
    {"rel-rodape", "versao"},
    {"cli-arquivo-lido", "caminho lancamentos"},
    {"cli-arquivo-periodo", "de ate"},
    {"cli-repetem", "n qtd"},
    {"cli-vezes-proxima", "vezes data"},
    {"cli-subiu-de", "valor"},
    {"cli-parcela", "parcela total valor falta"},
    {"cli-subiu", "nome de para"},
    {"cli-apos", "nome vezes"},
    {"cli-resultado", "novas atualizadas conferir"},
    {"cli-nao-guardou", "erro"},
    {"cli-proxima", "data"},
    {"cli-teste-ate", "data"},
    {"cli-cancelada-em", "data"},
    {"cli-total", "moeda mes ano"},
    {"cli-economia", "valor"},
    {"cli-salvo", "caminho"},
    {"cli-nao-salvou", "erro"},
};

// The letters are rendered, subject and body alike, with these eight arguments.
constexpr std::string_view ARGUMENTOS_DA_CARTA = "servico conta nome cartao lista total hoje cancelou";

// Any carta-…-assunto or carta-…-texto id gets all eight letter arguments, whatever its entry in
// ARGUMENTOS. Rendering therefore passes a superset for the letters, while the pt-BR variable test
// reads ARGUMENTOS directly. An id missing from the map gets an empty view, so no arguments at
// all.
std::string_view argumentos_passados(std::string_view id) {
  if (id.starts_with("carta-") && (id.ends_with("-assunto") || id.ends_with("-texto"))) return ARGUMENTOS_DA_CARTA;
  auto it = ARGUMENTOS.find(id);
  return it == ARGUMENTOS.end() ? std::string_view() : it->second;
}

// Every text argument gets "<name>"; n gets the number, qtd its digits.
std::vector<Argumento> argumentos_para(std::string_view id, int64_t n) {
  std::vector<Argumento> args;
  for (const std::string& nome : palavras(argumentos_passados(id))) {
    if (nome == "n") args.emplace_back(nome, n);
    else if (nome == "qtd") args.emplace_back(nome, std::to_string(n));
    else args.emplace_back(nome, "<" + nome + ">");
  }
  return args;
}

// The bundle takes the plural rule of the text's own language; a failure to add the parsed
// resource is reported as a test failure rather than stopping the test.
Pacote pacote_de(const Texto& t) {
  Pacote p(*regra_plural(t.idioma));
  EXPECT_TRUE(p.adicionar(recurso_de(t)).has_value()) << t.idioma;
  return p;
}

// A missing message renders as "<sem id>" instead of failing here, so the comparison that follows
// shows which id was missing.
std::string renderizar(const Pacote& p, std::string_view id, const std::vector<Argumento>& args) {
  const Padrao* padrao = p.mensagem(id);
  return padrao ? p.formatar(*padrao, args) : "<sem " + std::string(id) + ">";
}

// The text without the isolation marks that the Arabic texts put around their variables.
std::string sem_marcas(std::string texto) {
  for (std::string_view marca : {FSI, PDI})
    for (std::size_t p; (p = texto.find(marca)) != std::string::npos;) texto.erase(p, marca.size());
  return texto;
}

// Splits on LF only. Text after the last LF becomes the last line, a text ending in LF gives an
// empty last line, and an empty text gives one empty line.
std::vector<std::string> linhas_de(std::string_view texto) {
  std::vector<std::string> v;
  std::size_t inicio = 0;
  for (;;) {
    std::size_t fim = texto.find('\n', inicio);
    v.emplace_back(texto.substr(inicio, fim == std::string_view::npos ? std::string_view::npos : fim - inicio));
    if (fim == std::string_view::npos) return v;
    inicio = fim + 1;
  }
}

}  // namespace

// Layout of each file: valid UTF-8, no byte order mark, CR LF on every line including the last, no
// lone CR or LF, a header of exactly two "### " lines (three for ar) starting at byte 0 with a
// fixed title, and at least one parsed message.
TEST(TextosDasMensagens, SaoUtf8ComCrLfECabecalho) {
  ASSERT_FALSE(textos().empty());
  ASSERT_EQ(pt_br().idioma, "pt-BR");
  for (const Texto& t : textos()) {
    SCOPED_TRACE(t.idioma);
    const std::string& b = t.bytes;
    EXPECT_TRUE(unicode::utf8_valido(b));
    EXPECT_FALSE(b.starts_with("\xEF\xBB\xBF")) << "byte order mark";
    ASSERT_TRUE(b.ends_with("\r\n")) << "the last line ends in CR LF too";
    for (std::size_t i = 0; i < b.size(); ++i) {
      if (b[i] == '\n') {
        // The i > 0 guard covers an LF at byte 0, which has no CR before it.
        ASSERT_TRUE(i > 0 && b[i - 1] == '\r') << "bare LF at byte " << i;
      } else if (b[i] == '\r') {
        // The bounds guard covers a CR as the very last byte.
        ASSERT_TRUE(i + 1 < b.size() && b[i + 1] == '\n') << "bare CR at byte " << i;
      }
    }
    Forma f = forma_de(b);
    ASSERT_EQ(f.cabecalho.size(), t.idioma == "ar" ? 3u : 2u);
    // Indexing is safe here because the ASSERT above fixed the header size at two or more.
    EXPECT_TRUE(f.cabecalho[0].starts_with("Lumora Subscriptions")) << f.cabecalho[0];
    // forma_de would also return an empty header for a file starting with a blank line; this check
    // demands that the header sits at the very first byte.
    EXPECT_TRUE(b.starts_with("### "));
    EXPECT_FALSE(recursos().at(t.idioma).mensagens.empty());
  }
}

// pt-BR is the reference: its sections, families and catalogue-driven ids.
TEST(TextosDasMensagens, PtBrTemAsSecoesEFamiliasDoMotor) {
  // pt-BR must have exactly these thirteen sections in this order, and 221 message ids.
  Forma f = forma_de(pt_br().bytes);
  const std::vector<std::string> secoes = {
      "Quantidades (plural: $n é o número; $qtd, o número escrito no idioma)",
      "Quando",
      "Períodos",
      "Categorias",
      "Situação",
      "Avisos",
      "Serviço que já vem dentro de outro",
      "Nomes que explicam a cobrança (os outros serviços ficam com o nome da marca)",
      "Onde e como cancelar cada serviço do catálogo",
      "Erros",
      "Cartas (o idioma da carta pode ser outro que o das telas)",
      "Relatório e planilha",
      "Linha de comando"};
  EXPECT_EQ(f.secoes, secoes);
  ASSERT_EQ(f.ids.size(), 221u);

  // Entry i lists the id prefixes allowed in section i; the report section allows both "rel-" and
  // "col-".
  const std::vector<std::vector<std::string_view>> familias = {
      {"un-"}, {"quando-"}, {"periodo-"}, {"cat-"}, {"sit-"}, {"alerta-"}, {"incluso-"},
      {"servico-"}, {"dica-"}, {"erro-"}, {"carta-"}, {"rel-", "col-"}, {"cli-"}};
  std::map<std::string, std::vector<std::string>> por_familia;
  // ASSERT_GE rejects an id above the first section (index -1), and .at rejects a section index
  // past the thirteen families.
  for (const auto& [id, secao] : f.ids) {
    ASSERT_GE(secao, 0) << id;
    const auto& prefixos = familias.at(static_cast<std::size_t>(secao));
    EXPECT_TRUE(std::ranges::any_of(prefixos, [&](std::string_view p) { return id.starts_with(p); }))
        << id << " in section " << secao;
    // Groups by the text up to and including the first '-': "cat-video" goes to "cat-" as "video".
    // An id with no '-' goes under "" as its whole self, because npos + 1 wraps to 0.
    por_familia[id.substr(0, id.find('-') + 1)].push_back(id.substr(id.find('-') + 1));
  }

  // The ids looked up by building "prefix" + a name of the engine.
  std::vector<std::string> esperado;
  // Each family's suffixes must equal the engine's names in the same order, since f.ids keeps file
  // order; an id built as prefix + name would otherwise miss its message.
  for (auto nome : NOMES_PERIODO) esperado.emplace_back(nome);
  EXPECT_EQ(por_familia["periodo-"], esperado);
  esperado.clear();
  for (auto nome : NOMES_CATEGORIA) esperado.emplace_back(nome);
  EXPECT_EQ(por_familia["cat-"], esperado);
  esperado.clear();
  for (const ServicoConhecido& s : SERVICOS) esperado.emplace_back(s.chave);
  EXPECT_EQ(por_familia["dica-"], esperado);
  EXPECT_EQ(por_familia["servico-"],
            (std::vector<std::string>{"apple", "googleplay", "hotmart", "anuidade", "tarifa"}));
  EXPECT_EQ(por_familia["incluso-"], (std::vector<std::string>{"youtube", "microsoft", "primevideo"}));
  // Each servico- suffix must also be found in the catalog.
  for (const std::string& chave : por_familia["servico-"]) EXPECT_NE(servico_por_chave(chave), nullptr) << chave;
}

TEST(TextosDasMensagens, PtBrUsaAsVariaveisQueOsChamadoresPassam) {
  const Recurso& r = recursos().at("pt-BR");
  for (const Mensagem& m : r.mensagens) {
    auto it = ARGUMENTOS.find(m.id);
    auto palavras_esperadas = palavras(it == ARGUMENTOS.end() ? "" : it->second);
    std::set<std::string> esperadas(palavras_esperadas.begin(), palavras_esperadas.end());
    EXPECT_EQ(variaveis(m.valor), esperadas) << m.id;
  }
  for (const auto& [id, _] : ARGUMENTOS) EXPECT_NE(padrao_de(r, id), nullptr) << id;
}

// Every language must match pt-BR in section count, in ids with their section indexes in file
// order, and in the parsed messages' order and variable sets. The size ASSERT comes before the
// index loop.
TEST(TextosDasMensagens, TodosTemOsMesmosIdsSecoesEVariaveis) {
  Forma referencia = forma_de(pt_br().bytes);
  const Recurso& rr = recursos().at("pt-BR");
  for (const Texto& t : textos()) {
    SCOPED_TRACE(t.idioma);
    Forma f = forma_de(t.bytes);
    EXPECT_EQ(f.secoes.size(), referencia.secoes.size());
    EXPECT_EQ(f.ids, referencia.ids);
    const Recurso& r = recursos().at(t.idioma);
    ASSERT_EQ(r.mensagens.size(), rr.mensagens.size());
    for (std::size_t i = 0; i < r.mensagens.size(); ++i) {
      ASSERT_EQ(r.mensagens[i].id, rr.mensagens[i].id);
      EXPECT_EQ(variaveis(r.mensagens[i].valor), variaveis(rr.mensagens[i].valor)) << r.mensagens[i].id;
    }
  }
}

// Messages in one group write the same keys within a language. The table gives, per language, the
// keys for groups 0 to 5: en writes "[one] *[other]" for group 0, while pt-BR writes "[1]
// *[other]", matching the number 1 exactly. Any message outside the groups must have no select,
// and a grouped one must have exactly one select, on $n.
TEST(TextosDasMensagens, ChavesDePluralDeCadaIdioma) {
  // Groups of select expressions, and the keys each language writes for each group.
  const std::map<std::string_view, int> grupo = {
      {"un-cobrancas", 0},  {"un-assinaturas", 0}, {"un-dias", 0},     {"un-vezes", 0},
      {"un-lancamentos", 0}, {"alerta-apos-texto", 0}, {"cli-repetem", 0}, {"quando-em-dias", 1},
      {"alerta-sobreposicao-titulo", 2}, {"alerta-mesmo-titulo", 2}, {"rel-ativas", 3},
      {"rel-canceladas", 3}, {"rel-pausadas", 4},  {"rel-em-teste", 5}};
  const std::string_view so_outro = "*[other]";
  const std::string_view arabe = "[one] [two] [few] *[other]";
  const std::map<std::string_view, std::array<std::string_view, 6>> chaves = {
      {"pt-BR", {"[1] *[other]", so_outro, so_outro, "[1] *[other]", "[1] *[other]", so_outro}},
      {"pt-PT", {"[1] *[other]", so_outro, so_outro, "[1] *[other]", "[1] *[other]", so_outro}},
      {"en", {"[one] *[other]", so_outro, so_outro, so_outro, so_outro, so_outro}},
      {"es", {"[one] *[other]", so_outro, so_outro, "[one] *[other]", "[one] *[other]", so_outro}},
      {"fr", {"[1] *[other]", "[1] *[other]", so_outro, "[1] *[other]", so_outro, so_outro}},
      {"de", {"[one] *[other]", "[one] *[other]", so_outro, so_outro, so_outro, so_outro}},
      {"it", {"[one] *[other]", "[one] *[other]", so_outro, "[one] *[other]", so_outro, so_outro}},
      {"ja", {so_outro, so_outro, so_outro, so_outro, so_outro, so_outro}},
      {"ar", {arabe, arabe, "[two] [few] *[other]", so_outro, so_outro, so_outro}},
  };
  for (const auto& [idioma, r] : recursos()) {
    for (const Mensagem& m : r.mensagens) {
      SCOPED_TRACE(idioma + " " + m.id);
      auto s = selecoes(m.valor);
      auto g = grupo.find(m.id);
      if (g == grupo.end()) {
        EXPECT_TRUE(s.empty()) << "a select where none is expected";
        continue;
      }
      ASSERT_EQ(s.size(), 1u);
      EXPECT_EQ(s[0]->variavel, "n");
      EXPECT_EQ(chaves_escritas(*s[0]), chaves.at(idioma)[static_cast<std::size_t>(g->second)]);
      // Every variant shows the count, except the Arabic ones for one and two, which spell it out.
      for (const Variante& v : s[0]->variantes) {
        // Arabic spells out one and two, so those variants must not contain $qtd; every other
        // variant must contain it.
        bool por_extenso = idioma == "ar" && (nome_da_chave(v.chave) == "one" || nome_da_chave(v.chave) == "two");
        EXPECT_EQ(variaveis(v.valor).contains("qtd"), !por_extenso) << "[" << nome_da_chave(v.chave) << "]";
      }
    }
  }
}

// ar wraps every variable placeable in FSI ... PDI (never a select); no other text has either mark.
TEST(TextosDasMensagens, SoOArabeIsolaAsVariaveisETodasElas) {
  for (const Texto& t : textos()) {
    SCOPED_TRACE(t.idioma);
    std::string_view b = t.bytes;
    if (t.idioma != "ar") {
      EXPECT_EQ(b.find(FSI), std::string_view::npos);
      EXPECT_EQ(b.find(PDI), std::string_view::npos);
      continue;
    }
    std::size_t placeables = 0, inicio = 0;
    while ((inicio = b.find('{', inicio)) != std::string_view::npos) {
      std::size_t fim = b.find('}', inicio);
      ASSERT_NE(fim, std::string_view::npos);
      std::string_view dentro = b.substr(inicio + 1, fim - inicio - 1);
      // The size guard covers a '{' within the first bytes, where no FSI could fit.
      bool antes = inicio >= FSI.size() && b.substr(inicio - FSI.size(), FSI.size()) == FSI;
      if (dentro.find("->") != std::string_view::npos) {
        EXPECT_FALSE(antes) << "select wrapped at byte " << inicio;
        fim = inicio;  // variants follow on the next lines
      } else {
        ++placeables;
        EXPECT_TRUE(antes) << "no FSI before byte " << inicio;
        // At the end of the text, substr returns fewer bytes than PDI, so the comparison fails
        // instead of reading past the end.
        EXPECT_EQ(b.substr(fim + 1, PDI.size()), PDI) << "no PDI after byte " << fim;
      }
      inicio = fim + 1;
    }
    auto contar = [&](std::string_view marca) {
      std::size_t n = 0;
      for (std::size_t p = b.find(marca); p != std::string_view::npos; p = b.find(marca, p + 1)) ++n;
      return n;
    };
    EXPECT_EQ(contar(FSI), placeables);
    EXPECT_EQ(contar(PDI), placeables);
  }
}

// Each letter has the language's shape: its line count and blank lines, the cancel sentence
// leading its paragraph, the list of charges on a line of its own, the name last; only pt-BR
// cites Brazilian law.
TEST(TextosDasMensagens, CartasTemAFormaDoIdioma) {
  // Expected shape of a rendered letter: its line count in pt-BR and in the other languages, its
  // blank lines (1-based), and the line that must start with "<cancelou>", where 0 skips that
  // check. For cancelamento, pt-BR has 13 lines with blanks at 2, 4, 9 and 11, and the others have
  // 11 lines with blanks at 2, 4 and 9.
  struct FormaDaCarta {
    std::string_view id;
    std::size_t linhas_pt_br, linhas;
    std::vector<std::size_t> brancas_pt_br, brancas;  // 1-based
    std::size_t linha_cancelou;                         // 0: none
  };
  const FormaDaCarta formas[] = {
      {"carta-cancelamento-texto", 13, 11, {2, 4, 9, 11}, {2, 4, 9}, 0},
      {"carta-estorno-texto", 14, 14, {2, 4, 6, 8, 10, 12}, {2, 4, 6, 8, 10, 12}, 3},
      {"carta-contestacao-texto", 14, 14, {2, 4, 6, 8, 10, 12}, {2, 4, 6, 8, 10, 12}, 9},
  };
  // Strings that may appear only in the pt-BR letters.
  const std::string_view leis[] = {"Código de Defesa", "11.034", "consumidor.gov.br", "CDC"};
  for (const Texto& t : textos()) {
    Pacote p = pacote_de(t);
    bool pt = t.idioma == "pt-BR";
    for (const FormaDaCarta& forma : formas) {
      SCOPED_TRACE(t.idioma + " " + std::string(forma.id));
      // Rendered with n = 0 and a "<name>" placeholder for each of the eight letter arguments.
      std::string texto = renderizar(p, forma.id, argumentos_para(forma.id, 0));
      // The file's lines end in CR LF, but the rendered letter must contain no CR at all and no
      // trailing newline.
      EXPECT_EQ(texto.find('\r'), std::string::npos);
      EXPECT_FALSE(texto.ends_with("\n"));
      auto linhas = linhas_de(sem_marcas(texto));
      ASSERT_EQ(linhas.size(), pt ? forma.linhas_pt_br : forma.linhas) << texto;
      const auto& brancas = pt ? forma.brancas_pt_br : forma.brancas;
      for (std::size_t i = 1; i <= linhas.size(); ++i) {
        bool branca = std::ranges::find(brancas, i) != brancas.end();
        EXPECT_EQ(linhas[i - 1].empty(), branca) << "line " << i << ": " << linhas[i - 1];
        if (!branca) {
          // A non-blank line must not start with a space, so indentation of the source must not
          // carry into the letter.
          EXPECT_NE(linhas[i - 1][0], ' ') << "line " << i << " keeps indentation";
        }
      }
      EXPECT_EQ(linhas.back(), "<nome>");
      if (forma.linha_cancelou) {
        EXPECT_TRUE(linhas[forma.linha_cancelou - 1].starts_with("<cancelou>")) << linhas[forma.linha_cancelou - 1];
        // The fifth line, the list of charges, must stand alone; this is checked only for the two
        // letters that have a cancel line.
        EXPECT_EQ(linhas[4], "<lista>");
      }
      if (!pt) {
        // The law strings are searched in the raw rendered text, marks included.
        for (std::string_view lei : leis) EXPECT_EQ(texto.find(lei), std::string::npos) << lei;
      }
    }
  }
}

// Through the program's own rendering of the built-in texts, as the callers ask for them.
TEST(TextosDasMensagens, TodaMensagemRenderizaSemMarcadorCru) {
  // Counts from zero to a million, so that each language's selects meet several of its plural
  // categories.
  const int64_t contagens[] = {0, 1, 2, 3, 5, 11, 21, 100, 1000000};
  for (const Texto& t : textos()) {
    for (const Mensagem& m : recursos().at(t.idioma).mensagens) {
      for (int64_t n : contagens) {
        Argumentos args;
        // Each value is moved into Argumentos, then rendered through traduzir, the program's own
        // path, rather than through a Pacote built by the test.
        for (auto& [nome, valor] : argumentos_para(m.id, n)) args.com(nome, std::move(valor));
        std::string texto = traduzir(t.idioma, m.id, &args);
        SCOPED_TRACE(t.idioma + " " + m.id + " n=" + std::to_string(n));
        EXPECT_FALSE(texto.empty());
        // No placeable left unresolved: no "{$", and no brace or CR anywhere in the output.
        EXPECT_EQ(texto.find("{$"), std::string::npos) << texto;
        EXPECT_EQ(texto.find_first_of("{}\r"), std::string::npos) << texto;
        EXPECT_TRUE(unicode::utf8_valido(texto));
      }
    }
  }
}

// The plural choices and the few texts fixed outside pt-BR, where those languages are present.
TEST(TextosDasMensagens, FormasFixadas) {
  // An empty esperado marks a case checked separately below: there, the isolated date must appear
  // in the output.
  struct Caso {
    std::string_view idioma, id;
    std::vector<Argumento> args;
    std::string esperado;
  };
  // An argument pair for a count, for example conta(2) giving n = 2 and qtd = "2".
  auto conta = [](int64_t n) { return std::vector<Argumento>{{"n", n}, {"qtd", std::to_string(n)}}; };
  const std::string fsi(FSI), pdi(PDI);
  const Caso casos[] = {
      {"pt-BR", "un-cobrancas", conta(1), "1 cobrança"},
      {"pt-BR", "un-cobrancas", conta(0), "0 cobranças"},
      {"pt-BR", "quando-em-dias", {{"n", 2}, {"qtd", "2"}, {"data", "12/05/2025"}}, "em 2 dias (12/05/2025)"},
      {"pt-BR", "sit-teste-ate", {{"data", "12/05/2025"}}, "Teste grátis até 12/05/2025"},
      {"pt-PT", "un-cobrancas", conta(0), "0 cobranças"},
      {"fr", "un-cobrancas", conta(0), "0 prélèvements"},
      {"fr", "un-cobrancas", conta(1), "1 prélèvement"},
      {"es", "un-cobrancas", conta(1), "1 cobro"},
      {"it", "un-cobrancas", conta(1), "1 addebito"},
      {"en", "un-cobrancas", conta(1), "1 charge"},
      {"en", "un-cobrancas", conta(0), "0 charges"},
      {"en", "un-cobrancas", conta(2), "2 charges"},
      {"en", "cat-video", {}, "Movies and series"},
      {"en", "erro-abrir", {}, "Could not open the file ({$erro})."},
      {"en", "erro-endereco", {}, "Address not allowed."},
      {"ar", "sit-teste-ate", {{"data", "12/05/2025"}}, ""},  // checked below: the date isolated
  };
  for (const Caso& c : casos) {
    const Texto* t = texto_de(c.idioma);
    // Cases for a language whose file is absent are skipped.
    if (!t) continue;
    SCOPED_TRACE(std::string(c.idioma) + " " + std::string(c.id));
    std::string texto = renderizar(pacote_de(*t), c.id, c.args);
    if (c.esperado.empty()) {
      // Only the Arabic case takes this branch: the date must appear wrapped in FSI … PDI.
      EXPECT_NE(texto.find(fsi + "12/05/2025" + pdi), std::string::npos) << texto;
    } else {
      EXPECT_EQ(texto, c.esperado);
    }
  }
  if (const Texto* en = texto_de("en")) {
    // The English cancellation letter opens with a greeting to the service and has "Thank you,"
    // right above the name line.
    auto linhas = linhas_de(renderizar(pacote_de(*en), "carta-cancelamento-texto", argumentos_para("carta-cancelamento-texto", 0)));
    EXPECT_EQ(linhas.front(), "Hello <servico> team,");
    EXPECT_EQ(linhas[linhas.size() - 2], "Thank you,");
  }
  if (const Texto* ar = texto_de("ar")) {
    Pacote p = pacote_de(*ar);
    // Arabic spells out one and two, so no ASCII digit may appear; for 3 to 10, the number must
    // appear isolated between FSI and PDI.
    for (int64_t n : {1, 2}) {
      std::string texto = renderizar(p, "un-cobrancas", conta(n));
      EXPECT_EQ(texto.find_first_of("0123456789"), std::string::npos) << n << ": " << texto;
    }
    for (int64_t n = 3; n <= 10; ++n) {
      std::string texto = renderizar(p, "un-cobrancas", conta(n));
      EXPECT_NE(texto.find(fsi + std::to_string(n) + pdi), std::string::npos) << n << ": " << texto;
    }
  }
}

namespace {

// The bare web addresses in a text: runs of lower-case labels joined by dots (each label at least
// two characters, so abbreviations like "p.ex" are not addresses), with an optional path.
std::vector<std::string> enderecos_em(std::string_view texto) {
  // Host characters are lower-case letters, digits, '-' and '.'; a path may also use upper-case
  // letters, '/', '_' and '~'.
  auto de_host = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'; };
  auto de_caminho = [&](char c) { return de_host(c) || (c >= 'A' && c <= 'Z') || c == '/' || c == '_' || c == '~'; };
  std::vector<std::string> achados;
  std::size_t i = 0;
  while (i < texto.size()) {
    if (!de_host(texto[i]) || (i > 0 && (de_caminho(texto[i - 1]) || texto[i - 1] == '@'))) {
      ++i;
      continue;
    }
    std::size_t fim = i;
    while (fim < texto.size() && de_host(texto[fim])) ++fim;
    std::string_view host = texto.substr(i, fim - i);
    while (host.ends_with('.')) host.remove_suffix(1);
    std::size_t fim_host = i + host.size();
    // Needs at least one dot, and each dot-separated label must be two characters or more. "p.ex"
    // fails on "p" and "1.5" on both labels, while "one.google.com" passes. After the last label,
    // a becomes size + 1, which ends the loop.
    bool endereco = host.find('.') != std::string_view::npos;
    for (std::size_t a = 0, b; endereco && a <= host.size(); a = b + 1) {
      b = std::min(host.find('.', a), host.size());
      endereco = b - a >= 2;
    }
    if (!endereco) {
      i = fim;
      continue;
    }
    // A path is taken only when '/' directly follows the host, and trailing dots are dropped
    // again. In "apps.apple.com/account/subscriptions.", the final full stop is dropped.
    std::size_t fim_caminho = fim_host;
    if (fim_caminho < texto.size() && texto[fim_caminho] == '/') {
      while (fim_caminho < texto.size() && de_caminho(texto[fim_caminho])) ++fim_caminho;
      while (texto[fim_caminho - 1] == '.') --fim_caminho;
    }
    achados.emplace_back(texto.substr(i, fim_caminho - i));
    i = fim_caminho;
  }
  return achados;
}

// A tip may name the page's host with its path, or the host alone; a leading "www." may be left out.
bool concorda_com_a_pagina(std::string_view endereco, std::string_view url) {
  // Anything that is not https never matches, so an empty page URL makes every address in its tip
  // fail.
  if (!url.starts_with("https://")) return false;
  std::string_view resto = url.substr(8);
  while (resto.ends_with('/')) resto.remove_suffix(1);
  std::string_view host = resto.substr(0, resto.find('/'));
  for (std::string_view forma : {resto, host}) {
    if (endereco == forma) return true;
    if (forma.starts_with("www.") && endereco == forma.substr(4)) return true;
  }
  return false;
}

}  // namespace

TEST(TextosDasMensagens, EnderecosDasDicasSaoAsPaginasDeCancelamento) {
  EXPECT_EQ(enderecos_em("No app. Em one.google.com › Conta; ou apps.apple.com/account/subscriptions."),
            (std::vector<std::string>{"one.google.com", "apps.apple.com/account/subscriptions"}));
  EXPECT_TRUE(enderecos_em("Ajustes, p.ex. 1.5 GB e-mail x@y.com").empty());

  // Filled from pt-BR, which comes first in textos(), so every later language is compared with
  // pt-BR's sorted addresses.
  std::map<std::string, std::vector<std::string>> do_pt_br;
  for (const Texto& t : textos()) {
    Pacote p = pacote_de(t);
    for (const Mensagem& m : recursos().at(t.idioma).mensagens) {
      if (!m.id.starts_with("dica-")) continue;
      std::string chave = m.id.substr(5);
      // Each tip is formatted with no arguments, and its addresses are sorted so that the
      // comparison with pt-BR ignores their order.
      auto enderecos = enderecos_em(p.formatar(m.valor, {}));
      std::ranges::sort(enderecos);
      SCOPED_TRACE(t.idioma + " " + m.id);
      for (const std::string& e : enderecos)
        EXPECT_TRUE(concorda_com_a_pagina(e, pagina_de_cancelamento(chave)))
            << e << " is not " << pagina_de_cancelamento(chave);
      if (t.idioma == "pt-BR") do_pt_br[chave] = enderecos;
      else EXPECT_EQ(enderecos, do_pt_br[chave]) << "the same addresses as pt-BR";
    }
  }
  // One tip per catalog service.
  EXPECT_EQ(do_pt_br.size(), SERVICOS.size());
}

TEST(PaginasDeCancelamento, SeguemOCatalogoESaoHttps) {
  // There are two fewer pages than services, and page i must carry the key of service i. The two
  // services without a page ("anuidade" and "tarifa") get an empty page, as checked at the end.
  ASSERT_EQ(PAGINAS_DE_CANCELAMENTO.size() + 2, SERVICOS.size());
  for (std::size_t i = 0; i < PAGINAS_DE_CANCELAMENTO.size(); ++i) {
    const auto& [chave, url] = PAGINAS_DE_CANCELAMENTO[i];
    SCOPED_TRACE(std::string(chave));
    EXPECT_EQ(chave, SERVICOS[i].chave);
    ASSERT_TRUE(url.starts_with("https://"));
    // When the URL has no '/' after the scheme, find gives npos and the host runs to the end.
    std::string_view host = url.substr(8, url.find('/', 8) - 8);
    EXPECT_NE(host.find('.'), std::string_view::npos);
    // No query, fragment or space in a page URL.
    EXPECT_EQ(url.find_first_of("?# "), std::string_view::npos);
    EXPECT_EQ(pagina_de_cancelamento(chave), url);
  }
  EXPECT_EQ(pagina_de_cancelamento("anuidade"), "");
  EXPECT_EQ(pagina_de_cancelamento("tarifa"), "");
}
