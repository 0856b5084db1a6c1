#pragma once
// Readable test failures for statement entries, and storage for their descriptions.

#include <ostream>

#include "assinaturas/extrato.h"

namespace assinaturas {

// A text kept until the tests end, for entries made from texts built on the spot: an entry only
// views its description.
inline std::string_view texto_de_teste(std::string_view texto) {
  static TextosDoExtrato textos;
  return textos.guardar(texto);
}

inline void PrintTo(const Lancamento& l, std::ostream* saida) {
  *saida << "{\"" << l.descricao << "\", " << l.valor << ", " << exibir_data(l.data) << "}";
}

}  // namespace assinaturas
