#pragma once
// The built-in catalogue of known services and bank charges, and how a merchant name finds its row.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

#include "assinaturas/periodo_categoria.h"

namespace assinaturas {

// One row of the catalogue. Patterns are upper-case ASCII letters and digits, compared against the
// compacted merchant name; `url` is the service's own cancel page, empty for the bank charges.
class ServicoConhecido {
 public:
  static constexpr std::size_t MAX_PADROES = 6;

  consteval ServicoConhecido(std::string_view chave, std::string_view nome,
                             std::initializer_list<std::string_view> padroes, Categoria categoria);

  std::string_view chave;
  std::string_view nome;
  std::string_view url;
  Categoria categoria;

  std::span<const std::string_view> padroes() const { return {padroes_.data(), quantos_padroes_}; }

 private:
  std::array<std::string_view, MAX_PADROES> padroes_{};
  std::size_t quantos_padroes_ = 0;
};

extern const std::array<ServicoConhecido, 53> SERVICOS;

// The row whose longest pattern occurs in the compacted text (ASCII letters, digits and "+",
// "+" read as PLUS); ties go to the later row, and within a row to the later pattern.
const ServicoConhecido* identificar_servico(std::string_view texto);

// The row whose key is exactly `chave`, or none.
const ServicoConhecido* servico_por_chave(std::string_view chave);

}  // namespace assinaturas
