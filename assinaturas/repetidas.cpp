#include "assinaturas/repetidas.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "assinaturas/tabela_de_posicoes.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// Where each run of lines of one day starts (and, last, the end), when every day stands in one run:
// statements come in day order, oldest or newest first, so this is the usual case.
std::optional<std::vector<std::size_t>> dias_em_blocos(const std::vector<Lancamento>& lancamentos) {
  std::vector<std::size_t> inicios;
  std::vector<Data> dias;
  for (std::size_t i = 0; i < lancamentos.size(); ++i) {
    if (i > 0 && lancamentos[i].data == lancamentos[i - 1].data) continue;
    inicios.push_back(i);
    dias.push_back(lancamentos[i].data);
  }
  inicios.push_back(lancamentos.size());
  std::ranges::sort(dias);
  if (std::ranges::adjacent_find(dias) != dias.end()) return std::nullopt;
  return inicios;
}

}  // namespace

std::vector<uint32_t> numeros_sem_caixa(std::span<const std::string_view> textos) {
  // The forms compared: most statement texts are already trimmed and in upper case, and stand for
  // themselves; the others are made once and kept.
  std::vector<std::string_view> formas;
  std::deque<std::string> feitas;
  std::vector<uint32_t> numeros;
  numeros.reserve(textos.size());
  TabelaDePosicoes tabela;
  std::string maiusculas;
  for (std::string_view texto : textos) {
    unicode::maiusculas_em(maiusculas, unicode::aparar(texto));
    const auto nova = static_cast<uint32_t>(formas.size());
    const uint32_t numero = tabela.achar_ou_guardar(hash_de_texto(maiusculas), nova,
                                                    [&](uint32_t k) { return formas[k] == maiusculas; });
    if (numero == nova) formas.push_back(maiusculas == texto ? texto : std::string_view(feitas.emplace_back(maiusculas)));
    numeros.push_back(numero);
  }
  return numeros;
}

// Positions fit 32 bits: an import holds far fewer entries. When the days stand in blocks, each
// block is searched with a small table that stays in the cache, instead of one table for the whole
// statement.
std::vector<bool> repetidas(const std::vector<Lancamento>& lancamentos, std::span<const uint32_t> descricao) {
  std::vector<bool> repetida(lancamentos.size(), false);
  auto procurar = [&](std::size_t de, std::size_t ate, TabelaDePosicoes& tabela) {
    for (auto i = static_cast<uint32_t>(de); i < ate; ++i) {
      const Lancamento& l = lancamentos[i];
      if (l.valor >= 0) continue;
      const uint64_t hash = misturar(static_cast<uint64_t>(l.valor) ^
                                     misturar(static_cast<uint32_t>(l.data) ^ (uint64_t{descricao[i]} << 32)));
      repetida[i] = tabela.achar_ou_guardar(hash, i, [&](uint32_t j) {
        return lancamentos[j].valor == l.valor && lancamentos[j].data == l.data && descricao[j] == descricao[i];
      }) != i;
    }
  };
  if (const auto inicios = dias_em_blocos(lancamentos)) {
    TabelaDePosicoes tabela;
    for (std::size_t k = 0; k + 1 < inicios->size(); ++k) {
      tabela.esvaziar((*inicios)[k + 1] - (*inicios)[k]);
      procurar((*inicios)[k], (*inicios)[k + 1], tabela);
    }
  } else {
    TabelaDePosicoes tabela(lancamentos.size());
    procurar(0, lancamentos.size(), tabela);
  }
  return repetida;
}

}  // namespace assinaturas
