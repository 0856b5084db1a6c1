#include "app/plataforma/filtros_de_arquivos.h"

namespace lumora::plataforma {

namespace json = assinaturas::json;
using Tipo = json::Valor::Tipo;

std::string padrao_da_extensao(const std::string& extensao) {
  if (extensao == "*") return "*";
  std::string padrao = "*.";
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
  if (valor == nullptr) return padroes;
  if (!valor->eh(Tipo::lista)) return std::unexpected("extensoes must be a list of texts");
  for (const json::Valor& item : valor->elementos()) {
    if (!item.eh(Tipo::texto)) return std::unexpected("extensoes must be a list of texts");
    padroes.push_back(padrao_da_extensao(item.como_texto()));
  }
  return padroes;
}

std::expected<FiltroDeArquivos, std::string> ler_filtro(const json::Valor& valor) {
  if (!valor.eh(Tipo::objeto)) return std::unexpected("each filter must be an object");
  FiltroDeArquivos filtro;
  if (const json::Valor* nome = valor.membro("nome")) {
    if (!nome->eh(Tipo::texto)) return std::unexpected("a filter's nome must be a text");
    filtro.nome = nome->como_texto();
  }
  auto padroes = ler_extensoes(valor.membro("extensoes"));
  if (!padroes) return std::unexpected(padroes.error());
  filtro.padroes = std::move(*padroes);
  return filtro;
}

}  // namespace

std::expected<PedidoDeArquivos, std::string> ler_pedido_de_arquivos(const json::Valor& opcoes) {
  if (!opcoes.eh(Tipo::objeto)) return std::unexpected("the dialog's options must be an object");
  PedidoDeArquivos pedido;
  if (const json::Valor* titulo = opcoes.membro("titulo")) {
    if (!titulo->eh(Tipo::texto)) return std::unexpected("titulo must be a text");
    pedido.titulo = titulo->como_texto();
  }
  const json::Valor* filtros = opcoes.membro("filtros");
  if (filtros == nullptr) return pedido;
  if (!filtros->eh(Tipo::lista)) return std::unexpected("filtros must be a list");
  for (const json::Valor& item : filtros->elementos()) {
    auto filtro = ler_filtro(item);
    if (!filtro) return std::unexpected(filtro.error());
    pedido.filtros.push_back(std::move(*filtro));
  }
  return pedido;
}

}  // namespace lumora::plataforma
