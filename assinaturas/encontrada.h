#pragma once
// A subscription found in statements: a candidate for the list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assinaturas/carteira.h"

namespace assinaturas {

enum class Confianca : uint8_t { baixa, media, alta };

struct Aumento {
  Centavos de = 0;
  Centavos para = 0;
  Data em = 0;
  bool operator==(const Aumento&) const = default;
};

struct Encontrada {
  std::string id;
  std::string chave;
  std::string nome;
  std::optional<std::string> servico;
  Categoria categoria = Categoria::outros;
  Periodo periodo = Periodo::mensal;
  bool periodo_certo = false;
  Centavos valor = 0;
  std::string moeda;
  std::vector<Cobranca> cobrancas;
  Data ultima = 0;
  Data proxima = 0;
  uint32_t dia = 1;
  Confianca confianca = Confianca::baixa;
  std::optional<Aumento> aumento;
  std::vector<Cobranca> duplicadas;
  bool parou = false;
  std::optional<std::string> cancelar;
  std::optional<std::string> site;
  bool operator==(const Encontrada&) const = default;
};

}  // namespace assinaturas
