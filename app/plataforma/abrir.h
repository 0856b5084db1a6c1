#pragma once
// Opens a file, a folder or a web address in the desktop's own program for it.

#include <expected>
#include <string>

namespace lumora::plataforma {

// Starts `xdg-open` with the target as its one argument (no shell), does not wait for it. A
// relative path is made absolute first, so that it can never read as an option. The error is the
// operating system's text of the failed start.
std::expected<void, std::string> abrir_no_sistema(const std::string& alvo);

}  // namespace lumora::plataforma
