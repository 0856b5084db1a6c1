#pragma once
// The import job: from statement files to the merged list, the new candidates and the reply.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/erro_comando.h"
#include "assinaturas/estado.h"
#include "assinaturas/extrato.h"

namespace assinaturas {

// The report of one path of an import.
struct ArquivoLido {
  std::string caminho;
  std::optional<FormatoExtrato> formato;
  uint64_t lancamentos = 0;
  std::optional<Data> de;
  std::optional<Data> ate;
  bool cartao = false;
  std::string moeda;
  uint64_t ignoradas = 0;
  std::optional<std::string> erro;
};

struct ResultadoImportacao;  // defined with the job

// Runs the whole import under the list lock of `estado`. Fails only with ErroComando disco.
std::expected<ResultadoImportacao, ErroComando> importar_extratos(Estado& estado,
                                                                  const std::vector<std::string>& caminhos,
                                                                  std::string_view moeda,
                                                                  std::string_view hoje);
// The compact JSON text of the reply.
std::string escrever_resultado(const ResultadoImportacao& resultado);

}  // namespace assinaturas
