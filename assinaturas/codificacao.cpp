#include "assinaturas/codificacao.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <vector>

#include "assinaturas/paralelo.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// One step of a UTF-8 walk: a well-formed sequence, or the maximal ill-formed subpart at `p` (which
// becomes one U+FFFD in a lossy conversion).
struct PassoUtf8 {
  std::size_t tamanho;
  bool valido;
};

PassoUtf8 passo_utf8(const unsigned char* p, std::size_t restante) {
  const unsigned char c = p[0];
  if (c < 0x80) return {1, true};
  std::size_t tamanho = 0;
  unsigned char baixo = 0x80, alto = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    tamanho = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    tamanho = 3;
    if (c == 0xE0) baixo = 0xA0;  // no overlong forms
    if (c == 0xED) alto = 0x9F;   // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    tamanho = 4;
    if (c == 0xF0) baixo = 0x90;
    if (c == 0xF4) alto = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return {1, false};
  }
  if (restante < 2 || p[1] < baixo || p[1] > alto) return {1, false};
  for (std::size_t i = 2; i < tamanho; ++i)
    if (i >= restante || (p[i] & 0xC0) != 0x80) return {i, false};
  return {tamanho, true};
}

constexpr uint64_t BITS_ALTOS = 0x8080808080808080ULL;

// A long text is checked for UTF-8 in parts of about this many bytes, a few threads at a time.
constexpr std::size_t PARTE_DA_VALIDACAO = 1 << 20;

// The bytes up to the next one outside ASCII, eight at a time.
std::size_t fim_do_ascii(std::string_view bytes, std::size_t i) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (uint64_t bloco; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&bloco, p + i, 8);
    if (const uint64_t altos = bloco & BITS_ALTOS) return i + static_cast<std::size_t>(std::countr_zero(altos)) / 8;
  }
  while (i < bytes.size() && p[i] < 0x80) ++i;
  return i;
}

// The length of the leading well-formed UTF-8 part of the bytes.
std::size_t prefixo_utf8_valido_aqui(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t i = fim_do_ascii(bytes, 0); i < bytes.size(); i = fim_do_ascii(bytes, i)) {
    // Two-byte letters (the accents of Latin scripts) are by far the most common: checked here.
    while (i + 1 < bytes.size() && p[i] >= 0xC2 && p[i] <= 0xDF && (p[i + 1] & 0xC0) == 0x80) i += 2;
    if (i >= bytes.size() || p[i] < 0x80) continue;
    PassoUtf8 passo = passo_utf8(p + i, bytes.size() - i);
    if (!passo.valido) return i;
    i += passo.tamanho;
  }
  return bytes.size();
}

// A text of many megabytes is checked in parts, in order, on a few threads. Each part starts at a
// byte that is not a continuation byte, so that no well-formed sequence crosses a seam: a part
// checked on its own fails where the whole text would, and the first part that fails tells. The
// parts after a failed one need no checking (a windows-1252 text fails in its first lines).
std::size_t prefixo_utf8_valido(std::string_view bytes) {
  const std::size_t partes = bytes.size() / PARTE_DA_VALIDACAO;
  if (partes < 2) return prefixo_utf8_valido_aqui(bytes);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::vector<std::size_t> inicio(partes + 1, bytes.size());
  inicio[0] = 0;
  for (std::size_t k = 1; k < partes; ++k) {
    std::size_t i = std::max(inicio[k - 1], bytes.size() / partes * k);
    while (i < bytes.size() && (p[i] & 0xC0) == 0x80) ++i;
    inicio[k] = i;
  }
  std::vector<std::size_t> valido(partes);
  std::atomic<std::size_t> primeira_falha = partes;
  em_paralelo(partes, [&](std::size_t k) {
    if (k > primeira_falha.load(std::memory_order_relaxed)) return;
    const std::string_view parte = bytes.substr(inicio[k], inicio[k + 1] - inicio[k]);
    valido[k] = prefixo_utf8_valido_aqui(parte);
    if (valido[k] == parte.size()) return;
    for (std::size_t antes = primeira_falha.load(); k < antes && !primeira_falha.compare_exchange_weak(antes, k);) {
    }
  }, 1);
  const std::size_t k = primeira_falha.load();
  return k == partes ? bytes.size() : inicio[k] + valido[k];
}

std::string utf8_com_substitutos(std::string_view bytes, std::size_t valido_ate) {
  std::string saida;
  saida.reserve(bytes.size() + 16);
  saida.append(bytes.substr(0, valido_ate));
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  for (std::size_t i = valido_ate; i < bytes.size();) {
    PassoUtf8 passo = passo_utf8(p + i, bytes.size() - i);
    if (passo.valido) saida.append(bytes.substr(i, passo.tamanho));
    else unicode::anexar_utf8(saida, unicode::SUBSTITUTO);
    i += passo.tamanho;
  }
  return saida;
}

