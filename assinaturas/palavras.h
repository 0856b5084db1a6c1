#pragma once
// Small fixed sets of short words, such as the payment words or the subscription words. Every word
// of every statement line is looked up in a few of them, so a lookup is a hash of the word's bytes
// and one or two comparisons of two integers: no call, no allocation.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace assinaturas {

class ConjuntoDePalavras {
 public:
  static constexpr std::size_t MAIOR_PALAVRA = 16;

  // Words up to MAIOR_PALAVRA bytes, at most half as many as the table's slots.
  template <std::size_t N>
  explicit ConjuntoDePalavras(const std::array<std::string_view, N>& palavras) {
    static_assert(2 * N <= VAGAS);
    for (std::string_view p : palavras) {
      if (p.empty() || p.size() > MAIOR_PALAVRA) throw std::length_error("word too long for a word set");
      maior_ = std::max(maior_, p.size());
      std::size_t h = espalhar(chave(p));
      while (vagas_[h].tamanho != 0) h = (h + 1) % VAGAS;
      vagas_[h] = chave(p);
    }
  }

  bool contains(std::string_view palavra) const {
    if (palavra.empty() || palavra.size() > maior_) return false;
    const Chave k = chave(palavra);
    for (std::size_t h = espalhar(k); vagas_[h].tamanho != 0; h = (h + 1) % VAGAS)
      if (vagas_[h] == k) return true;
    return false;
  }

 private:
  static constexpr std::size_t VAGAS = 256;

  // A word as its length and two loads that together cover its bytes (overlapping when it is
  // shorter than 16): with the length, they tell any two words apart.
  struct Chave {
    uint64_t inicio = 0, fim = 0;
    std::size_t tamanho = 0;
    bool operator==(const Chave&) const = default;
  };

  static Chave chave(std::string_view p) {
    const char* d = p.data();
    const std::size_t n = p.size();
    Chave k{0, 0, n};
    if (n >= 8) {
      std::memcpy(&k.inicio, d, 8);
      std::memcpy(&k.fim, d + n - 8, 8);
    } else if (n >= 4) {
      uint32_t a, b;
      std::memcpy(&a, d, 4);
      std::memcpy(&b, d + n - 4, 4);
      k.inicio = a;
      k.fim = b;
    } else if (n > 0) {
      auto byte = [&](std::size_t i) { return uint64_t{static_cast<unsigned char>(d[i])}; };
      k.inicio = byte(0) | byte(n / 2) << 8 | byte(n - 1) << 16;
    }
    return k;
  }

  static std::size_t espalhar(const Chave& k) {
    const uint64_t h = (k.inicio * 0x9E3779B97F4A7C15ULL) ^ (k.fim * 0xC2B2AE3D27D4EB4FULL) ^ k.tamanho;
    return static_cast<std::size_t>((h * 0xFF51AFD7ED558CCDULL) >> 56);  // 8 bits: 256 slots
  }

  std::array<Chave, VAGAS> vagas_{};
  std::size_t maior_ = 0;
};

}  // namespace assinaturas
