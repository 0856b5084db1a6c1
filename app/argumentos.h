#pragma once
// The readers of a command's arguments, by key, one per kind of argument. A missing or bad
// argument gives the shell's invalid-arguments text, which names the key and the command.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/carta.h"
#include "assinaturas/carteira.h"
#include "assinaturas/idioma.h"
#include "assinaturas/json.h"

namespace lumora {

template <class T>
using Lido = std::expected<T, std::string>;

// The refusal of the first argument, in the command's order, that could not be read; nothing when
// every one was read. Readers only read, so reading the later ones too changes nothing.
template <class... T>
std::optional<std::string> primeira_recusa(const Lido<T>&... lidos) {
  std::optional<std::string> recusa;
  (void)((!lidos && (recusa = lidos.error(), true)) || ...);
  return recusa;
}

class LeitorDeArgumentos {
 public:
  LeitorDeArgumentos(const assinaturas::json::Valor& argumentos, std::string_view comando)
      : argumentos_(argumentos), comando_(comando) {}

  Lido<std::string> texto(std::string_view chave) const;
  // A string, null or no such key.
  Lido<std::optional<std::string>> texto_opcional(std::string_view chave) const;
  Lido<std::vector<std::string>> textos(std::string_view chave) const;
  Lido<uint64_t> u64(std::string_view chave) const;
  Lido<uint32_t> u32(std::string_view chave) const;
  Lido<bool> booleano(std::string_view chave) const;
  Lido<assinaturas::Idioma> idioma(std::string_view chave) const;
  Lido<assinaturas::TipoCarta> tipo_carta(std::string_view chave) const;
  Lido<assinaturas::Dados> dados(std::string_view chave) const;
  Lido<assinaturas::Assinatura> assinatura(std::string_view chave) const;

 private:
  template <class Leitor>
  auto ler(std::string_view chave, Leitor&& leitor) const
      -> Lido<typename std::invoke_result_t<Leitor, const assinaturas::json::Valor&>::value_type>;

  const assinaturas::json::Valor& argumentos_;
  std::string_view comando_;
};

}  // namespace lumora
