#pragma once
// Searching text: for ASCII patterns without regard to the case of the letters a-z / A-Z, for the
// next of a few bytes, and for a text inside another in linear time. Positions found are positions
// in the text itself: no upper-cased copy is made.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace assinaturas {

constexpr char maiuscula_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Whether `texto` holds `padrao` (given in upper case) at `pos`, ASCII letters compared without case.
inline bool combina_sem_caixa(std::string_view texto, std::size_t pos, std::string_view padrao) {
  if (pos > texto.size() || texto.size() - pos < padrao.size()) return false;
  for (std::size_t i = 0; i < padrao.size(); ++i)
    if (maiuscula_ascii(texto[pos + i]) != padrao[i]) return false;
  return true;
}

// The first position at or after `inicio` where `padrao` (upper case) occurs, or npos.
std::size_t buscar_sem_caixa(std::string_view texto, std::string_view padrao, std::size_t inicio = 0);

// Whether `agulha` occurs in `palheiro`, byte for byte, in time linear in their sizes.
bool contem(std::string_view palheiro, std::string_view agulha);

// The first position at or after `i` that holds one of `bytes`, or the text's size. Eight bytes at a
// time and without a call: the distances between tags and separators are short. Long runs of a
// single byte's search go to memchr.
template <std::size_t N>
[[gnu::always_inline]] inline std::size_t proximo_de(std::string_view texto, std::size_t i,
                                                     const std::array<char, N>& bytes) {
  constexpr uint64_t UNS = 0x0101010101010101ULL, ALTOS = 0x8080808080808080ULL;
  // The lowest flagged byte is exactly the lowest zero byte of x (later flags may be false).
  auto zeros = [](uint64_t x) { return (x - UNS) & ~x & ALTOS; };
  const std::size_t ate_memchr = N == 1 ? i + 64 : texto.size();
  for (uint64_t bloco; i + 8 <= texto.size() && i < ate_memchr; i += 8) {
    std::memcpy(&bloco, texto.data() + i, 8);
    uint64_t achados = 0;
    for (char b : bytes) achados |= zeros(bloco ^ (UNS * static_cast<unsigned char>(b)));
    if (achados) return i + static_cast<std::size_t>(std::countr_zero(achados)) / 8;
  }
  if (N == 1 && i + 8 <= texto.size()) {
    const void* achado = std::memchr(texto.data() + i, bytes[0], texto.size() - i);
    return achado ? static_cast<std::size_t>(static_cast<const char*>(achado) - texto.data()) : texto.size();
  }
  for (; i < texto.size(); ++i)
    for (char b : bytes)
      if (texto[i] == b) return i;
  return texto.size();
}

}  // namespace assinaturas
