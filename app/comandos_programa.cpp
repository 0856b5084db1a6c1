/*
 * Carries out the commands that serve the page without changing the list: the about reply as one
 * JSON object, the reports folder and its spreadsheet, the logon entry and the language. Each
 * returns the reply value for the shell, or an error text in the current language or in the
 * operating system's words.
 */
#include "app/comandos_programa.h"

#include <system_error>

#include "assinaturas/escrita_json.h"

#include "app/links.h"
#include "app/plataforma/abrir.h"
#include "app/plataforma/inicio_automatico.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/calendario.h"
#include "assinaturas/idioma.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/planilha.h"
#include "assinaturas/produto.h"
#include "assinaturas/relatorios.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace lumora {

using namespace assinaturas;

namespace {

// A message with its `erro` argument: how a refused change of the logon entry reads.
std::string mensagem_com_erro(std::string_view id, std::string_view erro) {
  Argumentos argumentos;
  // The platform's text is trimmed before it becomes the erro argument of the translated message.
  definir_argumento_erro(argumentos, std::string(unicode::aparar(erro)));
  return traduzir_atual(id, &argumentos);
}

}  // namespace

std::string sobre(const Abertura& abertura) {
  json::Escritor e;
  // aviso_ao_ligar is asked of the platform on each call, and the reports path is given whether or
  // not the folder exists yet.
  e.objeto()
      .membro("url", enderecos_fixos().site)
      .membro("versao", VERSAO_DO_PRODUTO)
      .membro("windows", true)
      .membro("aviso_ao_ligar", tarefa_existe())
      .membro("aberto_pelo_aviso", abertura.aberto_pelo_aviso)
      .membro("relatorios", unicode::utf8_corrigido(pasta_de_relatorios().string()))
      .fechar();
  return e.tirar();
}

std::expected<void, std::string> abrir_relatorios() {
  const std::filesystem::path pasta = pasta_de_relatorios();
  std::error_code erro;
  // Created first because the opener is handed a path; a failure returns the system's text and
  // opens nothing.
  std::filesystem::create_directories(pasta, erro);
  if (erro) return std::unexpected(sistema::texto_erro_so(erro.value()));
  return plataforma::abrir_no_sistema(pasta.string());
}

std::expected<std::string, std::string> gerar_planilha(std::string_view hoje) {
  const Data dia = dia_do_pedido(hoje);
  Carteira carteira = carregar(pasta_de_dados());
  // Rolled forward in memory only: the spreadsheet shows current days while the file keeps the
  // stored ones.
  avancar_proximas(carteira.assinaturas, dia);
  return salvar_em_relatorios(nome_de_documento(dia, "csv"), planilha_csv(carteira.assinaturas));
}

bool tarefa_existe() { return plataforma::entrada_existe(); }

std::expected<bool, std::string> aviso_ao_ligar(bool ligar,
                                               const std::expected<std::filesystem::path, std::string>& programa) {
  if (ligar) {
    // Turning on needs the program's path; its error is returned before any entry is written.
    if (!programa) return std::unexpected(programa.error());
    if (auto criada = plataforma::criar_entrada(*programa); !criada)
      return std::unexpected(mensagem_com_erro("erro-tarefa-criar", criada.error().mensagem));
  } else {
    // Removed even when it reads as off here: another desktop may still start the program from it.
    if (auto removida = plataforma::remover_entrada(); !removida)
      return std::unexpected(mensagem_com_erro("erro-tarefa-apagar", removida.error().mensagem));
  }
  // Read again from the platform, so the reply says whether the entry really exists after the
  // change.
  return tarefa_existe();
}

std::string_view definir_idioma(std::string_view codigo) { return definir_idioma_atual(codigo); }

}  // namespace lumora
