// Arbitrary bytes as a locale tag: always one of the nine codes, which chooses itself again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assinaturas/idioma.h"

using namespace assinaturas;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view tag(reinterpret_cast<const char*>(dados), tamanho);
  const std::string_view codigo = escolher_idioma(tag);
  if (std::find(CODIGOS_IDIOMA.begin(), CODIGOS_IDIOMA.end(), codigo) == CODIGOS_IDIOMA.end()) std::abort();
  if (escolher_idioma(codigo) != codigo) std::abort();
  if (definir_idioma_atual(tag) != codigo || idioma_atual() != codigo) std::abort();
  return 0;
}
