/*
 * Builds the alerts shown for a subscription list on a given day. gerar_avisos first asks each
 * subscription for its own alerts (trial ending or ended, charges after cancellation, a double
 * charge, a price rise, a renewal or coming charge), then looks across the active subscriptions
 * for overlaps: several in one category, a service that already includes another, and one service
 * kept twice. ordenar_avisos then sorts the whole set. Every title and text comes from the current
 * language's messages, and amounts go through quantia, so the same call can give different text in
 * another language.
 */
#include "assinaturas/avisos.h"

#include <algorithm>

#include "assinaturas/calendario.h"
#include "assinaturas/dinheiro.h"
#include "assinaturas/idioma.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/totais.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// avisar_dias is clamped into this range, so a stored 0 gives a one-day window and 45 gives 30.
constexpr uint32_t JANELA_MINIMA = 1;
constexpr uint32_t JANELA_MAXIMA = 30;
// Half-yearly and yearly renewals are announced up to 30 days ahead, and become urgent at 7 days
// or fewer, whatever the window is.
constexpr int64_t DIAS_DE_RENOVACAO = 30;
constexpr int64_t DIAS_DE_RENOVACAO_URGENTE = 7;
// A trial is announced from 3 days before it ends through its last day, and for up to 15 days
// after it ended.
constexpr int64_t DIAS_DO_FIM_DO_TESTE = 3;
constexpr int64_t DIAS_DEPOIS_DO_TESTE = 15;
// Only duplicated charges at most 120 days old count; a price rise is reported while the new price
// is under 61 days old.
constexpr int64_t DIAS_DE_COBRANCA_EM_DOBRO = 120;
constexpr int64_t DIAS_DE_AUMENTO = 61;

// Categories in which several active services are worth a word, with how many it takes.
struct LimiteDeSobreposicao {
  Categoria categoria;
  std::size_t minimo;
};
// The entries' order is the order of the overlap alerts before sorting, and the stable sort keeps
// it among alerts of equal level and no date.
constexpr std::array<LimiteDeSobreposicao, 6> LIMITES_DE_SOBREPOSICAO = {{
    {Categoria::video, 3},
    {Categoria::musica, 2},
    {Categoria::nuvem, 2},
    {Categoria::seguranca, 2},
    {Categoria::saude, 2},
    {Categoria::delivery, 2},
}};

// Services that already include others (`servicos_inclusos`).
struct ServicoQueInclui {
  std::string_view base;
  std::array<std::string_view, 3> inclusos;
};
// Rows are padded with empty keys; tem_servico never matches an empty key, so the padding matches
// no subscription.
constexpr std::array<ServicoQueInclui, 3> SERVICOS_INCLUSOS = {{
    {"youtube", {"spotify", "deezer", "amazonmusic"}},
    {"microsoft", {"dropbox", "googleone", ""}},
    {"primevideo", {"amazonmusic", "", ""}},
}};

// App stores bill many different apps under one name: two of them are not the same service.
constexpr std::array<std::string_view, 2> LOJAS_DE_APLICATIVOS = {"apple", "googleplay"};

using Ativas = std::vector<const Assinatura*>;

// Signed day count from de to ate, negative when ate is earlier.
int64_t dias_entre(Data de, Data ate) { return static_cast<int64_t>(ate) - de; }

std::string quantia(Centavos valor, std::string_view moeda) {
  return isolar_para_rtl(formatar_dinheiro(idioma_atual(), valor, moeda));
}

std::string mensagem(std::string_view id, const Argumentos& args) { return traduzir_atual(id, &args); }

Argumentos com_nome(const Assinatura& a) { return Argumentos().com("nome", a.nome); }

Aviso novo_aviso(TipoAviso tipo, NivelAviso nivel, std::optional<Data> data, std::vector<uint64_t> ids,
                 std::string titulo, std::string texto) {
  return Aviso{std::move(titulo), std::move(texto), std::move(ids), data, nivel, tipo};
}

