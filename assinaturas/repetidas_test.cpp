#include "assinaturas/repetidas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "assinaturas/unicode.h"

using namespace assinaturas;

namespace {

// The guard as stated: a set of (amount, day, trimmed and upper-cased description), the first of
// each kept.
std::vector<bool> repetidas_literal(const std::vector<Lancamento>& lancamentos) {
  std::set<std::tuple<Centavos, Data, std::string>> vistas;
  std::vector<bool> repetida;
  for (const Lancamento& l : lancamentos)
    repetida.push_back(l.valor < 0 &&
                       !vistas.insert({l.valor, l.data, unicode::maiusculas(unicode::aparar(l.descricao))}).second);
  return repetida;
}

// The guard over each line's own description.
std::vector<bool> repetidas_das_linhas(const std::vector<Lancamento>& linhas) {
  std::vector<std::string_view> descricoes;
  for (const Lancamento& l : linhas) descricoes.push_back(l.descricao);
  const std::unique_ptr<bool[]> repetida = repetidas(linhas, numeros_sem_caixa(descricoes));
  return std::vector<bool>(repetida.get(), repetida.get() + linhas.size());
}

// Few amounts, days and descriptions, so that lines often share their amount and day; the
// descriptions vary in case, white space and script, and some are not valid UTF-8.
const std::vector<std::string> DESCRICOES_PARECIDAS = {"LOJA", "loja",    " Loja\t", "LOJA ",    "Açaí", "AÇAÍ",
                                                       "ﬁ",    "FI",      "straße",  "STRASSE", "ΟΔΟΣ", "οδος",
                                                       "日本", "\xFF" "A", "\xFF" "a", "",       "\u2003"};

std::vector<Lancamento> linhas_geradas(std::mt19937& gerador, int quantas, int dias) {
  std::vector<Lancamento> linhas;
  for (int i = 0; i < quantas; ++i)
    linhas.push_back({DESCRICOES_PARECIDAS[gerador() % DESCRICOES_PARECIDAS.size()],
                      static_cast<Centavos>(gerador() % 7) - 5, static_cast<Data>(gerador() % dias)});
  return linhas;
}

}  // namespace

TEST(Repetidas, MesmoValorDiaEDescricao) {
  const std::vector<Lancamento> linhas = {
      {"netflix.com ", -3990, 10},
      {"NETFLIX.COM", -3990, 10},     // white space around it and letter case aside: a repeat
      {"NETFLIX.COM", -3990, 11},     // another day
      {"NETFLIX.COM", -3991, 10},     // another amount
      {"straße", -500, 12},
      {"\u00a0STRASSE", -500, 12},    // ß upper-cases to SS; a no-break space is white space
      {"NETFLIX.COM", 3990, 10},      // credits are never repeats
      {"NETFLIX.COM", 3990, 10},
      {"NET FLIX.COM", -3990, 10},    // a blank inside counts
      {"netflix.com ", -3990, 10},    // the third line of the same charge
  };
  EXPECT_EQ(repetidas_das_linhas(linhas),
            (std::vector<bool>{false, true, false, false, false, true, false, false, false, true}));
}

TEST(Repetidas, IgualAoLiteralEmEntradasGeradas) {
  std::mt19937 gerador(7);
  for (int rodada = 0; rodada < 300; ++rodada) {
    std::vector<Lancamento> linhas = linhas_geradas(gerador, 1 + rodada * 7, 1 + rodada % 5);
    // Half the rounds in day order, as statements come, the others with days that come back.
    if (rodada % 2) std::ranges::stable_sort(linhas, {}, &Lancamento::data);
    ASSERT_EQ(repetidas_das_linhas(linhas), repetidas_literal(linhas)) << "round " << rodada;
  }
}

// A large statement's blocks of days are shared among threads: blocks of every size, a day's block
// across the threads' shares of the lines, a statement of a single day.
TEST(Repetidas, IgualAoLiteralEmExtratoGrandeEmDiasSeguidos) {
  std::mt19937 gerador(11);
  for (int dias : {1, 3, 700}) {
    std::vector<Lancamento> linhas = linhas_geradas(gerador, 300'000, dias);
    std::ranges::stable_sort(linhas, std::ranges::greater{}, &Lancamento::data);
    ASSERT_EQ(repetidas_das_linhas(linhas), repetidas_literal(linhas)) << dias;
  }
}
