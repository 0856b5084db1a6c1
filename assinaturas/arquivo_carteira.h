#pragma once
// The data folder and the list file "carteira.json" in it, with its sibling copies: the
// temporary file of a save, the previous version and a set-aside file that could not be read.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "assinaturas/carteira.h"
#include "assinaturas/erro_comando.h"

namespace assinaturas {

inline constexpr const char* ARQUIVO_CARTEIRA = "carteira.json";
inline constexpr const char* ARQUIVO_TEMPORARIO = "carteira.json.tmp";
inline constexpr const char* ARQUIVO_ANTERIOR = "carteira.anterior.json";
inline constexpr const char* ARQUIVO_COM_ERRO = "carteira-com-erro.json";

// APPDATA, else XDG_CONFIG_HOME, else HOME/.config, else "." (a variable set to the empty text
// counts as not set), joined with "Lumora System" and "Lumora Subscriptions". Creates nothing.
std::filesystem::path pasta_de_dados();

// The list stored in pasta/carteira.json, or the empty list when there is none or it cannot be
// read. A leading UTF-8 byte-order mark, as some editors write, is skipped. A file that is not a
// list is first copied to carteira-com-erro.json. Never fails.
Carteira carregar(const std::filesystem::path& pasta);

// The full path of the copy that the last load in this process set aside because the list could
// not be read; nothing while every list loaded so far was readable. The user must be told, or the
// empty list that takes its place would look like a list never kept.
std::optional<std::filesystem::path> lista_posta_de_lado();

// Saves the whole list: creates the folder, writes carteira.json.tmp whole and flushed to disk,
// copies the current carteira.json to carteira.anterior.json, then renames the temporary file
// over carteira.json. The error is the operating system's text of the step that failed. A
// carteira.json that exists but cannot be read is never replaced: the save fails with its error.
std::expected<void, std::string> gravar(const Carteira& carteira, const std::filesystem::path& pasta);

// gravar into pasta_de_dados(), a failure as ErroComando disco.
std::expected<void, ErroComando> guardar_lista(const Carteira& carteira);

}  // namespace assinaturas
