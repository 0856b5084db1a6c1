/*
 * Turns JSON text into a Valor tree and reads typed values and records out of it, with one set of
 * error texts. analisar refuses a leading byte-order mark, tries ler_rapido and, when that gives
 * nothing, falls back to nlohmann's SAX parser driving Construtor. Construtor writes each event
 * into the slot lugar picks and keeps a stack of pointers to open containers, capped at
 * PROFUNDIDADE_MAXIMA. de_nlohmann converts an already built nlohmann value recursively through
 * converter. The ler_* readers check a Valor's kind and range and report through the erro_*
 * builders, whose wording comes from descrever.
 */
#include "assinaturas/json.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "assinaturas/leitura_json.h"

namespace assinaturas::json {

namespace {

// Builds the tree from nlohmann's SAX events, so that duplicate keys and number kinds survive.
class Construtor {
 public:
  using number_integer_t = int64_t;
  using number_unsigned_t = uint64_t;
  using number_float_t = double;
  using string_t = std::string;
  using binary_t = nlohmann::json::binary_t;

  // Each scalar event stores its value in the current slot and returns true so parsing goes on;
  // Valor::inteiro(int64_t) still files a non-negative signed number as sem_sinal.
  bool null() { return colocar(Valor()); }
  bool boolean(bool b) { return colocar(Valor::booleano(b)); }
  bool number_integer(int64_t n) { return colocar(Valor::inteiro(n)); }
  bool number_unsigned(uint64_t n) { return colocar(Valor::inteiro(n)); }
  // The text as written is kept so a message shows 3990.0 instead of a re-serialised double.
  bool number_float(double d, const std::string& escrito) { return colocar(Valor::real(d, escrito)); }
  bool string(std::string& t) { return colocar(Valor::texto(std::move(t))); }
  // Returning false here would stop the parse with erro_ unset, so the caller reports "invalid
  // JSON".
  bool binary(binary_t&) { return false; }  // never produced by the JSON text reader

  bool start_object(std::size_t) { return abrir(Valor::objeto()); }
  // The member is pushed with a null placeholder; the next value event fills it through lugar. A
  // repeated key becomes a second member, not an overwrite.
  bool key(std::string& chave) {
    abertos_.back()->membros().push_back(Membro{std::move(chave), Valor()});
    return true;
  }
  bool end_object() { return fechar(); }
  bool start_array(std::size_t) { return abrir(Valor::lista()); }
  bool end_array() { return fechar(); }

  // Returning false ends sax_parse with false. For a message "[x] parse error ...", fim is the
  // index of "]", and removing fim + 2 characters also drops the blank after it.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    std::string_view texto = e.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    if (auto fim = texto.find("] "); texto.starts_with('[') && fim != std::string_view::npos)
      texto.remove_prefix(fim + 2);
    erro_ = std::string(texto);
    return false;
  }

  // Empty unless a parse error or the depth limit stopped the parse.
  std::optional<std::string> erro() const { return erro_; }
  // Moves the root out, so it is meant to be called once, after a successful parse.
  Valor resultado() { return std::move(raiz_); }

 private:
  // Where the next value goes: the root, the last member of an open object, or the end of an open
  // array. A slot never moves while it is open: its container only grows once it is closed.
  Valor* lugar() {
    if (abertos_.empty()) return &raiz_;
    Valor* aberto = abertos_.back();
    // For an object, key already appended the member, so the value belongs in the last one.
    if (aberto->eh(Valor::Tipo::objeto)) return &aberto->membros().back().valor;
    // For an array, each value gets a fresh null element at the end.
    aberto->elementos().emplace_back();
    return &aberto->elementos().back();
  }
  bool colocar(Valor v) {
    *lugar() = std::move(v);
    return true;
  }
  // Depth lives in abertos_, not in recursion. With 128 containers open, opening a 129th is
  // refused, while exactly 128 nested arrays pass.
  bool abrir(Valor v) {
    if (abertos_.size() >= PROFUNDIDADE_MAXIMA) {
      erro_ = "recursion limit exceeded";
      return false;
    }
    // The new container is placed in its slot first and then that slot is pushed, so the following
    // values land inside it.
    Valor* l = lugar();
    *l = std::move(v);
    abertos_.push_back(l);
    return true;
  }
  // Assumes an open container matches each end event; popping returns placement to the parent.
  bool fechar() {
    abertos_.pop_back();
    return true;
  }

