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
  return resposta_erro_comando(
      assinaturas::erro_comando::Disco{std::string("the import job failed: ") + motivo});
}

Resposta importar(assinaturas::Estado& estado, const assinaturas::json::Valor& argumentos) {
  const LeitorDeArgumentos a(argumentos, "importar");
  auto caminhos = a.textos("caminhos");
  if (!caminhos) return resposta_erro_texto(caminhos.error());
  auto moeda = a.texto("moeda");
  if (!moeda) return resposta_erro_texto(moeda.error());
  auto hoje = a.texto("hoje");
  if (!hoje) return resposta_erro_texto(hoje.error());

  // The other running copies first, then the job takes the list lock itself.
  plataforma::TravaEntreProcessos trava(assinaturas::pasta_de_dados());
  auto resultado = assinaturas::importar_extratos(estado, *caminhos, *moeda, *hoje);
  if (!resultado) return resposta_erro_comando(resultado.error());
  return resposta_ok(assinaturas::escrever_resultado(*resultado));
}

// Any failure of the job, out of memory included, is a disco error; the list lock has been let
// go (and marked) on the way out.
Resposta importar_sem_excecoes(assinaturas::Estado& estado, const assinaturas::json::Valor& argumentos) noexcept {
  try {
    return importar(estado, argumentos);
  } catch (const std::exception& e) {
    try {
      return falha_do_trabalho(e.what());
    } catch (...) {
    }
  } catch (...) {
    try {
      return falha_do_trabalho("unknown failure");
    } catch (...) {
    }
  }
  return Resposta{false, R"({"erro":"disco","mensagem":"the import job failed"})"};
}

}  // namespace

void iniciar_importacao(Compartilhado& compartilhado, Chamada chamada) {
  auto pendente = std::make_shared<Chamada>(std::move(chamada));
  try {
    compartilhado.tarefas.enviar([&estado = compartilhado.estado, pendente] {
      pendente->canal.responder(importar_sem_excecoes(estado, pendente->argumentos));
    });
  } catch (const std::exception& e) {
    pendente->canal.responder(falha_do_trabalho(e.what()));
  }
}

}  // namespace lumora
