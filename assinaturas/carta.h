#pragma once
// The three letters about one subscription: a cancellation request, a refund request and a
// chargeback dispute, composed in any of the nine languages from the user's own details.

#include <array>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/carteira.h"
#include "assinaturas/idioma.h"
#include "assinaturas/json.h"

namespace assinaturas {

enum class TipoCarta : uint8_t { cancelamento, estorno, contestacao };

inline constexpr std::array<std::string_view, 3> NOMES_TIPO_CARTA = {"cancelamento", "estorno",
                                                                     "contestacao"};

constexpr std::string_view nome_de(TipoCarta tipo) {
  return NOMES_TIPO_CARTA[static_cast<std::size_t>(tipo)];
}

// The user's details for a letter; a blank field becomes a gap text in the letter.
struct Dados {
  std::string nome;       // who signs
  std::string conta;      // e-mail or login of the account at the service
  std::string protocolo;  // reference of an earlier cancellation
  std::string cartao;     // bank and last digits of the card
  bool operator==(const Dados&) const = default;
};

struct Carta {
  std::string assunto;
  std::string texto;
  bool operator==(const Carta&) const = default;
};

// The letter kind from the command's argument: its name as a string, or an object whose only
// member is the name (with null). Another name gives "unknown variant `x`, expected one of ...".
json::Resultado<TipoCarta> ler_tipo_carta(const json::Valor& valor);

// The details from an object by key (other keys ignored) or an array by position (up to four);
// an absent field is empty. A field that is not a string, or a value that is neither an object
// nor an array, is refused with the reader's message.
json::Resultado<Dados> ler_dados_carta(const json::Valor& valor);

// The charges a letter claims: those after cancelling and the double charges, by day, each
// distinct charge (day, amount, description) once.
std::vector<Cobranca> cobrancas_da_carta(const Assinatura& assinatura);

// The sentence about the earlier cancellation, in `idioma`, followed by `juncao`.
std::string texto_cancelou(std::string_view idioma, std::string_view id_mensagem,
                           std::string_view frase_protocolo, std::string_view juncao, Data dia);

// The letter about `assinatura`, wholly in `idioma`.
Carta compor_carta(const Assinatura& assinatura, TipoCarta tipo, std::string_view idioma,
                   const Dados& dados, Data hoje);

// The letter command's body: loads the list (without the list lock, nothing saved) and composes
// the letter about the first subscription with this id. `hoje` is "YYYY-MM-DD", else today's UTC
// day is used. An unknown id gives "erro-nao-achada" in the current language.
std::expected<Carta, std::string> carta(uint64_t id, TipoCarta tipo, Idioma idioma,
                                        const Dados& dados, std::string_view hoje);

// The command's reply: the letter as the compact JSON object {"assunto","texto"}, or the error
// text as the call's error.
std::expected<std::string, std::string> responder_carta(const std::expected<Carta, std::string>& resultado);

}  // namespace assinaturas