  // Filled while no container is open.
  Valor raiz_;
  // Pointers into the tree, innermost last; each stays valid because its parent is not grown until
  // it is closed.
  std::vector<Valor*> abertos_;
  std::optional<std::string> erro_;
};

// Recursive over the nlohmann value. Members follow that value's iteration order: sorted keys for
// nlohmann::json, insertion order for ordered_json.
template <class Json>
Valor converter(const Json& v) {
  switch (v.type()) {
    case nlohmann::json::value_t::boolean:
      return Valor::booleano(v.template get<bool>());
    case nlohmann::json::value_t::number_integer:
      return Valor::inteiro(v.template get<int64_t>());
    case nlohmann::json::value_t::number_unsigned:
      return Valor::inteiro(v.template get<uint64_t>());
    case nlohmann::json::value_t::number_float:
      // No written text here, so descrever falls back to numero_real's re-serialisation.
      return Valor::real(v.template get<double>());
    case nlohmann::json::value_t::string:
      return Valor::texto(v.template get<std::string>());
    case nlohmann::json::value_t::array: {
      std::vector<Valor> elementos;
      elementos.reserve(v.size());
      for (const Json& e : v) elementos.push_back(converter(e));
      return Valor::lista(std::move(elementos));
    }
    case nlohmann::json::value_t::object: {
      std::vector<Membro> membros;
      membros.reserve(v.size());
      for (auto it = v.begin(); it != v.end(); ++it) membros.push_back(Membro{it.key(), converter(it.value())});
      return Valor::objeto(std::move(membros));
    }
    default:  // null, discarded, binary
      return Valor();
  }
}

// A string as Rust's debug format writes it, which is how the messages quote found texts.
std::string entre_aspas(std::string_view texto) {
  // The replace handler turns invalid UTF-8 into U+FFFD instead of throwing. For example, a"b
  // becomes "a\"b".
  return nlohmann::ordered_json(std::string(texto)).dump(-1, ' ', false,
                                                         nlohmann::ordered_json::error_handler_t::replace);
}

std::string numero_real(const Valor& v) {
  if (!v.como_texto().empty()) return v.como_texto();
  return nlohmann::ordered_json(v.como_real()).dump();
}

Erro erro(std::string mensagem) { return Erro{std::move(mensagem)}; }

}  // namespace

// ---- Valor ----

Valor Valor::booleano(bool b) {
  Valor v;
  v.tipo_ = Tipo::booleano;
  v.booleano_ = b;
  return v;
}

Valor Valor::inteiro(uint64_t n) {
  Valor v;
  v.tipo_ = Tipo::sem_sinal;
  v.numero_ = n;
  return v;
}

// Mapping non-negative values to the unsigned overload keeps a 3 from a signed source equal to a 3
// from an unsigned one. A negative value keeps its two's-complement bits, so -5 is stored as
// 18446744073709551611, and como_negativo's cast recovers it.
Valor Valor::inteiro(int64_t n) {
  if (n >= 0) return inteiro(static_cast<uint64_t>(n));
  Valor v;
  v.tipo_ = Tipo::negativo;
  v.numero_ = static_cast<uint64_t>(n);
  return v;
}

// Bits go through bit_cast so one uint64_t field serves all numbers. conteudo_ stays empty when
// nothing was written, and that difference counts in operator==.
Valor Valor::real(double d, std::string escrito) {
  Valor v;
  v.tipo_ = Tipo::real;
  v.numero_ = std::bit_cast<uint64_t>(d);
  if (!escrito.empty()) v.conteudo_ = std::move(escrito);
  return v;
}

Valor Valor::texto(std::string t) {
  Valor v;
  v.tipo_ = Tipo::texto;
  v.conteudo_ = std::move(t);
  return v;
}

Valor Valor::lista(std::vector<Valor> elementos) {
  Valor v;
  v.tipo_ = Tipo::lista;
  v.conteudo_ = std::move(elementos);
  return v;
}

Valor Valor::objeto(std::vector<Membro> membros) {
  Valor v;
  v.tipo_ = Tipo::objeto;
  v.conteudo_ = std::move(membros);
  return v;
}

namespace {

template <class T>
const T& conteudo_ou_vazio(const auto& conteudo) {
  static const T VAZIO;
  const T* presente = std::get_if<T>(&conteudo);
  return presente ? *presente : VAZIO;
}

}  // namespace

const std::string& Valor::como_texto() const { return conteudo_ou_vazio<std::string>(conteudo_); }
const std::vector<Valor>& Valor::elementos() const { return conteudo_ou_vazio<std::vector<Valor>>(conteudo_); }
const std::vector<Membro>& Valor::membros() const { return conteudo_ou_vazio<std::vector<Membro>>(conteudo_); }

// Compares all fields memberwise, so reals compare by bit pattern, not by floating-point equality.
bool Valor::operator==(const Valor& outro) const = default;

