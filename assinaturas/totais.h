#pragma once
// Totals of a list per currency: what the active subscriptions cost per month and per year, per
// month in each category, and what the cancelled ones no longer cost. Currencies never mix.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "assinaturas/carteira.h"

namespace assinaturas {

// The monthly amount of one charge in whole cents, halves rounded away from zero: valor × 52 / 12
// for semanal, else valor / 1, 2, 3, 6 or 12. Saturated at the limits of Centavos.
Centavos mensal_equivalente(Centavos valor, Periodo periodo);
// Charges a year: 52, 12, 6, 4, 2, 1.
int64_t fator_anual(Periodo periodo);

struct TotalMoeda {
  std::string moeda;
  Centavos por_mes = 0;
  Centavos por_ano = 0;
  std::vector<std::pair<Categoria, Centavos>> categorias;  // largest amount first
  Centavos economia_por_mes = 0;
  bool operator==(const TotalMoeda&) const = default;
};

struct Resumo {
  std::vector<TotalMoeda> totais;  // BRL first, then the larger monthly total first
  uint64_t ativas = 0;
  uint64_t em_teste = 0;
  uint64_t pausadas = 0;
  uint64_t canceladas = 0;
  bool operator==(const Resumo&) const = default;
};

// Counts every subscription by situation; a currency gets a row when its active (ativa or teste)
// subscriptions cost something per month or its cancelled ones save something.
Resumo calcular_resumo(std::span<const Assinatura> assinaturas);

}  // namespace assinaturas
