#pragma once
// The product's name, version and web site, as the documents it writes show them.

#include <string_view>

namespace assinaturas {

inline constexpr std::string_view NOME_DO_PRODUTO = "Lumora Subscriptions";
inline constexpr std::string_view VERSAO_DO_PRODUTO = "0.1.1";
// The host name of the product's web site, shown without scheme or path (in the report's header).
inline constexpr std::string_view HOST_DO_SITE = "lumorasubscriptions.com";

}  // namespace assinaturas