// Linear search returning the first match; a non-object has no members and yields null.
const Valor* Valor::membro(std::string_view chave) const {
  for (const Membro& m : membros())
    if (m.chave == chave) return &m.valor;
  return nullptr;
}

// ---- Parsing ----

Resultado<Valor> analisar(std::string_view texto) {
  // Checked before either reader so the refusal and its message do not depend on which reader
  // runs.
  if (texto.starts_with("\xEF\xBB\xBF"))
    return std::unexpected(erro("syntax error at line 1, column 1: a byte-order mark is not allowed"));
  // An empty optional from the fast reader means it declined; the library then decides, producing
  // the error text.
  if (std::optional<Valor> lido = ler_rapido(texto)) return std::move(*lido);
  return analisar_pela_biblioteca(texto);
}

Resultado<Valor> analisar_pela_biblioteca(std::string_view texto) {
  Construtor construtor;
  // strict=true makes anything after the value, other than white space, an error.
  bool ok = nlohmann::json::sax_parse(texto.begin(), texto.end(), &construtor,
                                      nlohmann::json::input_format_t::json, /*strict=*/true);
  if (!ok) return std::unexpected(erro(construtor.erro().value_or("invalid JSON")));
  return construtor.resultado();
}

Valor de_nlohmann(const nlohmann::json& valor) { return converter(valor); }
Valor de_nlohmann(const nlohmann::ordered_json& valor) { return converter(valor); }

// ---- Error texts ----

std::string descrever(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::nulo: return "null";
    case Valor::Tipo::booleano: return v.como_booleano() ? "boolean `true`" : "boolean `false`";
    case Valor::Tipo::sem_sinal: return "integer `" + std::to_string(v.como_sem_sinal()) + "`";
    case Valor::Tipo::negativo: return "integer `" + std::to_string(v.como_negativo()) + "`";
    case Valor::Tipo::real: return "floating point `" + numero_real(v) + "`";
    case Valor::Tipo::texto: return "string " + entre_aspas(v.como_texto());
    case Valor::Tipo::lista: return "sequence";
    case Valor::Tipo::objeto: return "map";
  }
  // Reached only for a tipo_ outside the enumerators.
  return "value";
}

Erro erro_tipo(const Valor& encontrado, std::string_view esperado) {
  return erro("invalid type: " + descrever(encontrado) + ", expected " + std::string(esperado));
}

Erro erro_valor(const Valor& encontrado, std::string_view esperado) {
  return erro("invalid value: " + descrever(encontrado) + ", expected " + std::string(esperado));
}

Erro erro_tamanho(std::size_t tamanho, std::string_view esperado) {
  return erro("invalid length " + std::to_string(tamanho) + ", expected " + std::string(esperado));
}

Erro erro_campo_ausente(std::string_view chave) { return erro("missing field `" + std::string(chave) + "`"); }

Erro erro_campo_duplicado(std::string_view chave) {
  return erro("duplicate field `" + std::string(chave) + "`");
}

// With nomes a and b and text x this builds "unknown variant `x`, expected one of `a`, `b`".
Erro erro_variante(std::string_view texto, std::span<const std::string_view> nomes) {
  std::string m = "unknown variant `" + std::string(texto) + "`, expected one of ";
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    if (i > 0) m += ", ";
    m += "`" + std::string(nomes[i]) + "`";
  }
  return erro(std::move(m));
}

std::string com_elementos(std::string_view registro, std::size_t campos) {
  return std::string(registro) + " with " + std::to_string(campos) + (campos == 1 ? " element" : " elements");
}

// ---- Readers of plain values ----

Resultado<std::string> ler_texto(const Valor& v) {
  if (!v.eh(Valor::Tipo::texto)) return std::unexpected(erro_tipo(v, "a string"));
  return v.como_texto();
}

Resultado<bool> ler_booleano(const Valor& v) {
  if (!v.eh(Valor::Tipo::booleano)) return std::unexpected(erro_tipo(v, "a boolean"));
  return v.como_booleano();
}

// A negative integer is the right kind with the wrong range, hence invalid value. Reals such as
// 1.0 and every other kind are invalid type.
Resultado<uint64_t> ler_u64(const Valor& v) {
  if (v.eh(Valor::Tipo::sem_sinal)) return v.como_sem_sinal();
  if (v.eh(Valor::Tipo::negativo)) return std::unexpected(erro_valor(v, "u64"));
  return std::unexpected(erro_tipo(v, "u64"));
}

