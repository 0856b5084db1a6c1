#pragma once
// Files built into the executable at build time (message texts, page assets).

#include <span>
#include <string_view>

namespace assinaturas {

struct ArquivoEmbutido {
  std::string_view caminho;  // relative to the project root, e.g. "locales/en/assinaturas.ftl"
  std::string_view bytes;
};

// The engine's nine message texts, in the fixed language order.
std::span<const ArquivoEmbutido> textos_das_mensagens();

}  // namespace assinaturas
