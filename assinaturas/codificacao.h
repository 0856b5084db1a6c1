#pragma once
// The text of a statement file's bytes as UTF-8: UTF-8 with or without a byte-order mark, UTF-16
// with a mark, else windows-1252.

#include <string>
#include <string_view>

namespace assinaturas {

// The bytes' text: a view of the bytes when they are already the text, else of `proprio`; or, for
// windows-1252, the bytes themselves with windows_1252 set, left for the reader to convert where it
// needs text (line by line, so that no second copy of a whole file is made).
struct Decodificacao {
  std::string_view texto;
  bool windows_1252 = false;
};
Decodificacao decodificar(std::string_view bytes, std::string& proprio);

// Replaces `saida` with the UTF-8 text of windows-1252 bytes; the code page's five unassigned bytes
// keep their own value.
void windows_1252(std::string_view bytes, std::string& saida);

// The whole decoded text. Never fails; the mark is not part of the text.
std::string decodificar_texto(std::string_view bytes);

}  // namespace assinaturas
