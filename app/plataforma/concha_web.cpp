/*
 * Builds the GTK application and WebKit view that host the page. A private URI scheme serves the
 * page's files from the asset table, and a navigation policy keeps the view on that origin. A
 * script message handler carries the page's JSON requests to the command dispatcher, the file
 * dialog or the window operations, and each request gets a CanalDeResposta whose answer is moved
 * onto the main loop before WebKit is touched. Concha::construir must run before Concha::rodar: it
 * opens the display, registers the application and decides whether this process is the first copy
 * or hands its start to a running one, over the session bus or, without one, through the instance
 * guard's socket.
 */
#include "app/plataforma/concha_web.h"

#include <glib-unix.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/plataforma/arquivos_da_concha.h"
#include "app/inicio.h"
#include "app/plataforma/concha_interna.h"
#include "app/plataforma/idiomas_do_sistema.h"
#include "app/plataforma/janela.h"
#include "app/tratar_comando.h"
#include "assinaturas/idioma.h"
#include "assinaturas/json.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/unicode.h"

namespace lumora::plataforma {

namespace json = assinaturas::json;

namespace {

// The scheme WebKit routes to servir; ORIGEM is this scheme plus its host, so any URI not starting
// with ORIGEM lies outside the page.
constexpr const char* ESQUEMA = "lumora";
constexpr std::string_view ORIGEM = "lumora://app/";
// Must match the "::lumora" detail of the signal connected in criar_ponte, or the page's messages
// reach no handler.
constexpr const char* CANAL = "lumora";

// ---------------------------------------------------------------------------------------------
// Answers to the page

// One message waiting for its answer; owns its references until the answer is delivered.
struct MensagemPendente {
  // A reference of its own, taken in canal_da_mensagem, so the reply survives until a worker's
  // answer arrives.
  WebKitScriptMessageReply* resposta;
  JSCContext* contexto;
  std::string texto;
  // Both references are released here, so each pending message is deleted once: directly by
  // entregar on the loop, or by liberar_pendente when the idle source goes away.
  ~MensagemPendente() {
    webkit_script_message_reply_unref(resposta);
    g_object_unref(contexto);
  }
};

// Runs on the main loop: builds a JSC string in the page's context, returns it as the reply and
// drops its own reference on the value. It does not free pendente; its caller or the idle source's
// destroy notify does. G_SOURCE_REMOVE makes the idle source fire once.
gboolean entregar_no_laco(gpointer dados) {
  auto* pendente = static_cast<MensagemPendente*>(dados);
  JSCValue* valor = jsc_value_new_string(pendente->contexto, pendente->texto.c_str());
  webkit_script_message_reply_return_value(pendente->resposta, valor);
  g_object_unref(valor);
  return G_SOURCE_REMOVE;
}

// Destroy notify of the idle source: runs after entregar_no_laco, or when the source is destroyed
// without having run.
void liberar_pendente(gpointer dados) { delete static_cast<MensagemPendente*>(dados); }

// WebKit is called on the main loop only: an answer from a worker waits for the loop's next turn
// (and is dropped with the loop when the program ends first).
void entregar(MensagemPendente* pendente, const Resposta& resposta) {
  // The answer's JSON is inserted as it is, so it must already be valid JSON: resposta_ok("null")
  // becomes {"ok":true,"v":null}, an error becomes {"ok":false,"e":...}.
  pendente->texto = std::string(resposta.ok ? R"({"ok":true,"v":)" : R"({"ok":false,"e":)") + resposta.json + "}";
  // Owning the default context means this thread runs the main loop, so the reply is delivered at
  // once; any other thread queues it as an idle callback.
  if (g_main_context_is_owner(g_main_context_default())) {
    entregar_no_laco(pendente);
    delete pendente;
  } else {
    g_idle_add_full(G_PRIORITY_DEFAULT, entregar_no_laco, pendente, liberar_pendente);
  }
}

// ---------------------------------------------------------------------------------------------
// The page's files, from the asset table

bool da_origem(std::string_view uri) { return uri.starts_with(ORIGEM); }

// Answers every request of the scheme. A URI from another host, or one without a path, is served
// as the empty path, whatever servir_da_pagina makes of that.
void servir(WebKitURISchemeRequest* pedido, gpointer) {
  const std::string_view uri = webkit_uri_scheme_request_get_uri(pedido);
  const char* caminho = webkit_uri_scheme_request_get_path(pedido);
  RespostaDaPagina resposta = da_origem(uri) && caminho ? servir_da_pagina(caminho) : servir_da_pagina("");
  // The size is read before the body is moved out of the answer.
  const std::size_t tamanho = resposta.corpo.size();
  // The body moves to the heap so the GBytes points into it without a copy; the free function
  // deletes the string when the last reference to the bytes is dropped.
  auto* corpo = new std::string(std::move(resposta.corpo));
  GBytes* bytes = g_bytes_new_with_free_func(corpo->data(), tamanho, [](gpointer c) { delete static_cast<std::string*>(c); }, corpo);
  GInputStream* fluxo = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* r = webkit_uri_scheme_response_new(fluxo, static_cast<gint64>(tamanho));
  webkit_uri_scheme_response_set_status(r, resposta.estado, nullptr);
  webkit_uri_scheme_response_set_content_type(r, std::string(resposta.tipo).c_str());
  SoupMessageHeaders* cabecalhos = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The Content-Security-Policy header is sent only for assets that carry a policy.
  if (!resposta.politica.empty())
    soup_message_headers_append(cabecalhos, "Content-Security-Policy", std::string(resposta.politica).c_str());
  webkit_uri_scheme_response_set_http_headers(r, cabecalhos);
  webkit_uri_scheme_request_finish_with_response(pedido, r);
  // Only this function's own references are dropped; the finished request's response keeps what it
  // still needs.
  g_object_unref(r);
  g_object_unref(fluxo);
  g_bytes_unref(bytes);
}

// ---------------------------------------------------------------------------------------------
// Messages of the page

const json::Valor* texto_em(const json::Valor& valor, std::string_view chave) {
  // A missing member and a non-text one both give nullptr, so callers treat them alike.
  const json::Valor* membro = valor.membro(chave);
  return membro && membro->eh(json::Valor::Tipo::texto) ? membro : nullptr;
}

// A missing or non-text "op" becomes the empty name, which goes through operacao_permitida like
// any other. Every branch either answers the channel or hands it on.
void tratar_mensagem(Concha::Estado& estado, const json::Valor& mensagem, CanalDeResposta canal) {
  const json::Valor* op = texto_em(mensagem, "op");
  const std::string operacao = op ? op->como_texto() : std::string();
  const bool permitida = operacao_permitida(estado.contexto, operacao);
  if (permitida && operacao == "invocar") {
    const json::Valor* comando = texto_em(mensagem, "comando");
    const json::Valor* argumentos = mensagem.membro("argumentos");
    // A missing "comando" becomes the empty name and missing "argumentos" an empty object, leaving
    // despachar to judge them; the channel moves into the call so the command answers.
    despachar(estado.compartilhado, Chamada{comando ? comando->como_texto() : std::string(),
                                           argumentos ? *argumentos : json::Valor::objeto(), std::move(canal)});
  } else if (permitida && operacao == "abrir_arquivos") {
    const json::Valor* opcoes = mensagem.membro("opcoes");
    auto pedido = ler_pedido_de_arquivos(opcoes ? *opcoes : json::Valor::objeto());
    // Invalid options are answered with the parser's message and no dialog opens.
    if (!pedido) canal.responder(resposta_erro_texto(pedido.error()));
    else abrir_dialogo_de_arquivos(estado, *pedido, std::move(canal));
  } else if (permitida && operacao.starts_with("janela.") && operar_janela(estado, operacao.substr(7))) {
    canal.responder(resposta_ok("null"));
  } else {
    // A message without "op" is refused as "operation  not allowed", with an empty name.
    canal.responder(resposta_erro_texto("operation " + operacao + " not allowed"));
  }
}

// The channel is made first so every path below answers through it. Returning TRUE tells WebKit
// the reply is handled, now or later.
gboolean ao_receber_mensagem(WebKitUserContentManager*, JSCValue* valor, WebKitScriptMessageReply* resposta,
                             gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  CanalDeResposta canal = canal_da_mensagem(resposta, valor);
  if (!jsc_value_is_string(valor)) {
    canal.responder(resposta_erro_texto("a message must be a text"));
    return TRUE;
  }
  // The string from jsc_value_to_string is newly allocated and is freed right after parsing.
  char* texto = jsc_value_to_string(valor);
  auto mensagem = json::analisar(texto);
  g_free(texto);
  // Unparsable text and JSON that is not an object, such as a bare number, get the same error.
  if (!mensagem || !mensagem->eh(json::Valor::Tipo::objeto)) canal.responder(resposta_erro_texto("a message must be a JSON object"));
  else tratar_mensagem(estado, *mensagem, std::move(canal));
  return TRUE;
}

// ---------------------------------------------------------------------------------------------
// The web view

// Only the program's own origin is ever shown; new windows are never opened.
gboolean decidir(WebKitWebView*, WebKitPolicyDecision* decisao, WebKitPolicyDecisionType tipo, gpointer) {
  // Requests for new windows are refused outright.
  if (tipo == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decisao);
    return TRUE;
  }
  // FALSE leaves the other decision types to WebKit's default handling.
  if (tipo != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* acao = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decisao));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(acao));
  if (uri && da_origem(uri)) webkit_policy_decision_use(decisao);
  else webkit_policy_decision_ignore(decisao);
  return TRUE;
}

