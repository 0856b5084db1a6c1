/*
 * Builds the allow-list from four fixed addresses plus each catalogue row's cancel page, and opens
 * a URL in the system browser only when one entry admits it.
 */
#include "app/links.h"

#include "app/enderecos_fixos.h"
#include "app/plataforma/abrir.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/servicos.h"

namespace lumora {

const EnderecosFixos& enderecos_fixos() {
  // Built once on the first call; later calls return the same object.
  static const EnderecosFixos fixos{ENDERECO_SITE, ENDERECO_OUTRO_SITE, ENDERECO_PRIVACIDADE,
                                    ENDERECO_RECLAMACOES};
  return fixos;
}

std::vector<std::string_view> enderecos_permitidos() {
  const EnderecosFixos& fixos = enderecos_fixos();
  std::vector<std::string_view> lista{fixos.site, fixos.outro_site, fixos.privacidade, fixos.reclamacoes};
  for (const auto& servico : assinaturas::SERVICOS) lista.push_back(servico.url);
  return lista;
}

bool endereco_permitido(std::string_view url, std::string_view prefixo) {
  if (prefixo.empty()) return false;
  if (url == prefixo) return true;
  if (url.size() <= prefixo.size() || !url.starts_with(prefixo)) return false;
  const char seguinte = url[prefixo.size()];
  return seguinte == '/' || seguinte == '#' || seguinte == '?';
}

std::expected<void, std::string> abrir_link(const std::string& url) {
  for (std::string_view prefixo : enderecos_permitidos()) {
    if (endereco_permitido(url, prefixo)) return plataforma::abrir_no_sistema(url);
  }
  return std::unexpected(assinaturas::traduzir_atual("erro-endereco"));
}

}  // namespace lumora
