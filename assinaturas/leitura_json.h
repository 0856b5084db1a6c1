#pragma once
// A fast reader of JSON text into the tree of json.h, for the list file read on every command.
//
// It accepts exactly what the library's reader accepts (strict JSON, valid UTF-8 in strings,
// at most PROFUNDIDADE_MAXIMA levels) and builds the same tree; what it refuses is read again by
// the library, whose error texts the messages keep. A fuzz target holds the two to each other.

#include <optional>
#include <string_view>

#include "assinaturas/json.h"

namespace assinaturas::json {

// The value, or nothing when the text is not one JSON value.
std::optional<Valor> ler_rapido(std::string_view texto);

}  // namespace assinaturas::json
