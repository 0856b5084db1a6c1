// Arbitrary bytes as a list file: a list or a refusal, never a crash. A list that is read is
// written back and must read as the same list, and writing it again gives the same bytes. The
// direct reading of the written form, when it reads a text, gives the list the JSON tree gives.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assinaturas/carteira_direta.h"
#include "assinaturas/carteira_json.h"

using namespace assinaturas;

namespace {

void direta_como_pela_arvore(std::string_view texto) {
  const std::optional<Carteira> direta = ler_carteira_direto(texto);
  if (!direta) return;
  auto valor = json::analisar(texto);
  if (!valor) std::abort();
  auto arvore = ler_carteira(*valor);
  if (!arvore || *arvore != *direta) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  direta_como_pela_arvore(texto);
  auto lida = ler_carteira(texto);
  if (!lida) {
    if (lida.error().mensagem.empty()) std::abort();
    return 0;
  }
  const std::string escrita = carteira_em_texto(*lida);
  direta_como_pela_arvore(escrita);
  auto relida = ler_carteira(escrita);
  if (!relida || *relida != *lida) std::abort();
  if (carteira_em_texto(*relida) != escrita) std::abort();
  for (const Assinatura& a : lida->assinaturas) {
    auto compacta = json::analisar(assinatura_em_texto(a));
    if (!compacta || ler_assinatura(*compacta) != a) std::abort();
  }
  return 0;
}
