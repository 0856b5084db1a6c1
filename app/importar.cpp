// The import command: its arguments are read and its job runs on the task pool, never on the
// thread that answers the page.

#include <exception>
#include <memory>
#include <string>

#include "app/argumentos.h"
#include "app/plataforma/trava_entre_processos.h"
#include "app/tratar_comando.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/importacao.h"

namespace lumora {

namespace {

Resposta falha_do_trabalho(const char* motivo) {
  return resposta_erro_comando(assinaturas::falha_da_importacao(motivo));
}

Resposta importar(assinaturas::Estado& estado, const assinaturas::json::Valor& argumentos) {
  const LeitorDeArgumentos a(argumentos, "importar");
  auto caminhos = a.textos("caminhos");
  auto moeda = a.texto("moeda");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(caminhos, moeda, hoje)) return resposta_erro_texto(*recusa);

  // The other running copies first; the job then takes the list lock itself and turns any
  // failure of its own into a disco error.
  plataforma::TravaEntreProcessos trava(assinaturas::pasta_de_dados());
  if (!trava.tomada()) return resposta_erro_comando(assinaturas::erro_comando::Disco{trava.falha()});
  auto resposta = assinaturas::responder_importacao(estado, *caminhos, *moeda, *hoje);
  if (!resposta) return Resposta{false, std::move(resposta.error())};
  return resposta_ok(std::move(*resposta));
}

void responder(CanalDeResposta& canal, assinaturas::Estado& estado,
               const assinaturas::json::Valor& argumentos) noexcept {
  try {
    canal.responder(importar(estado, argumentos));
  } catch (const std::exception& e) {
    try {
      canal.responder(falha_do_trabalho(e.what()));
    } catch (...) {
      // Not even the error fits in memory: the channel answers on its own when it goes.
    }
  }
}

}  // namespace

void iniciar_importacao(Compartilhado& compartilhado, Chamada chamada) {
  auto pendente = std::make_shared<Chamada>(std::move(chamada));
  try {
    compartilhado.tarefas.enviar(
        [&estado = compartilhado.estado, pendente] { responder(pendente->canal, estado, pendente->argumentos); });
  } catch (const std::exception& e) {
    pendente->canal.responder(falha_do_trabalho(e.what()));
  }
}

}  // namespace lumora
