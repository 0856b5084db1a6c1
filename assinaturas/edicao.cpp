/*
 * Carries out the in-memory edits of a subscription list. Each public function that takes a whole
 * subscription runs validar first, finds the stored entry by id with a linear search, and then
 * changes the list or the subscription in place. adicionar draws a fresh id from id_seguinte and
 * writes it back to proximo_id. editar and cancelar both end with rejulgar_apos_cancelamento, so
 * the recorded charges after cancelling always match the current situation. Failures come back as
 * ErroComando values built by invalida or nao_achada. Every refusal happens before anything is
 * changed, so a failed call leaves the list as it was.
 */
#include "assinaturas/edicao.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "assinaturas/calendario.h"
#include "assinaturas/conciliacao.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// Wraps the message, translated into the current language, in the Invalida alternative. `args`
// carries placeholder values for the translation and may be null.
std::unexpected<ErroComando> invalida(std::string_view id_mensagem, const Argumentos* args = nullptr) {
  return std::unexpected<ErroComando>(std::in_place, std::in_place_type<erro_comando::Invalida>,
                                      traduzir_atual(id_mensagem, args));
}

std::unexpected<ErroComando> nao_achada() {
  return std::unexpected<ErroComando>(std::in_place, std::in_place_type<erro_comando::NaoAchada>);
}

// Only the form is checked: exactly three ASCII capitals. "brl", "R$" and "BRLX" fail. There is no
// list of real currencies, so "XYZ" passes.
bool moeda_valida(std::string_view moeda) {
  return moeda.size() == 3 && std::all_of(moeda.begin(), moeda.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The id after every id in use: proximo_id + 1, or past the largest id of a list edited by hand
// whose proximo_id fell behind, so that no id is given twice. Nothing when the ids are used up.
std::optional<uint64_t> id_seguinte(const Carteira& carteira) {
  // Example: proximo_id 0 with ids 3 and 1 gives ultimo 3, so the new id is 4.
  uint64_t ultimo = carteira.proximo_id;
  for (const Assinatura& a : carteira.assinaturas) ultimo = std::max(ultimo, a.id);
  // At the maximum, ultimo + 1 would wrap around to 0, the id that means "not in the list", so the
  // function refuses instead.
  if (ultimo == std::numeric_limits<uint64_t>::max()) return std::nullopt;
  return ultimo + 1;
}

// The charges after cancelling follow the cancelling day: a moved day drops the charges that are no
// longer after it, and a subscription that is no longer cancelled has none.
void rejulgar_apos_cancelamento(Assinatura& a) {
  const Cancelada* cancelada = std::get_if<Cancelada>(&a.situacao);
  if (!cancelada) {
    a.apos_cancelamento.clear();
    return;
  }
  // Keeps only the charges that cobrada_apos_cancelar still accepts for the cancelling day `em`.
  std::erase_if(a.apos_cancelamento, [em = cancelada->em](const Cobranca& c) { return !cobrada_apos_cancelar(c, em); });
}

// Returns the first subscription with the id, or end() when there is none.
std::vector<Assinatura>::iterator achar(std::vector<Assinatura>& assinaturas, uint64_t id) {
  return std::find_if(assinaturas.begin(), assinaturas.end(), [id](const Assinatura& a) { return a.id == id; });
}

}  // namespace

std::expected<void, ErroComando> validar(const Assinatura& a) {
  // The checks run in this order and return on the first failure. A blank name therefore hides a
  // bad valor in the same subscription. aparar also treats a no-break space as blank.
  if (unicode::aparar(a.nome).empty()) return invalida("erro-sem-nome");
  // The lower bound of 1 also rejects zero and negative amounts.
  if (a.valor < 1 || a.valor > VALOR_MAXIMO) return invalida("erro-valor");
  if (!moeda_valida(a.moeda)) return invalida("erro-moeda");
  if (a.dia && (*a.dia < 1 || *a.dia > 31)) return invalida("erro-dia");
  return {};
}

std::expected<uint64_t, ErroComando> adicionar(Carteira& carteira, Assinatura nova, Data hoje) {
  // Validation comes before the id is drawn, so a rejected subscription uses up no id.
  if (auto valida = validar(nova); !valida) return std::unexpected(valida.error());
  const std::optional<uint64_t> id = id_seguinte(carteira);
  if (!id) {
    Argumentos args;
    // The error message names proximo_id together with the maximum value.
    definir_argumento_erro(args, "proximo_id " + std::to_string(std::numeric_limits<uint64_t>::max()));
    return invalida("erro-guardar-lista", &args);
  }
  // Any id that `nova` already carried is overwritten. proximo_id is kept equal to the last id
  // given, so the next call starts past it.
  nova.id = carteira.proximo_id = *id;
  if (!nova.criada) nova.criada = hoje;
  if (nova.historico.empty()) nova.historico.push_back(Preco{hoje, nova.valor});
  // For a period counted in months, the billing day comes from `proxima` (31 January gives dia
  // 31). Weekly subscriptions keep no dia.
  if (nova.periodo != Periodo::semanal && !nova.dia) nova.dia = ano_mes_dia(nova.proxima).dia;
  // Runs after dia is filled in. A test traces a proxima of 31 January, with hoje on 10 March,
  // forward to 31 March.
  avancar_proxima(nova, hoje);
  // std::erase removes every copy of the key, so duplicates in ignoradas go too.
  if (nova.chave) std::erase(carteira.ignoradas, *nova.chave);
  carteira.assinaturas.push_back(std::move(nova));
  // `nova` has been moved into the list, so the id is read back from the stored element.
  return carteira.assinaturas.back().id;
}

std::expected<void, ErroComando> editar(std::vector<Assinatura>& assinaturas, Assinatura nova, Data hoje) {
  if (auto valida = validar(nova); !valida) return std::unexpected(valida.error());
  auto guardada = achar(assinaturas, nova.id);
  if (guardada == assinaturas.end()) return nao_achada();

  // The stored price history replaces whatever `nova` brought. A price dated `hoje` is added only
  // when the last recorded amount differs.
  nova.historico = std::move(guardada->historico);
  if (nova.historico.empty() || nova.historico.back().valor != nova.valor)
    nova.historico.push_back(Preco{hoje, nova.valor});
  nova.apos_cancelamento = std::move(guardada->apos_cancelamento);
  // Judged against `nova`'s situation, so reactivating the subscription empties the list and
  // moving the cancelling day trims it.
  rejulgar_apos_cancelamento(nova);
  nova.duplicadas = std::move(guardada->duplicadas);
  // The creation day always comes from the stored entry. Unlike adicionar, an absent dia stays
  // absent.
  nova.criada = guardada->criada;
  avancar_proxima(nova, hoje);
  *guardada = std::move(nova);
  return {};
}

void cancelar(Assinatura& assinatura, Data em) {
  // Overwrites any earlier situation, including an earlier cancelling day.
  assinatura.situacao = Cancelada{em};
  rejulgar_apos_cancelamento(assinatura);
}

// The entry is moved out before it is erased, and the rest keep their order. proximo_id is left
// untouched, so the removed id is not given again.
std::expected<Assinatura, ErroComando> remover_assinatura(Carteira& carteira, uint64_t id) {
  auto guardada = achar(carteira.assinaturas, id);
  if (guardada == carteira.assinaturas.end()) return nao_achada();
  Assinatura removida = std::move(*guardada);
  carteira.assinaturas.erase(guardada);
  return removida;
}

}  // namespace assinaturas
