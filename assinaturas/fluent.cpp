/*
 * Reads FTL text into a Recurso and renders the patterns kept in a Pacote. A Leitor walks the text
 * with one cursor and hands each line to comment or message parsing. Patterns are first gathered
 * as Recuo and Elemento pieces, and montar_padrao builds the Padrao only once the whole pattern,
 * and so its common indentation, is known. Each error is appended to one shared list and recuperar
 * moves on, so later entries are still read, but any error fails the whole read. Pacote::adicionar
 * checks every id before inserting any, and formatar walks a pattern recursively, resolving
 * variables and picking select variants.
 */
#include "assinaturas/fluent.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <unordered_set>

namespace assinaturas::fluent {

namespace {

// Selects inside variants inside selects: the texts use one level; this only bounds recursion.
constexpr std::size_t PROFUNDIDADE_MAXIMA = 8;

bool eh_letra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool eh_digito(char c) { return c >= '0' && c <= '9'; }
// Identifiers are ASCII only; callers check that the first character is a letter before reading
// one.
bool continua_identificador(char c) { return eh_letra(c) || eh_digito(c) || c == '_' || c == '-'; }

// The line breaks and indentation that open a continuation line of a pattern, kept apart until
// the pattern's common indentation is known.
struct Recuo {
  // Line ends crossed before the content line.
  std::size_t quebras;
  // Leading spaces of the content line.
  std::size_t largura;
};
using Peca = std::variant<Recuo, Elemento>;

// Adjacent text runs are merged and empty ones dropped, so a pattern holds no empty string and a
// plain message is a single run.
void anexar_texto(Padrao& padrao, std::string texto) {
  if (texto.empty()) return;
  if (!padrao.empty())
    if (auto* anterior = std::get_if<std::string>(&padrao.back())) {
      *anterior += texto;
      return;
    }
  padrao.emplace_back(std::move(texto));
}

// Applies the multi-line rules: the common indentation of the continuation lines is removed,
// the line breaks before the first line are dropped and the trailing blanks of the last text go.
Padrao montar_padrao(std::vector<Peca>& pecas) {
  // Example: continuation lines indented 4, 6 and 4 give comum 4, so the middle line keeps 2
  // spaces.
  std::size_t comum = std::numeric_limits<std::size_t>::max();
  for (const Peca& p : pecas)
    if (auto* r = std::get_if<Recuo>(&p)) comum = std::min(comum, r->largura);

  Padrao padrao;
  for (std::size_t i = 0; i < pecas.size(); ++i) {
    if (auto* r = std::get_if<Recuo>(&pecas[i])) {
      // A Recuo in first place means the value began on the next line ("m =\n\n    a"), so its
      // line ends are not part of the value; later ones become that many "\n".
      std::string texto(i == 0 ? 0 : r->quebras, '\n');
      texto.append(r->largura - comum, ' ');
      anexar_texto(padrao, std::move(texto));
    } else if (auto* texto = std::get_if<std::string>(&std::get<Elemento>(pecas[i]))) {
      anexar_texto(padrao, std::move(*texto));
    } else {
      padrao.push_back(std::move(std::get<Elemento>(pecas[i])));
    }
  }
  if (!padrao.empty())
    if (auto* ultimo = std::get_if<std::string>(&padrao.back())) {
      // Trailing blanks (and a final lone CR) are removed, and a last run that is all blanks is
      // dropped.
      std::size_t fim = ultimo->find_last_not_of(" \n\r");
      if (fim == std::string::npos)
        padrao.pop_back();
      else
        ultimo->resize(fim + 1);
    }
  return padrao;
}

// Holds a view of the text, a cursor and the error list. A failing method records its error
// through falha and returns nullopt or false, leaving the cursor where it stopped for ler to
// recover.
class Leitor {
 public:
  explicit Leitor(std::string_view texto) : t_(texto) {}

