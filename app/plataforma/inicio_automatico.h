#pragma once
// The start at logon: an XDG autostart entry that starts the program with `--avisos`.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace lumora::plataforma {

inline constexpr std::string_view ID_DA_ENTRADA = "lumora-subscriptions";

// Why an entry could not be written or removed: a step of ours that refused (the path cannot be
// quoted) or the operating system's error text.
struct FalhaDaEntrada {
  std::string mensagem;
};

// $XDG_CONFIG_HOME/autostart/<id>.desktop, else $HOME/.config/autostart/<id>.desktop; a
// relative XDG_CONFIG_HOME is ignored, as the XDG rules say. Nothing when neither is usable.
std::expected<std::filesystem::path, FalhaDaEntrada> arquivo_da_entrada();

// One Exec argument quoted by the Desktop Entry rules: in double quotes, with `"`, `` ` ``, `$`
// and `\` escaped, then `\` doubled for the string value and `%` doubled for the field codes. A
// text that is not UTF-8 or holds a control character has no safe form and is refused.
std::expected<std::string, FalhaDaEntrada> argumento_de_exec(std::string_view argumento);

// The whole entry that starts `programa --avisos` one minute after logon.
std::expected<std::string, FalhaDaEntrada> conteudo_da_entrada(const std::filesystem::path& programa);

// Writes the entry whole beside its place and renames it over, replacing an older one.
std::expected<void, FalhaDaEntrada> criar_entrada(const std::filesystem::path& programa);
// Removes the entry; none there is no error.
std::expected<void, FalhaDaEntrada> remover_entrada();

// Whether an entry's text would start the program at logon: its [Desktop Entry] group is an
// application with a command, neither hidden nor switched off by the desktop's startup settings
// (Hidden=true, X-GNOME-Autostart-enabled=false; GLib reads 1 and 0 as true and false). The
// command itself is not compared with this copy's path: it may name another copy of the program,
// which gives the same alerts.
bool entrada_inicia_o_programa(std::string_view conteudo);
// Whether an entry is there, read afresh, that would start the program at logon.
bool entrada_existe();

// The running executable's full path, or the operating system's error text.
std::expected<std::filesystem::path, std::string> caminho_do_executavel();

}  // namespace lumora::plataforma
