/*
 * Searches the shell files embedded at build time for the window's icons and the page's bridge
 * script.
 */
#include "app/plataforma/arquivos_da_concha.h"

#include "assinaturas/embutidos.h"

namespace assinaturas {
std::span<const ArquivoEmbutido> arquivos_da_concha();  // generated at build time
}

namespace lumora::plataforma {

std::vector<std::string_view> icones_da_janela() {
  std::vector<std::string_view> icones;
  // Icons keep the order of the embedded list.
  for (const auto& arquivo : assinaturas::arquivos_da_concha())
    if (arquivo.caminho.starts_with("icons/") && arquivo.caminho.ends_with(".png")) icones.push_back(arquivo.bytes);
  return icones;
}

std::string_view script_da_ponte() {
  for (const auto& arquivo : assinaturas::arquivos_da_concha())
    if (arquivo.caminho.ends_with("ponte_da_pagina.js")) return arquivo.bytes;
  // An empty view when no embedded path ends with the script's name.
  return {};
}

}  // namespace lumora::plataforma
