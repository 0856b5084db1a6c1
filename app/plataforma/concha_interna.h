#pragma once
// What the parts of the shell share: the running application, its window and web view.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <optional>
#include <string>
#include <vector>

#include "app/chamada.h"
#include "app/plataforma/concha_web.h"
#include "app/plataforma/filtros_de_arquivos.h"
#include "app/plataforma/instancia_unica.h"
#include "app/plataforma/quedas_da_pagina.h"

namespace lumora::plataforma {

// The last press of a mouse button on the web view, for moving the window with it.
struct UltimoClique {
  bool pressionado = false;
  guint botao = 0;
  double x_na_tela = 0, y_na_tela = 0;
  guint32 instante = 0;
};

// Files being dragged over the window.
struct ArrasteDeArquivos {
  bool pedindo = false;       // the dragged paths were asked for
  bool dentro = false;        // "entrar" was sent
  bool soltando = false;      // the drop's paths are on their way
  guint saida_pendente = 0;   // "sair" waits for one turn of the loop: a drop may follow
  int x = 0, y = 0;
};

struct Concha::Estado {
  const ContextoDaConcha& contexto;
  Compartilhado& compartilhado;
  OpcoesDaConcha opcoes;
  GtkApplication* aplicacao = nullptr;
  GtkWindow* janela = nullptr;
  WebKitWebView* visao = nullptr;
  UltimoClique clique;
  ArrasteDeArquivos arraste;
  std::optional<GuardaDeInstancia> guarda_sem_barramento;
  QuedasDaPagina quedas;
  std::optional<std::string> falha;  // why the program ended without the user closing the window
};

// The channel that answers one message of the page. It may be answered from any thread: the
// answer reaches the page on the main loop.
CanalDeResposta canal_da_mensagem(WebKitScriptMessageReply* resposta, JSCValue* mensagem);

// The page's web view, loading the page.
WebKitWebView* criar_visao(Concha::Estado& estado);

// The frameless main window holding the web view.
void criar_janela(Concha::Estado& estado);

// The window operations of the page; false for an unknown one.
bool operar_janela(Concha::Estado& estado, std::string_view acao);

// The native open-file dialog; answers the list of chosen paths, or null when cancelled.
void abrir_dialogo_de_arquivos(Concha::Estado& estado, const PedidoDeArquivos& pedido, CanalDeResposta canal);

// Reports files dragged over the web view to the page and keeps them from opening in it.
void ouvir_arraste_de_arquivos(Concha::Estado& estado);

}  // namespace lumora::plataforma
