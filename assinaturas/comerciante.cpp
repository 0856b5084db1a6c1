#include "assinaturas/comerciante.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "assinaturas/unicode.h"

namespace assinaturas {

const std::array<std::string_view, 65> PALAVRAS_DE_PAGAMENTO = {
    "COMPRA",      "COMPRAS",       "CARTAO",      "CRED",      "CREDITO",     "DEBITO",     "DEB",
    "AUT",         "AUTOMATICO",    "PAG",         "PG",        "PGTO",        "PAGTO",      "PAGAMENTO",
    "PAYPAL",      "PP",            "MP",          "MERCADOPAGO", "MERCPAGO",  "EBANX",      "EBN",
    "DL",          "DLO",           "IFD",         "PIX",       "ENVIADO",     "TRANSF",     "TRANSFERENCIA",
    "TED",         "DOC",           "INT",         "INTERNACIONAL", "NACIONAL", "VISA",      "MASTERCARD",
    "MASTER",      "ELO",           "SQ",          "TST",       "NO",          "EM",         "DE",
    "DA",          "DO",            "PURCHASE",    "POS",       "CARD",        "RECURRING",  "PAYMENT",
    "PMT",         "ACH",           "DIRECT",      "SEPA",      "LASTSCHRIFT", "KARTENZAHLUNG", "PRELEVEMENT",
    "CB",          "ADDEBITO",      "PAGO",        "CARGO",     "VENDA",       "ELETRONICA", "ONLINE",
    "WEB",         "APP"};

const std::array<std::string_view, 90> PALAVRAS_IGNORADAS = {
    "WWW",        "HTTP",        "HTTPS",       "COM",          "NET",           "ORG",       "BR",
    "LTDA",       "SA",          "ME",          "EPP",          "EIRELI",        "INC",       "LLC",
    "LTD",        "BV",          "GMBH",        "SARL",         "SL",            "SRL",       "PLC",
    "CO",         "CORP",        "PARC",        "PARCELA",      "SERVICOS",      "SERVICES",  "SERVICE",
    "BILL",       "HELP",        "BILLING",     "ASSINATURA",   "ASSINATURAS",   "MENSALIDADE", "MENSAL",
    "RECORRENTE", "SUBSCRIPTION", "SUBSCRIPTIONS", "SUB",       "PLANO",         "PLAN",      "MEMBERSHIP",
    "SAO",        "PAULO",       "RIO",         "JANEIRO",      "BARUERI",       "OSASCO",    "CURITIBA",
    "BELO",       "HORIZONTE",   "AMSTERDAM",   "DUBLIN",       "LONDON",        "LUXEMBOURG", "LUXEMBURGO",
    "SINGAPORE",  "STOCKHOLM",   "LOS",         "GATOS",        "SAN",           "FRANCISCO", "SEATTLE",
    "CUPERTINO",  "MOUNTAIN",    "VIEW",        "NEW",          "YORK",          "MENLO",     "PARK",
    "SUNNYVALE",  "TORONTO",     "MADRID",      "LISBOA",       "PARIS",         "BERLIN",    "MILANO",
    "TOKYO",      "MEXICO",      "BUENOS",      "AIRES",        "BOGOTA",        "SANTIAGO",  "DA",
    "DE",         "DO",          "DOS",         "DAS",          "THE",           "OF"};

const std::array<std::string_view, 10> PALAVRAS_DE_ASSINATURA = {
    "ASSINATURA", "RECORRENTE", "MENSALIDADE", "SUBSCRIPTION", "RECURRING",
    "MEMBERSHIP", "ABONNEMENT", "SUSCRIPCION", "ABBONAMENTO",  "ABO"};

namespace {

using Conjunto = std::unordered_set<std::string_view>;

template <std::size_t N>
Conjunto conjunto(const std::array<std::string_view, N>& palavras) {
  return Conjunto(palavras.begin(), palavras.end());
}

const Conjunto& pagamento() {
  static const Conjunto c = conjunto(PALAVRAS_DE_PAGAMENTO);
  return c;
}
const Conjunto& ignoradas() {
  static const Conjunto c = conjunto(PALAVRAS_IGNORADAS);
  return c;
}
const Conjunto& de_assinatura() {
  static const Conjunto c = conjunto(PALAVRAS_DE_ASSINATURA);
  return c;
}

bool eh_digito(char c) { return c >= '0' && c <= '9'; }
bool eh_letra_ascii(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The ASCII letter a Latin-1 letter folds to, or 0 when the character is not folded.
char letra_dobrada(char32_t c) {
  if (c < 0xC0 || c > 0xFC) return 0;
  // One entry per character from U+00C0 to U+00FC; '-' marks the ones left to upper-casing.
  static constexpr std::string_view tabela =
      "AAAAAA-CEEEEIIII-NOOOOO--UUUU--S"  // U+00C0..U+00DF
      "AAAAAA-CEEEEIIII-NOOOOO--UUUU";    // U+00E0..U+00FC
  char a = tabela[c - 0xC0];
  return a == '-' ? 0 : a;
}

std::vector<std::string_view> palavras(std::string_view texto) {
  std::vector<std::string_view> saida;
  std::size_t pos = 0;
  while (pos < texto.size()) {
    std::size_t fim = texto.find(' ', pos);
    if (fim == std::string_view::npos) fim = texto.size();
    if (fim > pos) saida.push_back(texto.substr(pos, fim - pos));
    pos = fim + 1;
  }
  return saida;
}

// Numbers, dates and references: a digit and as many digits as letters, or four or more
// changes between digits and other characters (AB12CD34E).
bool parece_numero(std::string_view palavra) {
  std::size_t digitos = 0, letras = 0, trocas = 0;
  for (std::size_t i = 0; i < palavra.size(); ++i) {
    if (eh_digito(palavra[i])) ++digitos;
    else if (eh_letra_ascii(palavra[i])) ++letras;
    if (i > 0 && eh_digito(palavra[i]) != eh_digito(palavra[i - 1])) ++trocas;
  }
  return digitos > 0 && (digitos >= letras || trocas >= 4);
}

bool fica_no_nome(std::string_view palavra) {
  return !parece_numero(palavra) && !ignoradas().contains(palavra) && (palavra.size() >= 2 || palavra == "+");
}

std::string juntar(const std::vector<std::string_view>& pecas, std::size_t maximo) {
  std::string saida;
  for (std::size_t i = 0; i < pecas.size() && i < maximo; ++i) {
    if (i > 0) saida.push_back(' ');
    saida.append(pecas[i]);
  }
  return saida;
}

}  // namespace

std::string dobrar_acentos(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  std::size_t pos = 0;
  while (pos < texto.size()) {
    char c = texto[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      saida.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      ++pos;
      continue;
    }
    unicode::Escalar e = unicode::ler_escalar(texto, pos);
    if (char a = letra_dobrada(e.codigo)) {
      saida.push_back(a);
      pos += e.tamanho;
      continue;
    }
    // A run of other non-ASCII characters goes through the full case mapping at once.
    std::size_t inicio = pos;
    pos += e.tamanho;
    while (pos < texto.size() && static_cast<unsigned char>(texto[pos]) >= 0x80) {
      e = unicode::ler_escalar(texto, pos);
      if (letra_dobrada(e.codigo)) break;
      pos += e.tamanho;
    }
    saida += unicode::maiusculas(texto.substr(inicio, pos - inicio));
  }
  return saida;
}

std::string normalizar_texto(std::string_view texto) {
  std::string dobrado = dobrar_acentos(texto);
  std::string saida;
  saida.reserve(dobrado.size());
  bool separar = false;
  for (char c : dobrado) {
    if (eh_letra_ascii(c) || eh_digito(c) || c == '+') {
      if (separar && !saida.empty()) saida.push_back(' ');
      separar = false;
      saida.push_back(c);
    } else {
      separar = true;
    }
  }
  return saida;
}

std::string nome_do_comerciante(std::string_view descricao) {
  std::string normalizado = normalizar_texto(descricao);
  std::vector<std::string_view> lista = palavras(normalizado);

  std::size_t primeira = 0;
  while (lista.size() - primeira >= 2 && pagamento().contains(lista[primeira])) ++primeira;

  std::vector<std::string_view> mantidas;
  for (std::size_t i = primeira; i < lista.size(); ++i)
    if (fica_no_nome(lista[i])) mantidas.push_back(lista[i]);
  // Two-letter leftovers at the end are state or country codes (NETFLIX SP).
  while (mantidas.size() > 1 && mantidas.back().size() == 2) mantidas.pop_back();

  if (!mantidas.empty()) return juntar(mantidas, 3);
  if (!normalizado.empty()) return normalizado;
  return "?";
}

std::string nome_legivel(std::string_view chave) {
  std::string saida;
  saida.reserve(chave.size());
  std::size_t pos = 0;
  while (true) {
    std::size_t fim = chave.find(' ', pos);
    std::string_view peca = chave.substr(pos, fim == std::string_view::npos ? std::string_view::npos : fim - pos);
    if (!peca.empty()) {
      std::size_t primeiro = unicode::ler_escalar(peca, 0).tamanho;
      saida.append(peca.substr(0, primeiro));
      saida += unicode::minusculas(peca.substr(primeiro));
    }
    if (fim == std::string_view::npos) break;
    saida.push_back(' ');
    pos = fim + 1;
  }
  return saida;
}

bool tem_palavra_de_assinatura(std::string_view descricao) {
  std::string normalizado = normalizar_texto(descricao);
  std::vector<std::string_view> lista = palavras(normalizado);
  return std::any_of(lista.begin(), lista.end(), [](std::string_view p) { return de_assinatura().contains(p); });
}

}  // namespace assinaturas