// Emitted when the page asks to close; the window is destroyed only while it still exists.
void fechar_pela_pagina(WebKitWebView*, gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  if (estado.janela) gtk_widget_destroy(GTK_WIDGET(estado.janela));
}

// Press and release both land here: pressionado is true only for a single or double press, so a
// release or a triple press clears it. FALSE lets WebKit still receive the event.
gboolean registrar_clique(GtkWidget*, GdkEventButton* evento, gpointer dados) {
  auto& clique = static_cast<Concha::Estado*>(dados)->clique;
  clique.pressionado = evento->type == GDK_BUTTON_PRESS || evento->type == GDK_2BUTTON_PRESS;
  clique.botao = evento->button;
  clique.x_na_tela = evento->x_root;
  clique.y_na_tela = evento->y_root;
  clique.instante = evento->time;
  return FALSE;
}

// The page's zoom stays at 100 %, whatever key or gesture asks for another.
void manter_zoom(GObject* visao, GParamSpec*, gpointer) {
  // Setting the level emits the notification again, but the second call finds 1.0 and does
  // nothing, so there is no loop.
  if (webkit_web_view_get_zoom_level(WEBKIT_WEB_VIEW(visao)) != 1.0) webkit_web_view_set_zoom_level(WEBKIT_WEB_VIEW(visao), 1.0);
}

