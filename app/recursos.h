#pragma once
// The page's files, carried inside the program: one brotli stream per file of the page's build
// output, looked up by the exact path the page asks for ("/index.html", "/assets/...").

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lumora {

struct Recurso {
  std::string_view chave;   // "/" followed by the file's path in the build output
  std::string_view brotli;  // the file's bytes as one brotli stream
  std::size_t tamanho;      // the file's size once decompressed
};

// Generated at build time, sorted by key; static read-only data, safe from any thread.
std::span<const Recurso> tabela_de_recursos();

// The entry of exactly this key, or null.
const Recurso* procurar_recurso(std::string_view chave);

// The file's bytes; nothing when the stream is damaged or not of the recorded size.
std::optional<std::string> descomprimir(const Recurso& recurso);

// The content type the web view expects for the key's extension.
std::string_view tipo_de_conteudo(std::string_view chave);

// One answer of the program's origin to a request of the page.
struct RespostaDaPagina {
  int estado = 404;  // 200; 404 for a key that is not in the table; 500 for a damaged entry
  std::string_view tipo;  // content type
  std::string corpo;
  std::string_view politica;  // the content-security policy header, for .html only
};

RespostaDaPagina servir_da_pagina(std::string_view caminho);

}  // namespace lumora