// Example: termina 2 days ahead gives teste_acabando (urgent); 4 days ago gives teste_acabou; 16
// days ago or 5 days ahead gives nothing.
std::optional<Aviso> aviso_de_teste(const Assinatura& a, Data termina, Data hoje) {
  const int64_t d = dias_entre(hoje, termina);
  if (d >= -DIAS_DEPOIS_DO_TESTE && d <= -1) {
    Argumentos texto;
    texto.com("data", formatar_data(termina))
        .com("valor", quantia(a.valor, a.moeda))
        .com("periodo", nome_periodo(a.periodo));
    return novo_aviso(TipoAviso::teste_acabou, NivelAviso::atencao, termina, {a.id},
                      mensagem("alerta-teste-acabou-titulo", com_nome(a)),
                      mensagem("alerta-teste-acabou-texto", texto));
  }
  if (d >= 0 && d <= DIAS_DO_FIM_DO_TESTE) {
    Argumentos texto;
    texto.com("valor", quantia(a.valor, a.moeda)).com("periodo", nome_periodo(a.periodo));
    return novo_aviso(TipoAviso::teste_acabando, NivelAviso::urgente, termina, {a.id},
                      mensagem("alerta-teste-acabando-titulo",
                               com_nome(a).com("quando", texto_quando(hoje, termina))),
                      mensagem("alerta-teste-acabando-texto", texto));
  }
  return std::nullopt;
}

// The total is summed with saturation, so many or huge charges cannot overflow; the alert is dated
// by the last entry of apos_cancelamento, while the text shows the cancellation date.
std::optional<Aviso> aviso_apos_cancelamento(const Assinatura& a, Data em) {
  if (a.apos_cancelamento.empty()) return std::nullopt;
  Centavos total = 0;
  for (const Cobranca& c : a.apos_cancelamento) total = somar_saturado(total, c.valor);
  Argumentos texto = argumentos_de_contagem(idioma_atual(), a.apos_cancelamento.size());
  texto.com("data", formatar_data(em)).com("total", quantia(total, a.moeda));
  return novo_aviso(TipoAviso::apos_cancelamento, NivelAviso::urgente, a.apos_cancelamento.back().data,
                    {a.id}, mensagem("alerta-apos-titulo", com_nome(a)),
                    mensagem("alerta-apos-texto", texto));
}

// Keeps the latest duplicated charge within 120 days; on equal dates the later entry wins because
// of >=. A charge dated after hoje gives a negative count and also passes.
std::optional<Aviso> aviso_de_cobranca_em_dobro(const Assinatura& a, Data hoje) {
  const Cobranca* recente = nullptr;
  for (const Cobranca& c : a.duplicadas)
    if (dias_entre(c.data, hoje) <= DIAS_DE_COBRANCA_EM_DOBRO && (!recente || c.data >= recente->data))
      recente = &c;
  if (!recente) return std::nullopt;
  Argumentos texto;
  texto.com("data", formatar_data(recente->data)).com("valor", quantia(recente->valor, a.moeda));
  return novo_aviso(TipoAviso::cobranca_em_dobro, NivelAviso::urgente, recente->data, {a.id},
                    mensagem("alerta-dobro-titulo", com_nome(a)), mensagem("alerta-dobro-texto", texto));
}

// Only the last two prices are compared. Example: 1000 to 1250 gives diferenca 250 and pct
// 250*100/1000 = 25; integer division truncates, so 1000 to 1333 shows 33%.
std::optional<Aviso> aviso_de_aumento(const Assinatura& a, Data hoje) {
  if (a.historico.size() < 2) return std::nullopt;
  const Preco& novo = a.historico.back();
  const Preco& antigo = a.historico[a.historico.size() - 2];
  if (novo.valor <= antigo.valor || dias_entre(novo.desde, hoje) >= DIAS_DE_AUMENTO) return std::nullopt;

  // Worked in 128 bits so the difference and its products cannot overflow before saturar brings
  // them back into Centavos.
  const __int128 diferenca = static_cast<__int128>(novo.valor) - antigo.valor;
  // An old price of 0 is divided by 1 instead, so a rise from nothing gives diferenca*100 rather
  // than a division by zero.
  const Centavos pct = saturar(diferenca * 100 / std::max<Centavos>(antigo.valor, 1));
  const Centavos por_ano = saturar(diferenca * fator_anual(a.periodo));
  Argumentos titulo = com_nome(a);
  titulo.com("pct", isolar_para_rtl(std::to_string(pct) + "%"));
  Argumentos texto;
  texto.com("de", quantia(antigo.valor, a.moeda))
      .com("para", quantia(novo.valor, a.moeda))
      .com("periodo", nome_periodo(a.periodo))
      .com("data", formatar_data(novo.desde))
      .com("ano", quantia(por_ano, a.moeda));
  return novo_aviso(TipoAviso::aumento, NivelAviso::atencao, novo.desde, {a.id},
                    mensagem("alerta-aumento-titulo", titulo), mensagem("alerta-aumento-texto", texto));
}

