#pragma once
// The program's start steps that need no window: the start language, the `--avisos` argument and
// the logon alert step.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/compartilhado.h"
#include "assinaturas/data.h"

namespace lumora {

// LUMORA_SUBSCRIPTIONS_IDIOMA when it is UTF-8 and not blank (taken untrimmed), else the
// session's first preferred language, else the empty text.
std::string etiqueta_de_idioma_inicial();

// Whether one argument, the program's path included, is exactly "--avisos".
bool pedido_de_avisos(std::span<const std::string> argumentos);

enum class DesfechoDoAviso { encerrar, abrir_janela };

// The logon alert step on the UTC day `hoje`: ends the start when the list was already alerted
// today or has no alert that opens the window; otherwise stores `hoje` as the last alert day (a
// failed save is ignored) and lets the start go on. Load and save run under the lock that other
// running copies share, so a change one of them saves in between is never lost.
DesfechoDoAviso passo_do_aviso_ao_ligar(assinaturas::Data hoje);

// Steps 1 to 3 of the start: sets the current language, reads the arguments and runs the logon
// alert step when asked. Nothing when the start ends here (exit code 0), else how it was opened.
std::optional<Abertura> iniciar(std::span<const std::string> argumentos);

}  // namespace lumora
