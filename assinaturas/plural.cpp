/*
 * Turns a language identifier into one of the integer plural rule sets, and a count into a plural
 * category. regra_plural parses the identifier with ler_identificador, keeping only the
 * lower-cased language and region. It then picks the rule from the language, with the region
 * deciding between the two Portuguese rules. categoria_plural works on the count's absolute value.
 * The names array and CategoriaPlural share one order, which nome_de and categoria_plural_por_nome
 * rely on.
 */
#include "assinaturas/plural.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace assinaturas {

namespace {

constexpr std::array<std::string_view, 6> NOMES_CATEGORIA_PLURAL = {"zero", "one",  "two",
                                                                    "few",  "many", "other"};

bool so_letras(std::string_view s) {
  // OR-ing with 0x20 folds ASCII upper case to lower, so only A–Z and a–z pass. Bytes with the
  // high bit set stay out of range.
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}
bool so_digitos(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}
bool alfanumerico(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  });
}

std::string minusculo(std::string_view s) {
  std::string r(s);
  // Digits already have the 0x20 bit set, so a numeric region such as "419" comes through
  // unchanged.
  for (char& c : r) c = static_cast<char>(c | 0x20);
  return r;
}

std::vector<std::string_view> subtags(std::string_view texto) {
  std::vector<std::string_view> partes;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i) {
    // Empty pieces are kept. "" yields one empty part, so partes[0] below always exists. "pt-"
    // yields "pt" and an empty part, which the variant check then rejects.
    if (i == texto.size() || texto[i] == '-' || texto[i] == '_') {
      partes.push_back(texto.substr(inicio, i - inicio));
      inicio = i + 1;
    }
  }
  return partes;
}

struct Identificador {
  std::string lingua;  // lower case
  std::string regiao;  // lower case, empty when absent
};

// Reads a language identifier: language, then optional script, region and variants.
std::optional<Identificador> ler_identificador(std::string_view texto) {
  std::vector<std::string_view> partes = subtags(texto);
  std::string_view lingua = partes[0];
  // A language subtag must be 2–3 or 5–8 letters. Four letters are rejected, so "abcd" fails, and
  // so does "-pt" with its empty first part.
  if (!so_letras(lingua) || lingua.size() < 2 || lingua.size() == 4 || lingua.size() > 8)
    return std::nullopt;
  Identificador id{minusculo(lingua), ""};
  std::size_t i = 1;
  if (i < partes.size() && partes[i].size() == 4 && so_letras(partes[i])) ++i;  // script
  // A region is two letters or three digits, as in "BR" or "419".
  if (i < partes.size() && ((partes[i].size() == 2 && so_letras(partes[i])) ||
                            (partes[i].size() == 3 && so_digitos(partes[i])))) {
    id.regiao = minusculo(partes[i]);
    ++i;
  }
  for (; i < partes.size(); ++i) {
    std::string_view v = partes[i];
    // Anything after the region must be a variant: 5–8 alphanumerics, or 4 starting with a digit.
    // "pt-B" fails here because "B" fits none of script, region or variant.
    bool variante = alfanumerico(v) && ((v.size() >= 5 && v.size() <= 8) ||
                                        (v.size() == 4 && v[0] >= '0' && v[0] <= '9'));
    if (!variante) return std::nullopt;
  }
  return id;
}

bool milhao_exato(uint64_t n) { return n != 0 && n % 1000000 == 0; }

}  // namespace

std::optional<RegraPlural> regra_plural(std::string_view idioma) {
  std::optional<Identificador> id = ler_identificador(idioma);
  if (!id) return std::nullopt;
  const std::string& l = id->lingua;
  // Only the region "pt" selects um_milhao. Plain "pt", "pt-BR" and any other region, such as
  // "pt-AO", take zero_um.
  if (l == "pt") return id->regiao == "pt" ? RegraPlural::um_milhao : RegraPlural::zero_um;
  if (l == "fr") return RegraPlural::zero_um;
  if (l == "es" || l == "it") return RegraPlural::um_milhao;
  if (l == "en" || l == "de") return RegraPlural::um;
  if (l == "ar") return RegraPlural::arabe;
  return RegraPlural::so_other;
}

CategoriaPlural categoria_plural(RegraPlural regra, int64_t valor) {
  // The rules read the absolute value; INT64_MIN has one in uint64_t.
  uint64_t n =
      valor < 0 ? uint64_t{0} - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  switch (regra) {
    case RegraPlural::so_other:
      return CategoriaPlural::other;
    case RegraPlural::um:
      return n == 1 ? CategoriaPlural::one : CategoriaPlural::other;
    case RegraPlural::um_milhao:
      if (n == 1) return CategoriaPlural::one;
      return milhao_exato(n) ? CategoriaPlural::many : CategoriaPlural::other;
    case RegraPlural::zero_um:
      if (n <= 1) return CategoriaPlural::one;
      return milhao_exato(n) ? CategoriaPlural::many : CategoriaPlural::other;
    case RegraPlural::arabe: {
      // This relies on zero, one and two being the enum's first three values.
      if (n <= 2) return static_cast<CategoriaPlural>(n);  // zero, one, two
      uint64_t resto = n % 100;
      // Only the last two digits matter here: 103 is few and 111 is many, while 100, 101 and 102
      // fall through to other.
      if (resto >= 3 && resto <= 10) return CategoriaPlural::few;
      if (resto >= 11) return CategoriaPlural::many;
      return CategoriaPlural::other;
    }
  }
  // Reached only for a regra value outside the enum.
  return CategoriaPlural::other;
}

std::string_view nome_de(CategoriaPlural categoria) {
  return NOMES_CATEGORIA_PLURAL[static_cast<std::size_t>(categoria)];
}

std::optional<CategoriaPlural> categoria_plural_por_nome(std::string_view nome) {
  for (std::size_t i = 0; i < NOMES_CATEGORIA_PLURAL.size(); ++i)
    if (NOMES_CATEGORIA_PLURAL[i] == nome) return static_cast<CategoriaPlural>(i);
  return std::nullopt;
}

}  // namespace assinaturas