std::string utf16(std::string_view bytes, bool little_endian) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t unidades = bytes.size() / 2;  // a last odd byte is dropped
  auto unidade = [&](std::size_t i) -> char32_t {
    return little_endian ? p[2 * i] | (p[2 * i + 1] << 8) : (p[2 * i] << 8) | p[2 * i + 1];
  };
  std::string saida;
  saida.reserve(unidades * 3 / 2 + 4);
  for (std::size_t i = 0; i < unidades; ++i) {
    char32_t u = unidade(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < unidades) {
      char32_t baixa = unidade(i + 1);
      if (baixa >= 0xDC00 && baixa <= 0xDFFF) {
        unicode::anexar_utf8(saida, 0x10000 + ((u - 0xD800) << 10) + (baixa - 0xDC00));
        ++i;
        continue;
      }
    }
    // anexar_utf8 writes an unpaired surrogate as U+FFFD; the unit after it is read on its own.
    unicode::anexar_utf8(saida, u);
  }
  return saida;
}

}  // namespace

void windows_1252(std::string_view bytes, std::string& saida) {
  // The UTF-8 form of every byte from 0x80 on; 0x80..0x9F through the code page's table, where the
  // five bytes it leaves unassigned keep their own value.
  struct Forma {
    char bytes[3];
    uint8_t tamanho;
  };
  static const std::array<Forma, 128> formas = [] {
    constexpr std::array<char16_t, 32> tabela = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::array<Forma, 128> f{};
    for (char32_t b = 0x80; b <= 0xFF; ++b) {
      std::string utf8;
      unicode::anexar_utf8(utf8, b < 0xA0 ? tabela[b - 0x80] : b);
      utf8.copy(f[b - 0x80].bytes, utf8.size());
      f[b - 0x80].tamanho = static_cast<uint8_t>(utf8.size());
    }
    return f;
  }();

  // Each byte from 0x80 on takes at most three bytes: room for that, trimmed at the end.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t altos = 0, i = 0;
  // The high bits of eight bytes, moved to the bytes' low bits and summed by one multiplication.
  for (uint64_t bloco; i + 8 <= n; i += 8)
    altos += (((std::memcpy(&bloco, p + i, 8), bloco) & BITS_ALTOS) >> 7) * 0x0101010101010101ULL >> 56;
  for (; i < n; ++i) altos += p[i] >> 7;
  // Every byte is written before it is read: the room needs no clearing.
  saida.resize_and_overwrite(n + 2 * altos, [](char*, std::size_t tamanho) { return tamanho; });
  char* escrita = saida.data();
  const char* const fim = saida.data() + saida.size();
  i = 0;
  // Eight bytes are copied at a time and the writing moves past the ASCII ones only; the bytes
  // copied beyond are written over next.
  for (uint64_t bloco; i + 8 <= n && fim - escrita >= 8;) {
    std::memcpy(&bloco, p + i, 8);
    std::memcpy(escrita, &bloco, 8);
    const uint64_t bits_altos = bloco & BITS_ALTOS;
    const std::size_t ascii = bits_altos ? static_cast<std::size_t>(std::countr_zero(bits_altos)) / 8 : 8;
    i += ascii;
    escrita += ascii;
    if (ascii < 8) {
      const Forma& f = formas[p[i++] - 0x80];
      std::memcpy(escrita, f.bytes, 3);
      escrita += f.tamanho;
    }
  }
  for (; i < n; ++i) {
    if (p[i] < 0x80) {
      *escrita++ = static_cast<char>(p[i]);
    } else {
      const Forma& f = formas[p[i] - 0x80];
      for (uint8_t k = 0; k < f.tamanho; ++k) *escrita++ = f.bytes[k];
    }
  }
  saida.resize(static_cast<std::size_t>(escrita - saida.data()));
}


Decodificacao decodificar(std::string_view bytes, std::string& proprio) {
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    std::string_view resto = bytes.substr(3);
    std::size_t valido = prefixo_utf8_valido(resto);
    if (valido == resto.size()) return {resto, false};
    proprio = utf8_com_substitutos(resto, valido);
    return {proprio, false};
  }
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
    proprio = utf16(bytes.substr(2), bytes[0] == '\xFF');
    return {proprio, false};
  }
  return {bytes, prefixo_utf8_valido(bytes) != bytes.size()};
}

std::string decodificar_texto(std::string_view bytes) {
  std::string proprio;
  const Decodificacao d = decodificar(bytes, proprio);
  if (d.windows_1252) windows_1252(d.texto, proprio);
  else if (d.texto.data() != proprio.data()) return std::string(d.texto);
  return proprio;
}

}  // namespace assinaturas
