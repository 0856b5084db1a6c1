#pragma once
// The web addresses the program may open in the user's browser: four fixed addresses (settings
// kept in app/enderecos.json, which the page reads too) and the catalogue's cancel pages.

#include <array>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

struct EnderecosFixos {
  std::string_view site;         // the product's site; also the `url` of `sobre`
  std::string_view outro_site;   // the maker's other site
  std::string_view privacidade;  // the privacy page
  std::string_view reclamacoes;  // the national consumer-complaints portal
};

const EnderecosFixos& enderecos_fixos();

// The allow-list in test order: the four fixed addresses, then every catalogue row's cancel page
// (empty for the bank charges).
std::vector<std::string_view> enderecos_permitidos();

// Whether one entry admits the address: the entry itself, or the entry followed by "/", "#" or
// "?" and anything. Bytes compared as they stand; an empty entry admits nothing.
bool endereco_permitido(std::string_view url, std::string_view prefixo);

// Opens an admitted address in the browser (not waited for): null. A refused address gives
// erro-endereco in the current language; a failed start, the operating system's text.
std::expected<void, std::string> abrir_link(const std::string& url);

}  // namespace lumora
