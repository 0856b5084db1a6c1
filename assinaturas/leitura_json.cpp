/*
 * Turns a JSON text into a Valor tree in one forward pass over a char range, answering only with
 * the tree or nothing, never with an error detail. Leitor dispatches on the first byte of each
 * value and recurses into objects and lists. Strings go through ler_texto_json to LeitorDeTexto,
 * which shares Leitor's position pointer by reference. Members and elements of open containers
 * pile up on two stacks owned by Leitor. Numbers become 64-bit integers when they fit and
 * otherwise doubles that keep the text as written.
 */
#include "assinaturas/leitura_json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <utility>
#include <vector>

#include "assinaturas/escrita_json.h"
#include "assinaturas/unicode.h"

namespace assinaturas::json {

namespace {

bool eh_espaco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool eh_digito(char c) { return c >= '0' && c <= '9'; }

// Gives the digit's value 0 to 15, or -1 for any byte that is not a hex digit, which quatro_hex
// treats as a refusal.
int valor_hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A number with a fraction or exponent, or too large for 64 bits, reads as C's strtod reads it
// whatever the program's locale.
double ler_real(const std::string& escrito) {
  // Built once on the first call and then reused, so the decimal point is always '.' even when the
  // program's locale writes numbers with a comma.
  static const locale_t LOCALE_C = newlocale(LC_ALL_MASK, "C", nullptr);
  return strtod_l(escrito.c_str(), nullptr, LOCALE_C);
}

// A JSON string, from its opening quote: escapes decoded, UTF-8 checked.
class LeitorDeTexto {
 public:
  // p_ is a reference to the caller's pointer, so on success it is left just past the closing
  // quote; on failure it is left wherever reading stopped.
  LeitorDeTexto(const char*& p, const char* fim) : p_(p), fim_(fim) {}

  bool ler(std::string& saida) {
    ++p_;  // the opening quote
    // Start of the current run of bytes that need no decoding; a run is appended to saida in one
    // call, at the closing quote or before an escape, instead of byte by byte.
    const char* corrido = p_;
    while (p_ != fim_) {
      const auto c = static_cast<unsigned char>(*p_);
      // Only bytes flagged by the table leave the fast path; the branches below handle the quote,
      // control bytes, the backslash, and read any other flagged byte as the start of a UTF-8
      // scalar.
      if (!BYTE_ESPECIAL_EM_TEXTO[c]) {
        ++p_;
        continue;
      }
      if (c == '"') {
        saida.append(corrido, p_);
        ++p_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        saida.append(corrido, p_);
        if (!escape(saida)) return false;
        // The escape wrote its decoded text itself, so the next run starts after it.
        corrido = p_;
      } else {
        // The scalar's bytes are checked but stay in the current run (corrido is not moved), so
        // valid UTF-8 is copied as is; an invalid sequence refuses the whole string.
        const unicode::Escalar e =
            unicode::ler_escalar(std::string_view(p_, static_cast<std::size_t>(fim_ - p_)), 0);
        if (!e.valido) return false;
        p_ += e.tamanho;
      }
    }
    // The range ended before a closing quote, as in "\"abc".
    return false;
  }

  bool quatro_hex(char32_t& codigo) {
    if (fim_ - p_ < 4) return false;
    codigo = 0;
    for (int i = 0; i < 4; ++i) {
      const int h = valor_hex(p_[i]);
      if (h < 0) return false;
      codigo = codigo * 16 + static_cast<char32_t>(h);
    }
    p_ += 4;
    return true;
  }

  bool escape(std::string& saida) {
    ++p_;  // the backslash
    if (p_ == fim_) return false;
    const char c = *p_++;
    switch (c) {
      case '"': saida.push_back('"'); return true;
      case '\\': saida.push_back('\\'); return true;
      case '/': saida.push_back('/'); return true;
      case 'b': saida.push_back('\b'); return true;
      case 'f': saida.push_back('\f'); return true;
      case 'n': saida.push_back('\n'); return true;
      case 'r': saida.push_back('\r'); return true;
      case 't': saida.push_back('\t'); return true;
      case 'u': return escape_unicode(saida);
      default: return false;
    }
  }

