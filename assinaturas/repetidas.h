#pragma once
// The duplicate guard of the detection: a charge exported twice (in two files of one import, or
// twice in one file) counts once.

#include <vector>

#include "assinaturas/extrato.h"

namespace assinaturas {

// For each entry, whether it is a debit that repeats an earlier debit: the same amount as read,
// the same day and the same description up to white space around it and letter case (the Unicode
// upper-case mapping). The first of each stays; credits and zero amounts are never repeats.
std::vector<bool> repetidas(const std::vector<Lancamento>& lancamentos);

}  // namespace assinaturas
