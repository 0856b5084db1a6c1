#include "assinaturas/arquivo_carteira.h"

#include <cerrno>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

#include "assinaturas/carteira_json.h"
#include "assinaturas/sistema.h"

namespace assinaturas {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> variavel_definida(const char* nome) {
  auto valor = sistema::variavel_de_ambiente(nome);
  if (valor && valor->empty()) return std::nullopt;
  return valor;
}

fs::path base_da_pasta() {
  if (auto v = variavel_definida("APPDATA")) return *v;
  if (auto v = variavel_definida("XDG_CONFIG_HOME")) return *v;
  if (auto v = variavel_definida("HOME")) return fs::path(*v) / ".config";
  return ".";
}

Carteira carteira_vazia() { return Carteira{}; }

constexpr std::string_view MARCA_DE_ORDEM_DOS_BYTES = "\xEF\xBB\xBF";

std::string_view sem_marca_de_ordem(std::string_view bytes) {
  if (bytes.starts_with(MARCA_DE_ORDEM_DOS_BYTES)) bytes.remove_prefix(MARCA_DE_ORDEM_DOS_BYTES.size());
  return bytes;
}

// Any thread may load the list (the import's job does); the record is shared by all of them.
std::mutex trava_da_posta_de_lado;
std::optional<fs::path> posta_de_lado;

void lembrar_posta_de_lado(const fs::path& copia) {
  std::error_code erro;
  fs::path completa = fs::absolute(copia, erro).lexically_normal();
  std::lock_guard guarda(trava_da_posta_de_lado);
  posta_de_lado = erro ? copia : std::move(completa);
}

// The list file has no size limit of its own. A folder, a FIFO or a device in its place is refused
// without reading: a FIFO would block every command, a device could be read for ever.
std::expected<std::string, sistema::ErroLeitura> ler_lista(const fs::path& arquivo) {
  return sistema::ler_arquivo_limitado(arquivo, sistema::SEM_LIMITE);
}

}  // namespace

fs::path pasta_de_dados() { return base_da_pasta() / "Lumora System" / "Lumora Subscriptions"; }

Carteira carregar(const fs::path& pasta) {
  auto bytes = ler_lista(pasta / ARQUIVO_CARTEIRA);
  if (!bytes) return carteira_vazia();
  auto lida = ler_carteira(sem_marca_de_ordem(*bytes));
  if (!lida) {
    // Kept aside so that the next save, which replaces the file, loses nothing.
    const fs::path copia = pasta / ARQUIVO_COM_ERRO;
    if (sistema::gravar_arquivo_duravel(copia, *bytes)) lembrar_posta_de_lado(copia);
    return carteira_vazia();
  }
  if (lida->avisar_dias == 0) lida->avisar_dias = AVISAR_DIAS_PADRAO;
  return std::move(*lida);
}

std::optional<fs::path> lista_posta_de_lado() {
  std::lock_guard guarda(trava_da_posta_de_lado);
  return posta_de_lado;
}

std::expected<void, std::string> gravar(const Carteira& carteira, const fs::path& pasta) {
  std::error_code erro;
  fs::create_directories(pasta, erro);
  if (erro) return std::unexpected(sistema::texto_erro_so(erro.value()));

  const fs::path temporario = pasta / ARQUIVO_TEMPORARIO;
  const fs::path arquivo = pasta / ARQUIVO_CARTEIRA;
  if (auto gravado = sistema::gravar_arquivo_duravel(temporario, carteira_em_texto(carteira)); !gravado)
    return gravado;

  auto atual = ler_lista(arquivo);
  if (atual) {
    (void)sistema::gravar_arquivo_duravel(pasta / ARQUIVO_ANTERIOR, *atual);
  } else if (atual.error().codigo != ENOENT) {
    // A list that exists but cannot be read (and so cannot be kept as the previous copy) is
    // never replaced: the user's data would be lost without a trace.
    return std::unexpected(std::move(atual.error().texto));
  }
  return sistema::substituir_arquivo(temporario, arquivo);
}

std::expected<void, ErroComando> guardar_lista(const Carteira& carteira) {
  auto gravado = gravar(carteira, pasta_de_dados());
  if (!gravado) return std::unexpected(ErroComando{erro_comando::Disco{std::move(gravado.error())}});
  return {};
}

}  // namespace assinaturas