  // \uXXXX, where a high surrogate must be followed by an escaped low one.
  bool escape_unicode(std::string& saida) {
    char32_t codigo = 0;
    if (!quatro_hex(codigo)) return false;
    // A low surrogate with no high one before it is refused.
    if (codigo >= 0xDC00 && codigo <= 0xDFFF) return false;
    if (codigo >= 0xD800 && codigo <= 0xDBFF) {
      char32_t baixo = 0;
      if (!consumir('\\') || !consumir('u') || !quatro_hex(baixo)) return false;
      if (baixo < 0xDC00 || baixo > 0xDFFF) return false;
      codigo = 0x10000 + ((codigo - 0xD800) << 10) + (baixo - 0xDC00);
    }
    unicode::anexar_utf8(saida, codigo);
    return true;
  }

 private:
  bool consumir(char c) {
    if (p_ == fim_ || *p_ != c) return false;
    ++p_;
    return true;
  }

  const char*& p_;
  const char* fim_;
};

class Leitor {
 public:
  explicit Leitor(std::string_view texto) : p_(texto.data()), fim_(texto.data() + texto.size()) {}

  std::optional<Valor> documento() {
    Valor v;
    espacos();
    if (!valor(v, 0)) return std::nullopt;
    espacos();
    // The library's reader ends the text at a NUL byte; what follows one is not read.
    if (p_ != fim_ && *p_ != '\0') return std::nullopt;
    return v;
  }

 private:
  void espacos() {
    while (p_ != fim_ && eh_espaco(*p_)) ++p_;
  }
  bool ver(char c) const { return p_ != fim_ && *p_ == c; }
  bool consumir(char c) {
    if (!ver(c)) return false;
    ++p_;
    return true;
  }

  // `abertos` counts the containers around this value.
  bool valor(Valor& destino, std::size_t abertos) {
    // An empty text, or one of only blanks, ends here with no value.
    if (p_ == fim_) return false;
    switch (*p_) {
      case '{': return objeto(destino, abertos);
      case '[': return lista(destino, abertos);
      case '"': {
        std::string t;
        if (!texto(t)) return false;
        destino = Valor::texto(std::move(t));
        return true;
      }
      // Only the first byte chooses the word; "tru" fails literal's length check, while "truex"
      // reads "true" and is refused by documento on the leftover 'x'.
      case 't': return literal("true", Valor::booleano(true), destino);
      case 'f': return literal("false", Valor::booleano(false), destino);
      case 'n': return literal("null", Valor(), destino);
      default: return numero(destino);
    }
  }

  // lido is taken by value and moved into destino only once the whole word has matched.
  bool literal(std::string_view palavra, Valor lido, Valor& destino) {
    if (static_cast<std::size_t>(fim_ - p_) < palavra.size() || std::string_view(p_, palavra.size()) != palavra)
      return false;
    p_ += palavra.size();
    destino = std::move(lido);
    return true;
  }

  // Members and elements gather on one stack while their container is open, and move once into
  // a vector of the exact size when it closes.
  bool objeto(Valor& destino, std::size_t abertos) {
    // The top value is read with abertos 0, so the n-th nested container sees n - 1; the tests
    // accept 128 nested lists and refuse 129.
    if (abertos >= PROFUNDIDADE_MAXIMA) return false;
    // Items of an enclosing container sit below base; this container pushes only above it, and
    // tirar_da_pilha takes back exactly those, so nesting never mixes items.
    const std::size_t base = membros_.size();
    const bool lido = itens('}', [&] {
      Membro m;
      // A key must be a string; {1:2} fails here.
      if (!ver('"') || !texto(m.chave)) return false;
      espacos();
      if (!consumir(':')) return false;
      espacos();
      // Repeated keys are each pushed, in the order read.
      if (!valor(m.valor, abertos + 1)) return false;
      membros_.push_back(std::move(m));
      return true;
    });
    // On failure destino is left unchanged, and the items pushed above base stay on the stack; the
    // whole read is abandoned anyway.
    if (lido) destino = Valor::objeto(tirar_da_pilha(membros_, base));
    return lido;
  }

