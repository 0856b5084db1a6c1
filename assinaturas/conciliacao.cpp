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

using Tomadas = std::vector<const Assinatura*>;

bool tomada(const Tomadas& tomadas, const Assinatura& a) {
  return std::find(tomadas.begin(), tomadas.end(), &a) != tomadas.end();
}

Assinatura* pela_chave(std::vector<Assinatura>& assinaturas, const Encontrada& e, const Tomadas& tomadas) {
  for (Assinatura& a : assinaturas)
    if (a.chave == e.chave && a.moeda == e.moeda && valor_proximo(e.valor, a.valor) && !tomada(tomadas, a)) return &a;
  return nullptr;
}

Assinatura* pelo_servico(std::vector<Assinatura>& assinaturas, const Encontrada& e, const Tomadas& tomadas) {
  if (!e.servico) return nullptr;
  Assinatura* melhor = nullptr;
  for (Assinatura& a : assinaturas) {
    if (a.servico != e.servico || a.moeda != e.moeda || tomada(tomadas, a)) continue;
    if (!melhor || distancia(e.valor, a.valor) < distancia(e.valor, melhor->valor)) melhor = &a;
  }
  return melhor;
}

// By merchant key first, else by catalogue service; the subscriptions taken are passed over.
Assinatura* casar(std::vector<Assinatura>& assinaturas, const Encontrada& e, const Tomadas& tomadas = {}) {
  Assinatura* s = pela_chave(assinaturas, e, tomadas);
  return s ? s : pelo_servico(assinaturas, e, tomadas);
}

// Two series run side by side when each starts before the other's last charge: two plans billed in
// the same months, not a price change that split one plan into a series before and one after.
bool lado_a_lado(const Encontrada& a, const Encontrada& b) {
  if (a.cobrancas.empty() || b.cobrancas.empty()) return false;
  auto por_dia = [](const Cobranca& x, const Cobranca& y) { return x.data < y.data; };
  const auto [primeira_a, ultima_a] = std::minmax_element(a.cobrancas.begin(), a.cobrancas.end(), por_dia);
  const auto [primeira_b, ultima_b] = std::minmax_element(b.cobrancas.begin(), b.cobrancas.end(), por_dia);
  return primeira_a->data <= ultima_b->data && primeira_b->data <= ultima_a->data;
}

// The series of this import merged so far, each with the subscription it went to.
using Fundidas = std::vector<std::pair<const Assinatura*, const Encontrada*>>;

bool ocupada(const Assinatura& s, const Encontrada& e, const Fundidas& fundidas) {
  return std::any_of(fundidas.begin(), fundidas.end(),
                     [&](const auto& f) { return f.first == &s && lado_a_lado(*f.second, e); });
}

// A later series of the import running beside this one that would merge into s too, and whose
// amount is nearer to s's: s is its plan, not this one's.
bool cedida(std::vector<Assinatura>& assinaturas, const Assinatura& s, std::span<const Encontrada> encontradas,
            std::size_t i, const Fundidas& fundidas) {
  const Encontrada& e = encontradas[i];
  for (const Encontrada& outra : encontradas.subspan(i + 1))
    if (lado_a_lado(e, outra) && casar(assinaturas, outra) == &s && !ocupada(s, outra, fundidas) &&
        distancia(outra.valor, s.valor) < distancia(e.valor, s.valor))
      return true;
  return false;
}

// The subscription series i belongs to. One stored subscription takes only one of the series that
// run side by side, the nearest to its amount; the others go on as if it were not there.
Assinatura* dona(std::vector<Assinatura>& assinaturas, std::span<const Encontrada> encontradas, std::size_t i,
                 const Fundidas& fundidas) {
  Tomadas tomadas;
  while (Assinatura* s = casar(assinaturas, encontradas[i], tomadas)) {
    if (!ocupada(*s, encontradas[i], fundidas) && !cedida(assinaturas, *s, encontradas, i, fundidas)) return s;
    tomadas.push_back(s);
  }
  return nullptr;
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
  Fundidas fundidas;
  for (std::size_t i = 0; i < encontradas.size(); ++i) {
    const Encontrada& e = encontradas[i];
    Assinatura* s = dona(carteira.assinaturas, encontradas, i, fundidas);
    if (!s) {
      const auto& ignoradas = carteira.ignoradas;
      if (std::find(ignoradas.begin(), ignoradas.end(), e.chave) == ignoradas.end()) resultado.novas.push_back(e);
      continue;
    }
    fundidas.emplace_back(s, &e);
    if (!s->chave) s->chave = e.chave;
    if (const Cancelada* cancelada = std::get_if<Cancelada>(&s->situacao))
      conciliar_cancelada(*s, cancelada->em, e, resultado);
    else
      conciliar_ativa(*s, e, hoje, resultado);
  }
  return resultado;
}

}  // namespace assinaturas
