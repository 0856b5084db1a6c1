#pragma once
// The official web page where a subscriber cancels (or manages) each catalogued service, in
// catalogue order. The catalogue's links and the cancel tips that name an address both come from
// here, so the two never disagree. The two bank charges (anuidade, tarifa) have no page.

#include <array>
#include <string_view>

namespace assinaturas {

struct PaginaDeCancelamento {
  std::string_view chave;  // catalogue key
  std::string_view url;    // https address of the service's own page
};

inline constexpr std::array<PaginaDeCancelamento, 51> PAGINAS_DE_CANCELAMENTO = {{
    {"netflix", "https://www.netflix.com/cancelplan"},
    {"disney", "https://www.disneyplus.com/account"},
    {"max", "https://www.hbomax.com/"},
    {"primevideo", "https://www.amazon.com.br/mc"},
    {"globoplay", "https://minhaconta.globo.com/"},
    {"paramount", "https://www.paramountplus.com/account/"},
    {"crunchyroll", "https://www.crunchyroll.com/account/membership"},
    {"youtube", "https://www.youtube.com/paid_memberships"},
    {"twitch", "https://www.twitch.tv/subscriptions"},
    {"spotify", "https://www.spotify.com/account/subscription/"},
    {"deezer", "https://www.deezer.com/account/subscription"},
    {"amazonmusic", "https://www.amazon.com.br/music/settings"},
    {"audible", "https://www.audible.com.br/account/overview"},
    {"kindle", "https://www.amazon.com.br/kindle-dbs/ku/ku-central"},
    {"apple", "https://apps.apple.com/account/subscriptions"},
    {"googleplay", "https://play.google.com/store/account/subscriptions"},
    {"googleone", "https://one.google.com/settings"},
    {"dropbox", "https://www.dropbox.com/account/plan"},
    {"microsoft", "https://account.microsoft.com/services"},
    {"xbox", "https://account.microsoft.com/services"},
    {"playstation", "https://store.playstation.com/subscriptions"},
    {"nintendo", "https://accounts.nintendo.com/"},
    {"adobe", "https://account.adobe.com/plans"},
    {"canva", "https://www.canva.com/settings/billing-and-plans"},
    {"chatgpt", "https://chatgpt.com/"},
    {"github", "https://github.com/settings/billing"},
    {"notion", "https://www.notion.so/"},
    {"zoom", "https://zoom.us/billing"},
    {"linkedin", "https://www.linkedin.com/premium/manage/"},
    {"norton", "https://my.norton.com/"},
    {"mcafee", "https://www.mcafee.com/myaccount/"},
    {"kaspersky", "https://my.kaspersky.com/"},
    {"smartfit", "https://www.smartfit.com.br/"},
    {"wellhub", "https://wellhub.com/"},
    {"totalpass", "https://totalpass.com/br/"},
    {"strava", "https://www.strava.com/account"},
    {"ifood", "https://www.ifood.com.br/"},
    {"rappi", "https://www.rappi.com.br/"},
    {"uberone", "https://www.uber.com/br/pt-br/u/uber-one/"},
    {"meli", "https://www.mercadolivre.com.br/assinaturas"},
    {"semparar", "https://www.semparar.com.br/"},
    {"veloe", "https://www.veloe.com.br/"},
    {"conectcar", "https://www.conectcar.com/"},
    {"duolingo", "https://www.duolingo.com/settings/super"},
    {"hotmart", "https://consumer.hotmart.com/"},
    {"tinder", "https://tinder.com/"},
    {"bumble", "https://bumble.com/"},
    {"patreon", "https://www.patreon.com/settings/memberships"},
    {"nytimes", "https://myaccount.nytimes.com/"},
    {"folha", "https://atendimento.folha.com.br/"},
    {"estadao", "https://meu.estadao.com.br/"},
}};

// The page of a catalogue key, or the empty text when the key has none.
constexpr std::string_view pagina_de_cancelamento(std::string_view chave) {
  for (const auto& pagina : PAGINAS_DE_CANCELAMENTO) {
    if (pagina.chave == chave) return pagina.url;
  }
  return {};
}

}  // namespace assinaturas
