#pragma once
// Runs one piece of work on a thread of its own with a stack of a given size and waits for it.

#include <cstddef>
#include <expected>
#include <functional>
#include <string>

namespace lumora::plataforma {

// The stack is reserved address space, used only as the work needs it. The error is the report
// of a thread that could not be created or waited for, with the operating system's error text.
std::expected<void, std::string> executar_em_thread_com_pilha(std::size_t bytes_de_pilha,
                                                             const std::function<void()>& trabalho);

}  // namespace lumora::plataforma
