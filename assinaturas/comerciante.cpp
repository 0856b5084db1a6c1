#include "assinaturas/comerciante.h"

#include <algorithm>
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

// A small set of words, looked up by length and then by first letter: every word of every
// statement line is looked up, and the tables hold a few dozen short words.
class Conjunto {
 public:
  template <std::size_t N>
  explicit Conjunto(const std::array<std::string_view, N>& palavras) {
    for (std::string_view p : palavras) {
      if (p.size() >= por_tamanho_.size()) por_tamanho_.resize(p.size() + 1);
      por_tamanho_[p.size()].push_back(p);
    }
  }

  bool contains(std::string_view palavra) const {
    if (palavra.empty() || palavra.size() >= por_tamanho_.size()) return false;
    for (std::string_view p : por_tamanho_[palavra.size()])
      if (p[0] == palavra[0] && p == palavra) return true;
    return false;
  }

 private:
  std::vector<std::vector<std::string_view>> por_tamanho_;
};

const Conjunto& pagamento() {
  static const Conjunto c(PALAVRAS_DE_PAGAMENTO);
  return c;
}
const Conjunto& ignoradas() {
  static const Conjunto c(PALAVRAS_IGNORADAS);
  return c;
}
const Conjunto& de_assinatura() {
  static const Conjunto c(PALAVRAS_DE_ASSINATURA);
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

// The words of a normalised text (single blanks between them), one after the other.
class Palavras {
 public:
  explicit Palavras(std::string_view texto) : texto_(texto) {}
  bool proxima(std::string_view& palavra) {
    if (pos_ >= texto_.size()) return false;
    const std::size_t fim = std::min(texto_.find(' ', pos_), texto_.size());
    palavra = texto_.substr(pos_, fim - pos_);
    pos_ = fim + 1;
    return true;
  }

 private:
  std::string_view texto_;
  std::size_t pos_ = 0;
};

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

std::string normalizar_texto(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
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
  return saida;
}

std::string nome_do_comerciante(std::string_view descricao) {
  const std::string normalizado = normalizar_texto(descricao);
  if (normalizado.empty()) return "?";
  Palavras palavras(normalizado);
  std::string_view palavra;
  palavras.proxima(palavra);
  // Leading payment words go, but never the last word.
  for (auto restantes = 1 + std::count(normalizado.begin(), normalizado.end(), ' ');
       restantes >= 2 && pagamento().contains(palavra); --restantes)
    palavras.proxima(palavra);

  // Of the words kept, the name needs the first three and where the last one not two letters long
  // is: two-letter words at the end are state or country codes (NETFLIX SP) and go, though never the
  // first kept word.
  std::array<std::string_view, 3> primeiras;
  std::size_t mantidas = 0, ultima_longa = 0;
  do {
    if (!fica_no_nome(palavra)) continue;
    if (mantidas < primeiras.size()) primeiras[mantidas] = palavra;
    if (palavra.size() != 2) ultima_longa = mantidas;
    ++mantidas;
  } while (palavras.proxima(palavra));
  if (mantidas == 0) return normalizado;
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
  const std::string normalizado = normalizar_texto(descricao);
  Palavras palavras(normalizado);
  for (std::string_view palavra; palavras.proxima(palavra);)
    if (de_assinatura().contains(palavra)) return true;
  return false;
}

}  // namespace assinaturas
