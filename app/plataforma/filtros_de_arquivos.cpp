/*
 * Turns the page's dialog options into a PedidoDeArquivos: an optional title and a list of
 * filters, each with an optional name and extensions rewritten as glob patterns matching either
 * letter case. Every member may be absent, but one of the wrong type rejects the whole request
 * with a message naming it.
 */
#include "app/plataforma/filtros_de_arquivos.h"

namespace lumora::plataforma {

namespace json = assinaturas::json;
using Tipo = json::Valor::Tipo;

// Each letter becomes a bracket of both cases and each glob metacharacter is bracketed: "Png"
// gives "*.[pP][nN][gG]", "a?" gives "*.[aA][?]". A lone "*" stays "*" and matches every file; an
// empty extension gives "*.".
std::string padrao_da_extensao(const std::string& extensao) {
  if (extensao == "*") return "*";
  std::string padrao = "*.";
  // Unsigned, so bytes above 127, as in UTF-8 text, are copied unchanged instead of being compared
  // as negative.
  for (unsigned char c : extensao) {
    if (c >= 'a' && c <= 'z') padrao += {'[', static_cast<char>(c), static_cast<char>(c - 'a' + 'A'), ']'};
    else if (c >= 'A' && c <= 'Z') padrao += {'[', static_cast<char>(c - 'A' + 'a'), static_cast<char>(c), ']'};
    else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') padrao += {'[', static_cast<char>(c), ']'};
    else padrao += static_cast<char>(c);
  }
  return padrao;
}

namespace {

std::expected<std::vector<std::string>, std::string> ler_extensoes(const json::Valor* valor) {
  std::vector<std::string> padroes;
  // An absent extension list means a filter with no patterns.
  if (valor == nullptr) return padroes;
  if (!valor->eh(Tipo::lista)) return std::unexpected("extensoes must be a list of texts");
  for (const json::Valor& item : valor->elementos()) {
    // A single non-text entry rejects the whole list.
    if (!item.eh(Tipo::texto)) return std::unexpected("extensoes must be a list of texts");
    padroes.push_back(padrao_da_extensao(item.como_texto()));
  }
  return padroes;
}

// The text of the member `chave`, when there is one, into `destino`; false when it is not a text.
bool ler_texto_opcional(const json::Valor& objeto, std::string_view chave, std::string& destino) {
  const json::Valor* membro = objeto.membro(chave);
  // An absent member leaves destino at its default and counts as valid.
  if (membro == nullptr) return true;
  if (!membro->eh(Tipo::texto)) return false;
  destino = membro->como_texto();
  return true;
}

std::expected<FiltroDeArquivos, std::string> ler_filtro(const json::Valor& valor) {
  if (!valor.eh(Tipo::objeto)) return std::unexpected("each filter must be an object");
  FiltroDeArquivos filtro;
  if (!ler_texto_opcional(valor, "nome", filtro.nome))
    return std::unexpected("a filter's nome must be a text");
  auto padroes = ler_extensoes(valor.membro("extensoes"));
  if (!padroes) return std::unexpected(padroes.error());
  filtro.padroes = std::move(*padroes);
  return filtro;
}

}  // namespace

std::expected<PedidoDeArquivos, std::string> ler_pedido_de_arquivos(const json::Valor& opcoes) {
  if (!opcoes.eh(Tipo::objeto)) return std::unexpected("the dialog's options must be an object");
  PedidoDeArquivos pedido;
  if (!ler_texto_opcional(opcoes, "titulo", pedido.titulo)) return std::unexpected("titulo must be a text");
  const json::Valor* filtros = opcoes.membro("filtros");
  // Without "filtros" the request carries no filters.
  if (filtros == nullptr) return pedido;
  if (!filtros->eh(Tipo::lista)) return std::unexpected("filtros must be a list");
  // Filters keep the page's order; the first invalid one stops reading and its error is returned.
  for (const json::Valor& item : filtros->elementos()) {
    auto filtro = ler_filtro(item);
    if (!filtro) return std::unexpected(filtro.error());
    pedido.filtros.push_back(std::move(*filtro));
  }
  return pedido;
}

}  // namespace lumora::plataforma
