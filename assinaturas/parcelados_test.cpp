/*
 * Tests the instalment marks read from statement descriptions and the register that keeps one
 * record per purchase. Fixed cases pin down each rule of marca_da_palavra, numero_da_parcela and
 * parcela_anunciada. A randomised test compares marcas_da_descricao with marcas_literal, a plain
 * reading that folds the whole text, splits it one character at a time and looks words up in a
 * std::set. The byte-level splitting and the hashed word set must agree with that reading. The
 * register tests cover which charge a record keeps, how purchases are told apart, the sort order,
 * saturation and the JSON form.
 */
#include "assinaturas/parcelados.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "assinaturas/comerciante.h"
#include "assinaturas/json.h"
#include "assinaturas/unicode.h"

#include <random>
#include <set>

using namespace assinaturas;

namespace {

const std::optional<MarcaDeParcela> NENHUMA;

std::optional<MarcaDeParcela> marca(uint32_t k, uint32_t n) { return MarcaDeParcela{k, n}; }

}  // namespace

// The mark is read between the word's first and last digits, so letters and brackets around it
// drop away. Both sides of the first slash must be whole numbers, with n between 2 and 48 and k
// between 1 and n. 4294967296 is 2^32.
TEST(Parcelados, MarcaDeUmaPalavra) {
  const std::pair<std::string_view, std::optional<MarcaDeParcela>> casos[] = {
      {"03/12", marca(3, 12)},
      {"PARC03/12", marca(3, 12)},
      {"(03/12)", marca(3, 12)},
      {"3/10X", marca(3, 10)},
      {"1/48", marca(1, 48)},
      {"12/12", marca(12, 12)},
      {"3/+10", marca(3, 10)},
      {"01/12/2024", NENHUMA},  // the right part 12/2024 is not a number
      {"13/12", NENHUMA},
      {"00/12", NENHUMA},
      {"1/1", NENHUMA},
      {"1/49", NENHUMA},
      {"12", NENHUMA},
      {"PARC", NENHUMA},
      {"3//12", NENHUMA},
      {"3/ 12", NENHUMA},
      {"4294967296/12", NENHUMA},  // above 32 bits
      {"", NENHUMA},
  };
  for (auto [palavra, esperada] : casos) EXPECT_EQ(marca_da_palavra(palavra), esperada) << palavra;
}

// Trailing blanks and a no-break space act as separators, so "03/12" is still the last word.
TEST(Parcelados, NumeroDaParcelaSoOlhaAUltimaPalavra) {
  const std::pair<std::string_view, std::optional<MarcaDeParcela>> casos[] = {
      {"LOJA X 03/12", marca(3, 12)},
      {"LOJA X 03/12 \t ", marca(3, 12)},
      {"LOJA X\u00a003/12", marca(3, 12)},  // a no-break space separates words too
      {"LOJA X 03/12 SAO PAULO", NENHUMA},
      {"PARCELA 3 DE 12", NENHUMA},
      {"   ", NENHUMA},
      {"", NENHUMA},
  };
  for (auto [descricao, esperada] : casos) EXPECT_EQ(numero_da_parcela(descricao), esperada) << descricao;
}

// Trailing ':' and '.' are cut from the announcing word, and "Prestação" folds to PRESTACAO. In
// "PARC X PARCELA 2/5", PARC is followed by X, so the search moves on to PARCELA. An announcing
// word at the end has nothing after it to read.
TEST(Parcelados, ParcelaAnunciadaPorPalavra) {
  const std::pair<std::string_view, std::optional<MarcaDeParcela>> casos[] = {
      {"LOJA X PARCELA 3 DE 12", marca(3, 12)},
      {"LOJA X PARC. 03/12", marca(3, 12)},
      {"LOJA X PARC: 03/12", marca(3, 12)},
      {"loja x parcela 3 de 12", marca(3, 12)},  // folded before comparing
      {"Prestação 2/10", marca(2, 10)},
      {"CUOTA +2 DE +6", marca(2, 6)},
      {"INSTALLMENT 4/4 FOO", marca(4, 4)},
      {"PARC X PARCELA 2/5", marca(2, 5)},     // the first announcing word that qualifies
      {"PARC 1/2 PARC 3/4", marca(1, 2)},
      {"LOJA X PARCELA 13 DE 12", NENHUMA},
      {"LOJA X PARCELA 1 DE 60", NENHUMA},
      {"LOJA X PARCELA 1 DE 1", NENHUMA},
      {"LOJA X PARCELA 3 DE", NENHUMA},
      {"LOJA X PARCELA 3 EM 12", NENHUMA},
      {"PARCELADO 3/12", NENHUMA},              // not an announcing word
      {"3/12 PARCELA", NENHUMA},
      {"PARCELA", NENHUMA},
  };
  for (auto [descricao, esperada] : casos) EXPECT_EQ(parcela_anunciada(descricao), esperada) << descricao;
}

