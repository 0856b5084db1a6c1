#pragma once
// Finding equal items among the hundreds of thousands of entries of a statement: an open-addressing
// hash table of positions (of entries, of texts). Each slot keeps 32 bits of its item's hash beside
// the position, so that nearly every probe is told apart without reading the item, which lies
// elsewhere in memory.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace assinaturas {

class TabelaDePosicoes {
 public:
  // Room from the start for `previstas` positions; more make it grow.
  explicit TabelaDePosicoes(std::size_t previstas = 0) { esvaziar(previstas); }

  // Forgets every position, keeping the memory; the work is in proportion to `previstas`, not to
  // the room an earlier use needed.
  void esvaziar(std::size_t previstas) {
    for (bits_ = 3; (std::size_t{1} << bits_) * 2 < 3 * previstas;) ++bits_;
    vagas_.assign(std::size_t{1} << bits_, Vaga{0, VAZIA});
    guardadas_ = 0;
  }

  // The position of the item stored earlier that `igual`(that position) says equals the item of
  // `hash`; when there is none, `posicao` (below UINT32_MAX) is stored for it and returned.
  template <class Igual>
  uint32_t achar_ou_guardar(uint64_t hash, uint32_t posicao, Igual&& igual) {
    if (3 * (guardadas_ + 1) > 2 * vagas_.size()) crescer();
    const auto impressao = static_cast<uint32_t>(hash);
    for (std::size_t v = vaga_de(impressao);; v = (v + 1) & (vagas_.size() - 1)) {
      Vaga& vaga = vagas_[v];
      if (vaga.posicao == VAZIA) {
        vaga = {impressao, posicao};
        ++guardadas_;
        return posicao;
      }
      if (vaga.impressao == impressao && igual(vaga.posicao)) return vaga.posicao;
    }
  }

 private:
  static constexpr uint32_t VAZIA = UINT32_MAX;
  struct Vaga {
    uint32_t impressao;  // 32 bits of the item's hash, which also give the slot
    uint32_t posicao;
  };

  std::size_t vaga_de(uint32_t impressao) const {
    return static_cast<std::size_t>((impressao * 0x9E3779B9u) >> (32 - bits_));
  }

  // Twice the slots, so that the table grows with the distinct items rather than being sized for
  // every line that is looked up.
  void crescer() {
    std::vector<Vaga> antigas(std::size_t{1} << ++bits_, Vaga{0, VAZIA});
    antigas.swap(vagas_);
    for (const Vaga& vaga : antigas) {
      if (vaga.posicao == VAZIA) continue;
      std::size_t v = vaga_de(vaga.impressao);
      while (vagas_[v].posicao != VAZIA) v = (v + 1) & (vagas_.size() - 1);
      vagas_[v] = vaga;
    }
  }

  int bits_ = 3;
  std::size_t guardadas_ = 0;
  std::vector<Vaga> vagas_;
};

// Spreads a 64-bit value over all bits (the finaliser of SplitMix64).
constexpr uint64_t misturar(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
  return x ^ (x >> 31);
}

// A hash of a text's bytes, eight at a time.
inline uint64_t hash_de_texto(std::string_view texto) {
  constexpr uint64_t K = 0x9E3779B97F4A7C15ULL;
  uint64_t h = texto.size() * K;
  std::size_t i = 0;
  for (uint64_t bloco; i + 8 <= texto.size(); i += 8) {
    std::memcpy(&bloco, texto.data() + i, 8);
    h = (std::rotl(h, 23) ^ bloco) * K;
  }
  if (i < texto.size()) {
    uint64_t resto = 0;
    std::memcpy(&resto, texto.data() + i, texto.size() - i);
    h = (std::rotl(h, 23) ^ resto) * K;
  }
  return misturar(h);
}

}  // namespace assinaturas
