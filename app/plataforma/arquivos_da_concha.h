#pragma once
// Files the shell carries inside the program: the window's icons and the page's bridge script.

#include <string_view>
#include <vector>

namespace lumora::plataforma {

// The PNG files of the window's icon, smallest first.
std::vector<std::string_view> icones_da_janela();

// The script that gives the page window.__LUMORA__ and the drag regions.
std::string_view script_da_ponte();

}  // namespace lumora::plataforma
