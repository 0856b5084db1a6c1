#pragma once
// Readable test failures for statement entries.

#include <ostream>

#include "assinaturas/extrato.h"

namespace assinaturas {

inline void PrintTo(const Lancamento& l, std::ostream* saida) {
  *saida << "{\"" << l.descricao << "\", " << l.valor << ", " << exibir_data(l.data) << "}";
}

}  // namespace assinaturas
