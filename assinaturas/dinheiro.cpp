#include "assinaturas/dinheiro.h"

#include <algorithm>
#include <array>
#include <limits>

#include "assinaturas/idioma.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr std::string_view ESPACO_FINO = "\u202F";  // narrow no-break space

// en, ja and ar write 1,234.56 and put the symbol right before the number.
bool usa_ponto_decimal(std::string_view idioma) { return idioma == "en" || idioma == "ja" || idioma == "ar"; }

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

// Currency marks a statement may write beside an amount, removed in this order ("US$" before "$").
constexpr std::array<std::string_view, 12> MARCAS_DE_MOEDA = {
    "US$", "R$", "BRL", "USD", "EUR", "GBP", "MXN", "ARS", "$", "€", "£", "¥"};

constexpr std::size_t MAXIMO_DIGITOS_INTEIROS = 13;
constexpr std::size_t MAXIMO_DECIMAIS = 4;

bool eh_digito(char c) { return c >= '0' && c <= '9'; }

// Blanks and apostrophes are the thousands separators statements use besides "." and ",".
bool eh_espaco_de_milhar(char32_t c) { return c == U' ' || c == U'\u00A0' || c == U'\'' || c == U'\u202F'; }

std::string sem_espacos_de_milhar(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  for (std::size_t pos = 0; pos < texto.size();) {
    unicode::Escalar e = unicode::ler_escalar(texto, pos);
    if (!e.valido || !eh_espaco_de_milhar(e.codigo)) saida.append(texto.substr(pos, e.tamanho));
    pos += e.tamanho;
  }
  return saida;
}

// A trailing D marks a debit (not the D of USD); a C right after a digit marks a credit. Only the
// ASCII letters d, c upper-case to a text ending in D or C, so the cut is always one byte.
void tirar_debito_credito(std::string& texto, bool& negativo) {
  const std::string maiusculo = unicode::maiusculas(texto);
  if (maiusculo.ends_with('D') && !maiusculo.ends_with("USD")) {
    texto.pop_back();
    negativo = !negativo;
  } else if (texto.size() > 1 && maiusculo.ends_with('C') && eh_digito(texto[texto.size() - 2])) {
    texto.pop_back();
  }
}

void tirar_parenteses_externos(std::string& texto, bool& negativo) {
  if (texto.size() >= 2 && texto.front() == '(' && texto.back() == ')') {
    texto = texto.substr(1, texto.size() - 2);
    negativo = !negativo;
  }
}

std::string sem_marcas_de_moeda(std::string texto) {
  for (std::string_view marca : MARCAS_DE_MOEDA) {
    std::string saida;
    std::size_t pos = 0;
    for (std::size_t achou; (achou = texto.find(marca, pos)) != std::string::npos; pos = achou + marca.size())
      saida.append(texto, pos, achou - pos);
    saida.append(texto, pos);
    texto = std::move(saida);
  }
  return texto;
}

// Only digits, signs, marks and parentheses may be left; the parentheses go.
bool so_caracteres_de_numero(std::string& texto) {
  auto permitido = [](char c) {
    return eh_digito(c) || std::string_view("+,-.()").find(c) != std::string_view::npos;
  };
  if (!std::all_of(texto.begin(), texto.end(), permitido)) return false;
  std::erase_if(texto, [](char c) { return c == '(' || c == ')'; });
  return !texto.empty();
}

// One leading sign and one trailing minus; what is left must start like a number and hold no sign.
bool tirar_sinais(std::string& texto, bool& negativo) {
  if (texto.front() == '+') {
    texto.erase(0, 1);
  } else if (texto.front() == '-') {
    texto.erase(0, 1);
    negativo = !negativo;
  }
  if (texto.empty()) return false;
  if (texto.back() == '-') {
    texto.pop_back();
    negativo = !negativo;
  }
  if (texto.empty()) return false;
  const char primeiro = texto.front();
  if (!eh_digito(primeiro) && primeiro != ',' && primeiro != '.') return false;
  return texto.find_first_of("+-") == std::string::npos;
}

