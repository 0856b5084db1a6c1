#pragma once
// The CSV spreadsheet of the subscription list, in the current language.

#include <span>
#include <string>
#include <string_view>

#include "assinaturas/carteira.h"

namespace assinaturas {

// The whole file: byte-order mark, the header row, one row per subscription in stored order, each
// row ending in CR LF. The separator is ";" where the decimal mark is "," and "," otherwise.
std::string planilha_csv(std::span<const Assinatura> assinaturas);

// One cell made safe: a leading "-", "=", "+", "@", TAB or CR gets an apostrophe in front so that
// no spreadsheet reads it as a formula; a cell holding a separator, a line break or a double
// quote is quoted with its double quotes doubled.
std::string celula_csv(std::string_view texto);

// An amount without symbol or grouping: "-" when negative, the whole units, the decimal mark and
// two digits of cents (123456 with "," gives 1234,56).
std::string valor_csv(Centavos valor, char marca_decimal);

// The status of a subscription in the current language ("Ativa", "Cancelada em 05/01/2024", ...).
std::string texto_situacao(const Situacao& situacao);

}  // namespace assinaturas
