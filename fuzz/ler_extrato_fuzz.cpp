// Any bytes given as a statement file: screened, decoded and read without a crash, a hang or a read
// out of bounds, and what comes out keeps the promises the import relies on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assinaturas/comerciante.h"
#include "assinaturas/extrato.h"
#include "assinaturas/unicode.h"

using namespace assinaturas;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view bytes(reinterpret_cast<const char*>(dados), tamanho);
  if (!unicode::utf8_valido(decodificar_texto(bytes))) std::abort();

  const ResultadoExtrato lido = ler_extrato(bytes);
  if (!lido) {
    // Only a path can be too large or unreadable.
    if (std::holds_alternative<erro_extrato::GrandeDemais>(lido.error()) ||
        std::holds_alternative<erro_extrato::Ilegivel>(lido.error()))
      std::abort();
    return 0;
  }
  if (lido->lancamentos.empty()) std::abort();
  for (const Lancamento& l : lido->lancamentos) {
    if (l.descricao.empty() || !unicode::utf8_valido(l.descricao)) std::abort();
    if (l.data < PRIMEIRO_DIA_VALIDO || l.data > ULTIMO_DIA_VALIDO) std::abort();
    if (nome_do_comerciante(l.descricao).empty()) std::abort();
    tem_palavra_de_assinatura(l.descricao);
  }
  return 0;
}
