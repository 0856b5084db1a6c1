#include "assinaturas/comerciante.h"

#include <algorithm>
#include <vector>

#include "assinaturas/palavras.h"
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

const ConjuntoDePalavras& pagamento() {
  static const ConjuntoDePalavras c(PALAVRAS_DE_PAGAMENTO);
  return c;
}
const ConjuntoDePalavras& ignoradas() {
  static const ConjuntoDePalavras c(PALAVRAS_IGNORADAS);
  return c;
}
const ConjuntoDePalavras& de_assinatura() {
  static const ConjuntoDePalavras c(PALAVRAS_DE_ASSINATURA);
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

// The folded form of a text, character by character: `emitir` gets each byte of it (an ASCII letter
// for ASCII and folded Latin-1 letters, the upper-case form of any other run of characters).
template <typename Emitir>
void dobrar(std::string_view texto, Emitir&& emitir) {
  std::size_t pos = 0;
  while (pos < texto.size()) {
    const char c = texto[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      emitir(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
      ++pos;
      continue;
    }
    unicode::Escalar e = unicode::ler_escalar(texto, pos);
    if (char a = letra_dobrada(e.codigo)) {
      emitir(a);
      pos += e.tamanho;
      continue;
    }
    // A run of other non-ASCII characters goes through the full case mapping at once.
    const std::size_t inicio = pos;
    pos += e.tamanho;
    while (pos < texto.size() && static_cast<unsigned char>(texto[pos]) >= 0x80) {
      e = unicode::ler_escalar(texto, pos);
      if (letra_dobrada(e.codigo)) break;
      pos += e.tamanho;
    }
    for (char x : unicode::maiusculas(texto.substr(inicio, pos - inicio))) emitir(x);
  }
}

// What a byte of ASCII text becomes in a normalised text: its upper-case form when it belongs to a
// word (a letter, a digit or "+"), 0 when it separates words. Bytes from 0x80 on are 0 too.
constexpr std::array<char, 256> NA_PALAVRA = [] {
  std::array<char, 256> tabela{};
  for (char c = 'A'; c <= 'Z'; ++c) tabela[static_cast<unsigned char>(c)] = c;
  for (char c = 'a'; c <= 'z'; ++c) tabela[static_cast<unsigned char>(c)] = static_cast<char>(c - 'a' + 'A');
  for (char c = '0'; c <= '9'; ++c) tabela[static_cast<unsigned char>(c)] = c;
  tabela['+'] = '+';
  return tabela;
}();

// normalizar_texto of an ASCII text and its words, in one pass over it: folding is then plain upper
// case. False, with the output spoilt, at the first byte that is not ASCII. The text is never longer
// than the input (a blank is written only in place of a separator that wrote nothing), so it is
// sized once and the words can point into it as they are written.
bool normalizar_ascii(std::string_view texto, std::string& saida, std::vector<std::string_view>& palavras) {
  saida.resize(texto.size());
  palavras.clear();
  char* const inicio = saida.data();
  char* fim = inicio;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(texto[i]); };
  for (std::size_t i = 0; i < texto.size();) {
    // Separators, then one word: a byte from 0x80 on is never in a word, and ends the pass here.
    for (; i < texto.size() && NA_PALAVRA[byte(i)] == 0; ++i)
      if (byte(i) >= 0x80) return false;
    if (i == texto.size()) break;
    if (fim != inicio) *fim++ = ' ';
    char* const palavra = fim;
    for (; i < texto.size() && NA_PALAVRA[byte(i)] != 0; ++i) *fim++ = NA_PALAVRA[byte(i)];
    palavras.emplace_back(palavra, fim);
  }
  saida.resize(static_cast<std::size_t>(fim - inicio));
  return true;
}

void normalizar_geral(std::string_view texto, std::string& saida) {
  saida.clear();
  bool separar = false;
  dobrar(texto, [&](char c) {
    if (eh_letra_ascii(c) || eh_digito(c) || c == '+') {
      if (separar && !saida.empty()) saida.push_back(' ');
      separar = false;
      saida.push_back(c);
    } else {
      separar = true;
    }
  });
}

// Numbers, dates and references: a digit and as many digits as letters, or four or more
// changes between digits and other characters (AB12CD34E).
bool parece_numero(std::string_view palavra) {
  if (std::ranges::none_of(palavra, eh_digito)) return false;  // most words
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

std::string juntar(const std::array<std::string_view, 3>& pecas, std::size_t quantas) {
  std::string saida;
  for (std::size_t i = 0; i < quantas; ++i) {
    if (i > 0) saida.push_back(' ');
    saida.append(pecas[i]);
  }
  return saida;
}

}  // namespace

std::string dobrar_acentos(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  dobrar(texto, [&](char c) { saida.push_back(c); });
  return saida;
}

void TextoNormalizado::normalizar(std::string_view texto) {
  if (normalizar_ascii(texto, texto_, palavras_)) return;
  normalizar_geral(texto, texto_);
  palavras_.clear();
  for (std::size_t inicio = 0; inicio < texto_.size();) {
    const std::size_t fim = std::min(texto_.find(' ', inicio), texto_.size());
    palavras_.emplace_back(texto_.data() + inicio, fim - inicio);
    inicio = fim + 1;
  }
}

std::string normalizar_texto(std::string_view texto) {
  TextoNormalizado normalizado;
  normalizado.normalizar(texto);
  return normalizado.texto();
}

std::string nome_do_comerciante(std::string_view descricao) {
  TextoNormalizado normalizado;
  normalizado.normalizar(descricao);
  return nome_do_comerciante(normalizado);
}

std::string nome_do_comerciante(const TextoNormalizado& descricao) {
  std::span<const std::string_view> palavras = descricao.palavras();
  if (palavras.empty()) return "?";
  // Leading payment words go, but never the last word.
  while (palavras.size() >= 2 && pagamento().contains(palavras.front())) palavras = palavras.subspan(1);

  // Of the words kept, the name needs the first three and where the last one not two letters long
  // is: two-letter words at the end are state or country codes (NETFLIX SP) and go, though never the
  // first kept word.
  std::array<std::string_view, 3> primeiras;
  std::size_t mantidas = 0, ultima_longa = 0;
  for (std::string_view palavra : palavras) {
    if (!fica_no_nome(palavra)) continue;
    if (mantidas < primeiras.size()) primeiras[mantidas] = palavra;
    if (palavra.size() != 2) ultima_longa = mantidas;
    ++mantidas;
  }
  if (mantidas == 0) return descricao.texto();
  return juntar(primeiras, std::min(primeiras.size(), ultima_longa + 1));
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
  TextoNormalizado normalizado;
  normalizado.normalizar(descricao);
  return tem_palavra_de_assinatura(normalizado);
}

bool tem_palavra_de_assinatura(const TextoNormalizado& descricao) {
  return std::ranges::any_of(descricao.palavras(), [](std::string_view p) { return de_assinatura().contains(p); });
}

}  // namespace assinaturas
