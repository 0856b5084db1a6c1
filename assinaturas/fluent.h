#pragma once
// A small Fluent (FTL) reader and formatter for the subset the message texts use: messages,
// comments, single- and multi-line patterns, variable placeables { $x } and select expressions
// on a variable with number keys ([1]) and plural-category keys ([one], [few], ...). Anything
// else Fluent has (terms, message references, functions, attributes, literals in placeables)
// is reported as a syntax error, so a text that needs more than this subset fails its tests.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "assinaturas/plural.h"

namespace assinaturas::fluent {

using Valor = std::variant<std::string, int64_t>;
using Argumento = std::pair<std::string, Valor>;

struct Variavel {
  std::string nome;
};

struct Variante;

// { $variavel -> [key] ... *[key] ... }
struct Selecao {
  std::string variavel;
  std::vector<Variante> variantes;  // in written order
  std::size_t padrao = 0;           // index of the *[default] variant
};

// A text run (line breaks already "\n", indentation already removed), a variable or a select.
using Elemento = std::variant<std::string, Variavel, Selecao>;
using Padrao = std::vector<Elemento>;

using ChaveVariante = std::variant<int64_t, CategoriaPlural>;

struct Variante {
  ChaveVariante chave;
  Padrao valor;
};

struct Mensagem {
  std::string id;
  Padrao valor;  // never empty
};

struct Recurso {
  std::vector<Mensagem> mensagens;  // in written order
};

struct ErroSintaxe {
  std::size_t linha;   // 1-based
  std::size_t coluna;  // 1-based, in bytes
  std::string motivo;
};

// Reads an FTL text (UTF-8, CR LF or LF line ends). Every error is reported, each with its
// position; the reading goes on after an error at the next line that can start an entry.
std::expected<Recurso, std::vector<ErroSintaxe>> ler_recurso(std::string_view texto);

// "linha L, coluna C: motivo; linha ..."
std::string descrever(const std::vector<ErroSintaxe>& erros);

// Hash for maps keyed by std::string that are looked up with a std::string_view.
struct HashTexto {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// The message bundle of one language: its messages by id and the plural rules of its locale.
// Read-only after it is filled, so several threads may format with it at once.
class Pacote {
 public:
  explicit Pacote(RegraPlural regra) : regra_(regra) {}

  // Adds every message of the resource. When an id repeats (inside the resource or with a
  // message already added) nothing is added and the first repeated id is returned.
  std::expected<void, std::string> adicionar(Recurso recurso);

  const Padrao* mensagem(std::string_view id) const;

  // Renders a pattern with the arguments (looked up by name). A missing variable comes out as
  // "{$name}"; a select whose variable is missing, or whose keys do not match, takes its default
  // variant. Numbers come out as plain decimal digits; no isolation marks are added.
  std::string formatar(const Padrao& padrao, std::span<const Argumento> argumentos) const;

 private:
  void formatar_em(std::string& saida, const Padrao& padrao,
                   std::span<const Argumento> argumentos) const;
  const Variante& escolher(const Selecao& selecao, std::span<const Argumento> argumentos) const;

  RegraPlural regra_;
  std::unordered_map<std::string, Padrao, HashTexto, std::equal_to<>> mensagens_;
};

}  // namespace assinaturas::fluent