// 4294967295 passes; 4294967296 is sem_sinal but above the limit, so it is an invalid value.
Resultado<uint32_t> ler_u32(const Valor& v) {
  if (v.eh(Valor::Tipo::sem_sinal) && v.como_sem_sinal() <= std::numeric_limits<uint32_t>::max())
    return static_cast<uint32_t>(v.como_sem_sinal());
  if (v.eh(Valor::Tipo::sem_sinal) || v.eh(Valor::Tipo::negativo)) return std::unexpected(erro_valor(v, "u32"));
  return std::unexpected(erro_tipo(v, "u32"));
}

// 9223372036854775808 is one past INT64_MAX and is refused as a value; any negative already fits.
Resultado<int64_t> ler_i64(const Valor& v) {
  if (v.eh(Valor::Tipo::negativo)) return v.como_negativo();
  if (v.eh(Valor::Tipo::sem_sinal)) {
    if (v.como_sem_sinal() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return static_cast<int64_t>(v.como_sem_sinal());
    return std::unexpected(erro_valor(v, "i64"));
  }
  return std::unexpected(erro_tipo(v, "i64"));
}

Resultado<std::size_t> ler_nome(const Valor& v, std::span<const std::string_view> nomes,
                                std::string_view enumeracao) {
  auto posicao = [&](std::string_view texto) -> Resultado<std::size_t> {
    for (std::size_t i = 0; i < nomes.size(); ++i)
      if (nomes[i] == texto) return i;
    return std::unexpected(erro_variante(texto, nomes));
  };
  if (v.eh(Valor::Tipo::texto)) return posicao(v.como_texto());
  // Only the object form remains; any other kind is a type error naming the enumeration.
  if (!v.eh(Valor::Tipo::objeto)) return std::unexpected(erro_tipo(v, enumeracao));
  if (v.membros().size() != 1) return std::unexpected(erro_valor(v, "map with a single key"));
  const Membro& unico = v.membros().front();
  auto lido = posicao(unico.chave);
  // An unknown key returns the variant error from posicao; only a known name with a non-null value
  // blames that value.
  if (lido && !unico.valor.eh(Valor::Tipo::nulo)) return std::unexpected(erro_tipo(unico.valor, "unit variant"));
  return lido;
}

// ---- Readers of records ----

Resultado<void> ler_campos_do_objeto(std::span<const Membro> membros, std::span<const Campo> campos) {
  // Only fields are tracked, so an unknown key seen twice is dropped twice without error. A
  // field's reader error returns at once, ahead of any missing-field check. Example with fields a,
  // b and members b then a: b matches i=1 and sets proximo=2; a is tried at (2+0)%2=0 and matches.
  // With no fields the inner loop never runs, so the modulo is never by zero.
  std::vector<bool> vistos(campos.size(), false);
  // Members mostly come in field order: the search starts at the field after the last one found.
  std::size_t proximo = 0;
  for (const Membro& m : membros) {
    for (std::size_t passo = 0; passo < campos.size(); ++passo) {
      const std::size_t i = (proximo + passo) % campos.size();
      if (campos[i].nome != m.chave) continue;
      if (vistos[i]) return std::unexpected(erro_campo_duplicado(m.chave));
      vistos[i] = true;
      if (auto lido = campos[i].ler(m.valor); !lido) return lido;
      proximo = i + 1;
      break;
    }
  }
  for (std::size_t i = 0; i < campos.size(); ++i)
    if (campos[i].obrigatorio && !vistos[i]) return std::unexpected(erro_campo_ausente(campos[i].nome));
  return {};
}

Resultado<void> ler_campos_da_lista(std::span<const Valor> valores, std::string_view registro,
                                    std::span<const Campo> campos) {
  for (std::size_t i = 0; i < campos.size(); ++i) {
    // Ran out of values: a missing optional field is skipped, a missing required one reports its
    // position. With fields a (required) and b, [] gives "invalid length 0, expected struct Par
    // with 2 elements".
    if (i >= valores.size()) {
      if (campos[i].obrigatorio) return std::unexpected(erro_tamanho(i, com_elementos(registro, campos.size())));
      continue;
    }
    if (auto lido = campos[i].ler(valores[i]); !lido) return lido;
  }
  // Checked after all fields are read, so a field's own error comes before a too-long array.
  if (valores.size() > campos.size())
    return std::unexpected(erro_tamanho(valores.size(), "fewer elements in array"));
  return {};
}

Resultado<void> ler_registro(const Valor& v, std::string_view registro, std::span<const Campo> campos) {
  if (v.eh(Valor::Tipo::objeto)) return ler_campos_do_objeto(v.membros(), campos);
  if (v.eh(Valor::Tipo::lista)) return ler_campos_da_lista(v.elementos(), registro, campos);
  return std::unexpected(erro_tipo(v, registro));
}

}  // namespace assinaturas::json
