#pragma once
// The list commands: each loads the list under the list locks, changes and saves it (ver only
// reads), and replies with the dashboard built from it.

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/carteira.h"
#include "assinaturas/erro_comando.h"
#include "assinaturas/estado.h"
#include "assinaturas/painel.h"

namespace lumora {

using RespostaDeLista = std::expected<assinaturas::Painel, assinaturas::ErroComando>;

// The dashboard with every next charge rolled forward to today, in memory only.
assinaturas::Painel ver(assinaturas::Estado& estado, std::string_view hoje);
RespostaDeLista remover(assinaturas::Estado& estado, uint64_t id, std::string_view hoje);
// Stores the days of advance notice clamped to 1..30.
RespostaDeLista avisar_dias(assinaturas::Estado& estado, uint32_t dias, std::string_view hoje);
// Adds the subscription (id 0) or replaces the stored one with its id.
RespostaDeLista salvar(assinaturas::Estado& estado, assinaturas::Assinatura assinatura, std::string_view hoje);
// Cancelled on `em`, or today when `em` is no date.
RespostaDeLista marcar_cancelada(assinaturas::Estado& estado, uint64_t id, std::string_view em,
                                 std::string_view hoje);
// Keeps the candidates named in `ids` as subscriptions and rejects the keys of those named in
// `ignorar`; the list is saved in any case.
RespostaDeLista guardar_encontradas(assinaturas::Estado& estado, const std::vector<std::string>& ids,
                                    const std::vector<std::string>& ignorar, std::string_view hoje);

// The subscription a kept candidate becomes, its next charge stepped on to `hoje` or later.
assinaturas::Assinatura assinatura_da_encontrada(const assinaturas::Encontrada& encontrada, assinaturas::Data hoje);

}  // namespace lumora
