#pragma once
// CLDR cardinal plural categories of the message languages, for integer counts.

#include <cstdint>
#include <optional>
#include <string_view>

namespace assinaturas {

enum class CategoriaPlural : uint8_t { zero, one, two, few, many, other };

// The cardinal rule set of one language (CLDR 42; only the integer branches are needed, since
// the messages select on counts).
enum class RegraPlural : uint8_t {
  so_other,   // ja, and any language without rules of its own
  um,         // en, de: one for 1
  um_milhao,  // es, it, pt-PT: one for 1, many for non-zero multiples of 1 000 000
  zero_um,    // pt (pt-BR), fr: one for 0 and 1, many for non-zero multiples of 1 000 000
  arabe,      // ar: zero, one, two, few (n % 100 in 3..10), many (n % 100 in 11..99)
};

// The rule set of a language identifier such as "pt-BR", "pt-PT" or "en" (language, optional
// script, optional region, separated by "-" or "_"); nothing when the text is not a well-formed
// identifier. A well-formed identifier of a language without rules gets so_other.
std::optional<RegraPlural> regra_plural(std::string_view idioma);

CategoriaPlural categoria_plural(RegraPlural regra, int64_t n);

std::string_view nome_de(CategoriaPlural categoria);
std::optional<CategoriaPlural> categoria_plural_por_nome(std::string_view nome);

}  // namespace assinaturas
