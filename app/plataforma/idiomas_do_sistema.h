#pragma once
// The user's preferred display languages, as the desktop session gives them.

#include <string>
#include <vector>

namespace lumora::plataforma {

// The entries of LANGUAGE (a colon-separated list) when it names any; otherwise the first of
// LC_ALL, LC_MESSAGES and LANG that is set and not empty. Each entry without its codeset
// (".UTF-8") and modifier ("@euro"); empty entries and "C"/"POSIX" are dropped. Most preferred
// first; empty when the session names none.
std::vector<std::string> idiomas_preferidos();

}  // namespace lumora::plataforma
