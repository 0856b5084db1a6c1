#pragma once
// Decoding the window's icon pictures.

#include <optional>
#include <string_view>

#include "app/contexto.h"

namespace lumora::plataforma {

// The PNG's pixels as 32-bit RGBA; nothing when the bytes are not a picture.
std::optional<Imagem> decodificar_png(std::string_view bytes);

}  // namespace lumora::plataforma
