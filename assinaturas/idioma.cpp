/*
 * Maps a language tag to one of the supported codes and keeps the process-wide current language
 * behind a shared_mutex. escolher_idioma normalizes the tag and looks only at its first two
 * subtags. definir_idioma_atual stores the result under an exclusive lock, and idioma_atual reads
 * it under a shared lock. Every view returned points at a static code, so it stays valid after the
 * tag is gone.
 */
#include "assinaturas/idioma.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <shared_mutex>
#include <string>

#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr std::string_view PT_BR = CODIGOS_IDIOMA[0];
constexpr std::string_view PT_PT = CODIGOS_IDIOMA[1];
constexpr std::string_view EN = CODIGOS_IDIOMA[2];

// Regions whose Portuguese is the European one.
constexpr std::array<std::string_view, 7> REGIOES_PT_PT = {"pt", "ao", "mz", "cv", "gw", "st", "tl"};

// The current language. Holders only copy or store one view of a static code, so a failure while
// holding it cannot leave it half-written.
std::shared_mutex trava_idioma;
std::string_view idioma_guardado = PT_BR;

std::string_view codigo_estatico(std::string_view codigo) {
  for (std::string_view c : CODIGOS_IDIOMA)
    if (c == codigo) return c;
  // Unlisted codes fall back to English.
  return EN;
}

}  // namespace

std::string_view escolher_idioma(std::string_view tag) {
  // Copied because the loop below rewrites it: '_' becomes '-' and ASCII letters are lowercased,
  // so "PT_ao" reads as "pt-ao".
  std::string texto(unicode::aparar(tag));
  for (char& c : texto) {
    if (c == '_') c = '-';
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  std::string_view t = texto;
  std::size_t hifen = t.find('-');
  std::string_view primeira = t.substr(0, hifen);
  std::string_view segunda;
  if (hifen != std::string_view::npos) {
    std::string_view resto = t.substr(hifen + 1);
    segunda = resto.substr(0, resto.find('-'));
  }

  // An empty tag, or one starting with '-', gives Brazilian Portuguese; "pt" with no region or a
  // region outside the list does too.
  if (primeira.empty()) return PT_BR;
  if (primeira == "pt") {
    bool europeu = std::find(REGIOES_PT_PT.begin(), REGIOES_PT_PT.end(), segunda) != REGIOES_PT_PT.end();
    return europeu ? PT_PT : PT_BR;
  }
  for (std::string_view codigo : {"en", "es", "fr", "de", "it", "ja", "ar"})
    if (primeira == codigo) return codigo_estatico(codigo);
  return EN;
}

std::string_view idioma_atual() {
  std::shared_lock leitura(trava_idioma);
  return idioma_guardado;
}

std::string_view definir_idioma_atual(std::string_view tag) {
  std::string_view codigo = escolher_idioma(tag);
  std::unique_lock escrita(trava_idioma);
  idioma_guardado = codigo;
  return codigo;
}

}  // namespace assinaturas
