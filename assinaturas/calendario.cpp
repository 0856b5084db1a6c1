/*
 * Works out charge days. passo_do_periodo moves a day by one period: 7 days for a weekly plan, or
 * a number of months through somar_meses. proxima_avancada rolls a subscription's next day forward
 * to a target with a step cap. datas_a_partir lists the days inside a window. proximas_cobrancas
 * combines the two into sorted rows for a list. Each loop stops as soon as a step leaves the day
 * where it was, because a step past the calendar's ends returns the day unchanged.
 * proximas_cobrancas works on computed days only, so the subscriptions it reads keep their
 * `proxima`.
 */
#include "assinaturas/calendario.h"

#include <algorithm>

namespace assinaturas {

namespace {

// Months per step. semanal's 0 is never used, because passo_do_periodo handles the weekly step
// before reaching somar_meses. A value outside the enum falls through to one month.
uint32_t meses_do_periodo(Periodo periodo) {
  switch (periodo) {
    case Periodo::semanal: return 0;
    case Periodo::mensal: return 1;
    case Periodo::bimestral: return 2;
    case Periodo::trimestral: return 3;
    case Periodo::semestral: return 6;
    case Periodo::anual: return 12;
  }
  return 1;
}

// The subscription's own period and billing day `dia` drive every step taken here.
Data passo(const Assinatura& a, Data data) { return passo_do_periodo(data, a.periodo, a.dia); }

ProximaCobranca linha(const Assinatura& a, Data data, bool fim_do_teste) {
  return ProximaCobranca{a.id, a.nome, data, a.valor, a.moeda, fim_do_teste};
}

}  // namespace

Data passo_do_periodo(Data data, Periodo periodo, std::optional<uint32_t> dia) {
  if (periodo != Periodo::semanal) return somar_meses(data, meses_do_periodo(periodo), dia);
  // The sum is taken in 64 bits and checked against the valid range before narrowing. From
  // 2200-12-25, for example, 7 days lands past ULTIMO_DIA_VALIDO, so the day comes back unchanged.
  const int64_t semana_depois = int64_t{data} + 7;
  if (semana_depois < PRIMEIRO_DIA_VALIDO || semana_depois > ULTIMO_DIA_VALIDO) return data;
  return static_cast<Data>(semana_depois);
}

Data proxima_avancada(const Assinatura& a, Data ate) {
  Data proxima = a.proxima;
  // A day already on or after `ate` is returned untouched. Otherwise each step moves it until it
  // reaches `ate` or the cap is hit.
  for (uint32_t i = 0; i < MAXIMO_DE_PASSOS && proxima < ate; ++i) {
    Data seguinte = passo(a, proxima);
    if (seguinte <= proxima) break;  // at the end of the calendar: no step moves it any more
    proxima = seguinte;
  }
  return proxima;
}

void avancar_proxima(Assinatura& a, Data ate) { a.proxima = proxima_avancada(a, ate); }

void avancar_proximas(std::span<Assinatura> assinaturas, Data ate) {
  for (Assinatura& a : assinaturas) avancar_proxima(a, ate);
}

namespace {

std::vector<Data> datas_a_partir(const Assinatura& a, Data primeira, Data de, Data ate) {
  std::vector<Data> datas;
  Data d = primeira;
  // `i` counts every stepped day, including those before `de` that are not listed, so a start far
  // before the window uses up the cap.
  for (uint32_t i = 0; i < MAXIMO_DE_DATAS && d <= ate; ++i) {
    if (d >= de) datas.push_back(d);
    Data seguinte = passo(a, d);
    if (seguinte <= d) break;  // the same day again would be listed again
    d = seguinte;
  }
  return datas;
}

}  // namespace

std::vector<Data> datas_de_cobranca(const Assinatura& a, Data de, Data ate) {
  return datas_a_partir(a, a.proxima, de, ate);
}

std::vector<ProximaCobranca> proximas_cobrancas(std::span<const Assinatura> assinaturas, Data de, int32_t dias) {
  // Clamped to the 32-bit range. With dias 0, `ate` equals `de` and only that day can appear. With
  // a negative dias, `ate` falls before `de` and no rows come out.
  const Data ate = static_cast<Data>(std::clamp<int64_t>(int64_t{de} + dias, INT32_MIN, INT32_MAX));
  std::vector<ProximaCobranca> linhas;
  for (const Assinatura& a : assinaturas) {
    // Subscriptions that esta_ativa rejects give no rows; the tests show paused and cancelled ones
    // left out.
    if (!esta_ativa(a.situacao)) continue;
    const Data proxima = proxima_avancada(a, de);
    // For a trial, the end day gets its own flagged row, and charges are listed only strictly
    // after it. Example: with proxima Jan 20 and termina Jan 10, the rows are Jan 10 (end), Jan 20
    // and Feb 20. With proxima equal to termina, that day appears only once, as the end row.
    if (const Teste* teste = std::get_if<Teste>(&a.situacao)) {
      const Data termina = teste->termina;
      if (de <= termina && termina <= ate) linhas.push_back(linha(a, termina, true));
      for (Data d : datas_a_partir(a, std::max(proxima, termina), de, ate))
        if (d > termina) linhas.push_back(linha(a, d, false));
    } else {
      for (Data d : datas_a_partir(a, proxima, de, ate)) linhas.push_back(linha(a, d, false));
    }
  }
  // Stable, so rows with the same day and amount keep the order of the list. Amounts compare as
  // plain numbers whatever their currency.
  std::stable_sort(linhas.begin(), linhas.end(), [](const ProximaCobranca& x, const ProximaCobranca& y) {
    if (x.data != y.data) return x.data < y.data;
    return x.valor > y.valor;
  });
  return linhas;
}

}  // namespace assinaturas
