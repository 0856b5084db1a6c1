// lumora-subscriptions: the program. Runs the start steps; the window comes with the screens.

#include <cstdio>
#include <string>
#include <vector>

#include "app/inicio.h"

int main(int argc, char** argv) {
  const std::vector<std::string> argumentos(argv, argv + argc);
  const std::optional<lumora::Abertura> abertura = lumora::iniciar(argumentos);
  if (!abertura) return 0;
  std::printf("Lumora Subscriptions would open its window now%s; the window is not built yet.\n",
              abertura->aberto_pelo_aviso ? " on the alerts screen" : "");
  return 0;
}
