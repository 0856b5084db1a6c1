#pragma once
// The import job: from statement files to the merged list, the new candidates and the reply.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/encontrada.h"
#include "assinaturas/erro_comando.h"
#include "assinaturas/estado.h"
#include "assinaturas/extrato.h"
#include "assinaturas/painel.h"
#include "assinaturas/parcelados.h"

namespace assinaturas {

// The report of one path of an import. A file that gave entries has formato, de and ate and no
// erro; a file that gave nothing has only erro, with moeda the import's default.
struct ArquivoLido {
  std::string caminho;
  std::optional<FormatoExtrato> formato;
  uint64_t lancamentos = 0;
  std::optional<Data> de;
  std::optional<Data> ate;
  bool cartao = false;
  std::string moeda;
  uint64_t ignoradas = 0;
  std::optional<std::string> erro;  // already rendered in the current language
  bool operator==(const ArquivoLido&) const = default;
};

// A price rise the import applied to a stored subscription.
struct LinhaAumento {
  std::string nome;
  Centavos de = 0;
  Centavos para = 0;
  std::string moeda;
  bool operator==(const LinhaAumento&) const = default;
};

// A cancelled subscription charged again: its name and all its charges after cancelling.
struct LinhaAposCancelamento {
  std::string nome;
  uint64_t quantidade = 0;
  bool operator==(const LinhaAposCancelamento&) const = default;
};

// The reply of an import.
struct ResultadoImportacao {
  std::vector<ArquivoLido> arquivos;  // one per path, in the order of the paths
  uint64_t lancamentos = 0;           // entries of all files together
  std::optional<Data> de;
  std::optional<Data> ate;
  std::vector<Encontrada> novas;  // the candidates for the user
  std::vector<Parcelado> parcelados;
  uint64_t atualizadas = 0;  // distinct stored subscriptions the merge updated
  std::vector<LinhaAumento> aumentos;
  std::vector<LinhaAposCancelamento> apos_cancelamento;
  Painel painel;  // the list after the merge
};

// Runs the whole import under estado.trava_lista (taken here, also when marked): reads every path
// in order, detects, merges into the stored list, saves it only when a stored subscription was
// updated or a cancelled one charged again, and keeps the new candidates in estado.encontradas.
// `moeda` is the fallback currency, `hoje` today as year-month-day (else the system clock).
// Fails only with ErroComando disco, when the save fails; the list file and estado are then left as
// they were. An exception (memory) leaves trava_lista marked and estado.encontradas unchanged.
std::expected<ResultadoImportacao, ErroComando> importar_extratos(Estado& estado,
                                                                  const std::vector<std::string>& caminhos,
                                                                  std::string_view moeda,
                                                                  std::string_view hoje);

// The compact JSON text of the reply, every member always written, in field order.
std::string escrever_resultado(const ResultadoImportacao& resultado);

// The error of an import job that did not run to its end (an exception, exhausted memory, a worker
// that could not be started): ErroComando disco whose text names the cause.
ErroComando falha_da_importacao(std::string_view motivo);

// The body of the command `importar`, for a worker thread: runs importar_extratos and gives the
// reply's JSON text, or the error's JSON text (escrever_erro of an ErroComando disco). Any failure
// of the job (an exception, exhausted memory) becomes a disco error naming it; the list lock is
// released (marked) and what was already saved stays saved. Throws nothing.
std::expected<std::string, std::string> responder_importacao(Estado& estado,
                                                             const std::vector<std::string>& caminhos,
                                                             std::string_view moeda,
                                                             std::string_view hoje) noexcept;

}  // namespace assinaturas
