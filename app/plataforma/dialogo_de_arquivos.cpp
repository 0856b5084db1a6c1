// The native open-file dialog the page opens: several files, the page's filters in its order.

#include "app/plataforma/concha_interna.h"
#include "assinaturas/escrita_json.h"

namespace lumora::plataforma {

namespace {

// Holds the native dialog's reference and the page's channel until the response arrives;
// ao_responder frees both.
struct DialogoAberto {
  GtkFileChooserNative* dialogo;
  CanalDeResposta canal;
};

// The chosen paths as a JSON list of texts in the dialog's order, e.g. ["/a/b.png","/c.txt"]; the
// GSList and its strings are freed after copying.
std::string caminhos_escolhidos(GtkFileChooser* dialogo) {
  assinaturas::json::Escritor caminhos;
  caminhos.lista();
  GSList* nomes = gtk_file_chooser_get_filenames(dialogo);
  for (GSList* i = nomes; i != nullptr; i = i->next) caminhos.texto(static_cast<const char*>(i->data));
  g_slist_free_full(nomes, g_free);
  return caminhos.fechar().tirar();
}

void ao_responder(GtkNativeDialog* dialogo, gint resposta, gpointer dados) {
  auto* aberto = static_cast<DialogoAberto*>(dados);
  // Any response but accept, cancelling or closing the dialog included, answers null.
  aberto->canal.responder(resposta_ok(resposta == GTK_RESPONSE_ACCEPT ? caminhos_escolhidos(GTK_FILE_CHOOSER(dialogo))
                                                                      : std::string("null")));
  g_object_unref(aberto->dialogo);
  delete aberto;
}

}  // namespace

void abrir_dialogo_de_arquivos(Concha::Estado& estado, const PedidoDeArquivos& pedido, CanalDeResposta canal) {
  GtkFileChooserNative* dialogo = gtk_file_chooser_native_new(pedido.titulo.c_str(), estado.janela,
                                                              GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  auto* seletor = GTK_FILE_CHOOSER(dialogo);
  gtk_file_chooser_set_select_multiple(seletor, TRUE);
  // Local files only, so every choice has a filename to report.
  gtk_file_chooser_set_local_only(seletor, TRUE);
  for (const FiltroDeArquivos& f : pedido.filtros) {
    GtkFileFilter* filtro = gtk_file_filter_new();
    gtk_file_filter_set_name(filtro, f.nome.c_str());
    for (const std::string& padrao : f.padroes) gtk_file_filter_add_pattern(filtro, padrao.c_str());
    gtk_file_chooser_add_filter(seletor, filtro);
  }
  auto* aberto = new DialogoAberto{dialogo, std::move(canal)};
  g_signal_connect(dialogo, "response", G_CALLBACK(ao_responder), aberto);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialogo), TRUE);
  // Shown without blocking this call; the answer reaches the page later through ao_responder.
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialogo));
}

}  // namespace lumora::plataforma
