/*
 * Sets the four locale variables for each case and compares the preferred languages it gets back.
 */
#include "app/plataforma/idiomas_do_sistema.h"

#include <gtest/gtest.h>

#include "app/apoio_teste.h"

using lumora::plataforma::idiomas_preferidos;
using lumora::teste::Variavel;

namespace {

struct Caso {
  // The values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order, with an empty optional
  // for a variable left unset.
  std::optional<std::string> language, lc_all, lc_messages, lang;
  std::vector<std::string> esperado;
};

TEST(IdiomasDoSistema, OrdemDasVariaveisCodesetEModificador) {
  // For example, "::C:ar_EG" drops its two empty entries and "C", which leaves only "ar_EG". An
  // empty LANGUAGE falls through to LC_ALL.
  const std::vector<Caso> casos = {
      {"fr_CA:en", "de_DE.UTF-8", {}, "it_IT", {"fr_CA", "en"}},
      {"", "de_DE.UTF-8@euro", "es_ES", "it_IT", {"de_DE"}},
      {{}, {}, "ja_JP.eucJP", "it_IT", {"ja_JP"}},
      {{}, {}, {}, "pt_BR.UTF-8", {"pt_BR"}},
      {{}, {}, {}, "C.UTF-8", {}},
      {{}, {}, {}, "POSIX", {}},
      {{}, "C", {}, "pt_BR.UTF-8", {}},  // LC_ALL decides, and names no language
      {"::C:ar_EG", {}, {}, "pt_BR", {"ar_EG"}},
      {{}, {}, {}, {}, {}},
  };
  for (const Caso& caso : casos) {
    // Declared inside the loop body, so each case gets its own four Variavel objects, and they end
    // with the iteration.
    Variavel a("LANGUAGE", caso.language), b("LC_ALL", caso.lc_all), c("LC_MESSAGES", caso.lc_messages),
        d("LANG", caso.lang);
    // The failure message shows "-" for each unset variable; LC_MESSAGES is not printed.
    EXPECT_EQ(idiomas_preferidos(), caso.esperado)
        << caso.language.value_or("-") << " " << caso.lc_all.value_or("-") << " " << caso.lang.value_or("-");
  }
}

}  // namespace
