#pragma once
// The commands that serve the page without changing the list: about the program, the reports
// folder and spreadsheet, the logon alert switch and the language.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/compartilhado.h"

namespace lumora {

// {"url","versao","windows","aviso_ao_ligar","aberto_pelo_aviso","relatorios"}.
std::string sobre(const Abertura& abertura);

// Creates the reports folder when missing and opens it; the error is the operating system's text.
std::expected<void, std::string> abrir_relatorios();

// Writes the list as "assinaturas-<day>.csv" into the reports folder, opens it, returns its path.
std::expected<std::string, std::string> gerar_planilha(std::string_view hoje);

// Switches the start at logon on (the entry starts `programa --avisos`) or off; the reply is
// whether the entry exists afterwards.
std::expected<bool, std::string> aviso_ao_ligar(bool ligar,
                                               const std::expected<std::filesystem::path, std::string>& programa);
bool tarefa_existe();

// Makes the locale tag's language the current one and returns its code.
std::string_view definir_idioma(std::string_view codigo);

}  // namespace lumora
