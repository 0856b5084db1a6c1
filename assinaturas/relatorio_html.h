#pragma once
// The printable HTML report of the list: one self-contained page in the current language.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/carteira.h"

namespace assinaturas {

struct DadosDoRelatorio {
  std::string versao;
  std::optional<std::string> empresa;    // whom the report is for
  std::optional<std::string> feito_por;  // who made it
};

// "&", "<", ">", the double quote and the apostrophe as character references.
std::string escapar_html(std::string_view texto);

// The counting message `id` with n = quantidade and qtd = it grouped in the current language.
std::string frase_de_quantidade(std::string_view id, uint64_t quantidade);

// "<th>title</th>", or "<th class=\"n\">title</th>" for a numeric column.
std::string celula_de_cabecalho(std::string_view id, bool numerica);

// The order of the table of all subscriptions: active and trial ones first, then by the larger
// monthly equivalent (compared as numbers whatever the currency); ties keep the list's order.
std::vector<const Assinatura*> ordenar_para_relatorio(std::span<const Assinatura> assinaturas);

// The whole page.
std::string relatorio_html(std::span<const Assinatura> assinaturas, Data hoje, const DadosDoRelatorio& dados);

// The report command's body: loads the list (without the list lock), rolls next charges forward
// in memory, writes "assinaturas-YYYY-MM-DD.html" into the reports folder and opens it. Returns
// the file's path, or the system's error text.
std::expected<std::string, std::string> gerar_relatorio(const std::optional<std::string>& empresa,
                                                        const std::optional<std::string>& feito_por,
                                                        std::string_view hoje);

}  // namespace assinaturas
