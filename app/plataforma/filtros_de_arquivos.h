#pragma once
// The open-file dialog's filters as the page gives them: a name and extensions, matched in any
// letter case ("*" matches every file).

#include <expected>
#include <string>
#include <vector>

#include "assinaturas/json.h"

namespace lumora::plataforma {

struct FiltroDeArquivos {
  std::string nome;
  std::vector<std::string> padroes;  // shell patterns, e.g. "*.[oO][fF][xX]"
};

struct PedidoDeArquivos {
  std::string titulo;
  std::vector<FiltroDeArquivos> filtros;
};

// The pattern that matches files ending in "." and the extension, in any letter case; "*" stays.
std::string padrao_da_extensao(const std::string& extensao);

// Reads {titulo, filtros: [{nome, extensoes: [...]}]}; every key may be left out. The error
// names what is of the wrong kind.
std::expected<PedidoDeArquivos, std::string> ler_pedido_de_arquivos(const assinaturas::json::Valor& opcoes);

}  // namespace lumora::plataforma
