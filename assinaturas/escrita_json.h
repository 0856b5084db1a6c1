#pragma once
// Writing JSON text straight into one buffer, without building a tree first: the list file, the
// dashboard and the import reply are written this way, since a tree of a large list costs many
// times the text it becomes.
//
// The text is the one nlohmann's dump gives for the same values (a test compares them): compact
// (no white space at all) or indented by two blanks per level, "key": value, empty containers as
// {} and [], non-ASCII text unescaped and invalid UTF-8 replaced by U+FFFD.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assinaturas::json {

enum class Layout : uint8_t { compacto, indentado };

// The bytes a JSON string cannot hold as they are (the quote, the backslash and the control
// characters) and the bytes above 0x7F, whose sequences must be checked: all the others are
// copied as they stand, both ways.
inline constexpr std::array<bool, 256> BYTE_ESPECIAL_EM_TEXTO = [] {
  std::array<bool, 256> tabela{};
  for (std::size_t c = 0; c < 256; ++c) tabela[c] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
  return tabela;
}();

class Escritor {
 public:
  explicit Escritor(Layout layout = Layout::compacto) : layout_(layout) {}

  // Containers: open, then values (in an object, each after its `chave`), then close.
  Escritor& objeto();
  Escritor& lista();
  Escritor& fechar();
  Escritor& chave(std::string_view chave);

  Escritor& texto(std::string_view texto);
  Escritor& booleano(bool valor);
  Escritor& nulo();
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Escritor& numero(T valor) {
    if constexpr (std::signed_integral<T>) return inteiro(static_cast<int64_t>(valor));
    else return inteiro(static_cast<uint64_t>(valor));
  }

  // A member in one step: the key, then the value as `escrever_valor` below writes it.
  template <class T>
  Escritor& membro(std::string_view nome, const T& valor) {
    chave(nome);
    escrever_valor(*this, valor);
    return *this;
  }

  // The text written so far; complete once every container is closed.
  const std::string& resultado() const { return saida_; }
  std::string tirar() { return std::move(saida_); }

 private:
  Escritor& inteiro(int64_t valor);
  Escritor& inteiro(uint64_t valor);
  void antes_de_um_valor();
  void abrir(char sinal, char sinal_de_fim);
  void quebrar_linha(std::size_t nivel);
  void texto_sem_separador(std::string_view texto);

  struct Aberto {
    char sinal_de_fim;
    bool vazio = true;
  };
  Layout layout_;
  std::string saida_;
  std::vector<Aberto> abertos_;
  bool depois_da_chave_ = false;
};

// The plain values; null for an empty optional; an array for a vector.
inline void escrever_valor(Escritor& e, std::string_view t) { e.texto(t); }
inline void escrever_valor(Escritor& e, const std::string& t) { e.texto(t); }
inline void escrever_valor(Escritor& e, const char* t) { e.texto(t); }
inline void escrever_valor(Escritor& e, bool b) { e.booleano(b); }
template <std::integral T>
  requires(!std::same_as<T, bool>)
void escrever_valor(Escritor& e, T n) {
  e.numero(n);
}
template <class T>
void escrever_valor(Escritor& e, const std::optional<T>& valor) {
  if (valor) escrever_valor(e, *valor);
  else e.nulo();
}
template <class T>
void escrever_valor(Escritor& e, const std::vector<T>& itens) {
  e.lista();
  for (const T& item : itens) escrever_valor(e, item);
  e.fechar();
}

// The array of `itens`, each written by `escrever(e, item)`.
template <class Itens, class Escrever>
void escrever_lista(Escritor& e, const Itens& itens, Escrever&& escrever) {
  e.lista();
  for (const auto& item : itens) escrever(e, item);
  e.fechar();
}

// The whole text of `valor` as `escrever(e, valor)` writes it.
template <class Escrever, class T>
std::string texto_de(Escrever&& escrever, const T& valor, Layout layout = Layout::compacto) {
  Escritor e(layout);
  escrever(e, valor);
  return e.tirar();
}

}  // namespace assinaturas::json
