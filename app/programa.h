#pragma once
// The program from its start to the end of its window.

#include <span>
#include <string>

namespace lumora {

// Runs the whole start and then the window until it closes; returns the exit code: 0 for every
// orderly end (no window needed, handed over to the running copy, window closed), 101 when the
// window could not be built or its page kept ending (the report is on the standard error stream).
// `automacao` lets WebKit's WebDriver drive the window (the test build).
int executar_programa(std::span<const std::string> argumentos, bool automacao);

}  // namespace lumora
