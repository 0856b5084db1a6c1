/*
 * Builds the shell context by decoding the platform's window icons and attaching the resource
 * table, and checks a requested operation against the context's permission list.
 */
#include "app/contexto.h"

#include <algorithm>

#include "app/plataforma/arquivos_da_concha.h"
#include "app/plataforma/imagem.h"

namespace lumora {

ContextoDaConcha gerar_contexto() {
  ContextoDaConcha contexto;
  for (std::string_view png : plataforma::icones_da_janela()) {
    // An icon whose PNG fails to decode is skipped, so the list may hold fewer icons than the
    // platform supplies.
    if (auto imagem = plataforma::decodificar_png(png)) contexto.icones.push_back(std::move(*imagem));
  }
  contexto.recursos = tabela_de_recursos();
  return contexto;
}

bool operacao_permitida(const ContextoDaConcha& contexto, std::string_view operacao) {
  // Needs an exact, case-sensitive match with an entry.
  return std::ranges::find(contexto.permissoes, operacao) != contexto.permissoes.end();
}

}  // namespace lumora
