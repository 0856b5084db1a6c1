#include "assinaturas/busca_ascii.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace assinaturas {

namespace {

bool eh_letra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The byte to look for with memchr: a non-letter when the pattern has one (one case only),
// else its rarest letter in ordinary text.
std::size_t indice_ancora(std::string_view padrao) {
  for (std::size_t i = 0; i < padrao.size(); ++i)
    if (!eh_letra(padrao[i])) return i;
  constexpr std::string_view frequencia = "ETAOINSRHLDCUMFPGWYBVKXJQZ";
  std::size_t melhor = 0, posto_melhor = 0;
  for (std::size_t i = 0; i < padrao.size(); ++i) {
    std::size_t posto = frequencia.find(maiuscula_ascii(padrao[i]));
    if (posto != std::string_view::npos && posto > posto_melhor) melhor = i, posto_melhor = posto;
  }
  return melhor;
}

// Successive positions of a byte in either case, each found with memchr and kept until passed.
class Ancora {
 public:
  Ancora(std::string_view texto, char c)
      : texto_(texto), maiuscula_(maiuscula_ascii(c)), minuscula_(eh_letra(c) ? static_cast<char>(maiuscula_ | 0x20) : c) {}

  std::size_t proxima(std::size_t de) {
    atualizar(pos_maiuscula_, maiuscula_, de);
    if (minuscula_ == maiuscula_) return pos_maiuscula_;
    atualizar(pos_minuscula_, minuscula_, de);
    return std::min(pos_maiuscula_, pos_minuscula_);
  }

 private:
  void atualizar(std::size_t& pos, char c, std::size_t de) {
    if (pos != INICIO && pos >= de) return;  // npos, once found, stays: nothing further
    pos = de < texto_.size() ? proximo_de(texto_, de, std::array{c}) : texto_.size();
    if (pos == texto_.size()) pos = std::string_view::npos;
  }

  static constexpr std::size_t INICIO = std::string_view::npos - 1;
  std::string_view texto_;
  char maiuscula_, minuscula_;
  std::size_t pos_maiuscula_ = INICIO, pos_minuscula_ = INICIO;
};

}  // namespace

std::size_t buscar_sem_caixa(std::string_view texto, std::string_view padrao, std::size_t inicio) {
  if (padrao.empty()) return inicio <= texto.size() ? inicio : std::string_view::npos;
  const std::size_t k = indice_ancora(padrao);
  Ancora ancora(texto, padrao[k]);
  for (std::size_t de = inicio + k;;) {
    std::size_t achado = ancora.proxima(de);
    if (achado == std::string_view::npos) return std::string_view::npos;
    if (combina_sem_caixa(texto, achado - k, padrao)) return achado - k;
    de = achado + 1;
  }
}

bool contem(std::string_view palheiro, std::string_view agulha) {
  // Short needles: the library's search, at most a few comparisons per byte.
  if (agulha.size() <= 16) return palheiro.find(agulha) != std::string_view::npos;
  if (agulha.size() > palheiro.size()) return false;
  // Knuth-Morris-Pratt: never looks back in the haystack, whatever the texts.
  std::vector<std::size_t> borda(agulha.size(), 0);
  for (std::size_t i = 1, k = 0; i < agulha.size(); ++i) {
    while (k > 0 && agulha[i] != agulha[k]) k = borda[k - 1];
    if (agulha[i] == agulha[k]) ++k;
    borda[i] = k;
  }
  for (std::size_t i = 0, k = 0; i < palheiro.size(); ++i) {
    while (k > 0 && palheiro[i] != agulha[k]) k = borda[k - 1];
    if (palheiro[i] == agulha[k] && ++k == agulha.size()) return true;
  }
  return false;
}

}  // namespace assinaturas
