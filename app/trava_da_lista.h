#pragma once
// The locks of a command that changes the list: first the lock that other running copies of the
// program share, then the list lock of this process. Every holder takes them in this order.

#include <optional>

#include "app/plataforma/trava_entre_processos.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/erro_comando.h"
#include "assinaturas/estado.h"

namespace lumora {

class TravaDaLista {
 public:
  explicit TravaDaLista(assinaturas::Estado& estado)
      : entre_processos_(assinaturas::pasta_de_dados()), lista_(estado.trava_lista.tomar()) {}

  // The disco error when the other copies' lock could not be had: the list must not be written
  // then, or a copy saving at the same time would lose changes.
  std::optional<assinaturas::ErroComando> falha() const {
    if (entre_processos_.tomada()) return std::nullopt;
    return assinaturas::erro_comando::Disco{entre_processos_.falha()};
  }

 private:
  plataforma::TravaEntreProcessos entre_processos_;
  assinaturas::TravaComMarca::Posse lista_;
};

}  // namespace lumora