  std::expected<Recurso, std::vector<ErroSintaxe>> ler() {
    Recurso recurso;
    while (!fim()) {
      std::size_t inicio = p_;
      // Lines of only blanks between entries are skipped before any dispatch.
      if (linha_em_branco()) continue;
      char c = t_[p_];
      bool certo = false;
      if (c == '#') {
        certo = ler_comentario();
      } else if (eh_letra(c)) {
        if (std::optional<Mensagem> m = ler_mensagem()) {
          recurso.mensagens.push_back(std::move(*m));
          certo = true;
        }
      } else {
        // An indented line, a '-', a tab or any other start reaches here; motivo_da_entrada picks
        // the reason.
        falha(p_, motivo_da_entrada());
      }
      // recuperar always advances when the entry did not move the cursor, so the loop cannot
      // stall.
      if (!certo) recuperar(inicio);
    }
    // Every error found is returned in order, and the good messages are dropped with them.
    if (!erros_.empty()) return std::unexpected(std::move(erros_));
    return recurso;
  }

 private:
  bool fim() const { return p_ >= t_.size(); }
  bool em(char c) const { return p_ < t_.size() && t_[p_] == c; }

  // The length of the line end at q: 2 for CR LF, 1 for LF, 0 when there is none.
  std::size_t fim_de_linha(std::size_t q) const {
    if (q < t_.size() && t_[q] == '\n') return 1;
    // A lone CR gives 0, so it stays text.
    if (q + 1 < t_.size() && t_[q] == '\r' && t_[q + 1] == '\n') return 2;
    return 0;
  }

  void pular_espacos() {
    while (em(' ')) ++p_;
  }

  // Skips blanks and line ends; tells whether a line end was crossed.
  bool pular_branco() {
    // Used inside placeables, where line ends are allowed; selects need the returned flag.
    bool quebrou = false;
    for (;;) {
      if (em(' ')) {
        ++p_;
      } else if (std::size_t n = fim_de_linha(p_)) {
        p_ += n;
        quebrou = true;
      } else {
        return quebrou;
      }
    }
  }

  // Consumes the current line when it holds only blanks.
  bool linha_em_branco() {
    // On a line that is not blank the cursor is left at its first blank, so motivo_da_entrada
    // still sees the indentation.
    std::size_t q = p_;
    while (q < t_.size() && t_[q] == ' ') ++q;
    if (q == t_.size()) {
      p_ = q;
      return true;
    }
    if (std::size_t n = fim_de_linha(q)) {
      p_ = q + n;
      return true;
    }
    return false;
  }

  std::nullopt_t falha(std::size_t posicao, std::string motivo) {
    std::size_t linha = 1, inicio_linha = 0;
    for (std::size_t i = 0; i < posicao && i < t_.size(); ++i)
      if (t_[i] == '\n') {
        ++linha;
        inicio_linha = i + 1;
      }
    erros_.push_back({linha, posicao - inicio_linha + 1, std::move(motivo)});
    return std::nullopt;
  }

  // After an error: go on at the next line that can start an entry (a letter, "#" or "-").
  void recuperar(std::size_t inicio_entrada) {
    // A failure that stopped at the start of a later line keeps that line, as in "m = { $x\nok =
    // 1", where "ok" is still read.
    bool no_inicio = p_ == 0 || t_[p_ - 1] == '\n';
    if (p_ == inicio_entrada || !no_inicio) pular_linha();
    while (!fim() && !eh_letra(t_[p_]) && t_[p_] != '#' && t_[p_] != '-') pular_linha();
  }

  void pular_linha() {
    while (!fim() && t_[p_] != '\n') ++p_;
    if (!fim()) ++p_;
  }

  std::string motivo_da_entrada() const {
    // Checked only at offset 0.
    if (p_ == 0 && t_.starts_with("\xEF\xBB\xBF")) return "marca BOM no início do texto";
    if (t_[p_] == '-') return "termos não são aceitos";
    if (t_[p_] == ' ') {
      std::size_t q = t_.find_first_not_of(' ', p_);
      // An indented line starting with '.' is an attribute line, since continuacao never continues
      // a pattern at '.'.
      if (q != std::string_view::npos && t_[q] == '.') return "atributos não são aceitos";
      return "linha recuada fora de uma mensagem";
    }
    return "linha que não é mensagem nem comentário";
  }

