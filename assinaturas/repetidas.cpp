#include "assinaturas/repetidas.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <string>

#include "assinaturas/paralelo.h"
#include "assinaturas/tabela_de_posicoes.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// A large statement's blocks of days are shared among threads, at least this many lines each.
constexpr std::size_t LINHAS_POR_PEDACO = 1 << 15;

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
// statement, and a large statement's blocks are shared among a few threads.
std::unique_ptr<bool[]> repetidas(const std::vector<Lancamento>& lancamentos, std::span<const uint32_t> descricao) {
  // Written for every position by the thread that owns it.
  auto repetida = std::make_unique_for_overwrite<bool[]>(lancamentos.size());
  auto procurar = [&](std::size_t de, std::size_t ate, TabelaDePosicoes& tabela) {
    for (auto i = static_cast<uint32_t>(de); i < ate; ++i) {
      const Lancamento& l = lancamentos[i];
      repetida[i] = false;
      if (l.valor >= 0) continue;
      const uint64_t hash = misturar(static_cast<uint64_t>(l.valor) ^
                                     misturar(static_cast<uint32_t>(l.data) ^ (uint64_t{descricao[i]} << 32)));
      repetida[i] = tabela.achar_ou_guardar(hash, i, [&](uint32_t j) {
        return lancamentos[j].valor == l.valor && lancamentos[j].data == l.data && descricao[j] == descricao[i];
      }) != i;
    }
  };
  const auto inicios = dias_em_blocos(lancamentos);
  if (!inicios) {
    TabelaDePosicoes tabela(lancamentos.size());
    procurar(0, lancamentos.size(), tabela);
    return repetida;
  }
  // Each piece takes the blocks that start within its share of the lines.
  const Pedacos pedacos = Pedacos::de(lancamentos.size(), LINHAS_POR_PEDACO);
  auto primeiro_bloco = [&](std::size_t p) {
    return static_cast<std::size_t>(std::ranges::lower_bound(*inicios, pedacos.inicio(p)) - inicios->begin());
  };
  pedacos.em_paralelo([&](std::size_t p, std::size_t, std::size_t) {
    TabelaDePosicoes tabela;
    for (std::size_t k = primeiro_bloco(p); k < primeiro_bloco(p + 1); ++k) {
      tabela.esvaziar((*inicios)[k + 1] - (*inicios)[k]);
      procurar((*inicios)[k], (*inicios)[k + 1], tabela);
    }
  });
  return repetida;
}

}  // namespace assinaturas