// Joins the base folder and the identity's identifier, e.g. "/home/u/.local/share" and "org.x"
// give "/home/u/.local/share/org.x".
std::string pasta_de(const char* base, const ContextoDaConcha& contexto) {
  gchar* caminho = g_build_filename(base, std::string(contexto.identidade.identificador).c_str(), nullptr);
  std::string texto = caminho;
  g_free(caminho);
  return texto;
}

// The tag the program's start language came from (the empty tag's language when none), then the
// session's other preferred languages.
std::vector<std::string> idiomas_do_inicio() {
  // An empty or blank start tag falls back to what escolher_idioma picks for "".
  std::string primeiro(assinaturas::unicode::aparar(etiqueta_de_idioma_inicial()));
  if (primeiro.empty()) primeiro = assinaturas::escolher_idioma("");
  std::vector<std::string> idiomas{primeiro};
  // Only copies of the first tag are skipped; the others keep their order, repeats included.
  for (std::string& nome : idiomas_preferidos())
    if (nome != primeiro) idiomas.push_back(std::move(nome));
  return idiomas;
}

// The page's first language is the web view's preferred one, which WebKit would take from the C
// library's locale alone: LUMORA_SUBSCRIPTIONS_IDIOMA and LANGUAGE would not count, and a locale
// not generated on the machine would give English. Handed the program's own start, the page
// starts in the program's language (a language the page stored still wins).
void preferir_idiomas_do_inicio(WebKitWebContext* contexto) {
  // The strings stay in idiomas while WebKit reads the pointers; the array ends with nullptr as
  // WebKit requires.
  const std::vector<std::string> idiomas = idiomas_do_inicio();
  std::vector<const char*> nomes;
  for (const std::string& nome : idiomas) nomes.push_back(nome.c_str());
  nomes.push_back(nullptr);
  webkit_web_context_set_preferred_languages(contexto, nomes.data());
}