  // Accepts 1 to 3 '#', then the end of the text, a line end, or a space followed by anything up
  // to the line end.
  bool ler_comentario() {
    std::size_t inicio = p_;
    while (em('#')) ++p_;
    if (p_ - inicio > 3) {
      falha(inicio, "comentário com mais de três '#'");
      return false;
    }
    if (fim()) return true;
    if (std::size_t n = fim_de_linha(p_)) {
      p_ += n;
      return true;
    }
    if (!em(' ')) {
      falha(p_, "falta um espaço depois de '#'");
      return false;
    }
    pular_linha();
    return true;
  }

  std::string ler_identificador() {
    std::size_t inicio = p_;
    // The first character was already checked by the caller.
    ++p_;
    while (!fim() && continua_identificador(t_[p_])) ++p_;
    return std::string(t_.substr(inicio, p_ - inicio));
  }

  std::optional<Mensagem> ler_mensagem() {
    std::size_t inicio = p_;
    std::string id = ler_identificador();
    pular_espacos();
    // falha returns nullopt, which converts to the optional result.
    if (!em('=')) return falha(p_, "falta '=' depois de " + id);
    ++p_;
    pular_espacos();
    std::optional<Padrao> valor = ler_padrao(0);
    if (!valor) return std::nullopt;
    if (valor->empty()) return falha(inicio, "a mensagem " + id + " não tem valor");
    // ler_padrao stops only at '}' or at a line end with no continuation, so anything else left
    // here is a stray '}', e.g. "m = a } b" at column 7.
    if (!fim()) {
      std::size_t n = fim_de_linha(p_);
      if (n == 0) return falha(p_, "'}' fora de uma expressão");
      p_ += n;
    }
    return Mensagem{std::move(id), std::move(*valor)};
  }

  // Where a line break inside a pattern leads: the next line with content continues the pattern
  // when it starts with "{", or when it is indented and its first character can start a text
  // (not "[", "*" or "."). Returns that continuation, or nothing when the pattern ends here.
  std::optional<std::pair<Recuo, std::size_t>> continuacao() const {
    // Looks ahead without moving the cursor. largura ends as the indentation of the content line,
    // so blank lines only add to quebras: "a\n          \n    b" gives Recuo{2, 4} and "a\n\nb".
    std::size_t q = p_, quebras = 0, largura = 0;
    while (std::size_t n = fim_de_linha(q)) {
      q += n;
      ++quebras;
      std::size_t s = q;
      while (s < t_.size() && t_[s] == ' ') ++s;
      largura = s - q;
      q = s;
    }
    if (q >= t_.size()) return std::nullopt;
    char c = t_[q];
    // A line at column 0 continues only with '{'; '}', '[' and '*' must end the pattern so select
    // variants and closers are seen.
    bool continua = c == '{' || (largura > 0 && c != '}' && c != '[' && c != '*' && c != '.');
    if (!continua) return std::nullopt;
    return std::pair{Recuo{quebras, largura}, q};
  }

  std::optional<Padrao> ler_padrao(std::size_t profundidade) {
    std::vector<Peca> pecas;
    while (!fim() && !em('}')) {
      if (em('{')) {
        std::optional<Elemento> e = ler_placeable(profundidade);
        if (!e) return std::nullopt;
        pecas.emplace_back(std::move(*e));
      } else if (fim_de_linha(p_)) {
        auto seguinte = continuacao();
        if (!seguinte) break;
        pecas.emplace_back(seguinte->first);
        // Jumps past the line ends and indentation straight to the content.
        p_ = seguinte->second;
      } else {
        std::size_t inicio = p_;
        while (!fim() && !em('{') && !em('}') && !fim_de_linha(p_)) ++p_;
        pecas.emplace_back(Elemento(std::string(t_.substr(inicio, p_ - inicio))));
      }
    }
    // montar_padrao cannot fail, so a pattern fails only through a placeable.
    return montar_padrao(pecas);
  }

  std::string motivo_da_expressao() const {
    char c = t_[p_];
    // A '-' followed by a digit is a negative number; any other '-' starts a term reference.
    bool numero = eh_digito(c) || (c == '-' && p_ + 1 < t_.size() && eh_digito(t_[p_ + 1]));
    if (numero) return "números não são aceitos em expressões";
    if (c == '-') return "termos não são aceitos";
    if (eh_letra(c)) return "referências a mensagens e funções não são aceitas";
    if (c == '"') return "textos literais não são aceitos";
    if (c == '{') return "expressões aninhadas não são aceitas";
    return "expressão inválida";
  }

