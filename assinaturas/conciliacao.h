#pragma once
// Merging the subscriptions found in statements into the list: new charges, prices, periods and
// next charges for the subscriptions they belong to, charges after cancelling for cancelled ones,
// and the rest as candidates for the user.

#include <cstdint>
#include <span>
#include <vector>

#include "assinaturas/carteira.h"
#include "assinaturas/encontrada.h"

namespace assinaturas {

struct AumentoAplicado {
  uint64_t id = 0;
  Centavos de = 0;
  Centavos para = 0;
  Data em = 0;
  bool operator==(const AumentoAplicado&) const = default;
};

struct AposCancelamento {
  uint64_t id = 0;
  std::vector<Cobranca> cobrancas;  // the subscription's whole list after the merge, by day
  bool operator==(const AposCancelamento&) const = default;
};

struct Conciliacao {
  std::vector<Encontrada> novas;          // matched nothing and not rejected, in input order
  std::vector<uint64_t> atualizadas;      // once per series merged into a subscription not cancelled
  std::vector<AumentoAplicado> aumentos;  // price rises applied
  std::vector<AposCancelamento> apos_cancelamento;
  bool operator==(const Conciliacao&) const = default;
};

// A charge counts as after cancelling when it was taken three or more days after the cancelling
// day, the one rule for imports and for a cancelling day that is moved.
bool cobrada_apos_cancelar(const Cobranca& cobranca, Data cancelada_em);

// Takes the series one at a time, in order, each seeing the changes of the ones before. A series
// belongs to the first subscription with its merchant key and currency whose amount is within 40 %
// of the larger of the two; else to the subscription of its catalogue service in its currency with
// the nearest amount. Of the series that run side by side in the same months, a subscription takes
// only the one nearest to its amount: the others are matched as if it were not in the list. `hoje`
// is the day next charges are rolled forward to.
Conciliacao conciliar_encontradas(Carteira& carteira, std::span<const Encontrada> encontradas, Data hoje);

}  // namespace assinaturas
