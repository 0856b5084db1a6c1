/*
 * Manages the XDG autostart entry that starts the program at logon. arquivo_da_entrada picks the
 * file's place, and argumento_de_exec quotes the executable path. conteudo_da_entrada builds the
 * text, which criar_entrada writes to a temporary file and renames over the entry. entrada_existe
 * reads the entry back and decides through chaves_da_entrada and booleano whether a desktop would
 * run it. remover_entrada deletes whatever is in that place.
 */
#include "app/plataforma/inicio_automatico.h"

#include <unistd.h>

#include <cerrno>
#include <map>
#include <system_error>

#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace lumora::plataforma {

namespace {

namespace sistema = assinaturas::sistema;

std::unexpected<FalhaDaEntrada> falha(std::string mensagem) {
  return std::unexpected(FalhaDaEntrada{std::move(mensagem)});
}

// Wraps the operating system's error text for an errno code as an entry failure.
std::unexpected<FalhaDaEntrada> falha_do_sistema(int codigo) { return falha(sistema::texto_erro_so(codigo)); }

// Looks for bytes below 0x20 and DEL. A newline, for example, would start a new key line inside
// the entry. Bytes from 0x80 up are left to the UTF-8 check.
bool tem_controle(std::string_view texto) {
  for (unsigned char c : texto)
    if (c < 0x20 || c == 0x7F) return true;
  return false;
}

}  // namespace