  std::optional<Elemento> ler_placeable(std::size_t profundidade) {
    std::size_t abre = p_;
    // Depth grows by one for each variant value, so nested selects stop at eight levels and report
    // at the '{'.
    if (profundidade >= PROFUNDIDADE_MAXIMA) return falha(abre, "seleções aninhadas demais");
    ++p_;
    // Blanks and line ends are allowed inside braces, so "{$x}" and "{ $x }" read the same.
    pular_branco();
    if (fim()) return falha(abre, "'{' sem '}'");
    if (!em('$')) return falha(p_, motivo_da_expressao());
    ++p_;
    if (fim() || !eh_letra(t_[p_])) return falha(p_, "nome de variável inválido");
    std::string nome = ler_identificador();
    pular_branco();
    if (t_.substr(p_).starts_with("->")) {
      p_ += 2;
      return ler_selecao(std::move(nome), profundidade);
    }
    if (!em('}')) return falha(p_, "falta '}' depois de $" + nome);
    ++p_;
    return Variavel{std::move(nome)};
  }

  std::optional<ChaveVariante> ler_chave() {
    std::size_t inicio = p_;
    // An optional '-' and then digits; a bare "-" fails in from_chars, and so does a value past
    // the int64_t range, such as a 20-digit key.
    if (em('-') || (!fim() && eh_digito(t_[p_]))) {
      if (em('-')) ++p_;
      while (!fim() && eh_digito(t_[p_])) ++p_;
      if (em('.')) return falha(inicio, "chaves decimais não são aceitas");
      int64_t numero = 0;
      auto [fim_numero, erro] = std::from_chars(t_.data() + inicio, t_.data() + p_, numero);
      if (erro != std::errc() || fim_numero != t_.data() + p_)
        return falha(inicio, "chave numérica inválida");
      return numero;
    }
    if (fim() || !eh_letra(t_[p_])) return falha(p_, "chave de variante inválida");
    std::string nome = ler_identificador();
    // Any other name is refused, with the accepted names listed in the reason.
    if (std::optional<CategoriaPlural> categoria = categoria_plural_por_nome(nome))
      return *categoria;
    return falha(inicio, "a chave [" + nome +
                             "] não é número nem categoria de plural "
                             "(zero, one, two, few, many, other)");
  }

  std::optional<Elemento> ler_selecao(std::string variavel, std::size_t profundidade) {
    // padrao 0 is only a placeholder; tem_padrao makes sure a '*' variant set it before the select
    // is returned.
    Selecao selecao{std::move(variavel), {}, 0};
    bool tem_padrao = false;
    pular_espacos();
    for (;;) {
      // The first variant, each later one and the closing '}' must each follow a line end.
      bool quebrou = pular_branco();
      if (fim()) return falha(p_, "seleção sem '}'");
      if (em('}')) {
        if (!quebrou) return falha(p_, "o '}' de uma seleção vem em linha própria");
        if (!tem_padrao) return falha(p_, "seleção sem variante padrão (*)");
        ++p_;
        return selecao;
      }
      if (!quebrou) return falha(p_, "cada variante começa em linha nova");
      bool padrao = em('*');
      if (padrao) ++p_;
      if (!em('[')) return falha(p_, "falta '[' da chave da variante");
      ++p_;
      pular_branco();
      std::optional<ChaveVariante> chave = ler_chave();
      if (!chave) return std::nullopt;
      pular_branco();
      if (!em(']')) return falha(p_, "falta ']' depois da chave");
      ++p_;
      if (padrao) {
        if (tem_padrao) return falha(p_, "mais de uma variante padrão (*)");
        tem_padrao = true;
        // The index that the variant pushed below will get.
        selecao.padrao = selecao.variantes.size();
      }
      pular_espacos();
      std::size_t inicio_valor = p_;
      // The value ends at a line whose content starts with '[', '*' or '}', or at a '}' on the
      // same line, which then fails the own-line check.
      std::optional<Padrao> valor = ler_padrao(profundidade + 1);
      if (!valor) return std::nullopt;
      if (valor->empty()) return falha(inicio_valor, "variante sem valor");
      selecao.variantes.push_back({*chave, std::move(*valor)});
    }
  }

