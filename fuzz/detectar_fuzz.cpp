// Arbitrary entries through the detection: never a crash, and what it returns holds together.
// Input: one entry per line, "<amount in cents> <day> <description>"; a line "@XYZ" switches the
// currency of the lines after it. Checked: every charge of a found subscription is one of the
// currency's debits and none is used twice, ids are unique across currencies, the JSON forms are
// written, and the series of a group take in every charge given exactly once.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <tuple>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "assinaturas/deteccao.h"
#include "assinaturas/json.h"
#include "assinaturas/series.h"
#include "assinaturas/unicode.h"

using namespace assinaturas;

namespace {

template <class T>
bool ler_numero(std::string_view& linha, T& valor) {
  const auto [fim, erro] = std::from_chars(linha.data(), linha.data() + linha.size(), valor);
  if (erro != std::errc{}) return false;
  linha.remove_prefix(static_cast<std::size_t>(fim - linha.data()));
  if (!linha.empty() && linha.front() == ' ') linha.remove_prefix(1);
  return true;
}

std::map<std::string, std::vector<Lancamento>> ler_entrada(std::string_view texto) {
  std::map<std::string, std::vector<Lancamento>> por_moeda;
  std::string moeda = "BRL";
  while (!texto.empty()) {
    const std::size_t quebra = texto.find('\n');
    std::string_view linha = texto.substr(0, quebra);
    texto.remove_prefix(quebra == std::string_view::npos ? texto.size() : quebra + 1);
    if (linha.starts_with('@')) {
      moeda = std::string(linha.substr(1));
      continue;
    }
    Lancamento l;
    // Days stay in the calendar's years, as the statement readers give them.
    if (!ler_numero(linha, l.valor) || !ler_numero(linha, l.data)) continue;
    l.data = PRIMEIRO_DIA_VALIDO + static_cast<Data>(static_cast<uint32_t>(l.data) % 110'000u);
    l.descricao = linha;  // a view of the input, which outlives the entries
    por_moeda[moeda].push_back(std::move(l));
  }
  return por_moeda;
}

using Chave = std::tuple<Data, Centavos, std::string>;

void conferir_cobrancas(const Deteccao& d, const std::map<std::string, std::vector<Lancamento>>& por_moeda) {
  std::map<std::string, std::multiset<Chave>> disponiveis;
  for (const auto& [moeda, lancamentos] : por_moeda)
    for (const Lancamento& l : lancamentos)
      if (l.valor < 0)  // made positive, the lowest amount saturating
        disponiveis[moeda].insert({l.data, l.valor == INT64_MIN ? INT64_MAX : -l.valor,
                                   std::string(unicode::aparar(l.descricao))});
  std::set<std::string> ids;
  for (const Encontrada& e : d.encontradas) {
    if (!ids.insert(e.id).second || e.cobrancas.empty()) std::abort();
    for (const auto* lista : {&e.cobrancas, &e.duplicadas})
      for (const Cobranca& c : *lista) {
        auto& livres = disponiveis[e.moeda];
        const auto it = livres.find({c.data, c.valor, c.descricao});
        if (it == livres.end()) std::abort();
        livres.erase(it);
      }
    (void)json::texto_de(escrever_encontrada, e);
  }
  for (const Parcelado& p : d.parcelados) (void)json::texto_de(escrever_parcelado, p);
}

void conferir_series(const std::vector<Lancamento>& lancamentos) {
  std::vector<Cobranca> cobrancas;
  for (const Lancamento& l : lancamentos) cobrancas.push_back({l.data, l.valor, ""});
  std::ranges::stable_sort(cobrancas, {}, &Cobranca::data);
  if (cobrancas.empty()) return;
  std::size_t total = 0;
  for (const Serie& s : montar_series(cobrancas)) {
    if (s.cobrancas.empty()) std::abort();
    total += s.cobrancas.size() + s.duplicadas.size();
  }
  if (total != cobrancas.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const auto por_moeda = ler_entrada(std::string_view(reinterpret_cast<const char*>(dados), tamanho));
  for (const auto& [moeda, lancamentos] : por_moeda) conferir_series(lancamentos);
  const Deteccao d = analisar(por_moeda);
  conferir_cobrancas(d, por_moeda);
  return 0;
}
