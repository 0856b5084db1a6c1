// Japanese texts use full-width punctuation next to Japanese script (、。：（）), never the ASCII
// marks, which look broken in a Japanese sentence. ASCII stays fine inside Latin runs such as
// "(.xlsx" or "Lumora Subscriptions:" in a comment, so only marks touching kana or kanji count.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/embutidos.h"
#include "assinaturas/unicode.h"

namespace assinaturas {
namespace {

bool eh_japones(char32_t c) {
  return (c >= U'\u3040' && c <= U'\u30FF') || (c >= U'\u4E00' && c <= U'\u9FFF');
}

bool eh_pontuacao_ascii(char32_t c) { return std::u32string_view(U",.:;()!?").find(c) != std::u32string_view::npos; }

// Every ASCII mark of a text line (comments left out) that touches Japanese script.
std::vector<std::string> pontuacao_ascii_junto_de_japones(std::string_view texto) {
  std::vector<std::string> achados;
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fim = texto.find('\n', inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    std::string_view linha = texto.substr(inicio, fim - inicio);
    inicio = fim + 1;
    if (linha.starts_with("#")) continue;
    std::u32string codigos;
    for (std::size_t pos = 0; pos < linha.size();) {
      auto escalar = unicode::ler_escalar(linha, pos);
      codigos.push_back(escalar.codigo);
      pos += escalar.tamanho;
    }
    for (std::size_t i = 0; i < codigos.size(); ++i) {
      if (!eh_pontuacao_ascii(codigos[i])) continue;
      bool antes = i > 0 && eh_japones(codigos[i - 1]);
      bool depois = i + 1 < codigos.size() && eh_japones(codigos[i + 1]);
      if (antes || depois) achados.emplace_back(linha);
    }
  }
  return achados;
}

TEST(TextosJa, PontuacaoDeLarguraCheiaJuntoDoJapones) {
  EXPECT_EQ(pontuacao_ascii_junto_de_japones("a = 月額（BRL）、合計：1,000。(.xlsx)"), std::vector<std::string>{});
  EXPECT_EQ(pontuacao_ascii_junto_de_japones("# 月額(BRL)\na = 合計: 1"), std::vector<std::string>{"a = 合計: 1"});

  bool achou_ja = false;
  for (const auto& arquivo : textos_das_mensagens()) {
    if (arquivo.caminho != "locales/ja/assinaturas.ftl") continue;
    achou_ja = true;
    EXPECT_EQ(pontuacao_ascii_junto_de_japones(arquivo.bytes), std::vector<std::string>{});
  }
  EXPECT_TRUE(achou_ja);
}

}  // namespace
}  // namespace assinaturas
