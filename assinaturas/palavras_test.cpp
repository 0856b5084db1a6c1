/*
 * Checks that ConjuntoDePalavras answers exactly as a search of its source table does. It runs
 * this for the three word tables of comerciante.h and a small table of near-equal words, and also
 * checks that a word longer than 16 bytes is refused at construction.
 */
#include "assinaturas/palavras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>

#include "assinaturas/comerciante.h"

using namespace assinaturas;

namespace {

// Every word of the table, and words near them: one letter changed, dropped or added, in lower
// case, cut short, with a NUL byte, and random words of an alphabet the tables share.
template <std::size_t N>
std::vector<std::string> vizinhas(const std::array<std::string_view, N>& tabela, std::mt19937& gerador) {
  // These cover the empty word, a lone NUL and one letter. 17 bytes is one above MAIOR_PALAVRA, so
  // it must be rejected by length alone.
  std::vector<std::string> palavras = {"", std::string(1, '\0'), "A", std::string(17, 'A')};
  for (std::string_view p : tabela) {
    std::string w(p);
    palavras.push_back(w);
    palavras.push_back(w + "S");
    palavras.push_back(w.substr(1));
    palavras.push_back(w.substr(0, w.size() - 1));
    palavras.push_back(w + std::string(1, '\0'));
    std::string minuscula = w;
    for (char& c : minuscula) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    palavras.push_back(minuscula);
    for (std::size_t i = 0; i < w.size(); ++i) {
      std::string trocada = w;
      // Each position is bumped by one, with Z wrapping to A. The two overlapping loads of the key
      // must still tell these same-length words apart.
      trocada[i] = trocada[i] == 'Z' ? 'A' : static_cast<char>(trocada[i] + 1);
      palavras.push_back(trocada);
    }
  }
  for (int i = 0; i < 5000; ++i) {
    std::string p;
    // Random words of 0 to 17 characters, drawn from 12 characters.
    for (std::size_t n = gerador() % 18; n > 0; --n) p += "AEOSTDCRNMP+"[gerador() % 12];
    palavras.push_back(p);
  }
  return palavras;
}

template <std::size_t N>
void conferir(const std::array<std::string_view, N>& tabela, std::mt19937& gerador) {
  const ConjuntoDePalavras conjunto(tabela);
  for (const std::string& p : vizinhas(tabela, gerador))
    ASSERT_EQ(conjunto.contains(p), std::ranges::find(tabela, p) != tabela.end()) << p;
}

}  // namespace

TEST(Palavras, ConjuntoIgualABuscaNaTabela) {
  std::mt19937 gerador(3);
  conferir(PALAVRAS_DE_PAGAMENTO, gerador);
  conferir(PALAVRAS_IGNORADAS, gerador);
  conferir(PALAVRAS_DE_ASSINATURA, gerador);
  // The two 16-byte words differ only in their last byte. "AB" and "ABC" take the short path of
  // the key, below four bytes.
  conferir(std::array<std::string_view, 4>{"AB", "ABC", "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOQ"}, gerador);
}

TEST(Palavras, PalavraLongaDemaisRecusada) {
  EXPECT_THROW(ConjuntoDePalavras(std::array<std::string_view, 1>{"ABCDEFGHIJKLMNOPQ"}), std::length_error);
}