// Storage of its own under the user's data folder, kept across runs.
WebKitWebContext* criar_contexto_web(Concha::Estado& estado) {
  const std::string dados = pasta_de(g_get_user_data_dir(), estado.contexto);
  const std::string cache = pasta_de(g_get_user_cache_dir(), estado.contexto);
  WebKitWebsiteDataManager* gerente = webkit_website_data_manager_new(
      "base-data-directory", dados.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* contexto = webkit_web_context_new_with_website_data_manager(gerente);
  // The context keeps its own reference to the data manager, so this one is released.
  g_object_unref(gerente);
  // Registered before any view exists, so the page's first load already reaches servir.
  webkit_web_context_register_uri_scheme(contexto, ESQUEMA, servir, nullptr, nullptr);
  // Marking the scheme CORS-enabled lets the page's requests to its own scheme pass cross-origin
  // checks.
  webkit_security_manager_register_uri_scheme_as_cors_enabled(webkit_web_context_get_security_manager(contexto), ESQUEMA);
  preferir_idiomas_do_inicio(contexto);
  return contexto;
}

WebKitUserContentManager* criar_ponte(Concha::Estado& estado) {
  WebKitUserContentManager* conteudo = webkit_user_content_manager_new();
  // Registered in the default script world (null world name), with replies, so the page's messages
  // return values.
  webkit_user_content_manager_register_script_message_handler_with_reply(conteudo, CANAL, nullptr);
  g_signal_connect(conteudo, "script-message-with-reply-received::lumora", G_CALLBACK(ao_receber_mensagem), &estado);
  const std::string script(script_da_ponte());
  // Injected at document start and in the top frame only, so the bridge exists before the page's
  // scripts run and subframes never get it.
  WebKitUserScript* ponte = webkit_user_script_new(script.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(conteudo, ponte);
  webkit_user_script_unref(ponte);
  return conteudo;
}

WebKitSettings* criar_ajustes() {
  // No inspector, no windows opened by scripts, no swipe navigation.
  return webkit_settings_new_with_settings("enable-developer-extras", FALSE,
                                           "javascript-can-open-windows-automatically", FALSE,
                                           "enable-back-forward-navigation-gestures", FALSE, nullptr);
}

void carregar_pagina(Concha::Estado& estado) {
  const std::string pagina = std::string(ORIGEM) + std::string(estado.contexto.janela.pagina);
  webkit_web_view_load_uri(estado.visao, pagina.c_str());
}

// The user is told, in the program's language, that the window closes; the program ends when the
// message is dismissed.
gboolean desistir_da_pagina(gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // Nothing to do when the window is already gone.
  if (!estado.janela) return G_SOURCE_REMOVE;
  // The direction is set before the dialog is built, so an Arabic message lays out right to left.
  if (assinaturas::idioma_atual() == "ar") gtk_widget_set_default_direction(GTK_TEXT_DIR_RTL);
  const std::string texto = assinaturas::traduzir_atual("erro-janela-parou");
  // The text goes through "%s", so a translation containing % is shown as written.
  GtkWidget* aviso = gtk_message_dialog_new(nullptr, GtkDialogFlags{}, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "%s", texto.c_str());
  gtk_window_set_title(GTK_WINDOW(aviso), std::string(estado.contexto.janela.titulo).c_str());
  // Belonging to the application, the dialog keeps it running after the main window is destroyed,
  // until the dialog is dismissed.
  gtk_window_set_application(GTK_WINDOW(aviso), estado.aplicacao);
  g_signal_connect(aviso, "response", G_CALLBACK(gtk_widget_destroy), nullptr);
  gtk_widget_destroy(GTK_WIDGET(estado.janela));
  gtk_window_present(GTK_WINDOW(aviso));
  return G_SOURCE_REMOVE;
}

// A web process that ends unasked (killed, out of memory, crashed) would leave the window with
// its last picture and a page that answers nothing: the page is loaded again in a new one, unless
// it keeps ending. The window is closed outside WebKit's own signal.
void ao_perder_o_processo_web(WebKitWebView*, WebKitWebProcessTerminationReason motivo, gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // Ends requested through the API, and any after the window is gone, are left alone.
  if (motivo == WEBKIT_WEB_PROCESS_TERMINATED_BY_API || !estado.janela) return;
  // When registrar returns false the limit is not reached: reloading the view starts a new web
  // process.
  if (!estado.quedas.registrar(std::chrono::steady_clock::now())) {
    carregar_pagina(estado);
    return;
  }
  // Set before closing, so rodar returns it as its error once the loop ends.
  estado.falha = "the page's web process ended " + std::to_string(QuedasDaPagina::LIMITE) + " times within " +
                 std::to_string(QuedasDaPagina::INTERVALO.count()) + " seconds";
  // Deferred to an idle callback so the window is destroyed outside this signal.
  g_idle_add(desistir_da_pagina, &estado);
}

// ---------------------------------------------------------------------------------------------
// WebDriver (test build only): the session drives the one window's web view.

WebKitWebView* visao_para_automacao(WebKitAutomationSession*, gpointer dados) {
  // Every view the session asks for is the one existing view; no new view is ever created.
  return static_cast<Concha::Estado*>(dados)->visao;
}

void ao_iniciar_automacao(WebKitWebContext*, WebKitAutomationSession* sessao, gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // The session is told the program's name and package version; it keeps the info, so this
  // reference is dropped.
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(estado.contexto.identidade.nome).c_str());
  webkit_application_info_set_version(info, estado.contexto.pacote.maior, estado.contexto.pacote.menor,
                                      estado.contexto.pacote.correcao);
  webkit_automation_session_set_application_info(sessao, info);
  webkit_application_info_unref(info);
  g_signal_connect(sessao, "create-web-view", G_CALLBACK(visao_para_automacao), &estado);
}

// ---------------------------------------------------------------------------------------------
// The application

std::vector<std::string> argumentos_da_linha(GApplicationCommandLine* linha) {
  int quantos = 0;
  gchar** argv = g_application_command_line_get_arguments(linha, &quantos);
  // Copied into strings before g_strfreev releases GLib's array.
  std::vector<std::string> argumentos(argv, argv + quantos);
  g_strfreev(argv);
  return argumentos;
}

// The running copy opens its window; a second start reaches here over the session bus.
int ao_receber_linha(GApplication* aplicacao, GApplicationCommandLine* linha, gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // Only a local start with no window yet creates it; a remote start, or a local one when the
  // window exists, focuses the main window instead.
  if (!g_application_command_line_get_is_remote(linha) && estado.janela == nullptr) {
    criar_janela(estado);
    return 0;
  }
  // A missing working folder is passed as "".
  const char* pasta = g_application_command_line_get_cwd(linha);
  focar_janela_principal(GTK_APPLICATION(aplicacao), argumentos_da_linha(linha), pasta ? pasta : "");
  return 0;
}

gboolean ao_receber_entrega(int, GIOCondition, gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // receber may yield nothing, and then nothing is focused; the source stays installed for later
  // starts. This callback is installed only after construir has filled guarda_sem_barramento.
  if (auto entrega = estado.guarda_sem_barramento->receber())
    focar_janela_principal(estado.aplicacao, entrega->argumentos, entrega->pasta_de_trabalho);
  return G_SOURCE_CONTINUE;
}

// GLib is handed the program's name alone: its own options (such as becoming a bus service) are
// not the program's, and the running copy does not look at a second start's arguments. The
// working folder and the start-up id travel with the hand-over all the same.
void rodar_aplicacao(GApplication* aplicacao, std::span<const std::string> argumentos) {
  std::vector<char*> argv;
  // Only the program's name, when given, plus the terminating null: argc is 0 or 1.
  if (!argumentos.empty()) argv.push_back(const_cast<char*>(argumentos.front().c_str()));
  argv.push_back(nullptr);
  g_application_run(aplicacao, static_cast<int>(argv.size() - 1), argv.data());
}

}  // namespace