// A half-yearly or yearly renewal within 30 days, or another period's charge within the
// advance-notice window. `proxima` is the next charge already rolled forward to hoje.
std::optional<Aviso> aviso_de_renovacao_ou_cobranca(const Assinatura& a, Data proxima, Data hoje,
                                                    uint32_t janela) {
  const int64_t d = dias_entre(hoje, proxima);
  if (d < 0) return std::nullopt;
  Argumentos titulo = com_nome(a);
  titulo.com("quando", texto_quando(hoje, proxima));

  // Example: yearly, 20 days ahead gives an atencao renewal; 5 days gives urgent; 31 days gives
  // nothing.
  if (a.periodo == Periodo::semestral || a.periodo == Periodo::anual) {
    if (d > DIAS_DE_RENOVACAO) return std::nullopt;
    Argumentos texto;
    texto.com("valor", quantia(a.valor, a.moeda)).com("periodo", nome_periodo(a.periodo));
    const NivelAviso nivel = d <= DIAS_DE_RENOVACAO_URGENTE ? NivelAviso::urgente : NivelAviso::atencao;
    return novo_aviso(TipoAviso::renovacao_anual, nivel, proxima, {a.id},
                      mensagem("alerta-renova-titulo", titulo), mensagem("alerta-renova-texto", texto));
  }

  // Other periods use the clamped window and are always info; with janela 3, a charge 3 days ahead
  // is shown and one 4 days ahead is not.
  if (d > janela) return std::nullopt;
  const std::string_view pagamento = unicode::aparar(a.pagamento);
  std::string texto = quantia(a.valor, a.moeda);
  // The text is the bare amount unless a payment method remains after trimming; then it is the
  // translated message naming both.
  if (!pagamento.empty()) {
    Argumentos args;
    args.com("valor", texto).com("pagamento", std::string(pagamento));
    texto = mensagem("alerta-cobra-texto", args);
  }
  return novo_aviso(TipoAviso::cobranca, NivelAviso::info, proxima, {a.id},
                    mensagem("alerta-cobra-titulo", titulo), std::move(texto));
}

void anexar(std::vector<Aviso>& avisos, std::optional<Aviso> aviso) {
  if (aviso) avisos.push_back(std::move(*aviso));
}

// The alerts of one subscription by itself; `proxima` is its next charge rolled forward to hoje.
void avisos_da_assinatura(const Assinatura& a, Data proxima, Data hoje, uint32_t janela,
                          std::vector<Aviso>& avisos) {
  // A cancelled subscription gives only the after-cancellation alert and a paused one gives none.
  // For a trial, its trial alert takes the place of the renewal or charge alert; double charges
  // and rises are checked either way.
  if (const auto* c = std::get_if<Cancelada>(&a.situacao)) {
    anexar(avisos, aviso_apos_cancelamento(a, c->em));
    return;
  }
  if (std::holds_alternative<Pausada>(a.situacao)) return;
  const auto* teste = std::get_if<Teste>(&a.situacao);
  if (teste) anexar(avisos, aviso_de_teste(a, teste->termina, hoje));
  anexar(avisos, aviso_de_cobranca_em_dobro(a, hoje));
  anexar(avisos, aviso_de_aumento(a, hoje));
  if (!teste) anexar(avisos, aviso_de_renovacao_ou_cobranca(a, proxima, hoje, janela));
}

std::vector<uint64_t> ids_de(const Ativas& assinaturas) {
  std::vector<uint64_t> ids;
  for (const Assinatura* a : assinaturas) ids.push_back(a->id);
  return ids;
}

std::vector<std::string> nomes_de(const Ativas& assinaturas) {
  std::vector<std::string> nomes;
  for (const Assinatura* a : assinaturas) nomes.push_back(a->nome);
  return nomes;
}