  // A view only, so a Leitor must not outlive its text; everything put in the Recurso is copied
  // into strings.
  std::string_view t_;
  std::size_t p_ = 0;
  std::vector<ErroSintaxe> erros_;
};

// Linear search; when a name repeats, the first argument wins.
const Valor* procurar(std::span<const Argumento> argumentos, std::string_view nome) {
  for (const Argumento& a : argumentos)
    if (a.first == nome) return &a.second;
  return nullptr;
}

}  // namespace

std::expected<Recurso, std::vector<ErroSintaxe>> ler_recurso(std::string_view texto) {
  return Leitor(texto).ler();
}

std::string descrever(const std::vector<ErroSintaxe>& erros) {
  std::string texto;
  for (const ErroSintaxe& e : erros) {
    if (!texto.empty()) texto += "; ";
    texto += "linha " + std::to_string(e.linha) + ", coluna " + std::to_string(e.coluna) + ": " +
             e.motivo;
  }
  return texto;
}

std::expected<void, std::string> Pacote::adicionar(Recurso recurso) {
  // The views point at ids in recurso, which stay in place until the moves below, after all checks
  // are done.
  std::unordered_set<std::string_view> vistos;
  for (const Mensagem& m : recurso.mensagens)
    if (!vistos.insert(m.id).second || mensagens_.contains(m.id)) return std::unexpected(m.id);
  for (Mensagem& m : recurso.mensagens) mensagens_.emplace(std::move(m.id), std::move(m.valor));
  return {};
}

const Padrao* Pacote::mensagem(std::string_view id) const {
  // HashTexto and std::equal_to<> allow the lookup without building a std::string.
  auto it = mensagens_.find(id);
  return it == mensagens_.end() ? nullptr : &it->second;
}

std::string Pacote::formatar(const Padrao& padrao, std::span<const Argumento> argumentos) const {
  // A single text run is returned directly; plain messages take this path because adjacent runs
  // were merged.
  if (padrao.size() == 1)
    if (auto* texto = std::get_if<std::string>(&padrao.front())) return *texto;
  std::string saida;
  formatar_em(saida, padrao, argumentos);
  return saida;
}

void Pacote::formatar_em(std::string& saida, const Padrao& padrao,
                         std::span<const Argumento> argumentos) const {
  for (const Elemento& e : padrao) {
    if (auto* texto = std::get_if<std::string>(&e)) {
      saida += *texto;
    } else if (auto* variavel = std::get_if<Variavel>(&e)) {
      const Valor* valor = procurar(argumentos, variavel->nome);
      if (!valor) {
        saida += "{$" + variavel->nome + "}";
      } else if (auto* t = std::get_if<std::string>(valor)) {
        saida += *t;
      } else {
        // 24 bytes holds any int64_t, whose longest form is 20 characters with the sign.
        char digitos[24];
        auto fim = std::to_chars(digitos, digitos + sizeof digitos, std::get<int64_t>(*valor)).ptr;
        saida.append(digitos, fim);
      }
    } else {
      // The chosen variant is rendered into the same output, so selects inside selects recurse
      // here.
      formatar_em(saida, escolher(std::get<Selecao>(e), argumentos).valor, argumentos);
    }
  }
}

const Variante& Pacote::escolher(const Selecao& selecao,
                                 std::span<const Argumento> argumentos) const {
  const Valor* valor = procurar(argumentos, selecao.variavel);
  // Only an int64_t argument can match a key; a text, even "1", or a missing argument goes to the
  // default.
  if (const int64_t* n = valor ? std::get_if<int64_t>(valor) : nullptr) {
    // The first match in written order wins, number or category: in the test's "ordem" with en and
    // n = 1, [one] comes before [1] and is chosen.
    for (const Variante& v : selecao.variantes) {
      bool casa = std::holds_alternative<int64_t>(v.chave)
                      ? std::get<int64_t>(v.chave) == *n
                      : std::get<CategoriaPlural>(v.chave) == categoria_plural(regra_, *n);
      if (casa) return v;
    }
  }
  // The index is valid for selects built by ler_selecao, which refuses a select without a default.
  return selecao.variantes[selecao.padrao];
}

}  // namespace assinaturas::fluent