// The reply and the message's JSC context each get a reference here, kept by MensagemPendente
// until delivery. entregar frees pendente, so the channel answers once.
CanalDeResposta canal_da_mensagem(WebKitScriptMessageReply* resposta, JSCValue* mensagem) {
  auto* pendente = new MensagemPendente{webkit_script_message_reply_ref(resposta),
                                        JSC_CONTEXT(g_object_ref(jsc_value_get_context(mensagem))), {}};
  return CanalDeResposta([pendente](Resposta r) { entregar(pendente, r); });
}

WebKitWebView* criar_visao(Concha::Estado& estado) {
  // The context, with its scheme and languages, must exist before the view that uses it.
  WebKitWebContext* contexto = criar_contexto_web(estado);
  // Automation is switched on only in the test build's options, and the view is marked as driven
  // to match.
  if (estado.opcoes.automacao) {
    webkit_web_context_set_automation_allowed(contexto, TRUE);
    g_signal_connect(contexto, "automation-started", G_CALLBACK(ao_iniciar_automacao), &estado);
  }
  WebKitUserContentManager* conteudo = criar_ponte(estado);
  WebKitSettings* ajustes = criar_ajustes();
  auto* visao = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", contexto, "user-content-manager",
                                             conteudo, "settings", ajustes, "is-controlled-by-automation",
                                             estado.opcoes.automacao ? TRUE : FALSE, nullptr));
  g_object_unref(ajustes);
  g_object_unref(conteudo);
  // The view holds its own references to context, content manager and settings, so these are
  // released.
  g_object_unref(contexto);
  g_signal_connect(visao, "decide-policy", G_CALLBACK(decidir), nullptr);
  g_signal_connect(visao, "close", G_CALLBACK(fechar_pela_pagina), &estado);
  g_signal_connect(visao, "web-process-terminated", G_CALLBACK(ao_perder_o_processo_web), &estado);
  g_signal_connect(visao, "button-press-event", G_CALLBACK(registrar_clique), &estado);
  g_signal_connect(visao, "button-release-event", G_CALLBACK(registrar_clique), &estado);
  // The zoom lock is connected only when the window does not allow zooming by shortcuts.
  if (!estado.contexto.janela.zoom_por_atalhos) g_signal_connect(visao, "notify::zoom-level", G_CALLBACK(manter_zoom), nullptr);
  // Set before the drag listener and the page load; carregar_pagina reads estado.visao.
  estado.visao = visao;
  ouvir_arraste_de_arquivos(estado);
  carregar_pagina(estado);
  return visao;
}

