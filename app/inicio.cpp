/*
 * Picks the start language from the environment or the session, spots the exact --avisos argument,
 * and runs the logon alert step. That step loads the list under the lock shared by running copies,
 * judges it against today, and stores the day only once the display has opened. iniciar chains
 * these steps in that order and turns the step's outcome into a window on the alerts, a window on
 * the summary, or no window.
 */
#include "app/inicio.h"

#include <algorithm>

#include "app/plataforma/idiomas_do_sistema.h"
#include "app/plataforma/trava_entre_processos.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/avisos.h"
#include "assinaturas/idioma.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace lumora {

using namespace assinaturas;

std::string etiqueta_de_idioma_inicial() {
  // A variable that is set but blank or not UTF-8 falls through to the session; the value kept is
  // untrimmed, so " de-CH " comes back with its spaces.
  if (auto valor = sistema::variavel_de_ambiente("LUMORA_SUBSCRIPTIONS_IDIOMA");
      valor && unicode::utf8_valido(*valor) && !unicode::aparar(*valor).empty())
    return *valor;
  std::vector<std::string> preferidos = plataforma::idiomas_preferidos();
  for (std::string& nome : preferidos) {
    // The first UTF-8 name wins; invalid names are skipped.
    if (unicode::utf8_valido(nome)) return std::move(nome);
  }
  return {};
}

bool pedido_de_avisos(std::span<const std::string> argumentos) {
  return std::ranges::find(argumentos, std::string_view("--avisos")) != argumentos.end();
}

namespace {

// What a logon start with this freshly loaded list (the first load of the process) shows.
DesfechoDoAviso o_que_mostrar_ao_ligar(const Carteira& carteira, Data hoje) {
  // Checked before the last alert day, so a set-aside list opens the window even when an alert was
  // already given today.
  if (lista_posta_de_lado()) return DesfechoDoAviso::mostrar_lista_com_erro;
  if (carteira.ultimo_aviso == hoje) return DesfechoDoAviso::encerrar;
  const std::vector<Aviso> avisos = gerar_avisos(carteira, hoje);
  if (std::ranges::none_of(avisos, [](const Aviso& a) { return abre_janela_ao_ligar(a.tipo); }))
    return DesfechoDoAviso::encerrar;
  return DesfechoDoAviso::mostrar_avisos;
}

}  // namespace

std::expected<DesfechoDoAviso, std::string> passo_do_aviso_ao_ligar(Data hoje, const AbrirTela& abrir_tela) {
  const std::filesystem::path pasta = pasta_de_dados();
  // Taken before the load, so that a save by another copy cannot fall between this load and the
  // save below; whether it was taken is only checked at the save.
  plataforma::TravaEntreProcessos trava(pasta);
  Carteira carteira = carregar(pasta);
  const DesfechoDoAviso desfecho = o_que_mostrar_ao_ligar(carteira, hoje);
  if (desfecho == DesfechoDoAviso::encerrar) return desfecho;
  if (auto aberta = abrir_tela(); !aberta) return std::unexpected(std::move(aberta.error()));
  if (desfecho == DesfechoDoAviso::mostrar_avisos) {
    carteira.ultimo_aviso = hoje;
    // A failed save, or one left undone for want of the lock, only means the window may open
    // again today.
    if (trava.tomada()) (void)gravar(carteira, pasta);
  }
  return desfecho;
}

std::expected<std::optional<Abertura>, std::string> iniciar(std::span<const std::string> argumentos,
                                                            const AbrirTela& abrir_tela) {
  definir_idioma_atual(etiqueta_de_idioma_inicial());
  if (!pedido_de_avisos(argumentos)) return Abertura{false};
  auto desfecho = passo_do_aviso_ao_ligar(dia_de_hoje(), abrir_tela);
  if (!desfecho) return std::unexpected(std::move(desfecho.error()));
  switch (*desfecho) {
    case DesfechoDoAviso::encerrar: return std::nullopt;
    case DesfechoDoAviso::mostrar_avisos: return Abertura{true};
    // The summary, not the alerts, is where the set-aside list is told of.
    case DesfechoDoAviso::mostrar_lista_com_erro: return Abertura{false};
  }
  // Reached only if the enum holds a value outside its three named ones.
  return std::nullopt;
}

}  // namespace lumora
