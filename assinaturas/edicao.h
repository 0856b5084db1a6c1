#pragma once
// The edits of a list in memory: validation of a subscription the user typed, adding, editing and
// removing. Nothing here loads or saves; failures are ErroComando values.

#include <cstdint>
#include <expected>
#include <vector>

#include "assinaturas/carteira.h"
#include "assinaturas/erro_comando.h"

namespace assinaturas {

constexpr Centavos VALOR_MAXIMO = 100'000'000;

// The first failing check as `invalida` with its message in the current language: a name that is
// not blank, a valor from 1 to VALOR_MAXIMO, a moeda of three capital letters A-Z, a dia (when
// given) from 1 to 31. Changes nothing.
std::expected<void, ErroComando> validar(const Assinatura& assinatura);

// Validates `nova`, gives it the next id, its first price, its creation day and (for a period of
// months) its billing day when missing, rolls its next charge forward to `hoje`, takes its key out
// of the rejected keys and appends it. Returns the new id: proximo_id + 1, or one past the largest
// id in the list when a list edited by hand holds a larger one. When every id has been given, the
// list refuses new subscriptions (an id is never given twice, and 0 means "not in the list").
std::expected<uint64_t, ErroComando> adicionar(Carteira& carteira, Assinatura nova, Data hoje);

// Replaces the first subscription with `nova`'s id by `nova`, keeping what only imports change:
// the price history (with a new price appended when the amount changed), the charges after
// cancelling (dropped unless it stays cancelled, and judged again against its cancelling day), the
// double charges and the creation day.
std::expected<void, ErroComando> editar(std::vector<Assinatura>& assinaturas, Assinatura nova, Data hoje);

// Cancels the subscription on `em`, whatever its situation was, keeping only the recorded charges
// that still fall after that day.
void cancelar(Assinatura& assinatura, Data em);

// Takes the first subscription with this id out of the list, keeping the order of the rest.
std::expected<Assinatura, ErroComando> remover_assinatura(Carteira& carteira, uint64_t id);

}  // namespace assinaturas
