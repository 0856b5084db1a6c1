#pragma once
// The built-in message bundles and the rendering of a message in a language.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "assinaturas/periodo_categoria.h"

namespace assinaturas {

using ValorArgumento = std::variant<std::string, int64_t>;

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

std::string traduzir(std::string_view idioma, std::string_view id, const Argumentos* args = nullptr);
std::string traduzir_atual(std::string_view id, const Argumentos* args = nullptr);
std::string texto_dica(std::string_view chave);
std::string nome_categoria(Categoria categoria);
std::string nome_periodo(Periodo periodo);
void definir_argumento_erro(Argumentos& args, ValorArgumento valor);
// Whether the pt-BR bundle holds a message with a value under this id.
bool mensagem_existe(std::string_view id);

}  // namespace assinaturas
