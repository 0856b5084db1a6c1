// The real window, driven by WebKit's own WebDriver (WebKitWebDriver) through the test build of
// the program, lumora-subscriptions-teste. Each test gets a fresh home, its own session bus (so a
// copy the user runs is never reached) and, when there is no display, its own Xvfb. The tests of
// what a window manager does get their own Xvfb with metacity in it.

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>

#include <future>
#include <set>

#include <nlohmann/json.hpp>

#include "app/apoio_teste.h"

// Last: Xlib's macros (None, Status, Bool) would clash with names in the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace lumora::teste {
namespace {

using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// A background process with its own environment, stopped and reaped at the end of the scope.
class Processo {
 public:
  Processo(const std::vector<std::string>& argumentos, const std::map<std::string, std::string>& ambiente,
           int saida = -1) {
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, "/dev/null", O_RDONLY, 0);
    if (saida >= 0) posix_spawn_file_actions_adddup2(&acoes, saida, 1);
    posix_spawn_file_actions_addopen(&acoes, 2, "/dev/null", O_WRONLY, 0);
    pid_ = iniciar_processo(argumentos, ambiente, acoes);
    posix_spawn_file_actions_destroy(&acoes);
  }
  ~Processo() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  Processo(const Processo&) = delete;
  Processo& operator=(const Processo&) = delete;
  bool iniciado() const { return pid_ > 0; }

 private:
  pid_t pid_ = -1;
};

// The first line a started process writes to the pipe it was given (a display number, a bus
// address), or the empty text after ten seconds.
std::string primeira_linha(int fd) {
  std::string linha;
  const auto limite = std::chrono::steady_clock::now() + 10s;
  char c;
  while (std::chrono::steady_clock::now() < limite) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    if (::read(fd, &c, 1) != 1 || c == '\n') break;
    linha += c;
  }
  return linha;
}

struct Cano {
  int fds[2] = {-1, -1};
  Cano() { EXPECT_EQ(::pipe(fds), 0); }
  ~Cano() {
    for (int fd : fds)
      if (fd >= 0) ::close(fd);
  }
};

int porta_livre() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in e{};
  e.sin_family = AF_INET;
  e.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t tamanho = sizeof e;
  ::bind(fd, reinterpret_cast<sockaddr*>(&e), sizeof e);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&e), &tamanho);
  ::close(fd);
  return ntohs(e.sin_port);
}

// The test's own connection to the display: what the window manager says of the program's window.
class TelaX {
 public:
  explicit TelaX(const std::string& nome) : tela_(XOpenDisplay(nome.c_str())) {}
  ~TelaX() {
    if (tela_) XCloseDisplay(tela_);
  }
  TelaX(const TelaX&) = delete;
  TelaX& operator=(const TelaX&) = delete;

