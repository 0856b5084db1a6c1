/*
 * UTF-8 helpers built on one step, ler_escalar, which decodes a scalar with ICU's macros and turns
 * any ill-formed byte into a one-byte U+FFFD step; validation, repair, counting and both trims
 * walk the text with it. Property tests and case mapping try ASCII shortcuts before calling ICU.
 * Upper-casing first tries an in-place pass over ASCII and U+00C0..U+00FF, and otherwise uses
 * mapear_caixa, which re-encodes the text as UTF-16, calls ICU and encodes the result back to
 * UTF-8.
 */
#include "assinaturas/unicode.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

namespace assinaturas::unicode {

namespace {

bool eh_ascii(unsigned char c) { return c < 0x80; }

// Space, tab, line feed, vertical tab, form feed and carriage return.
bool espaco_ascii(unsigned char c) { return c == ' ' || (c >= 0x09 && c <= 0x0D); }

using MapeamentoIcu = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Decoding through ler_escalar means each invalid byte reaches ICU as U+FFFD; scalars above U+FFFF
// become surrogate pairs.
std::string mapear_caixa(std::string_view texto, MapeamentoIcu mapear) {
  std::u16string origem;
  origem.reserve(texto.size());
  for (std::size_t pos = 0; pos < texto.size();) {
    Escalar e = ler_escalar(texto, pos);
    pos += e.tamanho;
    if (e.codigo > 0xFFFF) {
      origem.push_back(static_cast<char16_t>(U16_LEAD(e.codigo)));
      origem.push_back(static_cast<char16_t>(U16_TRAIL(e.codigo)));
    } else {
      origem.push_back(static_cast<char16_t>(e.codigo));
    }
  }
  std::u16string destino(origem.size() * 3 + 4, u'\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = mapear(reinterpret_cast<UChar*>(destino.data()), static_cast<int32_t>(destino.size()),
                     reinterpret_cast<const UChar*>(origem.data()), static_cast<int32_t>(origem.size()),
                     "", &status);
  // A failure, including a result longer than the buffer, returns the input bytes unmapped.
  if (U_FAILURE(status)) return std::string(texto);
  destino.resize(static_cast<std::size_t>(n));

  std::string saida;
  saida.reserve(destino.size());
  for (std::size_t i = 0; i < destino.size();) {
    UChar32 c;
    U16_NEXT(destino.data(), i, destino.size(), c);
    anexar_utf8(saida, static_cast<char32_t>(c));
  }
  return saida;
}

}  // namespace

// Needs pos < texto.size(). On an ill-formed sequence U8_NEXT yields a negative code and the step
// is one byte, so "\xE2\x82" at the end gives two invalid steps.
Escalar ler_escalar(std::string_view texto, std::size_t pos) {
  auto c0 = static_cast<unsigned char>(texto[pos]);
  if (eh_ascii(c0)) return {c0, 1, true};
  // ICU counts in 32-bit positions: it only ever sees the at most four bytes of this scalar, so a
  // text longer than 2 GiB cannot send it past the end.
  const auto fim = static_cast<int32_t>(std::min<std::size_t>(texto.size() - pos, 4));
  int32_t i = 0;
  UChar32 c;
  U8_NEXT(reinterpret_cast<const uint8_t*>(texto.data() + pos), i, fim, c);
  if (c < 0) return {SUBSTITUTO, 1, false};
  return {static_cast<char32_t>(c), static_cast<std::size_t>(i), true};
}

void anexar_utf8(std::string& saida, char32_t codigo) {
  // Out-of-range values and surrogates are written as U+FFFD. Example: U+20AC takes the three-byte
  // branch and gives E2 82 AC.
  if (codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) codigo = SUBSTITUTO;
  if (codigo < 0x80) {
    saida.push_back(static_cast<char>(codigo));
  } else if (codigo < 0x800) {
    saida.push_back(static_cast<char>(0xC0 | (codigo >> 6)));
    saida.push_back(static_cast<char>(0x80 | (codigo & 0x3F)));
  } else if (codigo < 0x10000) {
    saida.push_back(static_cast<char>(0xE0 | (codigo >> 12)));
    saida.push_back(static_cast<char>(0x80 | ((codigo >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (codigo & 0x3F)));
  } else {
    saida.push_back(static_cast<char>(0xF0 | (codigo >> 18)));
    saida.push_back(static_cast<char>(0x80 | ((codigo >> 12) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | ((codigo >> 6) & 0x3F)));
    saida.push_back(static_cast<char>(0x80 | (codigo & 0x3F)));
  }
}

bool utf8_valido(std::string_view texto) {
  for (std::size_t pos = 0; pos < texto.size();) {
    Escalar e = ler_escalar(texto, pos);
    if (!e.valido) return false;
    pos += e.tamanho;
  }
  return true;
}

std::string utf8_corrigido(std::string_view texto) {
  // Valid text is copied as it is; otherwise each invalid byte becomes the three bytes EF BF BD,
  // e.g. "ok\xFFz" gives ok EF BF BD z.
  if (utf8_valido(texto)) return std::string(texto);
  std::string saida;
  saida.reserve(texto.size() + 8);
  for (std::size_t pos = 0; pos < texto.size();) {
    Escalar e = ler_escalar(texto, pos);
    if (e.valido) saida.append(texto.substr(pos, e.tamanho));
    else anexar_utf8(saida, SUBSTITUTO);
    pos += e.tamanho;
  }
  return saida;
}

std::size_t contar_escalares(std::string_view texto) {
  std::size_t n = 0;
  // Each invalid byte counts as one scalar.
  for (std::size_t pos = 0; pos < texto.size(); ++n) pos += ler_escalar(texto, pos).tamanho;
  return n;
}

bool tudo_ascii(std::string_view texto) {
  std::size_t i = 0;
  for (uint64_t bloco; i + 8 <= texto.size(); i += 8) {  // eight bytes at a time
    // memcpy reads the block without an alignment requirement; any byte with its top bit set fails
    // the mask.
    std::memcpy(&bloco, texto.data() + i, 8);
    if (bloco & 0x8080808080808080ULL) return false;
  }
  for (; i < texto.size(); ++i)
    if (!eh_ascii(static_cast<unsigned char>(texto[i]))) return false;
  return true;
}

bool eh_espaco(char32_t codigo) {
  if (codigo < 0x80) return espaco_ascii(static_cast<unsigned char>(codigo));
  return u_hasBinaryProperty(static_cast<UChar32>(codigo), UCHAR_WHITE_SPACE);
}

bool eh_alfabetico(char32_t codigo) {
  if (codigo < 0x80) {
    char c = static_cast<char>(codigo);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  }
  return u_hasBinaryProperty(static_cast<UChar32>(codigo), UCHAR_ALPHABETIC);
}

bool eh_numerico(char32_t codigo) {
  if (codigo < 0x80) return codigo >= '0' && codigo <= '9';
  return u_getIntPropertyValue(static_cast<UChar32>(codigo), UCHAR_NUMERIC_TYPE) != U_NT_NONE;
}

std::string_view aparar_inicio(std::string_view texto) {
  std::size_t pos = 0;
  while (pos < texto.size()) {
    Escalar e = ler_escalar(texto, pos);
    // Stops at the first invalid byte, which is kept.
    if (!e.valido || !eh_espaco(e.codigo)) break;
    pos += e.tamanho;
  }
  return texto.substr(pos);
}

std::string_view aparar_fim(std::string_view texto) {
  std::size_t fim = texto.size();
  while (fim > 0) {
    // Step back to the start of the last scalar: at most 4 bytes, continuation bytes 10xxxxxx.
    std::size_t inicio = fim - 1;
    while (inicio > 0 && fim - inicio < 4 && (static_cast<unsigned char>(texto[inicio]) & 0xC0) == 0x80) --inicio;
    Escalar e = ler_escalar(texto, inicio);
    // A scalar that does not end exactly at fim, as with a cut-off sequence or stray continuation
    // bytes, is not trimmed: for " \xE2\x82" the step back lands on \xE2, which decodes as one
    // invalid byte, so the text is kept whole.
    if (!e.valido || inicio + e.tamanho != fim || !eh_espaco(e.codigo)) break;
    fim = inicio;
  }
  return texto.substr(0, fim);
}

std::string_view aparar(std::string_view texto) {
  // Most texts begin and end with a visible ASCII character: nothing to look up.
  if (!texto.empty()) {
    const auto a = static_cast<unsigned char>(texto.front()), z = static_cast<unsigned char>(texto.back());
    // Otherwise both ends go through the full walk; an empty text reaches it too and comes back
    // empty.
    if (a < 0x80 && z < 0x80 && !espaco_ascii(a) && !espaco_ascii(z)) return texto;
  }
  return aparar_fim(aparar_inicio(texto));
}

std::string_view aparar_com_aspas(std::string_view texto) {
  std::string_view t = aparar(texto);
  std::size_t inicio = t.find_first_not_of('"');
  // A text of only quotes, after trimming, is empty.
  if (inicio == std::string_view::npos) return {};
  std::size_t fim = t.find_last_not_of('"');
  // Only the runs of quotes at the ends go; inner ones stay, so "a"b" gives a"b.
  return aparar(t.substr(inicio, fim + 1 - inicio));
}

namespace {

constexpr uint64_t UNS = 0x0101010101010101ULL, ALTOS = 0x8080808080808080ULL;

// Eight ASCII bytes with their letters a-z upper-cased.
uint64_t maiusculas_ascii_8(uint64_t x) {
  // Needs all eight bytes below 0x80: adding 0x1F sets a byte's top bit exactly from 'a' on,
  // adding 0x05 exactly from '{' on, and no sum reaches 0x100, so nothing carries into the next
  // byte. Example: 'a' (0x61) is marked by the first sum only, loses bit 0x20 and becomes 'A'.
  const uint64_t de_a = (x + UNS * (0x80 - 'a')) & ALTOS;      // bytes from 'a' on
  const uint64_t alem_z = (x + UNS * (0x80 - 'z' - 1)) & ALTOS;  // bytes after 'z'
  return x ^ ((de_a & ~alem_z) >> 2);                           // 0x80 >> 2 is the case bit 0x20
}

// Upper-cases, in place, a text of ASCII and Latin-1 letters (U+00C0..U+00FF, the accented letters
// of the statements' languages) without ICU; false, with the text partly changed, when another
// character occurs. Every one of these characters keeps its length in bytes (ß becomes SS, ÿ becomes
// Ÿ).
bool maiusculas_latin1(std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Eight bytes at once when all are ASCII; i += 7 plus the loop's ++i moves past the whole
    // block.
    if (uint64_t bloco; i + 8 <= s.size() && (std::memcpy(&bloco, s.data() + i, 8), (bloco & ALTOS) == 0)) {
      bloco = maiusculas_ascii_8(bloco);
      std::memcpy(s.data() + i, &bloco, 8);
      i += 7;
      continue;
    }
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c >= 'a' && c <= 'z') s[i] = static_cast<char>(c - 'a' + 'A');
      continue;
    }
    // Only lead byte 0xC3, which starts U+00C0..U+00FF, is handled here; any other non-ASCII byte
    // sends the caller to ICU.
    if (c != 0xC3 || i + 1 >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[++i]);
    if (b < 0x80 || b > 0xBF) return false;
    if (b == 0x9F) {  // ß
      s[i - 1] = 'S';
      s[i] = 'S';
    } else if (b == 0xBF) {  // ÿ becomes U+0178
      s[i - 1] = static_cast<char>(0xC5);
      s[i] = static_cast<char>(0xB8);
    } else if (b >= 0xA0 && b != 0xB7) {  // à..þ become À..Þ; ÷ and the capitals stay
      s[i] = static_cast<char>(b - 0x20);
    }
  }
  return true;
}

}  // namespace

void maiusculas_em(std::string& destino, std::string_view texto) {
  destino.assign(texto);
  // The fallback maps the original texto, so the partly changed destino is simply overwritten.
  if (!maiusculas_latin1(destino)) destino = mapear_caixa(texto, u_strToUpper);
}

std::string maiusculas(std::string_view texto) {
  std::string s;
  maiusculas_em(s, texto);
  return s;
}

std::string minusculas(std::string_view texto) {
  // Pure ASCII lowers byte by byte; anything else, Latin-1 included, goes through ICU.
  if (tudo_ascii(texto)) {
    std::string s(texto);
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }
  return mapear_caixa(texto, u_strToLower);
}

}  // namespace assinaturas::unicode
