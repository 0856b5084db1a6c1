#pragma once
// The program's start steps that need no window: the start language, the `--avisos` argument and
// the logon alert step.

#include <expected>
#include <functional>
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

enum class DesfechoDoAviso {
  encerrar,                // nothing to show: the start ends without a window
  mostrar_avisos,          // an alert due: the window opens on the alerts
  mostrar_lista_com_erro,  // the list could not be read and was set aside: the window must say so
};

// Opens the display the window will need; the error tells why it cannot be shown.
using AbrirTela = std::function<std::expected<void, std::string>()>;

// The logon alert step on the UTC day `hoje`: ends the start when the list was already alerted
// today or has no alert that opens the window; otherwise stores `hoje` as the last alert day (a
// failed save is ignored) and lets the start go on. A list set aside as unreadable opens the
// window too, and nothing is saved. The display is opened before anything is stored: a start that
// cannot show its window leaves the day's alert to the next one. Load and save run under the lock
// that other running copies share, so a change one of them saves in between is never lost.
std::expected<DesfechoDoAviso, std::string> passo_do_aviso_ao_ligar(assinaturas::Data hoje,
                                                                    const AbrirTela& abrir_tela);

// Steps 1 to 3 of the start: sets the current language, reads the arguments and runs the logon
// alert step when asked. Nothing when the start ends here (exit code 0), else how it was opened;
// the error when the window the step needs cannot be shown.
std::expected<std::optional<Abertura>, std::string> iniciar(std::span<const std::string> argumentos,
                                                            const AbrirTela& abrir_tela);

}  // namespace lumora
