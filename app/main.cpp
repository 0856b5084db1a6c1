// lumora-subscriptions: the program. Built a second time as lumora-subscriptions-teste with
// LUMORA_AUTOMACAO, the build that WebKit's WebDriver may drive in the window's tests.

#include <string>
#include <vector>

#include "app/programa.h"

#ifndef LUMORA_AUTOMACAO
#define LUMORA_AUTOMACAO 0
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> argumentos(argv, argv + argc);
  return lumora::executar_programa(argumentos, LUMORA_AUTOMACAO != 0);
}
