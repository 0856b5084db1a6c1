#pragma once
// The program's one window.

#include <gtk/gtk.h>

#include <span>
#include <string>

namespace lumora::plataforma {

// Called in the running copy for each second start: un-minimises the window "main" and gives it
// the focus. The second start's arguments and working folder are not looked at.
void focar_janela_principal(GtkApplication* aplicacao, std::span<const std::string> argumentos,
                            const std::string& pasta_de_trabalho);

}  // namespace lumora::plataforma
