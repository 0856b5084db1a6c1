#pragma once
// UTF-8 walking and the few Unicode properties the engine needs (backed by ICU, with ASCII fast paths).

#include <cstddef>
#include <string>
#include <string_view>

namespace assinaturas::unicode {

constexpr char32_t SUBSTITUTO = U'\uFFFD';

// One step of a UTF-8 walk. An invalid or cut-off sequence yields U+FFFD with `valido` false and
// a length of 1, so the walk never reads past the end of the text and always advances.
struct Escalar {
  char32_t codigo;
  std::size_t tamanho;
  bool valido;
};
Escalar ler_escalar(std::string_view texto, std::size_t pos);

void anexar_utf8(std::string& saida, char32_t codigo);
bool utf8_valido(std::string_view texto);
// The text with every invalid sequence replaced by U+FFFD.
std::string utf8_corrigido(std::string_view texto);
std::size_t contar_escalares(std::string_view texto);

// Whether every byte is ASCII (case mapping and folding are then plain ASCII steps).
bool tudo_ascii(std::string_view texto);

bool eh_espaco(char32_t codigo);      // White_Space
bool eh_alfabetico(char32_t codigo);  // Alphabetic
bool eh_numerico(char32_t codigo);    // Numeric_Type other than None

// The text without the White_Space characters at both ends.
std::string_view aparar(std::string_view texto);
std::string_view aparar_inicio(std::string_view texto);
std::string_view aparar_fim(std::string_view texto);
// Trims White_Space, then every double quote at both ends, then White_Space again: how statement
// cells and date texts arrive ("  \"12,50\" " gives 12,50).
std::string_view aparar_com_aspas(std::string_view texto);

// Full case mapping (one character can become several, e.g. ß -> SS), locale-independent.
std::string maiusculas(std::string_view texto);
// The same into a buffer kept by the caller, whose memory is reused from one text to the next.
void maiusculas_em(std::string& destino, std::string_view texto);
std::string minusculas(std::string_view texto);

}  // namespace assinaturas::unicode