namespace {

// This reference parser allows up to 10 digits so std::stoull cannot overflow. It then applies the
// 32-bit limit.
std::optional<uint32_t> inteiro_literal(std::string_view t) {
  if (t.starts_with('+')) t.remove_prefix(1);
  if (t.empty() || t.size() > 10 || t.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  const uint64_t v = std::stoull(std::string(t));
  return v > UINT32_MAX ? std::nullopt : std::optional<uint32_t>(static_cast<uint32_t>(v));
}

// Both marks as stated: the folded description cut at runs of white space, decoded character by
// character; the k/n mark of the last word; the first announcing word followed by k/n or "k DE n".
MarcasDaDescricao marcas_literal(std::string_view descricao) {
  // Unlike marcas_da_descricao, this folds every description, even pure ASCII or one with no
  // digit.
  const std::string dobrada = dobrar_acentos(descricao);
  std::vector<std::string> p{""};
  for (std::size_t pos = 0; pos < dobrada.size();) {
    const unicode::Escalar e = unicode::ler_escalar(dobrada, pos);
    if (e.valido && unicode::eh_espaco(e.codigo)) {
      if (!p.back().empty()) p.emplace_back();
    } else {
      p.back() += dobrada.substr(pos, e.tamanho);
    }
    pos += e.tamanho;
  }
  if (p.back().empty()) p.pop_back();
  MarcasDaDescricao m;
  if (!p.empty()) m.da_ultima_palavra = marca_da_palavra(p.back());
  const std::set<std::string> anunciam = {"PARC", "INST", "PREST", "CUOTA", "PARCELA", "PARCELAS", "PRESTACAO", "INSTALLMENT"};
  for (std::size_t i = 1; i < p.size() && !m.anunciada; ++i) {
    std::string anterior = p[i - 1];
    while (!anterior.empty() && (anterior.back() == ':' || anterior.back() == '.')) anterior.pop_back();
    if (!anunciam.contains(anterior)) continue;
    m.anunciada = marca_da_palavra(p[i]);
    // When k/n fails, this tries "k DE n", comparing with "DE" exactly because the whole text is
    // already folded. The code under test instead compares without regard to case.
    if (m.anunciada || i + 2 >= p.size() || p[i + 1] != "DE") continue;
    const auto k = inteiro_literal(p[i]), n = inteiro_literal(p[i + 2]);
    if (k && n && *n >= 2 && *n <= 48 && *k >= 1 && *k <= *n) m.anunciada = MarcaDeParcela{*k, *n};
  }
  return m;
}

}  // namespace

// The pieces mix announcing words in several cases, numbers in and out of range, Unicode spaces
// and truncated or invalid UTF-8 bytes. Because a piece is followed by a space only two times in
// three, numbers and words also fuse, such as "0312" or "PARC03/12".
TEST(Parcelados, MarcasIguaisALeituraLiteral) {
  const std::vector<std::string> pecas = {
      "LOJA", "parc", "PARC.", "Parcela:", "PARCELAS", "Prestação", "inst", "CUOTA", "installment", "DE", "de",
      "3", "+3", "03", "12", "60", "4294967296", "03/12", "1/60", "(2/5)", "12/12", "x", "é",
      " ", "  ", "\t", "\n", "\u00a0", "\u2003", "\u0085", "\u200b", "\xC2", "\xE2\x80", "\xFF"};
  std::mt19937 gerador(5);
  for (int i = 0; i < 20'000; ++i) {
    std::string descricao;
    for (int n = static_cast<int>(gerador() % 9); n > 0; --n) {
      descricao += pecas[gerador() % pecas.size()];
      if (gerador() % 3) descricao += ' ';
    }
    const MarcasDaDescricao obtidas = marcas_da_descricao(descricao), esperadas = marcas_literal(descricao);
    ASSERT_EQ(obtidas.anunciada, esperadas.anunciada) << descricao;
    ASSERT_EQ(obtidas.da_ultima_palavra, esperadas.da_ultima_palavra) << descricao;
  }
}

// The record keeps the highest instalment number, 3, and its day, 160. falta is (10 - 3) x 15000 =
// 105000, and the merchant name is shown as "Loja X".
TEST(Parcelados, RegistroGuardaAMaiorParcela) {
  RegistroDeParcelas r;
  registrar_parcela(r, "LOJA X", 1, 10, 15000, 100);
  registrar_parcela(r, "LOJA X", 2, 10, 15000, 130);
  registrar_parcela(r, "LOJA X", 3, 10, 15000, 160);
  auto lista = parcelados_do_registro(r);
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0], (Parcelado{"Loja X", 3, 10, 15000, 160, 105000}));

  RegistroDeParcelas fora_de_ordem;
  registrar_parcela(fora_de_ordem, "LOJA X", 5, 10, 15000, 200);
  registrar_parcela(fora_de_ordem, "LOJA X", 3, 10, 15000, 220);  // a smaller number changes nothing
  registrar_parcela(fora_de_ordem, "LOJA X", 5, 10, 15000, 190);  // the same number: the last call's day
  lista = parcelados_do_registro(fora_de_ordem);
  ASSERT_EQ(lista.size(), 1u);
  EXPECT_EQ(lista[0].parcela, 5u);
  EXPECT_EQ(lista[0].data, 190);
  // (10 - 5) x 15000.
  EXPECT_EQ(lista[0].falta, 75000);
}

