// Files dragged over the window reach the page as events with their full paths; the web view
// itself never sees them, so a dropped file is never opened in it. Other drags (text inside the
// page) are left to the web view.

#include "app/plataforma/concha_interna.h"
#include "assinaturas/escrita_json.h"

namespace lumora::plataforma {

namespace {

// The target that marks a drag of files; its presence among a drag's targets is what sets file
// drags apart from other drags.
constexpr const char* LISTA_DE_URIS = "text/uri-list";

bool traz_arquivos(GdkDragContext* contexto) {
  const GdkAtom alvo = gdk_atom_intern_static_string(LISTA_DE_URIS);
  for (GList* i = gdk_drag_context_list_targets(contexto); i != nullptr; i = i->next)
    if (GDK_POINTER_TO_ATOM(i->data) == alvo) return true;
  return false;
}

// Calls the page's registered handler with a JSON event holding the type, the optional paths and
// the last drag position; skipped when there is no web view. The script's result is not awaited.
void avisar_pagina(Concha::Estado& estado, const char* tipo, const std::vector<std::string>* caminhos) {
  if (estado.visao == nullptr) return;
  assinaturas::json::Escritor evento;
  evento.objeto().membro("tipo", tipo);
  if (caminhos) evento.membro("caminhos", *caminhos);
  evento.membro("x", estado.arraste.x).membro("y", estado.arraste.y).fechar();
  const std::string script =
      "window.__LUMORA__&&window.__LUMORA__[Symbol.for('lumora.arquivos')](" + evento.resultado() + ")";
  webkit_web_view_evaluate_javascript(estado.visao, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

std::vector<std::string> caminhos_de(GtkSelectionData* dados) {
  std::vector<std::string> caminhos;
  gchar** uris = gtk_selection_data_get_uris(dados);
  for (gchar** uri = uris; uri && *uri; ++uri) {
    // URIs that give no local file name are dropped silently.
    if (gchar* caminho = g_filename_from_uri(*uri, nullptr, nullptr)) {
      caminhos.emplace_back(caminho);
      g_free(caminho);
    }
  }
  g_strfreev(uris);
  return caminhos;
}

void cancelar_saida(ArrasteDeArquivos& arraste) {
  // Removes the idle source of a pending leave, so a later motion or drop undoes that leave.
  if (arraste.saida_pendente) g_source_remove(arraste.saida_pendente);
  arraste.saida_pendente = 0;
}

// The drag of files now at (x, y), a leave reported just before undone; null for other drags.
Concha::Estado* arraste_de_arquivos_em(GdkDragContext* contexto, gpointer dados, gint x, gint y) {
  if (!traz_arquivos(contexto)) return nullptr;
  auto* estado = static_cast<Concha::Estado*>(dados);
  cancelar_saida(estado->arraste);
  estado->arraste.x = x;
  estado->arraste.y = y;
  return estado;
}

gboolean ao_mover(GtkWidget* visao, GdkDragContext* contexto, gint x, gint y, guint instante, gpointer dados) {
  Concha::Estado* arrastando = arraste_de_arquivos_em(contexto, dados, x, y);
  if (!arrastando) return FALSE;
  Concha::Estado& estado = *arrastando;
  // Before the first entry the paths are unknown, so the data is requested once; pedindo stops
  // later motions from asking again until ao_receber gets the data.
  if (estado.arraste.dentro) {
    avisar_pagina(estado, "mover", nullptr);
  } else if (!estado.arraste.pedindo) {
    estado.arraste.pedindo = true;
    gtk_drag_get_data(visao, contexto, gdk_atom_intern_static_string(LISTA_DE_URIS), instante);
  }
  // Every motion of a file drag is answered as a copy, and TRUE claims the motion.
  gdk_drag_status(contexto, GDK_ACTION_COPY, instante);
  return TRUE;
}

gboolean sair_depois(gpointer dados) {
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // Cleared first because returning G_SOURCE_REMOVE ends this source, so cancelar_saida must not
  // remove it again.
  estado.arraste.saida_pendente = 0;
  if (estado.arraste.dentro) avisar_pagina(estado, "sair", nullptr);
  estado.arraste.dentro = false;
  return G_SOURCE_REMOVE;
}

// GTK reports a leave right before every drop: the leave waits a turn, and a drop cancels it.
void ao_sair(GtkWidget* visao, GdkDragContext* contexto, guint, gpointer dados) {
  if (!traz_arquivos(contexto)) return;
  auto& estado = *static_cast<Concha::Estado*>(dados);
  // Stopping the signal keeps the web view's own leave handling away from file drags.
  g_signal_stop_emission_by_name(visao, "drag-leave");
  cancelar_saida(estado.arraste);
  // GTK sends a leave and then a drop in one turn; the drop's arraste_de_arquivos_em cancels this
  // idle source before it runs, so the page sees no sair.
  estado.arraste.saida_pendente = g_idle_add(sair_depois, &estado);
}

gboolean ao_soltar(GtkWidget* visao, GdkDragContext* contexto, gint x, gint y, guint instante, gpointer dados) {
  Concha::Estado* estado = arraste_de_arquivos_em(contexto, dados, x, y);
  if (!estado) return FALSE;
  // Marks the requested data as belonging to the drop, so that ao_receber reports soltar and not
  // entrar.
  estado->arraste.soltando = true;
  gtk_drag_get_data(visao, contexto, gdk_atom_intern_static_string(LISTA_DE_URIS), instante);
  return TRUE;
}

void ao_receber(GtkWidget* visao, GdkDragContext* contexto, gint, gint, GtkSelectionData* dados, guint, guint instante,
                gpointer estado_) {
  if (!traz_arquivos(contexto)) return;
  auto& estado = *static_cast<Concha::Estado*>(estado_);
  g_signal_stop_emission_by_name(visao, "drag-data-received");
  const std::vector<std::string> caminhos = caminhos_de(dados);
  if (estado.arraste.soltando) {
    avisar_pagina(estado, "soltar", &caminhos);
    // The drop counts as a success only when at least one path was read; FALSE for delete, because
    // this is a copy.
    gtk_drag_finish(contexto, !caminhos.empty(), FALSE, instante);
    // Resetting the whole state clears soltando, dentro and pedindo for the next drag.
    estado.arraste = {};
  } else if (!estado.arraste.dentro) {
    estado.arraste.pedindo = false;
    estado.arraste.dentro = true;
    avisar_pagina(estado, "entrar", &caminhos);
  }
}

}  // namespace

// Every handler gets the same estado, so it must outlive the web view's signals.
void ouvir_arraste_de_arquivos(Concha::Estado& estado) {
  GtkWidget* visao = GTK_WIDGET(estado.visao);
  g_signal_connect(visao, "drag-motion", G_CALLBACK(ao_mover), &estado);
  g_signal_connect(visao, "drag-leave", G_CALLBACK(ao_sair), &estado);
  g_signal_connect(visao, "drag-drop", G_CALLBACK(ao_soltar), &estado);
  g_signal_connect(visao, "drag-data-received", G_CALLBACK(ao_receber), &estado);
}

}  // namespace lumora::plataforma
