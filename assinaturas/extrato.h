#pragma once
// Statement files read into entries.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"

namespace assinaturas {

struct Lancamento {
  std::string descricao;
  Centavos valor = 0;
  Data data = 0;
  bool operator==(const Lancamento&) const = default;
};

enum class FormatoExtrato : uint8_t { ofx, csv };

struct Extrato {
  std::vector<Lancamento> lancamentos;
  std::optional<std::string> moeda;
  uint64_t ignoradas = 0;
  FormatoExtrato formato = FormatoExtrato::ofx;
  bool cartao = false;
};

namespace erro_extrato {
struct Vazio {};
struct SemLancamentos {};
struct Formato {
  std::string tipo;  // "pdf", "xlsx", "xls", "imagem"
};
}  // namespace erro_extrato
using ErroExtrato = std::variant<erro_extrato::Vazio, erro_extrato::SemLancamentos, erro_extrato::Formato>;

}  // namespace assinaturas