// Their monthly cost together: one sum per currency, in the order the currencies first appear,
// joined with " + ", since amounts of different currencies cannot be added.
std::string custo_mensal_junto(const Ativas& assinaturas) {
  // Keys are views of each subscription's moeda, valid while the subscriptions in the list live.
  // Example: two BRL and one USD give "BRL sum + USD sum", each saturated.
  std::vector<std::pair<std::string_view, __int128>> somas;
  for (const Assinatura* a : assinaturas) {
    auto soma = std::find_if(somas.begin(), somas.end(), [&](const auto& s) { return s.first == a->moeda; });
    if (soma == somas.end()) soma = somas.insert(somas.end(), {a->moeda, 0});
    soma->second += mensal_equivalente(a->valor, a->periodo);
  }
  std::string texto;
  for (const auto& [moeda, soma] : somas) {
    if (!texto.empty()) texto += " + ";
    texto += quantia(saturar(soma), moeda);
  }
  return texto;
}

// For German the category name keeps its capitals; every other language gets it lowercased.
std::string categoria_no_titulo(Categoria categoria) {
  std::string nome = nome_categoria(categoria);
  // German capitalises its nouns, also inside a sentence.
  return idioma_atual() == "de" ? nome : unicode::minusculas(nome);
}

// Gives at most one alert per listed category, naming its subscriptions in list order with their
// combined monthly cost.
void avisos_de_sobreposicao(const Ativas& ativas, std::vector<Aviso>& avisos) {
  for (const LimiteDeSobreposicao& limite : LIMITES_DE_SOBREPOSICAO) {
    Ativas da_categoria;
    for (const Assinatura* a : ativas)
      if (a->categoria == limite.categoria) da_categoria.push_back(a);
    if (da_categoria.size() < limite.minimo) continue;

    Argumentos titulo = argumentos_de_contagem(idioma_atual(), da_categoria.size());
    titulo.com("categoria", categoria_no_titulo(limite.categoria));
    Argumentos texto;
    texto.com("nomes", juntar_nomes(nomes_de(da_categoria))).com("valor", custo_mensal_junto(da_categoria));
    avisos.push_back(novo_aviso(TipoAviso::sobreposicao, NivelAviso::info, std::nullopt, ids_de(da_categoria),
                                mensagem("alerta-sobreposicao-titulo", titulo),
                                mensagem("alerta-sobreposicao-texto", texto)));
  }
}

bool tem_servico(const Assinatura& a, std::string_view chave) {
  return !chave.empty() && a.servico && *a.servico == chave;
}

// The base is the first active subscription with the row's service; extras are all active ones
// whose service is in its list. Example: youtube, spotify and deezer give one alert, ids youtube
// first, with the text key "incluso-youtube".
void avisos_de_servico_incluso(const Ativas& ativas, std::vector<Aviso>& avisos) {
  for (const ServicoQueInclui& linha : SERVICOS_INCLUSOS) {
    auto base = std::find_if(ativas.begin(), ativas.end(),
                             [&](const Assinatura* a) { return tem_servico(*a, linha.base); });
    if (base == ativas.end()) continue;
    Ativas extras;
    for (const Assinatura* a : ativas)
      if (std::any_of(linha.inclusos.begin(), linha.inclusos.end(),
                      [&](std::string_view chave) { return tem_servico(*a, chave); }))
        extras.push_back(a);
    if (extras.empty()) continue;

    Ativas envolvidas{*base};
    envolvidas.insert(envolvidas.end(), extras.begin(), extras.end());
    Argumentos titulo;
    titulo.com("base", (*base)->nome).com("extras", juntar_nomes(nomes_de(extras)));
    avisos.push_back(novo_aviso(TipoAviso::sobreposicao, NivelAviso::info, std::nullopt, ids_de(envolvidas),
                                mensagem("alerta-incluso-titulo", titulo),
                                traduzir_atual("incluso-" + std::string(linha.base))));
  }
}

