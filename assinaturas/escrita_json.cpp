/*
 * Appends JSON text to one string as values arrive. A stack of open containers records each one's
 * closing sign and whether it holds anything yet, and antes_de_um_valor writes the comma and, in
 * indented layout, the line break and indent before each value. A key sets a flag so that the
 * value after it gets no separator. Text is copied in runs, with only quotes, backslashes and
 * control bytes escaped, and the library's dump takes over for invalid UTF-8. Each objeto or lista
 * needs a matching fechar, and in an object each value needs a chave before it.
 */
#include "assinaturas/escrita_json.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

#include "assinaturas/unicode.h"

namespace assinaturas::json {

namespace {

constexpr std::size_t RECUO = 2;

// The escape of a quote, a backslash or a control character.
std::string_view escape_de(unsigned char c, std::array<char, 6>& u) {
  switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: break;
  }
  constexpr char HEX[] = "0123456789abcdef";
  u = {'\\', 'u', '0', '0', HEX[c >> 4], HEX[c & 0xF]};
  return {u.data(), u.size()};
}

// Appends the quoted text when it is valid UTF-8; false (with nothing kept) when it is not.
bool anexar_entre_aspas(std::string& saida, std::string_view texto) {
  const std::size_t inicio = saida.size();
  saida.push_back('"');
  std::array<char, 6> u{};
  std::size_t corrido = 0;  // start of the bytes not yet copied
  for (std::size_t pos = 0; pos < texto.size();) {
    const auto c = static_cast<unsigned char>(texto[pos]);
    // Plain bytes and valid multibyte sequences are not copied here. They stay in the run from
    // `corrido` and are appended in one piece at the next escape or at the end.
    if (!BYTE_ESPECIAL_EM_TEXTO[c]) {
      ++pos;
    } else if (c >= 0x80) {
      const unicode::Escalar e = unicode::ler_escalar(texto, pos);
      if (!e.valido) {
        // Cuts the output back to before the opening quote, so that the caller can write the
        // replaced text in its place.
        saida.resize(inicio);
        return false;
      }
      pos += e.tamanho;
    } else {
      saida.append(texto.substr(corrido, pos - corrido));
      saida.append(escape_de(c, u));
      corrido = ++pos;
    }
  }
  saida.append(texto.substr(corrido));
  saida.push_back('"');
  return true;
}

template <class Inteiro>
void anexar_numero(std::string& saida, Inteiro valor) {
  // 24 chars fit any 64-bit value: the longest, the int64 minimum, is 19 digits plus the sign.
  std::array<char, 24> digitos{};
  const char* fim = std::to_chars(digitos.data(), digitos.data() + digitos.size(), valor).ptr;
  saida.append(digitos.data(), static_cast<std::size_t>(fim - digitos.data()));
}

}  // namespace

void Escritor::quebrar_linha(std::size_t nivel) {
  saida_.push_back('\n');
  saida_.append(nivel * RECUO, ' ');
}

void Escritor::antes_de_um_valor() {
  // The value right after a key gets no comma and no line break, because the key already took
  // them.
  if (depois_da_chave_) {
    depois_da_chave_ = false;
    return;
  }
  if (abertos_.empty()) return;
  Aberto& aberto = abertos_.back();
  if (!aberto.vazio) saida_.push_back(',');
  aberto.vazio = false;
  // The indent depth is the count of open containers. A value in an object inside a list goes at 2
  // × 2 = 4 blanks.
  if (layout_ == Layout::indentado) quebrar_linha(abertos_.size());
}

void Escritor::abrir(char sinal, char sinal_de_fim) {
  antes_de_um_valor();
  saida_.push_back(sinal);
  abertos_.push_back(Aberto{sinal_de_fim});
}

Escritor& Escritor::objeto() {
  abrir('{', '}');
  return *this;
}

Escritor& Escritor::lista() {
  abrir('[', ']');
  return *this;
}

Escritor& Escritor::fechar() {
  const Aberto fechado = abertos_.back();
  abertos_.pop_back();
  // An empty container closes on its own line, giving {} and [] as the library's dump does.
  if (!fechado.vazio && layout_ == Layout::indentado) quebrar_linha(abertos_.size());
  saida_.push_back(fechado.sinal_de_fim);
  return *this;
}

Escritor& Escritor::chave(std::string_view chave) {
  antes_de_um_valor();
  texto_sem_separador(chave);
  saida_.push_back(':');
  // The indented dump puts a blank after the colon, and the compact one puts none.
  if (layout_ == Layout::indentado) saida_.push_back(' ');
  depois_da_chave_ = true;
  return *this;
}

Escritor& Escritor::texto(std::string_view texto) {
  antes_de_um_valor();
  texto_sem_separador(texto);
  return *this;
}

void Escritor::texto_sem_separador(std::string_view texto) {
  if (anexar_entre_aspas(saida_, texto)) return;
  // Invalid UTF-8 is rare; the library's own replacement keeps the text identical to its dump.
  saida_.append(nlohmann::ordered_json(std::string(texto))
                    .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

Escritor& Escritor::booleano(bool valor) {
  antes_de_um_valor();
  saida_.append(valor ? "true" : "false");
  return *this;
}

Escritor& Escritor::nulo() {
  antes_de_um_valor();
  saida_.append("null");
  return *this;
}

Escritor& Escritor::inteiro(int64_t valor) {
  antes_de_um_valor();
  anexar_numero(saida_, valor);
  return *this;
}

Escritor& Escritor::inteiro(uint64_t valor) {
  antes_de_um_valor();
  anexar_numero(saida_, valor);
  return *this;
}

}  // namespace assinaturas::json
