#pragma once
// The command handler: every call from the page comes here, is matched by its exact name to one
// of the fifteen commands, has its arguments read and is answered exactly once.

#include "app/chamada.h"
#include "app/compartilhado.h"

namespace lumora {

// True when the name is a command's: the call has then been answered, or handed to the task
// pool that answers it when its job ends. False when no command has this name: the call is left
// untouched for the caller to answer. No exception leaves it.
bool tratar_comando(Compartilhado& compartilhado, Chamada& chamada) noexcept;

// What the shell does with each call: the handler, or "command NAME not found".
void despachar(Compartilhado& compartilhado, Chamada chamada) noexcept;

// Hands `importar` to the task pool: its arguments are read and its job runs there.
void iniciar_importacao(Compartilhado& compartilhado, Chamada chamada);

}  // namespace lumora
