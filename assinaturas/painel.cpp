#include "assinaturas/painel.h"

#include <algorithm>
#include <tuple>

#include <nlohmann/json.hpp>

#include "assinaturas/carteira_json.h"
#include "assinaturas/json.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/servicos.h"

namespace assinaturas {

using nlohmann::ordered_json;

namespace {

ordered_json escrever_total(const TotalMoeda& total) {
  ordered_json linha = ordered_json::object();
  linha["moeda"] = total.moeda;
  linha["por_mes"] = total.por_mes;
  linha["por_ano"] = total.por_ano;
  linha["categorias"] = json::escrever_lista(total.categorias, [](const std::pair<Categoria, Centavos>& c) {
    return ordered_json::array({escrever_categoria(c.first), c.second});
  });
  linha["economia_por_mes"] = total.economia_por_mes;
  return linha;
}

ordered_json escrever_resumo(const Resumo& resumo) {
  ordered_json objeto = ordered_json::object();
  objeto["totais"] = json::escrever_lista(resumo.totais, escrever_total);
  objeto["ativas"] = resumo.ativas;
  objeto["em_teste"] = resumo.em_teste;
  objeto["pausadas"] = resumo.pausadas;
  objeto["canceladas"] = resumo.canceladas;
  return objeto;
}

ordered_json escrever_aviso(const Aviso& aviso) {
  ordered_json objeto = ordered_json::object();
  objeto["tipo"] = nome_de(aviso.tipo);
  objeto["nivel"] = nome_de(aviso.nivel);
  objeto["titulo"] = aviso.titulo;
  objeto["texto"] = aviso.texto;
  objeto["ids"] = aviso.ids;
  objeto["data"] = aviso.data ? escrever_data(*aviso.data) : ordered_json(nullptr);
  return objeto;
}

}  // namespace

std::vector<Dica> dicas_de_cancelamento(std::span<const Assinatura> assinaturas) {
  std::vector<Dica> dicas;
  for (const Assinatura& a : assinaturas) {
    if (!a.servico) continue;
    const ServicoConhecido* servico = servico_por_chave(*a.servico);
    if (!servico) continue;
    dicas.push_back(Dica{std::string(servico->chave), std::string(servico->url), texto_dica(servico->chave)});
  }
  std::stable_sort(dicas.begin(), dicas.end(), [](const Dica& x, const Dica& y) {
    return std::tie(x.chave, x.url, x.texto) < std::tie(y.chave, y.url, y.texto);
  });
  dicas.erase(std::unique(dicas.begin(), dicas.end()), dicas.end());
  return dicas;
}

Painel montar_painel(const Carteira& carteira, Data hoje) {
  Painel painel;
  painel.dicas = dicas_de_cancelamento(carteira.assinaturas);
  painel.assinaturas = carteira.assinaturas;
  painel.resumo = calcular_resumo(painel.assinaturas);
  painel.proximas = proximas_cobrancas(painel.assinaturas, hoje, DIAS_DAS_PROXIMAS_DO_PAINEL);
  painel.alertas = gerar_avisos(carteira, hoje);
  painel.avisar_dias = carteira.avisar_dias;
  painel.ignoradas = carteira.ignoradas.size();
  return painel;
}

void escrever_dicas(ordered_json& objeto, const std::vector<Dica>& dicas) {
  objeto["dicas"] =
      json::escrever_lista(dicas, [](const Dica& d) { return ordered_json::array({d.chave, d.url, d.texto}); });
}

ordered_json escrever_painel(const Painel& painel) {
  ordered_json objeto = ordered_json::object();
  objeto["assinaturas"] = json::escrever_lista(painel.assinaturas, escrever_assinatura);
  objeto["resumo"] = escrever_resumo(painel.resumo);
  objeto["proximas"] = json::escrever_lista(painel.proximas, escrever_proxima_cobranca);
  objeto["alertas"] = json::escrever_lista(painel.alertas, escrever_aviso);
  objeto["avisar_dias"] = painel.avisar_dias;
  objeto["ignoradas"] = painel.ignoradas;
  escrever_dicas(objeto, painel.dicas);
  return objeto;
}

std::string painel_em_texto(const Painel& painel) {
  return json::texto_json(escrever_painel(painel), json::Layout::compacto);
}

}  // namespace assinaturas
