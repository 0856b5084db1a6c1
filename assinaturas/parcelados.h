#pragma once
// Purchases paid in instalments (03/12, PARC 03/12, PARCELA 3 DE 12): their marks, the register
// that keeps one record per purchase, and the order in which they are shown.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "assinaturas/escrita_json.h"

#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"

namespace assinaturas {

struct Parcelado {
  std::string nome;
  uint32_t parcela = 0;  // the highest instalment number seen
  uint32_t total = 0;
  Centavos valor = 0;  // one instalment, positive
  Data data = 0;       // the day of the charge with the highest instalment number
  Centavos falta = 0;  // (total - parcela) x valor
  bool operator==(const Parcelado&) const = default;
};

// Instalment k of n.
struct MarcaDeParcela {
  uint32_t parcela = 0;
  uint32_t total = 0;
  bool operator==(const MarcaDeParcela&) const = default;
};

// Whether one word is a k/n mark (03/12, PARC03/12, (03/12), 3/10X) with 1 <= k <= n, 2 <= n <= 48.
std::optional<MarcaDeParcela> marca_da_palavra(std::string_view palavra);

// The mark carried by the last word of a description; earlier words are not looked at.
std::optional<MarcaDeParcela> numero_da_parcela(std::string_view descricao);

// The mark announced by an instalment word (PARC, PARCELA, PRESTACAO, ...) followed by k/n or by
// "k DE n"; the first announcing word that qualifies decides.
std::optional<MarcaDeParcela> parcela_anunciada(std::string_view descricao);

// Both marks of a description, read from one folding of it.
struct MarcasDaDescricao {
  std::optional<MarcaDeParcela> anunciada;
  std::optional<MarcaDeParcela> da_ultima_palavra;
};
MarcasDaDescricao marcas_da_descricao(std::string_view descricao);

// One register entry per purchase: merchant name, number of instalments, instalment amount.
struct ChaveDeParcelado {
  std::string nome;
  uint32_t total = 0;
  Centavos valor = 0;
  auto operator<=>(const ChaveDeParcelado&) const = default;
};
using RegistroDeParcelas = std::map<ChaveDeParcelado, Parcelado>;

// Records one instalment charge of merchant `nome` (a merchant name, not a display name).
void registrar_parcela(RegistroDeParcelas& registro, std::string_view nome, uint32_t parcela,
                       uint32_t total, Centavos valor, Data data);

// The register's purchases in key order, sorted with ordenar_parcelados.
std::vector<Parcelado> parcelados_do_registro(RegistroDeParcelas registro);

// Stable sort, largest amount still to pay first.
void ordenar_parcelados(std::vector<Parcelado>& parcelados);

// The object of the import reply: {"nome", "parcela", "total", "valor", "data", "falta"}.
void escrever_parcelado(json::Escritor& e, const Parcelado& parcelado);

}  // namespace assinaturas
