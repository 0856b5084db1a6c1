/*
 * Serves the page's embedded files. A path is found by binary search in the sorted table, and its
 * brotli stream is decompressed into a buffer of the recorded size. servir_da_pagina then wraps
 * the bytes with a content type taken from the extension and, for HTML, the security policy.
 */
#include "app/recursos.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/contexto.h"

namespace lumora {

const Recurso* procurar_recurso(std::string_view chave) {
  const std::span<const Recurso> tabela = tabela_de_recursos();
  // This binary search over keys finds entries only if the generated table is sorted by key in the
  // same byte order that string_view comparison uses.
  auto it = std::ranges::lower_bound(tabela, chave, {}, &Recurso::chave);
  return it != tabela.end() && it->chave == chave ? &*it : nullptr;
}

std::optional<std::string> descomprimir(const Recurso& recurso) {
  // The output buffer is exactly the recorded size. A stream that inflates to more fails in the
  // decoder, and one that inflates to less is caught by the size check below.
  std::string bytes(recurso.tamanho, '\0');
  std::size_t tamanho = bytes.size();
  const BrotliDecoderResult resultado = BrotliDecoderDecompress(
      recurso.brotli.size(), reinterpret_cast<const uint8_t*>(recurso.brotli.data()), &tamanho,
      reinterpret_cast<uint8_t*>(bytes.data()));
  if (resultado != BROTLI_DECODER_RESULT_SUCCESS || tamanho != recurso.tamanho) return std::nullopt;
  return bytes;
}

std::string_view tipo_de_conteudo(std::string_view chave) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> TIPOS = {{
      {".html", "text/html"},
      {".css", "text/css"},
      {".js", "text/javascript"},
      {".json", "application/json"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".txt", "text/plain"},
  }};
  for (const auto& [extensao, tipo] : TIPOS)
    if (chave.ends_with(extensao)) return tipo;
  return "application/octet-stream";
}

RespostaDaPagina servir_da_pagina(std::string_view caminho) {
  RespostaDaPagina resposta;
  resposta.tipo = "text/plain";
  const Recurso* recurso = procurar_recurso(caminho);
  // For a missing key the struct's defaults answer: 404, text/plain, no body and no policy.
  if (recurso == nullptr) return resposta;
  std::optional<std::string> bytes = descomprimir(*recurso);
  if (!bytes) {
    resposta.estado = 500;
    return resposta;
  }
  resposta.estado = 200;
  resposta.tipo = tipo_de_conteudo(caminho);
  resposta.corpo = std::move(*bytes);
  if (caminho.ends_with(".html")) resposta.politica = POLITICA_DE_SEGURANCA;
  return resposta;
}

}  // namespace lumora
