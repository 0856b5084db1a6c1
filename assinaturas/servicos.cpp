/*
 * Builds at compile time a fixed table of known services, each with a key, display name, cancel
 * page looked up by key, category and up to six upper-case patterns, and matches free text against
 * it. identificar_servico compacts the text to ASCII letters and digits with "+" spelt PLUS, scans
 * every pattern of every row in table order and keeps the row with the longest contained pattern.
 * servico_por_chave is a linear search by exact key. Being constinit, the table needs no run-time
 * initialisation order.
 */
#include "assinaturas/servicos.h"

#include <string>

#include "assinaturas/paginas_de_cancelamento.h"

namespace assinaturas {

// Being consteval, every row is built and checked during compilation, and each row's cancel page
// comes from pagina_de_cancelamento called with that row's own key.
consteval ServicoConhecido::ServicoConhecido(std::string_view chave_, std::string_view nome_,
                                             std::initializer_list<std::string_view> padroes,
                                             Categoria categoria_)
    : chave(chave_), nome(nome_), url(pagina_de_cancelamento(chave_)), categoria(categoria_) {
  // quantos_padroes_ counts the filled slots, and padroes() exposes only that prefix, so unused
  // empty slots never take part in matching.
  for (std::string_view p : padroes) padroes_[quantos_padroes_++] = p;  // overflow fails to compile
}

using enum Categoria;

// The order is part of the table: it decides ties between patterns of equal length.
constinit const std::array<ServicoConhecido, 53> SERVICOS = {{
    {"netflix", "Netflix", {"NETFLIX"}, video},
    {"disney", "Disney+", {"DISNEY"}, video},
    {"max", "Max", {"HBOMAX", "MAXCOM", "HBO"}, video},
    {"primevideo", "Amazon Prime",
     {"AMAZONPRIME", "PRIMEVIDEO", "AMZNPRIME", "PRIMEAMAZON", "AMAZONPRIMEBR"}, compras},
    {"globoplay", "Globoplay", {"GLOBOPLAY"}, video},
    {"paramount", "Paramount+", {"PARAMOUNT"}, video},
    {"crunchyroll", "Crunchyroll", {"CRUNCHYROLL"}, video},
    {"youtube", "YouTube Premium", {"YOUTUBE"}, video},
    {"twitch", "Twitch", {"TWITCH"}, video},
    {"spotify", "Spotify", {"SPOTIFY"}, musica},
    {"deezer", "Deezer", {"DEEZER"}, musica},
    {"amazonmusic", "Amazon Music Unlimited", {"AMAZONMUSIC", "AMZNMUSIC"}, musica},
    {"audible", "Audible", {"AUDIBLE"}, leitura},
    {"kindle", "Kindle Unlimited", {"KINDLEUNLIMITED", "KINDLEUNLTD"}, leitura},
    {"apple", "Apple (iCloud, Music, TV+ ou app)", {"APPLECOM", "ITUNES", "APPLE"}, lojas},
    {"googleplay", "Google Play (app do Android)", {"GOOGLEPLAY"}, lojas},
    {"googleone", "Google One", {"GOOGLEONE", "GOOGLESTORAGE"}, nuvem},
    {"dropbox", "Dropbox", {"DROPBOX"}, nuvem},
    {"microsoft", "Microsoft 365", {"MICROSOFT365", "OFFICE365", "MICROSOFT", "MSFT"}, software},
    {"xbox", "Xbox Game Pass", {"XBOX", "GAMEPASS"}, jogos},
    {"playstation", "PlayStation Plus", {"PLAYSTATION", "SONYINTERACTIVE", "PSNETWORK"}, jogos},
    {"nintendo", "Nintendo Switch Online", {"NINTENDO"}, jogos},
    {"adobe", "Adobe", {"ADOBE"}, software},
    {"canva", "Canva", {"CANVA"}, software},
    {"chatgpt", "ChatGPT", {"OPENAI", "CHATGPT"}, software},
    {"github", "GitHub", {"GITHUB"}, software},
    {"notion", "Notion", {"NOTION"}, software},
    {"zoom", "Zoom", {"ZOOMUS", "ZOOMVIDEO", "ZOOMCOM"}, software},
    {"linkedin", "LinkedIn Premium", {"LINKEDIN"}, software},
    {"norton", "Norton", {"NORTON", "SYMANTEC", "GENDIGITAL"}, seguranca},
    {"mcafee", "McAfee", {"MCAFEE"}, seguranca},
    {"kaspersky", "Kaspersky", {"KASPERSKY"}, seguranca},
    {"smartfit", "Smart Fit", {"SMARTFIT"}, saude},
    {"wellhub", "Wellhub (Gympass)", {"GYMPASS", "WELLHUB"}, saude},
    {"totalpass", "TotalPass", {"TOTALPASS"}, saude},
    {"strava", "Strava", {"STRAVA"}, saude},
    {"ifood", "Clube iFood", {"IFOODCLUB", "CLUBEIFOOD", "IFOODCLUBE"}, delivery},
    {"rappi", "Rappi Prime", {"RAPPIPRIME"}, delivery},
    {"uberone", "Uber One", {"UBERONE"}, transporte},
    {"meli", "Meli+", {"MELIPLUS", "MELIMAIS"}, compras},
    {"semparar", "Sem Parar", {"SEMPARAR"}, transporte},
    {"veloe", "Veloe", {"VELOE"}, transporte},
    {"conectcar", "ConectCar", {"CONECTCAR"}, transporte},
    {"duolingo", "Duolingo", {"DUOLINGO"}, educacao},
    {"hotmart", "Hotmart (curso ou clube)", {"HOTMART"}, educacao},
    {"tinder", "Tinder", {"TINDER"}, relacionamento},
    {"bumble", "Bumble", {"BUMBLE"}, relacionamento},
    {"patreon", "Patreon", {"PATREON"}, outros},
    {"nytimes", "The New York Times", {"NYTIMES", "NYTDIGITAL"}, noticias},
    {"folha", "Folha de S.Paulo", {"FOLHA"}, noticias},
    {"estadao", "Estadão", {"ESTADAO"}, noticias},
    {"anuidade", "Anuidade do cartão", {"ANUIDADE"}, banco},
    {"tarifa", "Pacote de tarifas do banco",
     {"CESTA", "PACOTESERV", "TARIFAPACOTE", "MENSALIDADEPACOTE", "PACOTEDESERVICOS", "TARIFAMENSAL"},
     banco},
}};

namespace {

// Tests byte ranges directly, so the result does not depend on locale; each byte of a multi-byte
// UTF-8 letter falls outside the ranges and is dropped.
bool eh_ascii_alfanumerico(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Only ASCII letters, digits and "+" survive, "+" spelt PLUS (DISNEY+ -> DISNEYPLUS).
std::string compactar(std::string_view texto) {
  std::string compacto;
  // The reserve covers the usual case; each "+" turns one byte into four, so text with several of
  // them may still reallocate.
  compacto.reserve(texto.size());
  for (char c : texto) {
    // Case is kept: lower-case letters survive but never match the upper-case patterns, so callers
    // must upper-case first.
    if (eh_ascii_alfanumerico(c))
      compacto += c;
    else if (c == '+')
      compacto += "PLUS";
  }
  return compacto;
}

}  // namespace

// Because tamanho_melhor starts at 0, the first contained pattern is always accepted, and after
// that only patterns at least as long replace it. For example, a 7-letter pattern of an earlier
// row is replaced by a 10-letter pattern of a later row. In the reverse order, the 7-letter one is
// skipped by the size test. Empty or all-punctuation text compacts to empty and yields nullptr.
const ServicoConhecido* identificar_servico(std::string_view texto) {
  const std::string compacto = compactar(texto);
  const ServicoConhecido* melhor = nullptr;
  std::size_t tamanho_melhor = 0;
  for (const ServicoConhecido& servico : SERVICOS) {
    // The size test runs before find, so patterns shorter than the current best skip the substring
    // search entirely.
    for (std::string_view padrao : servico.padroes()) {
      // ">=" lets a later pattern of equal length win.
      if (padrao.size() >= tamanho_melhor && compacto.find(padrao) != std::string::npos) {
        melhor = &servico;
        tamanho_melhor = padrao.size();
      }
    }
  }
  return melhor;
}

// The comparison is exact and case-sensitive. Keys are distinct in the table, so the first hit is
// the only one, and an empty key finds nothing.
const ServicoConhecido* servico_por_chave(std::string_view chave) {
  for (const ServicoConhecido& servico : SERVICOS)
    if (servico.chave == chave) return &servico;
  return nullptr;
}

}  // namespace assinaturas
