#pragma once
// The built-in message bundles and the rendering of a message in a language.

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "assinaturas/embutidos.h"
#include "assinaturas/fluent.h"
#include "assinaturas/periodo_categoria.h"

namespace assinaturas {

using ValorArgumento = fluent::Valor;  // a text or a number

// Message arguments: pairs kept sorted by name, at most one per name.
class Argumentos {
 public:
  Argumentos() = default;
  // Sets (adds or replaces) one argument; returns *this so calls chain.
  Argumentos& com(std::string_view nome, ValorArgumento valor);
  const ValorArgumento* valor(std::string_view nome) const;
  const std::vector<std::pair<std::string, ValorArgumento>>& pares() const { return pares_; }

 private:
  std::vector<std::pair<std::string, ValorArgumento>> pares_;
};

// The count arguments every counting message takes: n (selects the plural) and qtd (the count
// written with the digit grouping of `idioma`).
Argumentos argumentos_de_contagem(std::string_view idioma, uint64_t n);

// Renders in `idioma`, else in pt-BR, else gives the id itself. The bundles are built on the
// first call, from the built-in texts; a missing argument shows as "{$name}".
std::string traduzir(std::string_view idioma, std::string_view id,
                     const Argumentos* args = nullptr);
std::string traduzir_atual(std::string_view id, const Argumentos* args = nullptr);
std::string texto_dica(std::string_view chave);
std::string nome_categoria(Categoria categoria);
std::string nome_periodo(Periodo periodo);
void definir_argumento_erro(Argumentos& args, ValorArgumento valor);
// Whether the pt-BR bundle holds a message with a value under this id.
bool mensagem_existe(std::string_view id);

// The bundles of the languages, by code. The functions above use the one set built from the
// built-in texts; tests and tools can build a set from texts of their own.
class Frases {
 public:
  // One bundle per row "locales/<code>/assinaturas.ftl" (rows of another shape are skipped).
  // Fails with the reason the texts are unusable: "código de idioma válido",
  // "erro em locales/<code>: <syntax errors>" or "frases repetidas no .ftl".
  static std::expected<Frases, std::string> carregar(std::span<const ArquivoEmbutido> textos);

  const fluent::Pacote* pacote(std::string_view idioma) const;
  std::string traduzir(std::string_view idioma, std::string_view id, const Argumentos* args) const;
  bool existe(std::string_view id) const;

 private:
  std::unordered_map<std::string, fluent::Pacote, fluent::HashTexto, std::equal_to<>> pacotes_;
};

}  // namespace assinaturas
