#pragma once
// OFX statements, SGML (1.x, tags without closing tags) and XML (2.x), read by searching for a few
// tags as text, in any letter case, rather than parsing the document as a tree.

#include <optional>
#include <string>
#include <string_view>

#include "assinaturas/extrato.h"

namespace assinaturas {

// The entries of the transaction blocks, the currency (CURDEF) and whether it is a card statement;
// SemLancamentos when no block gives a complete entry.
ResultadoExtrato ler_ofx(std::string_view texto);

// The value after the first "<tag>" (tag in upper case, without brackets): up to the line end or the
// next "<", trimmed, with the XML character references for & < > " ' decoded; nothing when empty.
std::optional<std::string> valor_da_tag_ofx(std::string_view texto, std::string_view tag);

}  // namespace assinaturas