std::expected<std::filesystem::path, FalhaDaEntrada> arquivo_da_entrada() {
  std::filesystem::path base;
  // XDG_CONFIG_HOME counts only when it is non-empty and absolute, with a leading '/'; otherwise
  // HOME is used.
  if (auto xdg = sistema::variavel_de_ambiente("XDG_CONFIG_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
    base = *xdg;
  } else if (auto casa = sistema::variavel_de_ambiente("HOME"); casa && !casa->empty()) {
    base = std::filesystem::path(*casa) / ".config";
  } else {
    // With neither variable usable, the failure carries the text for ENOENT.
    return falha_do_sistema(ENOENT);
  }
  // For example, XDG_CONFIG_HOME=/cfg gives /cfg/autostart/lumora-subscriptions.desktop.
  return base / "autostart" / (std::string(ID_DA_ENTRADA) + ".desktop");
}

std::expected<std::string, FalhaDaEntrada> argumento_de_exec(std::string_view argumento) {
  // Refused before any quoting, so no escaped form of such a path is ever produced.
  if (!assinaturas::unicode::utf8_valido(argumento) || tem_controle(argumento))
    return falha("the path " + assinaturas::unicode::utf8_corrigido(argumento) +
                 " cannot be written in a desktop entry");
  // First layer: the path goes in double quotes, and a backslash goes before each of the four
  // characters that are special inside them.
  std::string citado = "\"";
  for (char c : argumento) {
    switch (c) {
      case '"': citado += "\\\""; break;
      case '`': citado += "\\`"; break;
      case '$': citado += "\\$"; break;
      case '\\': citado += "\\\\"; break;
      default: citado += c;
    }
  }
  citado += '"';
  // The string-value escape comes on top of the quoting: every backslash is written twice.
  std::string valor;
  // Second layer. Tracing "/a\b": the first layer gives "/a\\b" and this one gives "/a\\\\b". A
  // '%' becomes "%%" so it is not read as a field code.
  for (char c : citado) {
    if (c == '\\') valor += "\\\\";
    else if (c == '%') valor += "%%";
    else valor += c;
  }
  return valor;
}

std::expected<std::string, FalhaDaEntrada> conteudo_da_entrada(const std::filesystem::path& programa) {
  auto exec = argumento_de_exec(programa.native());
  if (!exec) return std::unexpected(std::move(exec.error()));
  // The desktop is asked to wait 60 seconds after logon before starting the program with --avisos.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Lumora Subscriptions\n"
         "Comment=Alerts about your subscriptions at logon\n"
         "Exec=" + *exec + " --avisos\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n"
         "X-GNOME-Autostart-Delay=60\n";
}

std::expected<void, FalhaDaEntrada> criar_entrada(const std::filesystem::path& programa) {
  // The content is built before anything on disk is touched, so a refused path leaves an existing
  // entry unchanged.
  auto conteudo = conteudo_da_entrada(programa);
  if (!conteudo) return std::unexpected(std::move(conteudo.error()));
  auto arquivo = arquivo_da_entrada();
  if (!arquivo) return std::unexpected(std::move(arquivo.error()));
  std::error_code erro;
  // Creates the autostart folder. If part of the path is a regular file, the error is ENOTDIR,
  // reported as the system's text.
  std::filesystem::create_directories(arquivo->parent_path(), erro);
  if (erro) return falha_do_sistema(erro.value());
  // The temporary file sits beside the entry, so the rename stays within one folder and a reader
  // sees either the old entry or the new one whole.
  std::filesystem::path temporario = *arquivo;
  temporario += ".tmp";
  if (auto gravado = sistema::gravar_arquivo_duravel(temporario, *conteudo); !gravado) {
    // The leftover is cleaned up, and any error from this removal is ignored; the write's own
    // error is what gets returned.
    std::filesystem::remove(temporario, erro);
    return falha(std::move(gravado.error()));
  }
  if (auto trocado = sistema::substituir_arquivo(temporario, *arquivo); !trocado) {
    std::filesystem::remove(temporario, erro);
    return falha(std::move(trocado.error()));
  }
  return {};
}

std::expected<void, FalhaDaEntrada> remover_entrada() {
  auto arquivo = arquivo_da_entrada();
  if (!arquivo) return std::unexpected(std::move(arquivo.error()));
  std::error_code erro;
  // Removing a file that is not there sets no error, so removing twice succeeds.
  std::filesystem::remove(*arquivo, erro);
  if (erro) return falha_do_sistema(erro.value());
  return {};
}

namespace {

constexpr std::string_view GRUPO_DA_ENTRADA = "Desktop Entry";
// Carriage return is trimmed too, so lines ending in CRLF read the same as lines ending in LF.
constexpr std::string_view BRANCOS = " \t\r";

std::string_view aparar(std::string_view texto) {
  const auto inicio = texto.find_first_not_of(BRANCOS);
  // A line made only of blanks trims to empty and is then skipped.
  if (inicio == std::string_view::npos) return {};
  return texto.substr(inicio, texto.find_last_not_of(BRANCOS) - inicio + 1);
}

// The keys of the [Desktop Entry] group, the last of a repeated key winning. Comments, blank lines
// and other groups are passed over; a localized key (Name[de]) is a key of its own.
std::map<std::string, std::string, std::less<>> chaves_da_entrada(std::string_view conteudo) {
  std::map<std::string, std::string, std::less<>> chaves;
  bool no_grupo = false;
  while (!conteudo.empty()) {
    const auto fim = conteudo.find('\n');
    const std::string_view linha = aparar(conteudo.substr(0, fim));
    // The last line may have no newline; npos takes it whole and ends the loop.
    conteudo = fim == std::string_view::npos ? std::string_view() : conteudo.substr(fim + 1);
    // Only a '#' at the start of a trimmed line makes a comment.
    if (linha.empty() || linha.front() == '#') continue;
    if (linha.front() == '[' && linha.back() == ']') {
      // Each group header switches reading on or off. Keys count again only after a later [Desktop
      // Entry] header.
      no_grupo = linha.substr(1, linha.size() - 2) == GRUPO_DA_ENTRADA;
    } else if (const auto igual = linha.find('='); no_grupo && igual != std::string_view::npos) {
      // insert_or_assign is why the last of a repeated key wins.
      chaves.insert_or_assign(std::string(aparar(linha.substr(0, igual))), std::string(aparar(linha.substr(igual + 1))));
    }
  }
  return chaves;
}

// A boolean as GLib-based desktops read it: "true" or "1", "false" or "0"; any other value counts
// as the key left out.
bool booleano(const std::map<std::string, std::string, std::less<>>& chaves, std::string_view chave, bool ausente) {
  const auto valor = chaves.find(chave);
  if (valor == chaves.end()) return ausente;
  if (valor->second == "true" || valor->second == "1") return true;
  if (valor->second == "false" || valor->second == "0") return false;
  // Values such as "True", "01" or "no" fall back to the default, as if the key were missing.
  return ausente;
}

}  // namespace

bool entrada_inicia_o_programa(std::string_view conteudo) {
  const auto chaves = chaves_da_entrada(conteudo);
  const auto tipo = chaves.find("Type");
  const auto exec = chaves.find("Exec");
  // Hidden defaults to false and X-GNOME-Autostart-enabled defaults to true. A byte-order mark
  // before the header keeps the header from matching, so such an entry reads as starting nothing.
  return tipo != chaves.end() && tipo->second == "Application" && exec != chaves.end() && !exec->second.empty() &&
         !booleano(chaves, "Hidden", false) && booleano(chaves, "X-GNOME-Autostart-enabled", true);
}

bool entrada_existe() {
  auto arquivo = arquivo_da_entrada();
  if (!arquivo) return false;
  // Any failure to place or read the file counts as no entry; the tests check this with a folder
  // standing in its place.
  auto conteudo = sistema::ler_arquivo_limitado(*arquivo, sistema::SEM_LIMITE);
  return conteudo && entrada_inicia_o_programa(*conteudo);
}

std::expected<std::filesystem::path, std::string> caminho_do_executavel() {
  std::error_code erro;
  // On Linux, /proc/self/exe is a link to the running executable's file.
  std::filesystem::path caminho = std::filesystem::read_symlink("/proc/self/exe", erro);
  if (erro) return std::unexpected(sistema::texto_erro_so(erro.value()));
  return caminho;
}

}  // namespace lumora::plataforma
