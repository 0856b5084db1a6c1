#pragma once
// A fast reader of JSON text into the tree of json.h, for the list file read on every command.
//
// It accepts exactly what the library's reader accepts (strict JSON, valid UTF-8 in strings,
// at most PROFUNDIDADE_MAXIMA levels) and builds the same tree; what it refuses is read again by
// the library, whose error texts the messages keep. A fuzz target holds the two to each other.

#include <optional>
#include <string>
#include <string_view>

#include "assinaturas/json.h"

namespace assinaturas::json {

// The value, or nothing when the text is not one JSON value.
std::optional<Valor> ler_rapido(std::string_view texto);

// A JSON string whose opening quote is at `p`: its text is appended to `saida` (escapes decoded,
// UTF-8 checked as ler_rapido checks it) and `p` moves past the closing quote. False when it is not
// a valid JSON string.
bool ler_texto_json(const char*& p, const char* fim, std::string& saida);

}  // namespace assinaturas::json
