#include "assinaturas/conciliacao.h"

#include <algorithm>

#include "assinaturas/calendario.h"

namespace assinaturas {

namespace {

// Amounts are compared in 128 bits: stored amounts are not checked on load.
__int128 distancia(Centavos a, Centavos b) {
  const __int128 d = static_cast<__int128>(a) - b;
  return d < 0 ? -d : d;
}

bool valor_proximo(Centavos encontrado, Centavos guardado) {
  return 10 * distancia(encontrado, guardado) <= 4 * static_cast<__int128>(std::max(encontrado, guardado));
}

Assinatura* pela_chave(std::vector<Assinatura>& assinaturas, const Encontrada& e) {
  for (Assinatura& a : assinaturas)
    if (a.chave == e.chave && a.moeda == e.moeda && valor_proximo(e.valor, a.valor)) return &a;
  return nullptr;
}

Assinatura* pelo_servico(std::vector<Assinatura>& assinaturas, const Encontrada& e) {
  if (!e.servico) return nullptr;
  Assinatura* melhor = nullptr;
  for (Assinatura& a : assinaturas) {
    if (a.servico != e.servico || a.moeda != e.moeda) continue;
    if (!melhor || distancia(e.valor, a.valor) < distancia(e.valor, melhor->valor)) melhor = &a;
  }
  return melhor;
}

bool contem(const std::vector<Cobranca>& lista, const Cobranca& c) {
  return std::find(lista.begin(), lista.end(), c) != lista.end();
}

void anexar_novas(std::vector<Cobranca>& destino, const std::vector<Cobranca>& origem) {
  for (const Cobranca& c : origem)
    if (!contem(destino, c)) destino.push_back(c);
}

// Charges after the cancelling day. Reports the subscription's list whenever the series has any,
// also when all of them were already recorded.
void conciliar_cancelada(Assinatura& s, Data em, const Encontrada& e, Conciliacao& resultado) {
  std::vector<Cobranca> depois;
  for (const auto* lista : {&e.cobrancas, &e.duplicadas})
    for (const Cobranca& c : *lista)
      if (cobrada_apos_cancelar(c, em)) depois.push_back(c);
  if (depois.empty()) return;
  anexar_novas(s.apos_cancelamento, depois);
  std::stable_sort(s.apos_cancelamento.begin(), s.apos_cancelamento.end(),
                   [](const Cobranca& a, const Cobranca& b) { return a.data < b.data; });
  resultado.apos_cancelamento.push_back(AposCancelamento{s.id, s.apos_cancelamento});
}

// Each charge at a new amount since the last one seen becomes a price of the history.
void registrar_precos(Assinatura& s, const Encontrada& e) {
  for (const Cobranca& c : e.cobrancas) {
    if (s.vista_em && c.data <= *s.vista_em) continue;
    if (!s.historico.empty() && s.historico.back().valor == c.valor) continue;
    s.historico.push_back(Preco{c.data, c.valor});
  }
}

void conciliar_ativa(Assinatura& s, const Encontrada& e, Data hoje, Conciliacao& resultado) {
  const bool mais_nova = !s.vista_em || e.ultima >= *s.vista_em;
  anexar_novas(s.duplicadas, e.duplicadas);
  if (mais_nova) {
    const Centavos antes = s.valor;
    registrar_precos(s, e);
    s.valor = e.valor;
    s.vista_em = e.ultima;
    if (e.periodo_certo) s.periodo = e.periodo;
    s.dia = e.dia;
    s.proxima = e.proxima;
    avancar_proxima(s, hoje);
    if (e.valor > antes)
      resultado.aumentos.push_back(AumentoAplicado{s.id, antes, e.valor, e.aumento ? e.aumento->em : e.ultima});
  }
  resultado.atualizadas.push_back(s.id);
}

}  // namespace

bool cobrada_apos_cancelar(const Cobranca& cobranca, Data cancelada_em) {
  return int64_t{cobranca.data} - cancelada_em > 2;
}

Conciliacao conciliar_encontradas(Carteira& carteira, std::span<const Encontrada> encontradas, Data hoje) {
  Conciliacao resultado;
  for (const Encontrada& e : encontradas) {
    Assinatura* s = pela_chave(carteira.assinaturas, e);
    if (!s) s = pelo_servico(carteira.assinaturas, e);
    if (!s) {
      const auto& ignoradas = carteira.ignoradas;
      if (std::find(ignoradas.begin(), ignoradas.end(), e.chave) == ignoradas.end()) resultado.novas.push_back(e);
      continue;
    }
    if (!s->chave) s->chave = e.chave;
    if (const Cancelada* cancelada = std::get_if<Cancelada>(&s->situacao))
      conciliar_cancelada(*s, cancelada->em, e, resultado);
    else
      conciliar_ativa(*s, e, hoje, resultado);
  }
  return resultado;
}

}  // namespace assinaturas