// The decimal mark: the later kind when both occur; a lone kind only when it occurs once and is not
// followed by exactly three characters (then it groups thousands).
std::optional<std::size_t> posicao_decimal(std::string_view texto) {
  const std::size_t ponto = texto.rfind('.');
  const std::size_t virgula = texto.rfind(',');
  if (ponto != std::string_view::npos && virgula != std::string_view::npos) return std::max(ponto, virgula);
  const std::size_t marca = ponto != std::string_view::npos ? ponto : virgula;
  if (marca == std::string_view::npos) return std::nullopt;
  const bool repetida = std::count(texto.begin(), texto.end(), texto[marca]) >= 2;
  const bool grupo_de_milhar = texto.size() - marca - 1 == 3;
  if (repetida || grupo_de_milhar) return std::nullopt;
  return marca;
}

// The cents of a text of digits and marks; at most 13 integer digits and 4 decimals, rounded half
// up on the third decimal.
std::optional<Centavos> ler_centavos(std::string_view texto) {
  const std::optional<std::size_t> marca = posicao_decimal(texto);
  const std::string_view parte_inteira = texto.substr(0, marca.value_or(texto.size()));
  const std::string_view fracao = marca ? texto.substr(*marca + 1) : std::string_view();
  if (fracao.size() > MAXIMO_DECIMAIS || !std::all_of(fracao.begin(), fracao.end(), eh_digito))
    return std::nullopt;

  Centavos unidades = 0;
  std::size_t digitos = 0;
  for (char c : parte_inteira) {
    if (!eh_digito(c)) continue;
    if (++digitos > MAXIMO_DIGITOS_INTEIROS) return std::nullopt;
    unidades = unidades * 10 + (c - '0');
  }
  Centavos centavos = 0;
  for (char c : fracao.substr(0, 2)) centavos = centavos * 10 + (c - '0');  // digits only, checked above
  if (fracao.size() == 1) centavos *= 10;
  const bool arredonda = fracao.size() >= 3 && fracao[2] >= '5';
  return unidades * 100 + centavos + (arredonda ? 1 : 0);
}

// The usual shape of a statement amount (-1.234,56, 39.90): an optional minus, then ASCII digits
// and marks, beginning and ending with a digit. Every step of the general reading leaves such a text
// as it is but for the minus, so its digits go straight to ler_centavos, without copies.
struct NumeroSimples {
  std::string_view digitos;
  bool negativo;
};

std::optional<NumeroSimples> numero_simples(std::string_view texto) {
  const bool negativo = texto.starts_with('-');
  const std::string_view digitos = texto.substr(negativo ? 1 : 0);
  if (digitos.empty() || !eh_digito(digitos.front()) || !eh_digito(digitos.back())) return std::nullopt;
  for (char c : digitos)
    if (!eh_digito(c) && c != '.' && c != ',') return std::nullopt;
  return NumeroSimples{digitos, negativo};
}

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

std::optional<Centavos> interpretar_valor(std::string_view texto) {
  if (const std::optional<NumeroSimples> simples = numero_simples(texto)) {
    const std::optional<Centavos> centavos = ler_centavos(simples->digitos);
    if (!centavos) return std::nullopt;
    return simples->negativo ? -*centavos : *centavos;
  }
  bool negativo = false;
  std::string t = sem_espacos_de_milhar(unicode::aparar_com_aspas(texto));
  if (t.empty()) return std::nullopt;
  tirar_debito_credito(t, negativo);
  if (t.empty()) return std::nullopt;
  tirar_parenteses_externos(t, negativo);
  t = sem_marcas_de_moeda(unicode::maiusculas(t));
  if (!so_caracteres_de_numero(t) || !tirar_sinais(t, negativo)) return std::nullopt;
  const std::optional<Centavos> centavos = ler_centavos(t);
  if (!centavos) return std::nullopt;
  return negativo ? -*centavos : *centavos;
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

Centavos multiplicar_saturado(Centavos a, int64_t fator) { return saturar(static_cast<__int128>(a) * fator); }

}  // namespace assinaturas
