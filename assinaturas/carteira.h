#pragma once
// The subscription list and its records. Plain values: the rules that act on them live in the
// list modules (edits, calendar, merging) and their JSON forms in carteira_json.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"
#include "assinaturas/periodo_categoria.h"

namespace assinaturas {

struct Ativa {
  bool operator==(const Ativa&) const = default;
};
struct Teste {
  Data termina;
  bool operator==(const Teste&) const = default;
};
struct Pausada {
  bool operator==(const Pausada&) const = default;
};
struct Cancelada {
  Data em;
  bool operator==(const Cancelada&) const = default;
};
// The variants in their fixed order: ativa, teste, pausada, cancelada.
using Situacao = std::variant<Ativa, Teste, Pausada, Cancelada>;
// Their names in the JSON forms, in that order.
inline constexpr std::array<std::string_view, 4> NOMES_SITUACAO = {"ativa", "teste", "pausada", "cancelada"};

// The variant at position `tipo`; `dia` is the day of teste (its end) and cancelada.
inline Situacao situacao_de(std::size_t tipo, Data dia) {
  switch (tipo) {
    case 0: return Ativa{};
    case 1: return Teste{dia};
    case 2: return Pausada{};
    default: return Cancelada{dia};
  }
}

inline bool esta_ativa(const Situacao& s) {
  return std::holds_alternative<Ativa>(s) || std::holds_alternative<Teste>(s);
}

struct Preco {
  Data desde = 0;
  Centavos valor = 0;
  bool operator==(const Preco&) const = default;
};

struct Cobranca {
  Data data = 0;
  Centavos valor = 0;
  std::string descricao;
  bool operator==(const Cobranca&) const = default;
};

struct Assinatura {
  uint64_t id = 0;
  std::string nome;
  std::optional<std::string> servico;
  Categoria categoria = Categoria::outros;
  Centavos valor = 0;
  std::string moeda;
  Periodo periodo = Periodo::mensal;
  Data proxima = 0;
  std::optional<uint32_t> dia;
  Situacao situacao = Ativa{};
  std::string pagamento;
  std::string responsavel;
  std::string centro_de_custo;
  std::string notas;
  std::optional<std::string> chave;
  std::vector<Preco> historico;
  std::vector<Cobranca> apos_cancelamento;
  std::vector<Cobranca> duplicadas;
  std::optional<Data> vista_em;
  std::optional<Data> criada;
  bool operator==(const Assinatura&) const = default;
};

constexpr uint32_t AVISAR_DIAS_PADRAO = 3;

struct Carteira {
  std::vector<Assinatura> assinaturas;
  uint64_t proximo_id = 0;
  std::vector<std::string> ignoradas;
  uint32_t avisar_dias = AVISAR_DIAS_PADRAO;
  std::optional<Data> ultimo_aviso;
  bool operator==(const Carteira&) const = default;
};

}  // namespace assinaturas
