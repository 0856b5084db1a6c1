#include "assinaturas/dinheiro.h"

#include <array>
#include <limits>

#include "assinaturas/idioma.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr std::string_view ESPACO_FINO = "\u202F";  // narrow no-break space

// en, ja and ar write 1,234.56 and put the symbol right before the number.
bool usa_ponto_decimal(std::string_view idioma) {
  return idioma == "en" || idioma == "ja" || idioma == "ar";
}

std::string_view separador_milhares(std::string_view idioma) {
  if (usa_ponto_decimal(idioma)) return ",";
  if (idioma == "fr") return ESPACO_FINO;
  return ".";
}

struct Simbolo {
  std::string_view codigo;
  std::string_view simbolo;
};
constexpr std::array<Simbolo, 9> SIMBOLOS = {{{"BRL", "R$"},
                                              {"USD", "US$"},
                                              {"EUR", "€"},
                                              {"GBP", "£"},
                                              {"JPY", "¥"},
                                              {"MXN", "MX$"},
                                              {"ARS", "AR$"},
                                              {"CLP", "CLP$"},
                                              {"COP", "COL$"}}};

uint64_t magnitude(Centavos valor) {
  // Unsigned negation keeps the smallest signed value exact.
  return valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
}

}  // namespace

std::string agrupar_milhares(std::string_view idioma, uint64_t n) {
  std::string digitos = std::to_string(n);
  std::string_view separador = separador_milhares(idioma);
  std::string saida;
  saida.reserve(digitos.size() + digitos.size() / 3 * separador.size());
  for (std::size_t i = 0; i < digitos.size(); ++i) {
    if (i > 0 && (digitos.size() - i) % 3 == 0) saida.append(separador);
    saida.push_back(digitos[i]);
  }
  return saida;
}

std::string_view simbolo_moeda(std::string_view moeda) {
  for (const Simbolo& s : SIMBOLOS)
    if (s.codigo == moeda) return s.simbolo;
  return moeda;
}

std::string formatar_dinheiro(std::string_view idioma, Centavos valor, std::string_view moeda) {
  const bool ponto = usa_ponto_decimal(idioma);
  const uint64_t total = magnitude(valor);
  const unsigned centavos = static_cast<unsigned>(total % 100);

  std::string numero = agrupar_milhares(idioma, total / 100);
  numero.push_back(ponto ? '.' : ',');
  numero.push_back(static_cast<char>('0' + centavos / 10));
  numero.push_back(static_cast<char>('0' + centavos % 10));

  const std::string_view simbolo = (ponto && moeda == "USD") ? "$" : simbolo_moeda(moeda);
  std::string saida = valor < 0 ? "-" : "";
  if (idioma == "pt-BR") {
    saida.append(simbolo).append(" ").append(numero);
  } else if (ponto) {
    saida.append(simbolo).append(numero);
  } else if (idioma == "fr") {
    saida.append(numero).append(ESPACO_FINO).append(simbolo);
  } else {
    saida.append(numero).append(" ").append(simbolo);
  }
  return saida;
}

char separador_decimal() { return usa_ponto_decimal(idioma_atual()) ? '.' : ','; }

std::string_view primeiros_caracteres(std::string_view texto, std::size_t n) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n && pos < texto.size(); ++i) pos += unicode::ler_escalar(texto, pos).tamanho;
  return texto.substr(0, pos);
}

Centavos saturar(__int128 valor) {
  constexpr Centavos MAXIMO = std::numeric_limits<Centavos>::max();
  constexpr Centavos MINIMO = std::numeric_limits<Centavos>::min();
  if (valor > MAXIMO) return MAXIMO;
  if (valor < MINIMO) return MINIMO;
  return static_cast<Centavos>(valor);
}

Centavos somar_saturado(Centavos a, Centavos b) { return saturar(static_cast<__int128>(a) + b); }

Centavos multiplicar_saturado(Centavos a, int64_t fator) {
  return saturar(static_cast<__int128>(a) * fator);
}

}  // namespace assinaturas
