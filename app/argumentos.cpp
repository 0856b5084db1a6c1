/*
 * Reads one argument of a call by key and turns every failure into the shell's invalid-arguments
 * text, which names the key, the command and the reader's own message. All public readers share
 * the private template ler, which checks that the arguments form a JSON object, looks the key up
 * and applies a reader from json or assinaturas; each public method only picks that reader.
 */
#include "app/argumentos.h"

#include "app/chamada.h"
#include "assinaturas/carteira_json.h"

namespace lumora {

namespace json = assinaturas::json;

template <class Leitor>
auto LeitorDeArgumentos::ler(std::string_view chave, Leitor&& leitor) const
    -> Lido<typename std::invoke_result_t<Leitor, const json::Valor&>::value_type> {
  auto recusar = [&](const json::Erro& erro) {
    return std::unexpected(texto_argumento_invalido(chave, comando_, erro.mensagem));
  };
  // Checked first, so arguments sent as an array are refused as "expected a map" under the asked
  // key, not as a missing field.
  if (!argumentos_.eh(json::Valor::Tipo::objeto)) return recusar(json::erro_tipo(argumentos_, "a map"));
  const json::Valor* valor = argumentos_.membro(chave);
  if (valor == nullptr) return recusar(json::erro_campo_ausente(chave));
  auto lido = leitor(*valor);
  if (!lido) return recusar(lido.error());
  return std::move(*lido);
}

Lido<std::string> LeitorDeArgumentos::texto(std::string_view chave) const { return ler(chave, json::ler_texto); }

Lido<std::optional<std::string>> LeitorDeArgumentos::texto_opcional(std::string_view chave) const {
  // An absent key is accepted here, before ler, which would refuse it as missing; arguments that
  // are not an object fall through to ler and its map refusal.
  if (argumentos_.eh(json::Valor::Tipo::objeto) && argumentos_.membro(chave) == nullptr)
    return std::optional<std::string>{};
  return ler(chave, json::opcional(json::ler_texto));
}

Lido<std::vector<std::string>> LeitorDeArgumentos::textos(std::string_view chave) const {
  return ler(chave, json::lista_de(json::ler_texto));
}

Lido<uint64_t> LeitorDeArgumentos::u64(std::string_view chave) const { return ler(chave, json::ler_u64); }
Lido<uint32_t> LeitorDeArgumentos::u32(std::string_view chave) const { return ler(chave, json::ler_u32); }
Lido<bool> LeitorDeArgumentos::booleano(std::string_view chave) const { return ler(chave, json::ler_booleano); }

Lido<assinaturas::Idioma> LeitorDeArgumentos::idioma(std::string_view chave) const {
  return ler(chave, assinaturas::ler_idioma);
}

Lido<assinaturas::TipoCarta> LeitorDeArgumentos::tipo_carta(std::string_view chave) const {
  return ler(chave, assinaturas::ler_tipo_carta);
}

Lido<assinaturas::Dados> LeitorDeArgumentos::dados(std::string_view chave) const {
  return ler(chave, assinaturas::ler_dados_carta);
}

Lido<assinaturas::Assinatura> LeitorDeArgumentos::assinatura(std::string_view chave) const {
  return ler(chave, assinaturas::ler_assinatura);
}

}  // namespace lumora
