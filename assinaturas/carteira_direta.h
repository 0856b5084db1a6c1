#pragma once
// The list file as this program writes it, read straight from its text: without the JSON tree
// that the general reader builds first, which costs several times the reading itself. Anything
// else (members in another order, a number out of range, a form the general reader also accepts)
// is left to the general reader, which gives the same list or the error.

#include <optional>
#include <string_view>

#include "assinaturas/carteira.h"

namespace assinaturas {

// The list, when the text holds it in the members and forms carteira_em_texto writes (white space
// anywhere between them); else nothing.
std::optional<Carteira> ler_carteira_direto(std::string_view texto);

}  // namespace assinaturas
