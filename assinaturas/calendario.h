#pragma once
// The charge calendar: the period step, rolling next charges forward, the charge days of a
// subscription in a window and the upcoming charges of a list.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assinaturas/carteira.h"

namespace assinaturas {

// The most steps one roll-forward takes; a subscription further behind catches up on later calls.
constexpr uint32_t MAXIMO_DE_PASSOS = 1000;
// The most charge days one subscription gives in a window.
constexpr uint32_t MAXIMO_DE_DATAS = 400;

// One period step from `data`: 7 days for semanal, else 1, 2, 3, 6 or 12 months on the billing
// day `dia` (somar_meses). A step that would leave the years 1900..2200 returns `data` unchanged,
// for the weekly step as for the others.
Data passo_do_periodo(Data data, Periodo periodo, std::optional<uint32_t> dia);

// Steps `proxima` with the subscription's period and billing day while it is before `ate`, at
// most MAXIMO_DE_PASSOS steps.
void avancar_proxima(Assinatura& assinatura, Data ate);
// The day avancar_proxima would set, leaving the subscription as it is.
Data proxima_avancada(const Assinatura& assinatura, Data ate);
// The same for every subscription, whatever its situation.
void avancar_proximas(std::span<Assinatura> assinaturas, Data ate);

// The subscription's charge days from `de` to `ate`, both included, in increasing order, counted
// from its `proxima` (at most MAXIMO_DE_DATAS days).
std::vector<Data> datas_de_cobranca(const Assinatura& assinatura, Data de, Data ate);

// One charge due in a window, or the last day of a free trial.
struct ProximaCobranca {
  uint64_t id = 0;
  std::string nome;
  Data data = 0;
  Centavos valor = 0;
  std::string moeda;
  bool fim_do_teste = false;
  bool operator==(const ProximaCobranca&) const = default;
};

// The charges of the active and trial subscriptions from `de` to `de` + `dias`, both included,
// with the end day of each trial in the window; by day, then the larger amount first, else in
// list order. The subscriptions are not changed.
std::vector<ProximaCobranca> proximas_cobrancas(std::span<const Assinatura> assinaturas, Data de, int32_t dias);

}  // namespace assinaturas
