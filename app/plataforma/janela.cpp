/*
 * Builds the program's GTK window from the context's configuration, puts the web view in it, and
 * runs window operations that the page asks for by name. criar_janela records the window in the
 * shared Concha::Estado, and the destroy handler clears both the window and the view there. For
 * that reason operar_janela checks for a window before acting. A label stored on the window lets
 * focar_janela_principal find the window labelled "main" among the application's windows.
 */
#include "app/plataforma/janela.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "app/plataforma/concha_interna.h"

namespace lumora::plataforma {

namespace {

constexpr const char* CHAVE_DO_ROTULO = "lumora-rotulo";

// Gives null when there are no icons. Otherwise the caller owns the list and its pixbufs. Each row
// is width times 4 bytes of 8-bit RGBA; a 32-pixel-wide icon has a 128-byte stride.
GList* icones_em_pixbuf(const ContextoDaConcha& contexto) {
  GList* lista = nullptr;
  for (const Imagem& imagem : contexto.icones) {
    GBytes* bytes = g_bytes_new(imagem.rgba.data(), imagem.rgba.size());
    lista = g_list_append(lista, gdk_pixbuf_new_from_bytes(bytes, GDK_COLORSPACE_RGB, TRUE, 8, imagem.largura,
                                                           imagem.altura, imagem.largura * 4));
    // The pixbuf holds its own reference to the bytes, so dropping this one keeps the pixels
    // alive.
    g_bytes_unref(bytes);
  }
  return lista;
}

// No title bar nor border of the desktop's, but the window keeps the shadow and the resize edges
// that GTK draws around a window with a title bar of its own: that title bar is never shown.
void tirar_decoracoes(GtkWindow* janela) {
  GtkWidget* barra_vazia = gtk_event_box_new();
  gtk_window_set_titlebar(janela, barra_vazia);
}

// Rounds to the nearest pixel, with halves going away from zero: 1279.5 becomes 1280.
int pixels(double logicos) { return static_cast<int>(std::lround(logicos)); }

}  // namespace

void criar_janela(Concha::Estado& estado) {
  const ConfiguracaoDaJanela& c = estado.contexto.janela;
  GtkWidget* widget = gtk_application_window_new(estado.aplicacao);
  auto* janela = GTK_WINDOW(widget);
  // The window owns this copy of the label and frees it with g_free when the window is destroyed.
  g_object_set_data_full(G_OBJECT(janela), CHAVE_DO_ROTULO, g_strdup(std::string(c.rotulo).c_str()), g_free);
  gtk_window_set_title(janela, std::string(c.titulo).c_str());
  gtk_window_set_default_size(janela, pixels(c.largura), pixels(c.altura));
  gtk_window_set_resizable(janela, c.redimensionavel);
  if (c.centrada) gtk_window_set_position(janela, GTK_WIN_POS_CENTER);
  if (!c.decoracoes_nativas) tirar_decoracoes(janela);
  if (GList* icones = icones_em_pixbuf(estado.contexto)) {
    gtk_window_set_icon_list(janela, icones);
    g_list_free_full(icones, g_object_unref);
  }
  estado.janela = janela;
  // Estado's address is kept by this handler, so Estado must outlive the window. After
  // destruction, both pointers are null rather than dangling.
  g_signal_connect(janela, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer dados) {
                     auto& e = *static_cast<Concha::Estado*>(dados);
                     e.janela = nullptr;
                     e.visao = nullptr;
                   }), &estado);

  WebKitWebView* visao = criar_visao(estado);
  // The minimum size is put on the view, so the window cannot shrink below it.
  gtk_widget_set_size_request(GTK_WIDGET(visao), pixels(c.largura_minima), pixels(c.altura_minima));
  gtk_container_add(GTK_CONTAINER(janela), GTK_WIDGET(visao));
  gtk_widget_show_all(widget);
  gtk_window_present(janela);
  // Focus goes to the view so that keyboard input reaches the page.
  gtk_widget_grab_focus(GTK_WIDGET(visao));
}

namespace {

void minimizar(const Concha::Estado&, GtkWindow* janela) { gtk_window_iconify(janela); }

void alternar_maximizar(const Concha::Estado&, GtkWindow* janela) {
  if (gtk_window_is_maximized(janela)) gtk_window_unmaximize(janela);
  else gtk_window_maximize(janela);
}

void fechar(const Concha::Estado&, GtkWindow* janela) { gtk_window_close(janela); }

// Moves with the button that is down on the web view; a press already let go starts nothing.
void arrastar(const Concha::Estado& estado, GtkWindow* janela) {
  const UltimoClique& c = estado.clique;
  if (c.pressionado)
    gtk_window_begin_move_drag(janela, static_cast<gint>(c.botao), static_cast<gint>(c.x_na_tela),
                               static_cast<gint>(c.y_na_tela), c.instante);
}

using Operacao = void (*)(const Concha::Estado&, GtkWindow*);
// Operations are looked up by name with a linear search in operar_janela.
constexpr std::pair<std::string_view, Operacao> OPERACOES[] = {
    {"minimizar", minimizar}, {"alternar_maximizar", alternar_maximizar}, {"fechar", fechar}, {"arrastar", arrastar}};

}  // namespace

// Gives true for a known name even when no window exists, and then does nothing. It gives false
// only for an unknown name.
bool operar_janela(Concha::Estado& estado, std::string_view acao) {
  for (const auto& [nome, operacao] : OPERACOES) {
    if (nome != acao) continue;
    if (estado.janela) operacao(estado, estado.janela);
    return true;
  }
  return false;
}

void focar_janela_principal(GtkApplication* aplicacao, std::span<const std::string>, const std::string&) {
  for (GList* i = gtk_application_get_windows(aplicacao); i != nullptr; i = i->next) {
    auto* janela = GTK_WINDOW(i->data);
    const char* rotulo = static_cast<const char*>(g_object_get_data(G_OBJECT(janela), CHAVE_DO_ROTULO));
    // Windows with no label or a different one are skipped, and only the first "main" window is
    // acted on.
    if (rotulo == nullptr || std::string_view(rotulo) != "main") continue;
    // The window is deiconified before it is presented, so a minimised window is restored as well
    // as raised.
    gtk_window_deiconify(janela);
    gtk_window_present(janela);
    return;
  }
}

}  // namespace lumora::plataforma
