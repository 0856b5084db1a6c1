#pragma once
// Searching text for ASCII patterns without regard to the case of the letters a-z / A-Z.
// Positions found are positions in the text itself: no upper-cased copy is made.

#include <cstddef>
#include <string_view>

namespace assinaturas {

constexpr char maiuscula_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether `texto` holds `padrao` (given in upper case) at `pos`, ASCII letters compared without case.
bool combina_sem_caixa(std::string_view texto, std::size_t pos, std::string_view padrao);

// The first position at or after `inicio` where `padrao` (upper case) occurs, or npos.
std::size_t buscar_sem_caixa(std::string_view texto, std::string_view padrao, std::size_t inicio = 0);

}  // namespace assinaturas
