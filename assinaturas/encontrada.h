#pragma once
// A subscription found in statements: a candidate for the list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assinaturas/escrita_json.h"

#include "assinaturas/carteira.h"

namespace assinaturas {

class ServicoConhecido;
struct Serie;
struct PeriodoAceito;

enum class Confianca : uint8_t { baixa, media, alta };

struct Aumento {
  Centavos de = 0;
  Centavos para = 0;
  Data em = 0;
  bool operator==(const Aumento&) const = default;
};

struct Encontrada {
  std::string id;
  std::string chave;
  std::string nome;
  std::optional<std::string> servico;
  Categoria categoria = Categoria::outros;
  Periodo periodo = Periodo::mensal;
  bool periodo_certo = false;
  Centavos valor = 0;
  std::string moeda;
  std::vector<Cobranca> cobrancas;
  Data ultima = 0;
  Data proxima = 0;
  uint32_t dia = 1;
  Confianca confianca = Confianca::baixa;
  std::optional<Aumento> aumento;
  std::vector<Cobranca> duplicadas;
  bool parou = false;
  std::optional<std::string> cancelar;
  std::optional<std::string> site;
  bool operator==(const Encontrada&) const = default;
};

// What the detection knows of one merchant group, worked out once for all its series.
struct GrupoDeCobrancas {
  std::string chave;                           // catalogue key, else the merchant name
  const ServicoConhecido* servico = nullptr;   // the catalogue row, if any
  std::string nome_base;                       // merchant name of the most recent line
  Confianca confianca_de_duas = Confianca::media;  // for two charges of an uncatalogued merchant
  std::string moeda;
  Data ate = 0;  // the last entry day of the currency's statements
};

// The found subscription of series number `indice` (every series of the group counted) of a group.
Encontrada montar_encontrada(Serie serie, std::size_t indice, const PeriodoAceito& periodo,
                             const GrupoDeCobrancas& grupo);

// Stable: surer first, then not stopped before stopped, then the larger monthly equivalent.
void ordenar_encontradas(std::vector<Encontrada>& encontradas);

// The object of the import reply: the 19 fields in order, an absent value as null.
void escrever_encontrada(json::Escritor& e, const Encontrada& encontrada);

}  // namespace assinaturas
