#pragma once
// The state a running program shares with every command: created once at start, living as long
// as the process.

#include <expected>
#include <filesystem>
#include <string>

#include "app/tarefas.h"
#include "assinaturas/estado.h"

namespace lumora {

// How the program was opened; never changes after the start.
struct Abertura {
  bool aberto_pelo_aviso = false;  // started with --avisos and an alert to show
};

struct Compartilhado {
  assinaturas::Estado& estado;
  const Abertura& abertura;
  ExecutorDeTarefas& tarefas;
  // The program that the logon entry starts: this executable (or the operating system's error
  // text when its path cannot be had), or the program a test driver stands in for.
  std::expected<std::filesystem::path, std::string> programa;
};

}  // namespace lumora
