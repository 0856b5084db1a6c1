#include "assinaturas/repetidas.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "assinaturas/tabela_de_posicoes.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr uint32_t NENHUMA = UINT32_MAX;  // not a debit

// For each debit, the position of the first debit of the same amount and day (its own when it is
// the first); other entries get NENHUMA. Positions fit 32 bits: an import holds far fewer entries.
std::vector<uint32_t> primeira_de_mesmo_valor_e_dia(const std::vector<Lancamento>& lancamentos) {
  TabelaDePosicoes tabela(lancamentos.size());
  std::vector<uint32_t> primeira(lancamentos.size(), NENHUMA);
  for (uint32_t i = 0; i < lancamentos.size(); ++i) {
    const Lancamento& l = lancamentos[i];
    if (l.valor >= 0) continue;
    const uint64_t hash = misturar(static_cast<uint64_t>(l.valor) ^ misturar(static_cast<uint32_t>(l.data)));
    primeira[i] = tabela.achar_ou_guardar(hash, i, [&](uint32_t j) {
      return lancamentos[j].valor == l.valor && lancamentos[j].data == l.data;
    });
  }
  return primeira;
}

}  // namespace

// Only lines of equal amount and day are compared by description, so most descriptions are never
// upper-cased; those that are go through two buffers reused from line to line.
std::vector<bool> repetidas(const std::vector<Lancamento>& lancamentos) {
  const std::vector<uint32_t> primeira = primeira_de_mesmo_valor_e_dia(lancamentos);
  std::vector<bool> partilha(lancamentos.size(), false);  // shares its amount and day with another
  for (std::size_t i = 0; i < lancamentos.size(); ++i)
    if (primeira[i] != NENHUMA && primeira[i] != i) partilha[i] = partilha[primeira[i]] = true;

  std::vector<bool> repetida(lancamentos.size(), false);
  TabelaDePosicoes vistas(static_cast<std::size_t>(std::ranges::count(partilha, true)));
  std::string esta, outra;
  for (uint32_t i = 0; i < lancamentos.size(); ++i) {
    if (!partilha[i]) continue;
    unicode::maiusculas_em(esta, unicode::aparar(lancamentos[i].descricao));
    const uint64_t hash = misturar(primeira[i] ^ hash_de_texto(esta));
    repetida[i] = vistas.achar_ou_guardar(hash, i, [&](uint32_t j) {
      if (primeira[j] != primeira[i]) return false;
      unicode::maiusculas_em(outra, unicode::aparar(lancamentos[j].descricao));
      return outra == esta;
    }) != i;
  }
  return repetida;
}

}  // namespace assinaturas
