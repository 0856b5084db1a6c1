#pragma once
// The reports folder: where the HTML report and the CSV spreadsheet are written and opened from.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "assinaturas/data.h"

namespace assinaturas {

// The day of a document request: the screens' local date `hoje` ("YYYY-MM-DD"), or today's UTC
// day when it does not read as a date.
Data dia_do_pedido(std::string_view hoje);

// `pasta_de_dados`() / "relatorios".
std::filesystem::path pasta_de_relatorios();

// "assinaturas-" + the day as YYYY-MM-DD + "." + extensao.
std::string nome_de_documento(Data dia, std::string_view extensao);

// Writes `conteudo` as the file `nome` in `pasta` (created with its parents), replacing a file of
// that name only once the new one is whole, then opens it with the system's opener (a failure to
// start the opener is ignored). Returns the file's path as UTF-8 text, or the system's error text.
std::expected<std::string, std::string> salvar_na_pasta(const std::filesystem::path& pasta,
                                                        std::string_view nome,
                                                        std::string_view conteudo);

// salvar_na_pasta into the reports folder.
std::expected<std::string, std::string> salvar_em_relatorios(std::string_view nome,
                                                             std::string_view conteudo);

}  // namespace assinaturas
