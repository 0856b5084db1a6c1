/*
 * Carries out the list commands over the stored list file. A change goes through mudar_lista: take
 * the list locks, read the request's day, load the list, apply the change, save it and build the
 * dashboard from the changed list, so an error at any step returns before anything is written. ver
 * only reads and rolls next charges forward in memory. Candidates found by an import live in
 * Estado under their own lock and are copied out or pruned there.
 */
#include "app/comandos_lista.h"

#include <algorithm>
#include <utility>

#include "app/trava_da_lista.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/calendario.h"
#include "assinaturas/edicao.h"
#include "assinaturas/relatorios.h"

namespace lumora {

using namespace assinaturas;

namespace {

// Load, change, save and build the dashboard, all under the list locks. A change that fails
// leaves the file as it was.
template <class Mudanca>
RespostaDeLista mudar_lista(Estado& estado, std::string_view hoje, Mudanca&& mudar) {
  // Taken before loading, so no other change can save between this load and the save below.
  TravaDaLista trava(estado);
  if (auto falha = trava.falha()) return std::unexpected(std::move(*falha));
  const Data dia = dia_do_pedido(hoje);
  Carteira carteira = carregar(pasta_de_dados());
  // A refused change returns before guardar_lista, so the file and its backup stay as they were.
  if (std::expected<void, ErroComando> mudou = mudar(carteira, dia); !mudou)
    return std::unexpected(std::move(mudou.error()));
  if (auto guardada = guardar_lista(carteira); !guardada) return std::unexpected(std::move(guardada.error()));
  return montar_painel(std::move(carteira), dia);
}

bool nomeada(const std::vector<std::string>& nomes, const std::string& id) {
  return std::find(nomes.begin(), nomes.end(), id) != nomes.end();
}

// One price step per change of value: charges of 3990, 3990, 4490 and 3990 give three steps, at
// the first, third and fourth charge dates.
std::vector<Preco> historico_das_cobrancas(const std::vector<Cobranca>& cobrancas) {
  std::vector<Preco> historico;
  for (const Cobranca& c : cobrancas) {
    if (historico.empty() || historico.back().valor != c.valor) historico.push_back(Preco{c.data, c.valor});
  }
  return historico;
}

std::vector<Encontrada> copiar_encontradas(Estado& estado) {
  auto posse = estado.trava_encontradas.tomar();
  // When the taken lock reports marcada, no candidates are offered.
  if (posse.marcada()) return {};
  // A copy, so the candidates lock is not held later while the list is loaded and saved.
  return estado.encontradas;
}

void retirar_encontradas(Estado& estado, const std::vector<std::string>& ids, const std::vector<std::string>& ignorar) {
  auto posse = estado.trava_encontradas.tomar();
  if (posse.marcada()) return;
  // Kept and ignored candidates both leave the pending set; candidates named in neither stay for a
  // later call.
  std::erase_if(estado.encontradas,
                [&](const Encontrada& e) { return nomeada(ids, e.id) || nomeada(ignorar, e.id); });
}

}  // namespace

Painel ver(Estado& estado, std::string_view hoje) {
  auto posse = estado.trava_lista.tomar();
  const Data dia = dia_do_pedido(hoje);
  Carteira carteira = carregar(pasta_de_dados());
  avancar_proximas(carteira.assinaturas, dia);
  return montar_painel(std::move(carteira), dia);
}

RespostaDeLista remover(Estado& estado, uint64_t id, std::string_view hoje) {
  return mudar_lista(estado, hoje, [id](Carteira& carteira, Data) -> std::expected<void, ErroComando> {
    auto removida = remover_assinatura(carteira, id);
    if (!removida) return std::unexpected(std::move(removida.error()));
    return {};
  });
}

RespostaDeLista avisar_dias(Estado& estado, uint32_t dias, std::string_view hoje) {
  return mudar_lista(estado, hoje, [dias](Carteira& carteira, Data) -> std::expected<void, ErroComando> {
    // Example: 0 is stored as 1, and 31 or 4294967295 as 30.
    carteira.avisar_dias = std::clamp<uint32_t>(dias, 1, 30);
    return {};
  });
}

RespostaDeLista salvar(Estado& estado, Assinatura assinatura, std::string_view hoje) {
  return mudar_lista(estado, hoje, [&](Carteira& carteira, Data dia) -> std::expected<void, ErroComando> {
    // A non-zero id edits in place; an id that is not in the list comes back as editar's error.
    if (assinatura.id != 0) return editar(carteira.assinaturas, std::move(assinatura), dia);
    auto id = adicionar(carteira, std::move(assinatura), dia);
    if (!id) return std::unexpected(std::move(id.error()));
    return {};
  });
}

RespostaDeLista marcar_cancelada(Estado& estado, uint64_t id, std::string_view em, std::string_view hoje) {
  return mudar_lista(estado, hoje, [&](Carteira& carteira, Data dia) -> std::expected<void, ErroComando> {
    auto alvo = std::find_if(carteira.assinaturas.begin(), carteira.assinaturas.end(),
                             [id](const Assinatura& a) { return a.id == id; });
    if (alvo == carteira.assinaturas.end()) return std::unexpected(erro_comando::NaoAchada{});
    // An em that is not a year-month-day date falls back to the request's day, so an empty em
    // cancels today.
    cancelar(*alvo, interpretar_data(em, OrdemData::AnoMesDia).value_or(dia));
    return {};
  });
}

Assinatura assinatura_da_encontrada(const Encontrada& e, Data hoje) {
  Assinatura a;
  a.nome = e.nome;
  a.servico = e.servico;
  a.categoria = e.categoria;
  a.valor = e.valor;
  a.moeda = e.moeda;
  a.periodo = e.periodo;
  a.proxima = e.proxima;
  a.dia = e.dia;
  a.situacao = Ativa{};
  a.chave = e.chave;
  a.historico = historico_das_cobrancas(e.cobrancas);
  a.duplicadas = e.duplicadas;
  a.vista_em = e.ultima;
  a.criada = hoje;
  // The id stays 0 here for adicionar to assign; the next charge is stepped to hoje or later.
  avancar_proxima(a, hoje);
  return a;
}

RespostaDeLista guardar_encontradas(Estado& estado, const std::vector<std::string>& ids,
                                    const std::vector<std::string>& ignorar, std::string_view hoje) {
  TravaDaLista trava(estado);
  if (auto falha = trava.falha()) return std::unexpected(std::move(*falha));
  const Data dia = dia_do_pedido(hoje);
  // Copied before the list is loaded; the pending set is pruned only after the save succeeds.
  const std::vector<Encontrada> candidatas = copiar_encontradas(estado);
  Carteira carteira = carregar(pasta_de_dados());

  std::optional<ErroComando> falha_ao_manter;
  for (const Encontrada& e : candidatas) {
    if (!nomeada(ids, e.id)) continue;
    // An adicionar failure stops further additions, but those already added and the ignored keys
    // are still saved below.
    if (auto id = adicionar(carteira, assinatura_da_encontrada(e, dia), dia); !id) {
      falha_ao_manter = std::move(id.error());
      break;
    }
  }
  for (const Encontrada& e : candidatas) {
    // Each key is appended once, even when it is already ignored or named twice.
    if (nomeada(ignorar, e.id) && !nomeada(carteira.ignoradas, e.chave)) carteira.ignoradas.push_back(e.chave);
  }

  if (auto guardada = guardar_lista(carteira); !guardada) return std::unexpected(std::move(guardada.error()));
  retirar_encontradas(estado, ids, ignorar);
  // The keeping error is reported only after saving, so the reply is an error even though part of
  // the request was kept.
  if (falha_ao_manter) return std::unexpected(std::move(*falha_ao_manter));
  return montar_painel(std::move(carteira), dia);
}

}  // namespace lumora
