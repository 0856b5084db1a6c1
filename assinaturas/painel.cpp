/*
 * Builds the dashboard from a wallet and a day, and writes it as one JSON object. montar_painel
 * computes the cancel tips and warnings from the wallet first. It then moves the subscriptions
 * out, and computes the summary and the upcoming charges from the moved list. escrever_painel and
 * the helpers above it write the fields in a fixed order, and painel_em_texto returns that JSON as
 * text.
 */
#include "assinaturas/painel.h"

#include <algorithm>
#include <tuple>

#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/json.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/servicos.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

void escrever_total(json::Escritor& e, const TotalMoeda& total) {
  e.objeto().membro("moeda", total.moeda).membro("por_mes", total.por_mes).membro("por_ano", total.por_ano);
  // Each category is written as a two-element array, category then amount, not as an object.
  json::escrever_lista(e.chave("categorias"), total.categorias,
                       [](json::Escritor& e, const std::pair<Categoria, Centavos>& c) {
                         e.lista();
                         escrever_categoria(e, c.first);
                         e.numero(c.second).fechar();
                       });
  e.membro("economia_por_mes", total.economia_por_mes).fechar();
}

void escrever_resumo(json::Escritor& e, const Resumo& resumo) {
  e.objeto();
  json::escrever_lista(e.chave("totais"), resumo.totais, escrever_total);
  e.membro("ativas", resumo.ativas)
      .membro("em_teste", resumo.em_teste)
      .membro("pausadas", resumo.pausadas)
      .membro("canceladas", resumo.canceladas)
      .fechar();
}

void escrever_aviso(json::Escritor& e, const Aviso& aviso) {
  e.objeto()
      .membro("tipo", nome_de(aviso.tipo))
      .membro("nivel", nome_de(aviso.nivel))
      .membro("titulo", aviso.titulo)
      .membro("texto", aviso.texto)
      .membro("ids", aviso.ids);
  escrever_data(e.chave("data"), aviso.data);
  e.fechar();
}

// A tip is a three-element array: key, address, text.
void escrever_dica(json::Escritor& e, const Dica& d) { e.lista().texto(d.chave).texto(d.url).texto(d.texto).fechar(); }

}  // namespace

std::vector<Dica> dicas_de_cancelamento(std::span<const Assinatura> assinaturas) {
  std::vector<Dica> dicas;
  for (const Assinatura& a : assinaturas) {
    // Subscriptions with no service, or with a key the catalogue does not know, give no tip.
    if (!a.servico) continue;
    const ServicoConhecido* servico = servico_por_chave(*a.servico);
    if (!servico) continue;
    dicas.push_back(Dica{std::string(servico->chave), std::string(servico->url), texto_dica(servico->chave)});
  }
  // Sorting on all three fields puts equal tips next to each other, so unique leaves one tip per
  // service even when several subscriptions share it.
  std::stable_sort(dicas.begin(), dicas.end(), [](const Dica& x, const Dica& y) {
    return std::tie(x.chave, x.url, x.texto) < std::tie(y.chave, y.url, y.texto);
  });
  dicas.erase(std::unique(dicas.begin(), dicas.end()), dicas.end());
  return dicas;
}

Painel montar_painel(Carteira carteira, Data hoje) {
  Painel painel;
  painel.dicas = dicas_de_cancelamento(carteira.assinaturas);
  // Must come before the move below: after it, carteira.assinaturas is moved-from.
  painel.alertas = gerar_avisos(carteira, hoje);
  painel.avisar_dias = carteira.avisar_dias;
  painel.ignoradas = carteira.ignoradas.size();
  painel.assinaturas = std::move(carteira.assinaturas);
  painel.resumo = calcular_resumo(painel.assinaturas);
  painel.proximas = proximas_cobrancas(painel.assinaturas, hoje, DIAS_DAS_PROXIMAS_DO_PAINEL);
  // Set only when lista_posta_de_lado returns a path, and that path's text goes through
  // unicode::utf8_corrigido before being stored.
  if (auto copia = lista_posta_de_lado()) painel.lista_com_erro = unicode::utf8_corrigido(copia->string());
  return painel;
}

void escrever_painel(json::Escritor& e, const Painel& painel) {
  e.objeto();
  json::escrever_lista(e.chave("assinaturas"), painel.assinaturas, escrever_assinatura);
  escrever_resumo(e.chave("resumo"), painel.resumo);
  json::escrever_lista(e.chave("proximas"), painel.proximas, escrever_proxima_cobranca);
  json::escrever_lista(e.chave("alertas"), painel.alertas, escrever_aviso);
  e.membro("avisar_dias", painel.avisar_dias).membro("ignoradas", painel.ignoradas);
  json::escrever_lista(e.chave("dicas"), painel.dicas, escrever_dica);
  // The member is left out entirely, not written as null, when there is no such list.
  if (painel.lista_com_erro) e.membro("lista_com_erro", *painel.lista_com_erro);
  e.fechar();
}

std::string painel_em_texto(const Painel& painel) { return json::texto_de(escrever_painel, painel); }

}  // namespace assinaturas
