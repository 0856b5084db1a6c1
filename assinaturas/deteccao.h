#pragma once
// Recurring-charge detection: from the statement entries of an import to the found subscriptions
// and the instalment purchases.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/encontrada.h"
#include "assinaturas/extrato.h"
#include "assinaturas/parcelados.h"

namespace assinaturas {

struct Deteccao {
  std::vector<Encontrada> encontradas;
  std::vector<Parcelado> parcelados;
  std::optional<Data> de;   // the earliest entry day examined
  std::optional<Data> ate;  // the latest entry day examined
  uint64_t lancamentos = 0;  // entries examined, credits included
  uint64_t debitos = 0;      // distinct debit lines, before any filter but the duplicate guard
  bool operator==(const Deteccao&) const = default;
};

// One debit line of a merchant group. The description is a view of the entry's own text, which
// the detection holds until it returns: lines are gathered, sorted and cut into series without
// moving their texts, and only the charges of a found subscription are copied out.
struct Debito {
  std::string_view descricao;  // trimmed, case as in the statement
  Centavos valor = 0;     // positive
  Data data = 0;
  std::optional<MarcaDeParcela> parcela;  // the mark of the last word
  bool assinatura = false;                // holds a subscription word
  bool operator==(const Debito&) const = default;
};

// The detection of a whole import: each currency on its own, in the byte order of the codes. An
// id that an earlier currency already gave gets "@" and the currency code appended, so that every
// candidate of one import has its own id.
Deteccao analisar(std::map<std::string, std::vector<Lancamento>> por_moeda);

// The detection of the entries of one currency.
Deteccao detectar(std::vector<Lancamento> lancamentos, std::string_view moeda);

void ordenar_debitos_por_data(std::vector<Debito>& debitos);  // stable, oldest first

}  // namespace assinaturas
