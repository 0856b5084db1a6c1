#pragma once
// A JSON tree for typed readers, and the reader's error texts.
//
// The tree keeps what a record reader must see and a generic JSON library hides: every member of
// an object in document order, duplicated keys included, and the kind of every number (unsigned,
// negative, with a fraction or exponent). Records are read from it with the helpers below, which
// produce the same messages everywhere: "missing field `x`", "duplicate field `x`",
// "invalid type: …, expected …", "invalid value: …, expected …", "invalid length N, expected …",
// "unknown variant `x`, expected one of `a`, `b`". Writing is escrita_json.h's.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace assinaturas::json {

// Why a JSON text or value was refused.
struct Erro {
  std::string mensagem;
  bool operator==(const Erro&) const = default;
};

template <class T>
using Resultado = std::expected<T, Erro>;

struct Membro;

class Valor {
 public:
  // Integers are `sem_sinal` when they are 0 or more and `negativo` otherwise, whatever produced
  // them; `real` is a number written with a fraction or an exponent (or too large for 64 bits).
  enum class Tipo : uint8_t { nulo, booleano, sem_sinal, negativo, real, texto, lista, objeto };

  Valor() = default;  // null
  static Valor booleano(bool b);
  static Valor inteiro(uint64_t n);
  static Valor inteiro(int64_t n);
  // `escrito` is the number as it stood in the text, when there was one (kept for messages).
  static Valor real(double d, std::string escrito = {});
  static Valor texto(std::string t);
  static Valor lista(std::vector<Valor> elementos = {});
  static Valor objeto(std::vector<Membro> membros = {});

  Tipo tipo() const { return tipo_; }
  bool eh(Tipo t) const { return tipo_ == t; }

  // Each accessor is meaningful only for its own kind (a text, elements and members are empty on
  // the others; the changing ones are for a list and an object only).
  bool como_booleano() const { return booleano_; }
  uint64_t como_sem_sinal() const { return numero_; }
  int64_t como_negativo() const { return static_cast<int64_t>(numero_); }
  double como_real() const { return std::bit_cast<double>(numero_); }
  const std::string& como_texto() const;
  const std::vector<Valor>& elementos() const;
  std::vector<Valor>& elementos() { return std::get<std::vector<Valor>>(conteudo_); }
  const std::vector<Membro>& membros() const;
  std::vector<Membro>& membros() { return std::get<std::vector<Membro>>(conteudo_); }

  // The first member with this key, or null when there is none (or this is not an object).
  const Valor* membro(std::string_view chave) const;

  // Same kind and contents; a real compares by value and by its text as written.
  bool operator==(const Valor& outro) const;

 private:
  // A list file holds tens of thousands of values: the tree keeps each one small.
  Tipo tipo_ = Tipo::nulo;
  bool booleano_ = false;
  uint64_t numero_ = 0;  // the bits of an unsigned, negative or real number
  // A string's text or a real number as written; a list's elements; an object's members.
  std::variant<std::monostate, std::string, std::vector<Valor>, std::vector<Membro>> conteudo_;
};

struct Membro {
  std::string chave;
  Valor valor;
  bool operator==(const Membro&) const = default;
};

// The deepest nesting of arrays and objects that `analisar` accepts.
constexpr std::size_t PROFUNDIDADE_MAXIMA = 128;

// One JSON value with nothing around it but JSON white space (blank, tab, line feed, carriage
// return); a byte-order mark is not white space. Strings must be valid UTF-8.
Resultado<Valor> analisar(std::string_view texto);
// The same through nlohmann's reader: slower, and the source of the error texts; the fast reader
// that `analisar` tries first is checked against it.
Resultado<Valor> analisar_pela_biblioteca(std::string_view texto);

// The tree of an already parsed value (a command's arguments). Such a value holds one member per
// key, so readers never meet a duplicate in it.
Valor de_nlohmann(const nlohmann::json& valor);
Valor de_nlohmann(const nlohmann::ordered_json& valor);

// ---- Error texts ----

// The value as the messages describe it: null, boolean `true`, integer `5`, integer `-5`,
// floating point `1.5`, string "abc", sequence, map.
std::string descrever(const Valor& valor);

Erro erro_tipo(const Valor& encontrado, std::string_view esperado);   // invalid type
Erro erro_valor(const Valor& encontrado, std::string_view esperado);  // invalid value
Erro erro_tamanho(std::size_t tamanho, std::string_view esperado);    // invalid length
Erro erro_campo_ausente(std::string_view chave);
Erro erro_campo_duplicado(std::string_view chave);
Erro erro_variante(std::string_view texto, std::span<const std::string_view> nomes);
// "struct Preco with 2 elements", "... with 1 element".
std::string com_elementos(std::string_view registro, std::size_t campos);