// The pointers start null and aplicacao is filled by construir. The inspector variables are
// cleared here, before construir or rodar creates any web context.
Concha::Concha(const ContextoDaConcha& contexto, Compartilhado& compartilhado, OpcoesDaConcha opcoes)
    : estado_(new Estado{contexto, compartilhado, opcoes, nullptr, nullptr, nullptr, {}, {}, {}, {}, {}}) {
  // A user's start never lets the web view be inspected or driven from outside.
  if (!opcoes.automacao) {
    ::unsetenv("WEBKIT_INSPECTOR_SERVER");
    ::unsetenv("WEBKIT_INSPECTOR_HTTP_SERVER");
  }
}

Concha::~Concha() {
  // Only present when construir got as far as creating the application.
  if (estado_->aplicacao) g_object_unref(estado_->aplicacao);
}

std::expected<void, std::string> abrir_tela() {
  if (gtk_init_check(nullptr, nullptr)) return {};
  const char* tela = std::getenv("DISPLAY");
  // The error names DISPLAY when it is set, e.g. "cannot open display: :0", and nothing after the
  // colon otherwise.
  return std::unexpected(std::string("cannot open display: ") + (tela ? tela : ""));
}

std::expected<Concha::Papel, std::string> Concha::construir(std::span<const std::string> argumentos) {
  if (auto aberta = abrir_tela(); !aberta) return std::unexpected(std::move(aberta.error()));
  const std::string identificador(estado_->contexto.identidade.identificador);
  // HANDLES_COMMAND_LINE sends every start, local or remote, to ao_receber_linha, which is where
  // the first copy creates its window.
  GtkApplication* aplicacao = gtk_application_new(identificador.c_str(), G_APPLICATION_HANDLES_COMMAND_LINE);
  estado_->aplicacao = aplicacao;
  g_signal_connect(aplicacao, "command-line", G_CALLBACK(ao_receber_linha), estado_.get());
  GError* erro = nullptr;
  // Registration decides whether this process is the primary copy or a remote one.
  if (!g_application_register(G_APPLICATION(aplicacao), nullptr, &erro)) {
    std::string texto = erro->message;
    g_error_free(erro);
    return std::unexpected(texto);
  }
  // For a remote copy, running the application passes this start to the primary over the bus, and
  // then this process must end.
  if (g_application_get_is_remote(G_APPLICATION(aplicacao))) {
    rodar_aplicacao(G_APPLICATION(aplicacao), argumentos);
    return Papel::entregue;
  }
  // Without a session bus, the instance guard takes over: it either hands this start to a running
  // copy or listens for later ones, the watch being added only for a valid socket.
  if (g_application_get_dbus_connection(G_APPLICATION(aplicacao)) == nullptr) {
    GuardaDeInstancia& guarda = estado_->guarda_sem_barramento.emplace();
    if (guarda.tomar(identificador, argumentos) == GuardaDeInstancia::Papel::entregue) return Papel::entregue;
    if (guarda.socket_de_escuta() >= 0) g_unix_fd_add(guarda.socket_de_escuta(), G_IO_IN, ao_receber_entrega, estado_.get());
  }
  return Papel::primeira;
}

std::expected<void, std::string> Concha::rodar(std::span<const std::string> argumentos) {
  // Blocks until the application quits; falha is set only when the page kept crashing, so a window
  // the user closed returns success.
  rodar_aplicacao(G_APPLICATION(estado_->aplicacao), argumentos);
  if (estado_->falha) return std::unexpected(*estado_->falha);
  return {};
}

}  // namespace lumora::plataforma