  bool gerenciada() { return tela_ && !propriedade(raiz(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty(); }

  // The managed window titled with the product name, or 0.
  Window janela_do_programa() {
    for (unsigned long janela : propriedade(raiz(), "_NET_CLIENT_LIST", XA_WINDOW)) {
      char* nome = nullptr;
      const bool do_programa = XFetchName(tela_, janela, &nome) && std::string_view(nome) == "Lumora Subscriptions";
      if (nome) XFree(nome);
      if (do_programa) return janela;
    }
    return 0;
  }

  // Whether the window's _NET_WM_STATE holds the state `nome` (_NET_WM_STATE_HIDDEN...).
  bool no_estado(Window janela, const char* nome) {
    const auto estados = propriedade(janela, "_NET_WM_STATE", XA_ATOM);
    return std::ranges::find(estados, XInternAtom(tela_, nome, False)) != estados.end();
  }

  // Shown as usual: neither minimised (ICCCM's WM_STATE is NormalState) nor hidden.
  bool normal(Window janela) {
    const auto estado = propriedade(janela, "WM_STATE", XInternAtom(tela_, "WM_STATE", False));
    return !estado.empty() && estado.front() == NormalState && !no_estado(janela, "_NET_WM_STATE_HIDDEN");
  }

  // As the minimise button of a title bar asks it.
  void minimizar(Window janela) {
    XIconifyWindow(tela_, janela, DefaultScreen(tela_));
    XSync(tela_, False);
  }

  Window janela_ativa() {
    const auto ativa = propriedade(raiz(), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return ativa.empty() ? 0 : ativa.front();
  }

  // The user works in another window (a terminal, say) just now: a window of ours, shown, whose
  // last use is the server's time now. A window brought forward with an older time than that is
  // stealing the focus.
  void usar_outra_janela() {
    if (outra_ == 0) {
      outra_ = XCreateSimpleWindow(tela_, raiz(), 0, 0, 200, 200, 0, 0, 0);
      XMapWindow(tela_, outra_);
    }
    const long agora = static_cast<long>(hora());
    XChangeProperty(tela_, outra_, XInternAtom(tela_, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&agora), 1);
    XSync(tela_, False);
  }

  // The program's message window (a dialog titled with the product name), or 0.
  Window aviso_do_programa() {
    Window raiz_lida, pai, *filhas = nullptr;
    unsigned int quantas = 0;
    Window achada = 0;
    if (!XQueryTree(tela_, raiz(), &raiz_lida, &pai, &filhas, &quantas)) return 0;
    const unsigned long dialogo = XInternAtom(tela_, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    for (unsigned int i = 0; i < quantas && achada == 0; ++i) {
      char* nome = nullptr;
      const bool do_programa = XFetchName(tela_, filhas[i], &nome) && std::string_view(nome) == "Lumora Subscriptions";
      if (nome) XFree(nome);
      const auto tipos = propriedade(filhas[i], "_NET_WM_WINDOW_TYPE", XA_ATOM);
      if (do_programa && std::ranges::find(tipos, dialogo) != tipos.end()) achada = filhas[i];
    }
    if (filhas) XFree(filhas);
    return achada;
  }

  // As the close button of a title bar asks it.
  void pedir_fechamento(Window janela) {
    XEvent evento{};
    evento.xclient.type = ClientMessage;
    evento.xclient.window = janela;
    evento.xclient.message_type = XInternAtom(tela_, "WM_PROTOCOLS", False);
    evento.xclient.format = 32;
    evento.xclient.data.l[0] = static_cast<long>(XInternAtom(tela_, "WM_DELETE_WINDOW", False));
    evento.xclient.data.l[1] = CurrentTime;
    XSendEvent(tela_, janela, False, NoEventMask, &evento);
    XSync(tela_, False);
  }

  // The server's clock now: the time stamp of a change to a property of a window of ours.
  Time hora() {
    const Window janela = XCreateSimpleWindow(tela_, raiz(), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(tela_, janela, PropertyChangeMask);
    XChangeProperty(tela_, janela, XA_WM_NAME, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent evento;
    XWindowEvent(tela_, janela, PropertyChangeMask, &evento);
    XDestroyWindow(tela_, janela);
    return evento.xproperty.time;
  }

 private:
  Window raiz() { return DefaultRootWindow(tela_); }

  std::vector<unsigned long> propriedade(Window janela, const char* nome, Atom tipo) {
    Atom tipo_lido;
    int formato = 0;
    unsigned long quantos = 0, resto = 0;
    unsigned char* dados = nullptr;
    std::vector<unsigned long> valores;
    if (XGetWindowProperty(tela_, janela, XInternAtom(tela_, nome, False), 0, 1024, False, tipo, &tipo_lido, &formato,
                           &quantos, &resto, &dados) == Success && formato == 32) {
      const auto* longos = reinterpret_cast<const unsigned long*>(dados);
      valores.assign(longos, longos + quantos);
    }
    if (dados) XFree(dados);
    return valores;
  }

  Display* tela_;
  Window outra_ = 0;
};

class JanelaReal : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(raiz() / "run");
    std::filesystem::permissions(raiz() / "run", std::filesystem::perms::owner_all);
    ambiente = {{"PATH", "/usr/bin:/bin"},
                {"HOME", (raiz() / "home").string()},
                {"XDG_CONFIG_HOME", (raiz() / "config").string()},
                {"XDG_DATA_HOME", (raiz() / "dados").string()},
                {"XDG_CACHE_HOME", (raiz() / "cache").string()},
                {"XDG_RUNTIME_DIR", (raiz() / "run").string()},
                {"LUMORA_SUBSCRIPTIONS_IDIOMA", "pt-BR"},
                {"NO_AT_BRIDGE", "1"},
                // Without a GPU the web view's default renderer is slow to reach Xvfb's screen.
                {"WEBKIT_DISABLE_DMABUF_RENDERER", "1"}};
    iniciar_tela();
    iniciar_barramento();
    if (com_gerenciador_de_janelas_) iniciar_gerenciador_de_janelas();
    sessao_http_ = soup_session_new_with_options("timeout", 0u, nullptr);  // ctest limits the whole test
    iniciar_driver();
  }

  void TearDown() override {
    if (!sessao_.empty()) encerrar_sessao();
    g_object_unref(sessao_http_);
    driver_.reset();
  }

  const std::filesystem::path& raiz() const { return pasta_.caminho(); }
  std::filesystem::path carteira() const { return raiz() / "config" / "Lumora System" / "Lumora Subscriptions" / "carteira.json"; }

  // One WebDriver request; the parsed answer, or an empty object when there is none.
  json pedir(const char* metodo, const std::string& caminho, const json& corpo = nullptr) {
    const std::string uri = "http://127.0.0.1:" + std::to_string(porta_) + caminho;
    SoupMessage* mensagem = soup_message_new(metodo, uri.c_str());
    if (!corpo.is_null()) {
      const std::string texto = corpo.dump();
      GBytes* bytes = g_bytes_new(texto.data(), texto.size());
      soup_message_set_request_body_from_bytes(mensagem, "application/json", bytes);
      g_bytes_unref(bytes);
    }
    GBytes* resposta = soup_session_send_and_read(sessao_http_, mensagem, nullptr, nullptr);
    g_object_unref(mensagem);
    if (resposta == nullptr) return json::object();
    gsize tamanho = 0;
    const auto* dados = static_cast<const char*>(g_bytes_get_data(resposta, &tamanho));
    json valor = json::parse(std::string(dados, tamanho), nullptr, false);
    g_bytes_unref(resposta);
    return valor.is_discarded() ? json::object() : valor;
  }

  // A new driver with `ambiente` as it is now: the programs it starts get that environment.
  void reiniciar_driver(const std::vector<std::string>& opcoes = {}) {
    driver_.reset();
    iniciar_driver(opcoes);
  }

  // Starts the program under the driver; its window loads the page.
  void abrir_sessao() {
    const json resposta = pedir_sessao({{"binary", LUMORA_PROGRAMA_TESTE}, {"args", json::array()}});
    ASSERT_FALSE(sessao_.empty()) << resposta.dump();
    esperar([&] { return executar("return document.readyState") == "complete"; });
  }

  // A new session with these browser options (none, for a driver pointed at a running program);
  // the driver's answer.
  json pedir_sessao(const json& navegador) {
    const json pedido = {{"capabilities", {{"alwaysMatch", {{"webkitgtk:browserOptions", navegador}}}}}};
    json resposta = pedir("POST", "/session", pedido);
    sessao_.clear();
    if (resposta.contains("value") && resposta["value"].is_object()) sessao_ = resposta["value"].value("sessionId", "");
    return resposta;
  }

  // Closing the session closes the window, which ends the program.
  void encerrar_sessao() {
    pedir("DELETE", "/session/" + sessao_);
    sessao_.clear();
  }

  void recarregar() { pedir("POST", "/session/" + sessao_ + "/refresh", json::object()); }

  const std::string& sessao() const { return sessao_; }

  // The address of the page the window shows.
  json endereco() { return pedir("GET", "/session/" + sessao_ + "/url")["value"]; }

  json executar(const std::string& script) {
    return pedir("POST", "/session/" + sessao_ + "/execute/sync", {{"script", script}, {"args", json::array()}})["value"];
  }

  // Runs `chamada` (an expression giving a promise) and gives {"ok": value} or {"erro": value}.
  json aguardar(const std::string& chamada) {
    const std::string script = "const fim = arguments[0]; Promise.resolve().then(() => " + chamada +
                               ").then((v) => fim({ok: v === undefined ? null : v}), (e) => fim({erro: e instanceof Error ? String(e) : e}));";
    return pedir("POST", "/session/" + sessao_ + "/execute/async", {{"script", script}, {"args", json::array()}})["value"];
  }

  json invocar(const std::string& comando, const json& argumentos) {
    return aguardar("window.__LUMORA__.invocar(" + json(comando).dump() + ", " + argumentos.dump() + ")");
  }

  template <class Condicao>
  void esperar(Condicao condicao) {
    for (int i = 0; i < 600 && !condicao(); ++i) std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(condicao());
  }

  // The program's own start, waited for.
  Execucao partir(std::vector<std::string> argumentos) {
    argumentos.insert(argumentos.begin(), LUMORA_PROGRAMA);
    return executar_programa(argumentos);
  }

  Execucao executar_programa(const std::vector<std::string>& argumentos) {
    return teste::executar(argumentos, ambiente, "", raiz());
  }

  // Top-level windows of the display titled with the product name.
  int janelas_do_programa() {
    auto e = executar_programa({"/bin/sh", "-c", "xwininfo -root -tree | grep -c '\"Lumora Subscriptions\":' || true"});
    return std::atoi(e.saida.c_str());
  }

  // Whether a copy of the test build runs with this test's data folder.
  bool programa_em_execucao() { return processo_do_programa(LUMORA_PROGRAMA_TESTE) > 0; }

  // The process id of a copy of `executavel` that runs with this test's data folder, or 0.
  pid_t processo_do_programa(std::string_view executavel) {
    const std::string marca = "XDG_DATA_HOME=" + ambiente["XDG_DATA_HOME"];
    for (const auto& processo : std::filesystem::directory_iterator("/proc")) {
      const std::string linha = ler(processo.path() / "cmdline");
      if (linha.c_str() != executavel) continue;
      const std::string variaveis = ler(processo.path() / "environ");
      if (variaveis.find(marca + '\0') != std::string::npos) return std::atoi(processo.path().filename().c_str());
    }
    return 0;
  }

  std::map<std::string, std::string> ambiente;
  // Set by a test class that needs a window manager: it gets a display of its own with metacity.
  bool com_gerenciador_de_janelas_ = false;

 private:
  void iniciar_tela() {
    if (const char* tela = std::getenv("DISPLAY"); tela && *tela && !com_gerenciador_de_janelas_) {
      ambiente["DISPLAY"] = tela;
      return;
    }
    // Without -noreset the server starts over whenever its last client leaves, and a window
    // started during that moment cannot open the display: a test that ends one copy and starts
    // the next would fail now and then.
    Cano cano;
    tela_.emplace(std::vector<std::string>{"/usr/bin/Xvfb", "-displayfd", std::to_string(cano.fds[1]), "-screen", "0",
                                           "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                  ambiente);
    ambiente["DISPLAY"] = ":" + primeira_linha(cano.fds[0]);
  }

  void iniciar_barramento() {
    Cano cano;
    barramento_.emplace(std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--nofork", "--nopidfile",
                                                 "--print-address=" + std::to_string(cano.fds[1])},
                        ambiente);
    ambiente["DBUS_SESSION_BUS_ADDRESS"] = primeira_linha(cano.fds[0]);
  }

  void iniciar_driver(const std::vector<std::string>& opcoes = {}) {
    porta_ = porta_livre();
    std::vector<std::string> argumentos{"/usr/bin/WebKitWebDriver", "--port=" + std::to_string(porta_)};
    argumentos.insert(argumentos.end(), opcoes.begin(), opcoes.end());
    driver_.emplace(argumentos, ambiente);
    for (int i = 0; i < 100 && !pedir("GET", "/status").contains("value"); ++i) std::this_thread::sleep_for(50ms);
  }

  void iniciar_gerenciador_de_janelas() {
    gerenciador_.emplace(std::vector<std::string>{"/usr/bin/metacity", "--sm-disable"}, ambiente);
    TelaX tela(ambiente["DISPLAY"]);
    esperar([&] { return tela.gerenciada(); });
  }

  PastaTemporaria pasta_;
  std::optional<Processo> tela_, barramento_, gerenciador_, driver_;
  SoupSession* sessao_http_ = nullptr;
  int porta_ = 0;
  std::string sessao_;
};

// A list with one subscription charged in two days' time, for the summary's next charges.
std::string lista_com_uma_assinatura() {
  const auto hoje = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  const std::chrono::year_month_day dia{hoje + std::chrono::days(2)};
  char proxima[16];
  std::snprintf(proxima, sizeof proxima, "%04d-%02u-%02u", static_cast<int>(dia.year()), static_cast<unsigned>(dia.month()),
                static_cast<unsigned>(dia.day()));
  return json({{"assinaturas",
                {{{"id", 1}, {"nome", "Netflix"}, {"servico", "netflix"}, {"categoria", "video"}, {"valor", 3990},
                  {"moeda", "BRL"}, {"periodo", "mensal"}, {"proxima", proxima}, {"dia", nullptr},
                  {"situacao", {{"tipo", "ativa"}}}, {"pagamento", ""}, {"responsavel", ""}, {"centro_de_custo", ""},
                  {"notas", ""}, {"chave", nullptr}, {"historico", json::array()}, {"apos_cancelamento", json::array()},
                  {"duplicadas", json::array()}, {"vista_em", nullptr}, {"criada", nullptr}}}},
               {"proximo_id", 1}, {"ignoradas", json::array()}, {"avisar_dias", 3}, {"ultimo_aviso", nullptr}})
      .dump();
}

TEST_F(JanelaReal, PaginaVemDaTabelaEDesenha) {
  escrever(carteira(), lista_com_uma_assinatura());
  abrir_sessao();
  EXPECT_EQ(endereco(), "lumora://app/index.html");
  EXPECT_EQ(executar("return document.title"), "Lumora Subscriptions");
  EXPECT_EQ(executar("return [innerWidth, innerHeight]"), json::array({1280, 800}));
  // The frame with its title bar, and the summary drawn from the list.
  esperar([&] { return executar("return document.querySelector('[data-lumora-drag-region]') !== null"
                                " && document.body.innerText.includes('Netflix')") == true; });
  EXPECT_EQ(janelas_do_programa(), 1);
}

TEST_F(JanelaReal, ComandoVaiEVoltaPelaPonte) {
  escrever(carteira(), lista_com_uma_assinatura());
  abrir_sessao();
  json sobre = invocar("sobre", json::object());
  EXPECT_EQ(sobre["ok"]["versao"], "0.1.1") << sobre.dump();
  EXPECT_EQ(sobre["ok"]["aberto_pelo_aviso"], false);
  json painel = invocar("ver", {{"hoje", "2029-12-20"}});
  ASSERT_EQ(painel["ok"]["assinaturas"].size(), 1u) << painel.dump();
  EXPECT_EQ(painel["ok"]["assinaturas"][0]["nome"], "Netflix");

  // Errors come back as the value they are: a text, or an object.
  EXPECT_EQ(invocar("nada", json::object()), json({{"erro", "command nada not found"}}));
  EXPECT_EQ(invocar("remover", {{"id", 99}, {"hoje", "2029-12-20"}})["erro"]["erro"], "nao_achada");
  EXPECT_TRUE(invocar("remover", {{"id", "x"}, {"hoje", "2029-12-20"}})["erro"].is_string());

  // Only what the screens use exists, and the shell refuses any other operation sent to it.
  EXPECT_EQ(executar("return [Object.keys(window.__LUMORA__), Object.keys(window.__LUMORA__.janela),"
                     "Object.isFrozen(window.__LUMORA__) && Object.isFrozen(window.__LUMORA__.janela)]"),
            json::parse(R"([["invocar","abrir_arquivos","ouvir_arquivos","janela"],
                            ["minimizar","alternar_maximizar","fechar","arrastar"], true])"));
  json recusa = aguardar("window.webkit.messageHandlers.lumora.postMessage(JSON.stringify({op: 'janela.definir_titulo'}))");
  EXPECT_EQ(recusa["ok"], R"({"ok":false,"e":"operation janela.definir_titulo not allowed"})");
}

TEST_F(JanelaReal, PoliticaBarraScriptEmbutidoEOutraOrigem) {
  abrir_sessao();
  EXPECT_EQ(executar("const s = document.createElement('script'); s.textContent = 'window.__rodou = 1';"
                     "document.head.appendChild(s); return window.__rodou === undefined"),
            true);
  json busca = aguardar("new Promise((fim) => { let barrada = null;"
                        "document.addEventListener('securitypolicyviolation', (e) => { barrada = e.blockedURI; });"
                        "fetch('http://127.0.0.1:9/').then(() => fim('carregou'), () => setTimeout(() => fim(barrada), 200)); })");
  EXPECT_EQ(busca["ok"], "http://127.0.0.1:9/");
  // Navigation away and new windows are refused; the page stays where it was.
  EXPECT_EQ(executar("return window.open('lumora://app/index.html') === null"), true);
  executar("location.href = 'http://127.0.0.1:9/'");
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(endereco(), "lumora://app/index.html");
  // A frame of the page gets no way into the program.
  json quadro = aguardar("new Promise((fim) => { const f = document.createElement('iframe'); f.src = 'index.html';"
                         "f.onload = () => fim(f.contentWindow.__LUMORA__ === undefined); document.body.appendChild(f); })");
  EXPECT_EQ(quadro["ok"], true);
}

TEST_F(JanelaReal, RespostaQueChegaDepoisDeRecarregarSePerde) {
  std::string extrato = "data;descricao;valor\n";
  for (int i = 0; i < 5000; ++i) extrato += "2026-01-" + std::to_string(1 + i % 28) + ";COMPRA " + std::to_string(i) + ";-12,34\n";
  escrever(raiz() / "grande.csv", extrato);
  abrir_sessao();
  const json argumentos = {{"caminhos", {(raiz() / "grande.csv").string()}}, {"moeda", "BRL"}, {"hoje", "2026-02-01"}};
  executar("window.__LUMORA__.invocar('importar', " + argumentos.dump() + ")");
  recarregar();
  esperar([&] { return executar("return document.readyState") == "complete"; });
  // The import's answer found no page waiting for it; the program goes on answering.
  EXPECT_EQ(invocar("importar", argumentos)["ok"]["arquivos"][0]["formato"], "csv");
  EXPECT_EQ(invocar("sobre", json::object())["ok"]["versao"], "0.1.1");
}

TEST_F(JanelaReal, ArquivosArrastadosChegamAQuemOuve) {
  abrir_sessao();
  // The shell hands each drag event to the listeners; a listener that stopped hears nothing more.
  json ouvido = aguardar(R"(window.__LUMORA__.ouvir_arquivos((e) => (window.__ouvidos ??= []).push(e)).then((parar) => {
      const entregar = window.__LUMORA__[Symbol.for('lumora.arquivos')];
      entregar({tipo: 'entrar', caminhos: ['/tmp/a.ofx'], x: 1, y: 2});
      entregar({tipo: 'soltar', caminhos: ['/tmp/a.ofx', '/tmp/b.csv'], x: 3, y: 4});
      parar();
      entregar({tipo: 'sair', x: 0, y: 0});
      return window.__ouvidos.map((e) => e.tipo + ':' + (e.caminhos || []).join(','));
    }))");
  EXPECT_EQ(ouvido["ok"], json::parse(R"(["entrar:/tmp/a.ofx", "soltar:/tmp/a.ofx,/tmp/b.csv"])")) << ouvido.dump();
  EXPECT_TRUE(aguardar("window.__LUMORA__.ouvir_arquivos(1)")["erro"].is_string());
}

TEST_F(JanelaReal, FecharDuranteAImportacaoEsperaOSalvamento) {
  json lista = json::parse(lista_com_uma_assinatura());
  lista["assinaturas"][0]["chave"] = "NETFLIX";
  escrever(carteira(), lista.dump());
  std::string extrato = "data;descricao;valor\n";
  for (int mes = 1; mes <= 6; ++mes) extrato += "2026-0" + std::to_string(mes) + "-10;NETFLIX.COM;-39,90\n";
  for (int i = 0; i < 300000; ++i) extrato += "2026-03-" + std::to_string(10 + i % 18) + ";LOJA " + std::to_string(i) + ";-1,10\n";
  escrever(raiz() / "extrato.csv", extrato);
  abrir_sessao();
  const json argumentos = {{"caminhos", {(raiz() / "extrato.csv").string()}}, {"moeda", "BRL"}, {"hoje", "2026-07-01"}};
  executar("window.__LUMORA__.invocar('importar', " + argumentos.dump() + "); window.__LUMORA__.janela.fechar()");
  esperar([&] { return !programa_em_execucao(); });
  // The program ended only after the import had saved what it found.
  EXPECT_EQ(json::parse(ler(carteira()))["assinaturas"][0]["vista_em"], "2026-06-10");
}

TEST_F(JanelaReal, IdiomaGuardadoSobreviveAoReinicio) {
  abrir_sessao();
  executar("localStorage.setItem('idioma', 'de')");
  encerrar_sessao();
  esperar([&] { return janelas_do_programa() == 0; });
  abrir_sessao();
  EXPECT_EQ(executar("return localStorage.getItem('idioma')"), "de");
}

TEST_F(JanelaReal, SegundaPartidaEntregaETermina) {
  abrir_sessao();
  executar("window.__LUMORA__.janela.minimizar()");
  const Execucao segunda = partir({});
  EXPECT_EQ(segunda.codigo, 0) << segunda.erros;
  EXPECT_EQ(janelas_do_programa(), 1);
  EXPECT_EQ(executar("return document.title"), "Lumora Subscriptions");  // the first copy still runs
}

TEST_F(JanelaReal, SemBarramentoASegundaPartidaEntregaPeloSocket) {
  ambiente["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (raiz() / "sem-barramento").string();
  Processo primeira({LUMORA_PROGRAMA}, ambiente);
  esperar([&] { return janelas_do_programa() == 1; });
  const Execucao segunda = partir({});
  EXPECT_EQ(segunda.codigo, 0) << segunda.erros;
  EXPECT_EQ(janelas_do_programa(), 1);
}

// GLib's own options (a bus service, its help) are not the program's: such a start opens the
// window as any other.
TEST_F(JanelaReal, OpcoesDaGLibNaoMudamAPrimeiraPartida) {
  for (const char* opcao : {"--gapplication-service", "--help"}) {
    SCOPED_TRACE(opcao);
    {
      Processo primeira({LUMORA_PROGRAMA, opcao}, ambiente);
      esperar([&] { return janelas_do_programa() == 1; });
    }
    esperar([&] { return janelas_do_programa() == 0; });
  }
}

class JanelaComGerenciador : public JanelaReal {
 protected:
  JanelaComGerenciador() { com_gerenciador_de_janelas_ = true; }
};

// A second start un-minimises the running window. Started by a launcher, whose start-up id ends
// with the time of the user's click, it also takes the focus from the window the user was in.
// From a terminal there is no such time, and the desktop's rule against stealing the focus may
// only flag the window. GLib's own options change nothing: the second copy still hands over and
// ends.
TEST_F(JanelaComGerenciador, SegundaPartidaTrazAJanelaMinimizada) {
  TelaX tela(ambiente["DISPLAY"]);
  Processo primeira({LUMORA_PROGRAMA}, ambiente);
  Window janela = 0;
  esperar([&] { return (janela = tela.janela_do_programa()) != 0; });
  struct Caso {
    std::vector<std::string> argumentos;
    bool do_lancador;
  };
  for (const Caso& caso : {Caso{{}, true}, Caso{{}, false}, Caso{{"--help"}, true}, Caso{{"--gapplication-service"}, true}}) {
    SCOPED_TRACE(testing::Message() << (caso.argumentos.empty() ? "no option" : caso.argumentos[0])
                                    << (caso.do_lancador ? ", from a launcher" : ", from a terminal"));
    tela.minimizar(janela);
    esperar([&] { return tela.no_estado(janela, "_NET_WM_STATE_HIDDEN"); });
    tela.usar_outra_janela();

    std::map<std::string, std::string> ambiente_da_segunda = ambiente;
    if (caso.do_lancador) ambiente_da_segunda["DESKTOP_STARTUP_ID"] = "lumora-teste_TIME" + std::to_string(tela.hora());
    std::vector<std::string> argumentos = caso.argumentos;
    argumentos.insert(argumentos.begin(), LUMORA_PROGRAMA);
    const Execucao segunda = teste::executar(argumentos, ambiente_da_segunda, "", raiz());
    EXPECT_EQ(segunda.codigo, 0) << segunda.erros;
    EXPECT_EQ(segunda.saida, "");

    esperar([&] { return tela.normal(janela); });
    if (caso.do_lancador) {
      esperar([&] { return tela.janela_ativa() == janela; });
    } else {
      esperar([&] { return tela.janela_ativa() == janela || tela.no_estado(janela, "_NET_WM_STATE_DEMANDS_ATTENTION"); });
    }
    EXPECT_EQ(janelas_do_programa(), 1);
  }
}

TEST_F(JanelaReal, AvisosSemNadaAMostrarTerminaSemJanela) {
  const Execucao e = partir({"--avisos"});
  EXPECT_EQ(e.codigo, 0) << e.erros;
  EXPECT_EQ(janelas_do_programa(), 0);
  EXPECT_FALSE(std::filesystem::exists(carteira()));
}

// The colour of one pixel.
struct Cor {
  int r, g, b;
};

bool perto(const Cor& a, const Cor& b, int folga) {
  return std::abs(a.r - b.r) <= folga && std::abs(a.g - b.g) <= folga && std::abs(a.b - b.b) <= folga;
}

// A PNG picture decoded into rows of pixels.
struct Foto {
  int largura = 0, altura = 0;
  std::vector<Cor> pontos;
  const Cor& em(int x, int y) const { return pontos[static_cast<size_t>(y * largura + x)]; }
};

Foto decodificar_png(const std::string& base64) {
  gsize tamanho = 0;
  guchar* png = g_base64_decode(base64.c_str(), &tamanho);
  GdkPixbufLoader* leitor = gdk_pixbuf_loader_new();
  const bool lido = gdk_pixbuf_loader_write(leitor, png, tamanho, nullptr) && gdk_pixbuf_loader_close(leitor, nullptr);
  g_free(png);
  Foto foto;
  if (GdkPixbuf* imagem = lido ? gdk_pixbuf_loader_get_pixbuf(leitor) : nullptr) {
    foto.largura = gdk_pixbuf_get_width(imagem);
    foto.altura = gdk_pixbuf_get_height(imagem);
    const guchar* linhas = gdk_pixbuf_get_pixels(imagem);
    const int passo = gdk_pixbuf_get_rowstride(imagem), canais = gdk_pixbuf_get_n_channels(imagem);
    for (int y = 0; y < foto.altura; ++y)
      for (int x = 0; x < foto.largura; ++x) {
        const guchar* p = linhas + y * passo + x * canais;
        foto.pontos.push_back({p[0], p[1], p[2]});
      }
  }
  g_object_unref(leitor);
  return foto;
}

// WebKitGTK paints a select that keeps its native look as its own grey button, whatever
// background the page gives it; a field's select must be drawn as the field beside it.
TEST_F(JanelaReal, SeletoresDesenhadosComoCampos) {
  escrever(carteira(), lista_com_uma_assinatura());
  abrir_sessao();
  const auto foto_de = [&](const std::string& seletor) {
    const json achado = pedir("POST", "/session/" + sessao() + "/element", {{"using", "css selector"}, {"value", seletor}});
    const std::string elemento = achado["value"].value("element-6066-11e4-a52e-4f735466cecf", "");
    // The driver takes its screenshot at the page's next rendering update, which a still page
    // never has: meanwhile one pixel in the window's corner changes at every frame.
    executar("const p = document.createElement('div'); p.id = 'pisca'; p.style.cssText = 'position: fixed; top: 0;"
             " left: 0; width: 1px; height: 1px'; document.body.append(p); let n = 0;"
             " (function piscar() { p.style.background = n++ % 2 ? '#000' : '#fff'; if (p.isConnected) requestAnimationFrame(piscar); })()");
    const json png = pedir("GET", "/session/" + sessao() + "/element/" + elemento + "/screenshot")["value"];
    executar("document.getElementById('pisca').remove()");
    return decodificar_png(png.is_string() ? png.get<std::string>() : "");
  };
  const auto mostrado = [&](const std::string& seletor) {
    esperar([&] { return executar("return document.querySelector(" + json(seletor).dump() +
                                  ") !== null && document.getAnimations().length === 0") == true; });
  };
  const auto conferir = [&](const std::string& seletor, const Cor& superficie, const Cor& seta) {
    SCOPED_TRACE(seletor);
    mostrado(seletor);
    EXPECT_EQ(executar("return getComputedStyle(document.querySelector(" + json(seletor).dump() + ")).appearance"), "none");
    const Foto foto = foto_de(seletor);
    ASSERT_GT(foto.largura, 60);
    ASSERT_GT(foto.altura, 30);
    // Inside the border, above and below the text, and between the text and the chevron, the
    // field's background, past the rounded corners.
    std::vector<std::string> outras;
    for (const int y : {3, foto.altura - 4})
      for (int x = 12; x < foto.largura - 12; ++x)
        if (const Cor& c = foto.em(x, y); !perto(c, superficie, 2))
          outras.push_back(std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(c.r) + " " +
                           std::to_string(c.g) + " " + std::to_string(c.b));
    EXPECT_EQ(outras, std::vector<std::string>{});
    // The chevron, in the secondary text colour, sits in the field's inline-end padding.
    bool achou_seta = false;
    for (int y = foto.altura / 2 - 6; y <= foto.altura / 2 + 6; ++y)
      for (int x = foto.largura - 30; x < foto.largura - 8; ++x) achou_seta |= perto(foto.em(x, y), seta, 24);
    EXPECT_TRUE(achou_seta);
  };

  const struct {
    const char* tema;
    Cor superficie, seta;
  } temas[] = {{"claro", {255, 255, 255}, {64, 66, 80}}, {"escuro", {19, 19, 27}, {196, 196, 210}}};
  for (const auto& t : temas) {
    SCOPED_TRACE(t.tema);
    executar(std::string("window.__antes = 1; localStorage.setItem('tema', '") + t.tema + "'); location.reload()");
    esperar([&] { return executar("return window.__antes === undefined && document.querySelector('.nav-b') !== null") == true; });
    // The alerts screen's compact select, then the editor's currency select.
    executar("document.querySelectorAll('.nav-b')[4].click()");
    conferir(".opcao-linha select.lic-in", t.superficie, t.seta);
    executar("document.querySelectorAll('.nav-b')[1].click()");
    mostrado(".linha");
    executar("document.querySelector('.linha').click()");
    conferir(".modal.on select.lic-in", t.superficie, t.seta);
  }
}


// ---------------------------------------------------------------------------------------------
// The page's start language, and a web process that dies

// The page starts in the program's start language while it has none stored: from the program's
// variable, from LANGUAGE, from a locale the machine has not generated, or with none at all.
TEST_F(JanelaReal, PaginaComecaNoIdiomaDoPrograma) {
  const struct {
    const char* variavel;
    const char* valor;
    const char* lang;
  } casos[] = {
      {"LUMORA_SUBSCRIPTIONS_IDIOMA", "de", "de"},
      {"LANGUAGE", "ja:en", "ja"},
      {"LANG", "pt_BR.UTF-8", "pt-BR"},
      {"LANG", "C", "pt-BR"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(testing::Message() << caso.variavel << "=" << caso.valor);
    ambiente.erase("LUMORA_SUBSCRIPTIONS_IDIOMA");
    ambiente[caso.variavel] = caso.valor;
    reiniciar_driver();
    abrir_sessao();
    EXPECT_EQ(executar("return [document.documentElement.lang, localStorage.getItem('idioma')]"),
              json::array({caso.lang, nullptr}));
    encerrar_sessao();
    esperar([&] { return janelas_do_programa() == 0; });
    ambiente.erase(caso.variavel);
  }
}

// The page's web processes that `programa` started, directly or through a sandbox.
std::vector<pid_t> processos_web_de(pid_t programa) {
  const auto pai_de = [](pid_t pid) {
    std::istringstream status(ler("/proc/" + std::to_string(pid) + "/status"));
    for (std::string linha; std::getline(status, linha);)
      if (linha.starts_with("PPid:")) return static_cast<pid_t>(std::atoi(linha.c_str() + 5));
    return pid_t{0};
  };
  std::vector<pid_t> web;
  for (const auto& processo : std::filesystem::directory_iterator("/proc")) {
    const std::string linha = ler(processo.path() / "cmdline");
    if (std::filesystem::path(linha.c_str()).filename() != "WebKitWebProcess") continue;
    const pid_t pid = std::atoi(processo.path().filename().c_str());
    for (pid_t ancestral = pai_de(pid); ancestral > 1; ancestral = pai_de(ancestral))
      if (ancestral == programa) {
        web.push_back(pid);
        break;
      }
  }
  return web;
}

// The test build started by the test itself, so that its exit code can be had, with WebKit's
// automation server on a port of its own; the driver reaches that running copy, and a new session
// replaces the one that the driver drops when the page's web process dies.
class ProgramaDoTeste : public JanelaReal {
 protected:
  void partir_com_automacao() {
    const int alvo = porta_livre();
    auto ambiente_do_programa = ambiente;
    ambiente_do_programa["WEBKIT_INSPECTOR_SERVER"] = "127.0.0.1:" + std::to_string(alvo);
    const auto pasta = raiz() / "programa";
    std::filesystem::create_directories(pasta);
    execucao_ = std::async(std::launch::async, [ambiente_do_programa, pasta] {
      return teste::executar({LUMORA_PROGRAMA_TESTE}, ambiente_do_programa, "", pasta);
    });
    esperar([&] { return (programa_ = processo_do_programa(LUMORA_PROGRAMA_TESTE)) > 0 && janelas_do_programa() == 1; });
    reiniciar_driver({"--target=127.0.0.1:" + std::to_string(alvo), "--replace-on-new-session"});
  }

  // Waits for a session whose page was loaded after `window.__antes` was set, with its frame and
  // the list drawn; marks that page. False after half a minute.
  bool pagina_nova_desenhada() {
    for (int i = 0; i < 150; ++i) {
      if (!pedir_sessao(json::object()).empty() && !sessao().empty() &&
          executar("const nova = window.__antes === undefined && document.readyState === 'complete'"
                   " && document.querySelector('[data-lumora-drag-region]') !== null"
                   " && document.body.innerText.includes('Netflix'); if (nova) window.__antes = 1; return nova") == true)
        return true;
      std::this_thread::sleep_for(200ms);
    }
    return false;
  }

  // Kills the page's web processes as the system does when memory runs out.
  void matar_processos_web() {
    const std::vector<pid_t> web = processos_web_de(programa_);
    EXPECT_FALSE(web.empty());
    for (pid_t pid : web) ::kill(pid, SIGKILL);
  }

  // The program's end: its exit code and report. Killed when it has not ended in half a minute.
  Execucao fim() {
    const bool terminou = execucao_.wait_for(30s) == std::future_status::ready;
    if (!terminou) ::kill(programa_, SIGKILL);
    EXPECT_TRUE(terminou);
    return execucao_.get();
  }

  void TearDown() override {
    if (execucao_.valid()) fim();
    JanelaReal::TearDown();
  }

  std::future<Execucao> execucao_;
  pid_t programa_ = 0;
};

// Killed as the system kills it when memory runs out: the window loads the page again in a new
// web process, and the page reaches the program as before.
TEST_F(ProgramaDoTeste, PaginaVoltaQuandoOProcessoWebMorre) {
  escrever(carteira(), lista_com_uma_assinatura());
  partir_com_automacao();
  ASSERT_TRUE(pagina_nova_desenhada());
  matar_processos_web();
  EXPECT_TRUE(pagina_nova_desenhada());
  EXPECT_EQ(invocar("sobre", json::object())["ok"]["versao"], "0.1.1");
  EXPECT_EQ(janelas_do_programa(), 1);
  executar("window.__LUMORA__.janela.fechar()");
  EXPECT_EQ(fim().codigo, 0);
}

// A web process that keeps dying is not loaded again without end: the third time in a minute the
// window gives way to the program's message, and the program ends with its failure code once the
// message is dismissed.
TEST_F(ProgramaDoTeste, ProcessoWebQueSempreMorreEncerraOPrograma) {
  escrever(carteira(), lista_com_uma_assinatura());
  partir_com_automacao();
  for (int vez = 0; vez < 3; ++vez) {
    SCOPED_TRACE(vez);
    ASSERT_TRUE(pagina_nova_desenhada());
    matar_processos_web();
  }
  TelaX tela(ambiente["DISPLAY"]);
  Window aviso = 0;
  esperar([&] { return (aviso = tela.aviso_do_programa()) != 0; });
  EXPECT_EQ(janelas_do_programa(), 1);  // the message alone: the dead window is gone
  EXPECT_TRUE(processos_web_de(programa_).empty());
  EXPECT_EQ(execucao_.wait_for(500ms), std::future_status::timeout);  // the message waits for the user
  if (aviso) tela.pedir_fechamento(aviso);
  const Execucao e = fim();
  EXPECT_EQ(e.codigo, 101);
  EXPECT_NE(e.erros.find("web process ended 3 times"), std::string::npos) << e.erros;
}

// The logon start and the list file: a start without a display keeps the day's alert for the
// next start, and a list that cannot be read is told of in the window.

std::string hoje_utc() {
  const std::chrono::year_month_day dia{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  char texto[16];
  std::snprintf(texto, sizeof texto, "%04d-%02u-%02u", static_cast<int>(dia.year()), static_cast<unsigned>(dia.month()),
                static_cast<unsigned>(dia.day()));
  return texto;
}

TEST_F(JanelaReal, AvisoSemTelaFicaParaAPartidaComTela) {
  escrever(carteira(), lista_com_uma_assinatura());
  const std::string bytes = ler(carteira());
  std::map<std::string, std::string> sem_tela = ambiente;
  sem_tela.erase("DISPLAY");
  sem_tela.erase("WAYLAND_DISPLAY");
  const Execucao e = teste::executar({LUMORA_PROGRAMA, "--avisos"}, sem_tela, "", raiz());
  EXPECT_EQ(e.codigo, 101);
  EXPECT_EQ(e.erros, "erro ao iniciar o Lumora Subscriptions: cannot open display: \n");
  EXPECT_EQ(ler(carteira()), bytes);

  Processo com_tela({LUMORA_PROGRAMA, "--avisos"}, ambiente);
  esperar([&] { return janelas_do_programa() == 1; });
  EXPECT_EQ(json::parse(ler(carteira()))["ultimo_aviso"], hoje_utc());
}

TEST_F(JanelaReal, ListaIlegivelAbreAJanelaQueDizOndeEstaACopia) {
  const std::string ilegivel = R"({"assinaturas": [{"nome": "Netflix", "valor": 39.90}]})";
  escrever(carteira(), ilegivel);
  {
    Processo ao_ligar({LUMORA_PROGRAMA, "--avisos"}, ambiente);
    esperar([&] { return janelas_do_programa() == 1; });
  }
  esperar([&] { return janelas_do_programa() == 0; });
  EXPECT_EQ(ler(carteira()), ilegivel);

  abrir_sessao();
  const std::string copia = (carteira().parent_path() / "carteira-com-erro.json").string();
  esperar([&] { return executar("return document.querySelector('.erro-box .caminho')?.textContent ?? null") == copia; });
  EXPECT_EQ(ler(copia), ilegivel);
}

}  // namespace
}  // namespace lumora::teste