  bool lista(Valor& destino, std::size_t abertos) {
    if (abertos >= PROFUNDIDADE_MAXIMA) return false;
    const std::size_t base = elementos_.size();
    const bool lido = itens(']', [&] {
      Valor v;
      if (!valor(v, abertos + 1)) return false;
      elementos_.push_back(std::move(v));
      return true;
    });
    if (lido) destino = Valor::lista(tirar_da_pilha(elementos_, base));
    return lido;
  }

  // The items between the opening sign and `fim`, separated by commas.
  template <class LerItem>
  bool itens(char fim, LerItem&& ler_item) {
    // Skips the opening '{' or '[' that valor already matched.
    ++p_;
    espacos();
    // An empty container closes right away, before any item is read.
    if (consumir(fim)) return true;
    do {
      espacos();
      // After a comma an item is required, so "[1,]" fails: valor sees ']' and numero refuses it.
      if (!ler_item()) return false;
      espacos();
    } while (consumir(','));
    // Anything other than the closing sign after an item refuses, as "[1 2]" does.
    return consumir(fim);
  }

  template <class T>
  static std::vector<T> tirar_da_pilha(std::vector<T>& pilha, std::size_t base) {
    std::vector<T> itens(std::make_move_iterator(pilha.begin() + static_cast<std::ptrdiff_t>(base)),
                         std::make_move_iterator(pilha.end()));
    // Shrinks the stack back to the container's base, leaving it as the enclosing container had
    // it.
    pilha.resize(base);
    return itens;
  }

  bool texto(std::string& saida) { return ler_texto_json(p_, fim_, saida); }

  // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
  bool numero(Valor& destino) {
    const char* inicio = p_;
    const bool negativo = consumir('-');
    // A leading '0' stops the integer part, so "01" reads 0 and leaves '1' for documento to
    // refuse.
    if (consumir('0')) {
    } else if (p_ != fim_ && eh_digito(*p_)) {
      while (p_ != fim_ && eh_digito(*p_)) ++p_;
    } else {
      return false;
    }
    bool inteiro = true;
    if (consumir('.')) {
      inteiro = false;
      if (!digitos()) return false;
    }
    if (consumir('e') || consumir('E')) {
      inteiro = false;
      // At most one sign is taken after 'e' or 'E'.
      if (!consumir('+')) consumir('-');
      if (!digitos()) return false;
    }
    // "-0" has no fraction or exponent, so it reads as the integer 0; "0.0" and "1E+2" always read
    // as reals.
    if (inteiro && ler_inteiro(inicio, negativo, destino)) return true;
    std::string escrito(inicio, p_);
    const double real = ler_real(escrito);
    // "1e400" gives infinity and is refused, while "1e-400" gives a finite 0 and is accepted.
    if (!std::isfinite(real)) return false;  // the library refuses an overflow
    // The written text is kept, so 2.50 still reads back as "2.50".
    destino = Valor::real(real, std::move(escrito));
    return true;
  }

  bool digitos() {
    if (p_ == fim_ || !eh_digito(*p_)) return false;
    while (p_ != fim_ && eh_digito(*p_)) ++p_;
    return true;
  }

  // False when the integer does not fit in 64 bits (it then reads as a real).
  bool ler_inteiro(const char* inicio, bool negativo, Valor& destino) const {
    if (negativo) {
      int64_t n = 0;
      // from_chars fails with result_out_of_range past the type's limits, so -9223372036854775808
      // fits while -9223372036854775809 goes on to be read as a real.
      if (std::from_chars(inicio, p_, n).ec != std::errc{}) return false;
      destino = Valor::inteiro(n);
    } else {
      uint64_t n = 0;
      // The unsigned type takes non-negative values up to 18446744073709551615;
      // 18446744073709551616 is read as a real instead.
      if (std::from_chars(inicio, p_, n).ec != std::errc{}) return false;
      destino = Valor::inteiro(n);
    }
    return true;
  }

  const char* p_;
  const char* fim_;
  std::vector<Membro> membros_;
  std::vector<Valor> elementos_;
};

}  // namespace

// Each call builds a LeitorDeTexto on the caller's pointer, so the pointer advances through it.
bool ler_texto_json(const char*& p, const char* fim, std::string& saida) { return LeitorDeTexto(p, fim).ler(saida); }

std::optional<Valor> ler_rapido(std::string_view texto) { return Leitor(texto).documento(); }

}  // namespace assinaturas::json
