#pragma once
// Merchant names from noisy statement descriptions, and the text folding they rest on.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace assinaturas {

// Leading words of a description that say how it was paid, not who was paid.
extern const std::array<std::string_view, 65> PALAVRAS_DE_PAGAMENTO;
// Words that are never part of a merchant name: web parts, company suffixes, billing words, cities.
extern const std::array<std::string_view, 90> PALAVRAS_IGNORADAS;
// Words that mark a charge as a subscription.
extern const std::array<std::string_view, 10> PALAVRAS_DE_ASSINATURA;

// Upper case with the Latin-1 accents folded away (Ç -> C, ã -> A, ß -> S); every other character
// takes its full Unicode upper-case form.
std::string dobrar_acentos(std::string_view texto);

// The folded text as words of ASCII letters, ASCII digits and "+", one blank between words.
std::string normalizar_texto(std::string_view texto);

// normalizar_texto's result and its words, made once for the several things the detection asks of
// one description. The memory is reused from one text to the next.
class TextoNormalizado {
 public:
  TextoNormalizado() = default;
  TextoNormalizado(const TextoNormalizado&) = delete;  // the words point into the text
  TextoNormalizado& operator=(const TextoNormalizado&) = delete;

  void normalizar(std::string_view texto);
  const std::string& texto() const { return texto_; }
  std::span<const std::string_view> palavras() const { return palavras_; }

 private:
  std::string texto_;
  std::vector<std::string_view> palavras_;
};

// A short, stable merchant name (at most three words) of a statement description; never empty.
std::string nome_do_comerciante(std::string_view descricao);
std::string nome_do_comerciante(const TextoNormalizado& descricao);

// The display form of a merchant name: each word's first character kept, the rest in lower case.
std::string nome_legivel(std::string_view chave);

// Whether the description holds one of PALAVRAS_DE_ASSINATURA as a whole word.
bool tem_palavra_de_assinatura(std::string_view descricao);
bool tem_palavra_de_assinatura(const TextoNormalizado& descricao);

}  // namespace assinaturas
