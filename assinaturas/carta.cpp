/*
 * Composes complaint letters about a subscription. The letter kind and the user's details are read
 * from JSON. The charges to claim are the post-cancellation ones plus the double charges, in day
 * order with repeats dropped. These and the user's details become named arguments for the message
 * catalogue, which gives the subject and text under "carta-<kind>-assunto" and
 * "carta-<kind>-texto". carta loads the list from the data folder and picks the subscription by
 * id. responder_carta turns the outcome into the command's JSON reply or passes its error on.
 */
#include "assinaturas/carta.h"

#include <algorithm>
#include <set>
#include <utility>


#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"
#include "assinaturas/escrita_json.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/relatorios.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// Day number to calendar date, written in the language's own date style.
std::string formatar_dia(std::string_view idioma, Data dia) {
  return formatar_data_no_idioma(idioma, ano_mes_dia(dia));
}

// The trimmed text, or the gap message that stands in a letter where a detail was left blank.
std::string ou_lacuna(std::string_view texto, std::string_view idioma, std::string_view lacuna) {
  std::string_view aparado = unicode::aparar(texto);
  return aparado.empty() ? traduzir(idioma, lacuna) : std::string(aparado);
}

// A blank reference gives an empty string, so the cancel sentence carries no protocol part.
// Otherwise the translated phrase comes with a leading blank, so it can be joined directly after
// the date.
std::string frase_de_protocolo(std::string_view idioma, std::string_view protocolo) {
  std::string_view aparado = unicode::aparar(protocolo);
  if (aparado.empty()) return {};
  Argumentos args;
  args.com("protocolo", std::string(aparado));
  return " " + traduzir(idioma, "carta-protocolo", &args);
}

// One "- day: amount (description)" line per charge, joined by newlines with none at the end.
// Every amount is shown in the subscription's currency.
std::string lista_de_cobrancas(std::string_view idioma, const std::vector<Cobranca>& cobrancas,
                               std::string_view moeda) {
  std::string lista;
  for (const Cobranca& c : cobrancas) {
    if (!lista.empty()) lista += '\n';
    lista += "- " + formatar_dia(idioma, c.data) + ": " + formatar_dinheiro(idioma, c.valor, moeda) +
             " (" + c.descricao + ")";
  }
  return lista;
}

// Only refund and dispute letters about a cancelled subscription get this sentence; a cancellation
// letter, or a subscription that was never cancelled, gets an empty string.
std::string cancelou(const Assinatura& assinatura, TipoCarta tipo, std::string_view idioma,
                     const Dados& dados) {
  const auto* cancelada = std::get_if<Cancelada>(&assinatura.situacao);
  if (!cancelada || tipo == TipoCarta::cancelamento) return {};
  const std::string_view id =
      tipo == TipoCarta::estorno ? "carta-estorno-cancelei" : "carta-contestacao-cancelada";
  // Japanese runs its sentences together; the other languages put a blank between them.
  const std::string_view juncao = idioma == "ja" ? "" : " ";
  return texto_cancelou(idioma, id, frase_de_protocolo(idioma, dados.protocolo), juncao,
                        cancelada->em);
}

}  // namespace

// The position in NOMES_TIPO_CARTA becomes the enum value, so the names must stay in the enum's
// order.
json::Resultado<TipoCarta> ler_tipo_carta(const json::Valor& valor) {
  auto posicao = json::ler_nome(valor, NOMES_TIPO_CARTA, "enum TipoCarta");
  if (!posicao) return std::unexpected(std::move(posicao.error()));
  return static_cast<TipoCarta>(*posicao);
}

// Each field is read as not required, so an absent key or position leaves it empty.
json::Resultado<Dados> ler_dados_carta(const json::Valor& valor) {
  Dados dados;
  const std::array campos = {json::campo("nome", false, dados.nome, json::ler_texto),
                             json::campo("conta", false, dados.conta, json::ler_texto),
                             json::campo("protocolo", false, dados.protocolo, json::ler_texto),
                             json::campo("cartao", false, dados.cartao, json::ler_texto)};
  if (auto lido = json::ler_registro(valor, "struct Dados", campos); !lido)
    return std::unexpected(std::move(lido.error()));
  return dados;
}

