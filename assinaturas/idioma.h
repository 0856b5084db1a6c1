#pragma once
// The nine message languages and the process-wide current language.

#include <array>
#include <cstdint>
#include <string_view>

namespace assinaturas {

enum class Idioma : uint8_t { pt_BR, pt_PT, en, es, fr, de, it, ja, ar };

// The codes in the fixed language order; every code the engine passes around is one of these.
inline constexpr std::array<std::string_view, 9> CODIGOS_IDIOMA = {
    "pt-BR", "pt-PT", "en", "es", "fr", "de", "it", "ja", "ar"};

constexpr std::string_view codigo_do_idioma(Idioma idioma) {
  return CODIGOS_IDIOMA[static_cast<std::size_t>(idioma)];
}

// Maps any locale tag to one of the nine codes (the returned view points at static storage).
std::string_view escolher_idioma(std::string_view tag);

// The current language: readers copy the code under the read lock and let go before using it.
std::string_view idioma_atual();
// Stores escolher_idioma(tag) as the current language and returns the stored code.
std::string_view definir_idioma_atual(std::string_view tag);

}  // namespace assinaturas
