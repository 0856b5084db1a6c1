#pragma once
// The web-view shell on GTK 3 and WebKitGTK: the application (one running copy per user
// session), its one frameless window with the page served from the built-in asset table, and the
// page's channel into the command handler.

#include <expected>
#include <memory>
#include <span>
#include <string>

#include "app/compartilhado.h"
#include "app/contexto.h"

namespace lumora::plataforma {

// Opens the display through GTK, which the window needs; may be called again once it is open.
// The error names the display that could not be opened.
std::expected<void, std::string> abrir_tela();

struct OpcoesDaConcha {
  // Lets WebKit's WebDriver drive the window. Only the test build of the program sets it.
  bool automacao = false;
};

class Concha {
 public:
  Concha(const ContextoDaConcha& contexto, Compartilhado& compartilhado, OpcoesDaConcha opcoes);
  ~Concha();
  Concha(const Concha&) = delete;
  Concha& operator=(const Concha&) = delete;

  enum class Papel { primeira, entregue };

  // Opens the display and takes the single-instance guard. When another copy already runs, this
  // one hands it its arguments and working folder and gets `entregue`: it must end. The error is
  // the shell's description of what failed.
  std::expected<Papel, std::string> construir(std::span<const std::string> argumentos);

  // Creates the window and runs the event loop until the window has closed. The error tells why
  // the shell closed it itself (the page could not be kept running).
  std::expected<void, std::string> rodar(std::span<const std::string> argumentos);

  struct Estado;

 private:
  std::unique_ptr<Estado> estado_;
};

}  // namespace lumora::plataforma
