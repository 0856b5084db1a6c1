/*
 * Hands a target to xdg-open without waiting for it, first making relative file paths absolute.
 */
#include "app/plataforma/abrir.h"

#include <filesystem>
#include <system_error>

#include "assinaturas/sistema.h"

namespace lumora::plataforma {

namespace {

bool eh_endereco_web(const std::string& alvo) {
  return alvo.starts_with("https://") || alvo.starts_with("http://") || alvo.starts_with("mailto:");
}

}  // namespace

std::expected<void, std::string> abrir_no_sistema(const std::string& alvo) {
  std::string argumento = alvo;
  // Web and mailto addresses pass unchanged; a relative path such as --help becomes <cwd>/--help,
  // so it cannot read as an option. An empty target is passed as it is.
  if (!eh_endereco_web(alvo) && !alvo.empty() && alvo.front() != '/') {
    std::error_code erro;
    std::filesystem::path absoluto = std::filesystem::absolute(alvo, erro);
    if (erro) return std::unexpected(assinaturas::sistema::texto_erro_so(erro.value()));
    argumento = absoluto.string();
  }
  return assinaturas::sistema::iniciar_sem_esperar({"xdg-open", argumento});
}

}  // namespace lumora::plataforma