// Each service is counted over all active subscriptions once, kept in relatados so later
// duplicates do not repeat the alert; app-store names are skipped. The title uses the first
// subscription's name.
void avisos_de_mesmo_servico(const Ativas& ativas, std::vector<Aviso>& avisos) {
  std::vector<std::string_view> relatados;
  for (const Assinatura* a : ativas) {
    if (!a->servico) continue;
    const std::string_view servico = *a->servico;
    if (std::find(LOJAS_DE_APLICATIVOS.begin(), LOJAS_DE_APLICATIVOS.end(), servico) !=
            LOJAS_DE_APLICATIVOS.end() ||
        std::find(relatados.begin(), relatados.end(), servico) != relatados.end())
      continue;
    Ativas iguais;
    for (const Assinatura* b : ativas)
      if (b->servico && *b->servico == servico) iguais.push_back(b);
    if (iguais.size() < 2) continue;

    relatados.push_back(servico);
    Argumentos titulo = argumentos_de_contagem(idioma_atual(), iguais.size());
    titulo.com("nome", a->nome);
    avisos.push_back(novo_aviso(TipoAviso::mesmo_servico, NivelAviso::atencao, std::nullopt, ids_de(iguais),
                                mensagem("alerta-mesmo-titulo", titulo), traduzir_atual("alerta-mesmo-texto")));
  }
}

}  // namespace

// Per-subscription alerts cover every subscription with its next charge rolled forward to hoje;
// the cross-subscription checks see only those esta_ativa accepts.
std::vector<Aviso> gerar_avisos(const Carteira& carteira, Data hoje) {
  const uint32_t janela = std::clamp(carteira.avisar_dias, JANELA_MINIMA, JANELA_MAXIMA);

  std::vector<Aviso> avisos;
  for (const Assinatura& a : carteira.assinaturas)
    avisos_da_assinatura(a, proxima_avancada(a, hoje), hoje, janela, avisos);

  Ativas ativas;
  for (const Assinatura& a : carteira.assinaturas)
    if (esta_ativa(a.situacao)) ativas.push_back(&a);
  avisos_de_sobreposicao(ativas, avisos);
  avisos_de_servico_incluso(ativas, avisos);
  avisos_de_mesmo_servico(ativas, avisos);

  ordenar_avisos(avisos);
  return avisos;
}

// A greater nivel comes first; then dated before undated; then the earlier date. Ties, including
// two undated alerts, keep the order they were generated in because the sort is stable.
void ordenar_avisos(std::vector<Aviso>& avisos) {
  std::stable_sort(avisos.begin(), avisos.end(), [](const Aviso& a, const Aviso& b) {
    if (a.nivel != b.nivel) return a.nivel > b.nivel;
    if (a.data.has_value() != b.data.has_value()) return a.data.has_value();
    return a.data && *a.data < *b.data;
  });
}

// Example: 0 days gives "quando-hoje", 1 gives "quando-amanha", 5 gives the counted form with the
// date, and any past day gives "quando-em" with the date only.
std::string texto_quando(Data hoje, Data dia) {
  const int64_t d = dias_entre(hoje, dia);
  if (d == 0) return traduzir_atual("quando-hoje");
  if (d == 1) return traduzir_atual("quando-amanha");
  if (d > 1) {
    Argumentos args = argumentos_de_contagem(idioma_atual(), static_cast<uint64_t>(d));
    args.com("data", formatar_data(dia));
    return traduzir_atual("quando-em-dias", &args);
  }
  Argumentos args;
  args.com("data", formatar_data(dia));
  return traduzir_atual("quando-em", &args);
}

// The separator depends on the language, with ", " for all but Arabic and Japanese; an empty span
// gives the empty text.
std::string juntar_nomes(std::span<const std::string> nomes) {
  const std::string_view idioma = idioma_atual();
  const std::string_view separador = idioma == "ar" ? "\xD8\x8C " : idioma == "ja" ? "\xE3\x80\x81" : ", ";
  std::string juntos;
  for (std::size_t i = 0; i < nomes.size(); ++i) {
    if (i > 0) juntos += separador;
    juntos += nomes[i];
  }
  return juntos;
}

// Only for Arabic is the value enclosed between the two marker sequences below; every other
// language gets it back unchanged. quantia and the percentage in aviso_de_aumento pass through
// here.
std::string isolar_para_rtl(std::string_view valor) {
  if (idioma_atual() != "ar") return std::string(valor);
  return "\xE2\x81\xA6" + std::string(valor) + "\xE2\x81\xA9";
}

}  // namespace assinaturas
