// Arbitrary bytes as a statement amount: a value or nothing, never a crash. A value read has at
// most 13 integer digits, and every amount below 10^13 units formats in every language into a text
// that reads back as the same amount. The first eight bytes also go through formatting as any
// 64-bit amount, which must never fail.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "assinaturas/dinheiro.h"
#include "assinaturas/idioma.h"

using namespace assinaturas;

namespace {

constexpr Centavos LIMITE = 1'000'000'000'000'000;  // 10^13 units: the first amount of 14 digits

void conferir_releitura(Centavos valor) {
  for (std::string_view idioma : CODIGOS_IDIOMA)
    for (std::string_view moeda : {"BRL", "USD", "EUR", "JPY", "XYZ"}) {
      const std::string texto = formatar_dinheiro(idioma, valor, moeda);
      const bool cabe = valor > -LIMITE && valor < LIMITE && moeda != "XYZ";
      if (cabe && interpretar_valor(texto) != valor) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  if (tamanho >= sizeof(Centavos)) {
    Centavos valor;
    std::memcpy(&valor, dados, sizeof valor);
    conferir_releitura(valor);
  }
  const std::optional<Centavos> valor =
      interpretar_valor(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  if (!valor) return 0;
  if (*valor > LIMITE || *valor < -LIMITE) std::abort();  // LIMITE itself: 13 nines rounded up
  conferir_releitura(*valor);
  return 0;
}
