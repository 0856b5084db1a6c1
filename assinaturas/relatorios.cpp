#include "assinaturas/relatorios.h"

#include <system_error>

#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace fs = std::filesystem;

namespace assinaturas {

namespace {

// The program that opens a file with the application the desktop associates with its kind.
constexpr std::string_view ABRIDOR = "xdg-open";

}  // namespace

Data dia_do_pedido(std::string_view hoje) {
  return interpretar_data(hoje, OrdemData::AnoMesDia).value_or(dia_de_hoje());
}

fs::path pasta_de_relatorios() { return pasta_de_dados() / "relatorios"; }

std::string nome_de_documento(Data dia, std::string_view extensao) {
  std::string nome = "assinaturas-" + exibir_data(dia);
  nome += '.';
  nome += extensao;
  return nome;
}

std::expected<std::string, std::string> salvar_na_pasta(const fs::path& pasta, std::string_view nome,
                                                        std::string_view conteudo) {
  std::error_code erro;
  fs::create_directories(pasta, erro);
  if (erro) return std::unexpected(sistema::texto_erro_so(erro.value()));

  // The day's earlier document stays in place until the new one is whole on disk.
  const fs::path destino = pasta / fs::path(std::string(nome));
  fs::path temporario = destino;
  temporario += ".tmp";
  auto gravado = sistema::gravar_arquivo_duravel(temporario, conteudo);
  if (gravado) gravado = sistema::substituir_arquivo(temporario, destino);
  if (!gravado) {
    fs::remove(temporario, erro);
    return std::unexpected(gravado.error());
  }

  // Opening the file is a courtesy: the document is saved whether or not the opener starts.
  (void)sistema::iniciar_sem_esperar({std::string(ABRIDOR), destino.string()});
  return unicode::utf8_corrigido(destino.string());
}

std::expected<std::string, std::string> salvar_em_relatorios(std::string_view nome,
                                                             std::string_view conteudo) {
  return salvar_na_pasta(pasta_de_relatorios(), nome, conteudo);
}

}  // namespace assinaturas