// The same merchant splits into three purchases by total and value: 1 of 10 at 7000 leaves 63000,
// and 1 of 12 at 5000 leaves 55000. The 10-of-10 charge raises the 1-of-10 record at 5000 to
// nothing left.
TEST(Parcelados, CompraDistinguidaPorTotalEValor) {
  RegistroDeParcelas r;
  registrar_parcela(r, "LOJA", 1, 10, 5000, 0);
  registrar_parcela(r, "LOJA", 1, 12, 5000, 0);
  registrar_parcela(r, "LOJA", 1, 10, 7000, 0);
  registrar_parcela(r, "LOJA", 10, 10, 5000, 0);  // the last instalment: nothing left, still listed
  const auto lista = parcelados_do_registro(r);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].falta, 63000);
  EXPECT_EQ(lista[1].falta, 55000);
  EXPECT_EQ(lista[2].falta, 0);
}

// BETA and GAMA tie at 90000 and stay in map key order, because the sort is stable. ALFA has
// nothing left, so it comes last.
TEST(Parcelados, OrdemPeloQueFaltaComEmpatesPeloNome) {
  RegistroDeParcelas r;
  registrar_parcela(r, "BETA", 1, 10, 10000, 0);   // 90000
  registrar_parcela(r, "ALFA", 10, 10, 10000, 0);  // 0
  registrar_parcela(r, "GAMA", 1, 10, 10000, 0);   // 90000
  const auto lista = parcelados_do_registro(r);
  ASSERT_EQ(lista.size(), 3u);
  EXPECT_EQ(lista[0].nome, "Beta");
  EXPECT_EQ(lista[1].nome, "Gama");
  EXPECT_EQ(lista[2].nome, "Alfa");
}

// 47 instalments of half the maximum would overflow, so falta stops at the maximum.
TEST(Parcelados, ValorEnormeSatura) {
  RegistroDeParcelas r;
  registrar_parcela(r, "LOJA", 1, 48, std::numeric_limits<Centavos>::max() / 2, 0);
  EXPECT_EQ(parcelados_do_registro(r)[0].falta, std::numeric_limits<Centavos>::max());
}

// The day 19792 is written as 2024-03-10, and the quotes in the name are escaped.
TEST(Parcelados, Json) {
  const Parcelado p{"Loja \"X\"", 3, 10, 15000, 19792, 105000};
  EXPECT_EQ(json::texto_de(escrever_parcelado, p),
            R"({"nome":"Loja \"X\"","parcela":3,"total":10,"valor":15000,"data":"2024-03-10","falta":105000})");
}