// ---- Readers of plain values ----
// The expected texts: "a string", "a boolean", "u64", "u32", "i64", "a sequence".

Resultado<std::string> ler_texto(const Valor& valor);
Resultado<bool> ler_booleano(const Valor& valor);
Resultado<uint64_t> ler_u64(const Valor& valor);
Resultado<uint32_t> ler_u32(const Valor& valor);
Resultado<int64_t> ler_i64(const Valor& valor);

// Null as nothing, anything else through `ler`.
template <class Leitor>
auto ler_opcional(const Valor& valor, Leitor&& ler)
    -> Resultado<std::optional<typename std::invoke_result_t<Leitor, const Valor&>::value_type>> {
  using T = typename std::invoke_result_t<Leitor, const Valor&>::value_type;
  if (valor.eh(Valor::Tipo::nulo)) return std::optional<T>{};
  auto lido = ler(valor);
  if (!lido) return std::unexpected(std::move(lido.error()));
  return std::optional<T>{std::move(*lido)};
}

// An array only (null is refused); the first element that fails ends the reading.
template <class Leitor>
auto ler_lista(const Valor& valor, Leitor&& ler)
    -> Resultado<std::vector<typename std::invoke_result_t<Leitor, const Valor&>::value_type>> {
  using T = typename std::invoke_result_t<Leitor, const Valor&>::value_type;
  if (!valor.eh(Valor::Tipo::lista)) return std::unexpected(erro_tipo(valor, "a sequence"));
  std::vector<T> lidos;
  lidos.reserve(valor.elementos().size());
  for (const Valor& elemento : valor.elementos()) {
    auto lido = ler(elemento);
    if (!lido) return std::unexpected(std::move(lido.error()));
    lidos.push_back(std::move(*lido));
  }
  return lidos;
}

// Adapters that turn a reader of one value into a reader of an optional value or of a list, for
// use in field tables: campo("servico", false, a.servico, opcional(ler_texto)).
template <class Leitor>
auto opcional(Leitor ler) {
  return [ler](const Valor& v) { return ler_opcional(v, ler); };
}
template <class Leitor>
auto lista_de(Leitor ler) {
  return [ler](const Valor& v) { return ler_lista(v, ler); };
}

// A name of an enumeration: a string holding one of `nomes`, or an object whose only member has
// such a name as key and null as value. Names compare byte for byte. `enumeracao` is the expected
// text for a value of another kind ("enum Categoria"). The result is the name's position.
Resultado<std::size_t> ler_nome(const Valor& valor, std::span<const std::string_view> nomes,
                                std::string_view enumeracao);

// ---- Readers of records ----

// One field of a record: its key, whether it must be given, and how its value is stored.
struct Campo {
  std::string_view nome;
  bool obrigatorio;
  std::function<Resultado<void>(const Valor&)> ler;
};

// A field stored into `destino` by a reader of its value.
template <class T, class Leitor>
Campo campo(std::string_view nome, bool obrigatorio, T& destino, Leitor ler) {
  return Campo{nome, obrigatorio, [&destino, ler](const Valor& v) -> Resultado<void> {
                 auto lido = ler(v);
                 if (!lido) return std::unexpected(std::move(lido.error()));
                 destino = std::move(*lido);
                 return {};
               }};
}

// Reads a record from its object form or its array form.
// Object: members in any order; a member that names no field is dropped unread; a field given
// twice is refused; at the end the first required field not given (in field order) is refused.
// Array: the values by position in field order; a missing optional value is skipped, a missing
// required one is refused with its position, and a value after the last field is refused.
// `registro` names the record for the messages ("struct Preco"); the readers of the fields that
// were not given are not called, so the caller fills the defaults beforehand.
Resultado<void> ler_registro(const Valor& valor, std::string_view registro,
                             std::span<const Campo> campos);
// The two forms on their own, for records that share a value with something else (a tagged
// variant whose tag is one of the members or the first element).
Resultado<void> ler_campos_do_objeto(std::span<const Membro> membros, std::span<const Campo> campos);
Resultado<void> ler_campos_da_lista(std::span<const Valor> valores, std::string_view registro,
                                    std::span<const Campo> campos);

}  // namespace assinaturas::json
