#pragma once
// The locks of a command that changes the list: first the lock that other running copies of the
// program share, then the list lock of this process. Every holder takes them in this order.

#include "app/plataforma/trava_entre_processos.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/estado.h"

namespace lumora {

class TravaDaLista {
 public:
  explicit TravaDaLista(assinaturas::Estado& estado)
      : entre_processos_(assinaturas::pasta_de_dados()), lista_(estado.trava_lista.tomar()) {}

 private:
  plataforma::TravaEntreProcessos entre_processos_;
  assinaturas::TravaComMarca::Posse lista_;
};

}  // namespace lumora
