// The readers of outside text (date, amount, locale tag) give a value or nothing for any bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"
#include "assinaturas/idioma.h"

using namespace assinaturas;

namespace {

constexpr Centavos MAIOR_VALOR_LIDO = 1'000'000'000'000'000;

void ler_com_todos(std::string_view texto) {
  for (OrdemData ordem : {OrdemData::DiaMesAno, OrdemData::AnoMesDia, OrdemData::MesDiaAno}) {
    if (std::optional<Data> dia = interpretar_data(texto, ordem)) {
      ASSERT_GE(*dia, PRIMEIRO_DIA_VALIDO);
      ASSERT_LE(*dia, ULTIMO_DIA_VALIDO);
    }
  }
  if (std::optional<Centavos> valor = interpretar_valor(texto)) {
    ASSERT_LE(*valor, MAIOR_VALOR_LIDO);
    ASSERT_GE(*valor, -MAIOR_VALOR_LIDO);
  }
  std::string_view codigo = escolher_idioma(texto);
  ASSERT_NE(std::find(CODIGOS_IDIOMA.begin(), CODIGOS_IDIOMA.end(), codigo), CODIGOS_IDIOMA.end());
}

std::vector<std::string> textos_hostis() {
  using namespace std::string_literals;
  return {
      "\xE2\x82",                       // cut euro sign
      "12,50 \xE2\x82",                 // amount ending in a cut sequence
      "R$\xC3",                         // symbol followed by a cut two-byte sequence
      "\x80\x80\x80",                   // lone continuation bytes
      "\xC0\xAF" "2024-01-05",          // overlong form in front of a date
      "\xED\xA0\x80" "12",              // encoded surrogate
      "\xF4\x90\x80\x80",               // beyond U+10FFFF
      "2024-01-05\xE2\x80",             // date with a cut no-break space after it
      "\"\xE2\x80\xAF\"",               // quotes around a narrow no-break space
      "12\0" "50"s,                     // NUL in an amount
      "\0\0\0\0\0\0\0\0\0"s,            // NULs only
      "20240105\0"s,                    // compact date followed by a NUL
      "pt\0PT"s,                        // NUL in a tag
      std::string(100000, '9'),         // huge digit strings
      std::string(100000, '9') + ",99",
      "1" + std::string(99999, '0') + "-01-01",
      std::string(50000, '(') + "1" + std::string(50000, ')'),
      std::string(100000, '-'),
      std::string(100000, '"'),
      std::string(100000, '/'),
      std::string(100000, '.'),
      std::string(30000, 'd'),
      "\xC3\x9F\xC3\x9F\xC3\x9F",       // ß: upper-cases to two letters
      "\xEF\xAC\x83" "D",               // ﬃ ligature: upper-cases to three letters
      "\u3000\u3000",                   // ideographic spaces only
      "-_-_-_-",
      "T",
      " ",
      "",
  };
}

}  // namespace

TEST(EntradaArbitraria, TextosHostisNaoDerrubamOsLeitores) {
  for (const std::string& texto : textos_hostis()) {
    SCOPED_TRACE(texto.substr(0, 40));
    ler_com_todos(texto);
  }
}

TEST(EntradaArbitraria, TodoTextoDeAteDoisBytes) {
  std::string texto;
  for (int a = 0; a < 256; ++a) {
    texto.assign(1, static_cast<char>(a));
    ler_com_todos(texto);
    for (int b = 0; b < 256; ++b) {
      texto.assign({static_cast<char>(a), static_cast<char>(b)});
      ler_com_todos(texto);
    }
  }
}
