#pragma once
// The duplicate guard of the detection: a charge exported twice (in two files of one import, or
// twice in one file) counts once.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "assinaturas/extrato.h"

namespace assinaturas {

// A number for each text, the same for texts that are equal up to white space around them and
// letter case (the Unicode upper-case mapping), different otherwise.
std::vector<uint32_t> numeros_sem_caixa(std::span<const std::string_view> textos);

// For each entry, whether it is a debit that repeats an earlier debit: the same amount as read,
// the same day and the same description, told by `descricao`[i] (a number of numeros_sem_caixa,
// read for debits only). The first of each stays; credits and zero amounts are never repeats. One
// mark per entry.
std::unique_ptr<bool[]> repetidas(const std::vector<Lancamento>& lancamentos, std::span<const uint32_t> descricao);

}  // namespace assinaturas