std::vector<Cobranca> cobrancas_da_carta(const Assinatura& assinatura) {
  std::vector<Cobranca> todas = assinatura.apos_cancelamento;
  todas.insert(todas.end(), assinatura.duplicadas.begin(), assinatura.duplicadas.end());
  std::stable_sort(todas.begin(), todas.end(),
                   [](const Cobranca& a, const Cobranca& b) { return a.data < b.data; });

  // After the sort a day's charges are together: a charge is dropped when one equal to it was
  // already kept for its day, wherever it stood among them.
  std::vector<Cobranca> mantidas;
  // Keyed by amount and description; the day needs no key because the set is cleared at each new
  // day. The views point into `todas`, which outlives the set.
  std::set<std::pair<Centavos, std::string_view>> do_dia;
  for (std::size_t i = 0; i < todas.size(); ++i) {
    const Cobranca& c = todas[i];
    // Day boundaries can be spotted by comparing neighbours only because the sort above put each
    // day's charges together.
    if (i > 0 && todas[i - 1].data != c.data) do_dia.clear();
    if (do_dia.emplace(c.valor, c.descricao).second) mantidas.push_back(c);
  }
  return mantidas;
}

std::string texto_cancelou(std::string_view idioma, std::string_view id_mensagem,
                           std::string_view frase_protocolo, std::string_view juncao, Data dia) {
  Argumentos args;
  args.com("data", formatar_dia(idioma, dia)).com("protocolo", std::string(frase_protocolo));
  return traduzir(idioma, id_mensagem, &args) + std::string(juncao);
}

Carta compor_carta(const Assinatura& assinatura, TipoCarta tipo, std::string_view idioma,
                   const Dados& dados, Data hoje) {
  const std::vector<Cobranca> cobrancas = cobrancas_da_carta(assinatura);
  Centavos total = 0;
  // Saturating sum: two charges of INT64_MAX cents give a total of INT64_MAX instead of wrapping.
  for (const Cobranca& c : cobrancas) total = somar_saturado(total, c.valor);

  Argumentos args;
  // An empty charge list gives gap texts for both the list and the total, instead of an empty line
  // and a zero.
  args.com("servico", std::string(unicode::aparar(assinatura.nome)))
      .com("conta", ou_lacuna(dados.conta, idioma, "carta-lacuna-conta"))
      .com("nome", ou_lacuna(dados.nome, idioma, "carta-lacuna-nome"))
      .com("cartao", ou_lacuna(dados.cartao, idioma, "carta-lacuna-cartao"))
      .com("lista", cobrancas.empty() ? traduzir(idioma, "carta-lacuna-lista")
                                      : lista_de_cobrancas(idioma, cobrancas, assinatura.moeda))
      .com("total", cobrancas.empty() ? traduzir(idioma, "carta-lacuna-total")
                                      : formatar_dinheiro(idioma, total, assinatura.moeda))
      .com("hoje", formatar_dia(idioma, hoje))
      .com("cancelou", cancelou(assinatura, tipo, idioma, dados));

  // For example "carta-estorno", which then becomes "carta-estorno-assunto" and
  // "carta-estorno-texto".
  const std::string prefixo = "carta-" + std::string(nome_de(tipo));
  Carta resultado;
  resultado.assunto = traduzir(idioma, prefixo + "-assunto", &args);
  resultado.texto = traduzir(idioma, prefixo + "-texto", &args);
  return resultado;
}

std::expected<Carta, std::string> carta(uint64_t id, TipoCarta tipo, Idioma idioma,
                                        const Dados& dados, std::string_view hoje) {
  // The whole list is read again on every call. When ids repeat, the first subscription with the
  // id is the one used.
  const Carteira carteira = carregar(pasta_de_dados());
  auto achada = std::find_if(carteira.assinaturas.begin(), carteira.assinaturas.end(),
                             [id](const Assinatura& a) { return a.id == id; });
  if (achada == carteira.assinaturas.end()) return std::unexpected(traduzir_atual("erro-nao-achada"));
  // The header says dia_do_pedido falls back to today's UTC day when `hoje` is not a valid date;
  // the tests show "ontem" taking the clock's day.
  return compor_carta(*achada, tipo, codigo_do_idioma(idioma), dados, dia_do_pedido(hoje));
}

// An error goes through unchanged; only a letter is written as JSON.
std::expected<std::string, std::string> responder_carta(const std::expected<Carta, std::string>& resultado) {
  if (!resultado) return std::unexpected(resultado.error());
  json::Escritor e;
  e.objeto().membro("assunto", resultado->assunto).membro("texto", resultado->texto).fechar();
  return e.tirar();
}

}  // namespace assinaturas
