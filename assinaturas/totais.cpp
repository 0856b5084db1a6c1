/*
 * Sums subscriptions per currency code: calcular_resumo counts each situation and adds active
 * costs and cancelled savings into one 128-bit Acumulador per currency, and linha_de saturates
 * each sum to Centavos once before the rows are sorted. Monthly figures come from
 * mensal_equivalente; the yearly one multiplies the raw charge by fator_anual.
 */
#include "assinaturas/totais.h"

#include <algorithm>
#include <array>
#include <map>

#include "assinaturas/dinheiro.h"

namespace assinaturas {

namespace {

constexpr std::size_t NUMERO_DE_CATEGORIAS = NOMES_CATEGORIA.size();

// Sums of one currency, kept in 128 bits so that no order of adding can overflow; the stored
// amounts are not checked on load and can be any 64-bit value.
struct Acumulador {
  __int128 por_mes = 0;
  __int128 por_ano = 0;
  __int128 economia_por_mes = 0;
  std::array<__int128, NUMERO_DE_CATEGORIAS> categorias{};
  // Set for every category an active subscription used, so a category whose monthly amounts sum to
  // zero still gets its entry.
  std::array<bool, NUMERO_DE_CATEGORIAS> tem_categoria{};
};

TotalMoeda linha_de(const std::string& moeda, const Acumulador& acc) {
  TotalMoeda t{moeda, saturar(acc.por_mes), saturar(acc.por_ano), {}, saturar(acc.economia_por_mes)};
  for (std::size_t c = 0; c < NUMERO_DE_CATEGORIAS; ++c)
    if (acc.tem_categoria[c]) t.categorias.emplace_back(static_cast<Categoria>(c), saturar(acc.categorias[c]));
  // Stable, so categories with equal amounts keep the order of their enum values.
  std::stable_sort(t.categorias.begin(), t.categorias.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return t;
}

}  // namespace

int64_t fator_anual(Periodo periodo) {
  switch (periodo) {
    case Periodo::semanal: return 52;
    case Periodo::mensal: return 12;
    case Periodo::bimestral: return 6;
    case Periodo::trimestral: return 4;
    case Periodo::semestral: return 2;
    case Periodo::anual: return 1;
  }
  // Reached only by a value outside the listed periods, which then counts as monthly.
  return 12;
}

Centavos mensal_equivalente(Centavos valor, Periodo periodo) {
  // Twice the amount divided (truncated), then halved away from zero: halves round outwards.
  const __int128 v = valor;
  // Example: 1000 semanal gives 104000 / 12 = 8666, then (8666 + 1) / 2 = 4333; 5 anual gives 10 /
  // 12 = 0, which stays 0.
  const __int128 dobro = periodo == Periodo::semanal ? v * 104 / 12 : 2 * v / (12 / fator_anual(periodo));
  const __int128 sinal = (dobro > 0) - (dobro < 0);
  return saturar((dobro + sinal) / 2);
}

Resumo calcular_resumo(std::span<const Assinatura> assinaturas) {
  Resumo r;
  std::map<std::string, Acumulador> por_moeda;  // std::string orders byte by byte
  for (const Assinatura& a : assinaturas) {
    Acumulador& acc = por_moeda[a.moeda];
    const Centavos mensal = mensal_equivalente(a.valor, a.periodo);
    if (esta_ativa(a.situacao)) {
      ++(std::holds_alternative<Ativa>(a.situacao) ? r.ativas : r.em_teste);
      const auto c = static_cast<std::size_t>(a.categoria);
      acc.por_mes += mensal;
      acc.por_ano += static_cast<__int128>(a.valor) * fator_anual(a.periodo);
      acc.categorias[c] += mensal;
      acc.tem_categoria[c] = true;
    } else if (std::holds_alternative<Cancelada>(a.situacao)) {
      ++r.canceladas;
      acc.economia_por_mes += mensal;
    } else {
      ++r.pausadas;
    }
  }
  for (const auto& [moeda, acc] : por_moeda)
    if (acc.por_mes > 0 || acc.economia_por_mes > 0) r.totais.push_back(linha_de(moeda, acc));
  std::stable_sort(r.totais.begin(), r.totais.end(), [](const TotalMoeda& a, const TotalMoeda& b) {
    const bool a_brl = a.moeda == "BRL", b_brl = b.moeda == "BRL";
    if (a_brl != b_brl) return a_brl;
    return a.por_mes > b.por_mes;
  });
  return r;
}

}  // namespace assinaturas
