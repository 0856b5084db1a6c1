#include "app/plataforma/idiomas_do_sistema.h"

#include <optional>
#include <string_view>

#include "assinaturas/sistema.h"

namespace lumora::plataforma {

namespace {

// "pt_BR.UTF-8@euro" gives "pt_BR"; "C", "POSIX" and "C.UTF-8" give nothing.
std::optional<std::string> nome_do_idioma(std::string_view entrada) {
  entrada = entrada.substr(0, entrada.find_first_of(".@"));
  if (entrada.empty() || entrada == "C" || entrada == "POSIX") return std::nullopt;
  return std::string(entrada);
}

std::vector<std::string> entradas_de_language() {
  std::vector<std::string> nomes;
  const auto valor = assinaturas::sistema::variavel_de_ambiente("LANGUAGE");
  if (!valor) return nomes;
  std::string_view resto = *valor;
  for (;;) {
    const std::size_t fim = resto.find(':');
    if (auto nome = nome_do_idioma(resto.substr(0, fim))) nomes.push_back(std::move(*nome));
    if (fim == std::string_view::npos) return nomes;
    resto.remove_prefix(fim + 1);
  }
}

}  // namespace

std::vector<std::string> idiomas_preferidos() {
  if (auto nomes = entradas_de_language(); !nomes.empty()) return nomes;
  for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const auto valor = assinaturas::sistema::variavel_de_ambiente(variavel);
    if (!valor || valor->empty()) continue;
    // The first variable that is set decides, as for the C library; "C" there means no language.
    if (auto nome = nome_do_idioma(*valor)) return {std::move(*nome)};
    return {};
  }
  return {};
}

}  // namespace lumora::plataforma
