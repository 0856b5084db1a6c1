/*
 * Tests for the alert generator: each test builds a list of subscriptions, runs `gerar_avisos` for
 * 5 March 2024 and checks the kinds, levels, days, ids and texts that come back, or calls
 * `ordenar_avisos`, `texto_quando`, `juntar_nomes` and `isolar_para_rtl` directly. Lists are put
 * together from `teste::assinatura` and the local helpers `com` and `carteira_de`. The expected
 * texts are Brazilian Portuguese unless a `teste::IdiomaAtual` guard switches the language for the
 * rest of a test's scope. The large list raises every alert kind at once, so one test fixes the
 * full output order.
 */
#include "assinaturas/avisos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "assinaturas/documentos_teste.h"

using namespace assinaturas;
using teste::assinatura;
using teste::dia;

namespace {

// The fixed day all generated alerts are judged against; offsets such as HOJE - 100 count whole
// days back from it.
const Data HOJE = dia("2024-03-05");

// Returns a copy with the category and the service key replaced; passing no key clears any key the
// subscription already had.
Assinatura com(Assinatura a, Categoria categoria, std::optional<std::string> servico = std::nullopt) {
  a.categoria = categoria;
  a.servico = std::move(servico);
  return a;
}

// The notice window defaults to 3 days, which is the window the charge and trial cases below
// assume.
Carteira carteira_de(std::vector<Assinatura> assinaturas, uint32_t avisar_dias = 3) {
  Carteira c;
  c.assinaturas = std::move(assinaturas);
  c.avisar_dias = avisar_dias;
  return c;
}

// A list that raises every kind of alert on 5 March 2024.
Carteira carteira_com_todos_os_avisos() {
  // Cancelled on 10 February with two later charges of 2990 cents, so the alert reports 2 charges
  // summing 5980 cents, R$ 59,80, dated the latest one, 1 March.
  Assinatura max = assinatura(1, "Max", 2990, "2024-03-15");
  max.situacao = Cancelada{dia("2024-02-10")};
  max.apos_cancelamento = {{dia("2024-02-15"), 2990, "MAX"}, {dia("2024-03-01"), 2990, "MAX"}};
  max.duplicadas = {{dia("2024-03-01"), 2990, "MAX"}};  // a cancelled one gets only its own alert

  // The only listed duplicate, 20 February, is 14 days back and inside the 120-day limit, so
  // Spotify gets an urgent double-charge alert.
  Assinatura spotify = com(assinatura(2, "Spotify", 2190, "2024-03-20"), Categoria::musica, "spotify");
  spotify.duplicadas = {{dia("2024-02-20"), 2190, "SPOTIFY"}};

  // The trial ends tomorrow, within the 3-day window; its due date is also tomorrow, yet a trial
  // gets no charge alert.
  Assinatura disney = com(assinatura(3, "Disney+", 3390, "2024-03-06"), Categoria::video, "disney");
  disney.situacao = Teste{dia("2024-03-06")};

  // The trial ended 9 days ago, inside the 15 days that still raise teste_acabou.
  Assinatura paramount = com(assinatura(4, "Paramount+", 1990, "2024-02-25"), Categoria::video, "paramount");
  paramount.situacao = Teste{dia("2024-02-25")};

  Assinatura microsoft = com(assinatura(5, "Microsoft 365", 44900, "2023-03-10"), Categoria::software, "microsoft");
  microsoft.periodo = Periodo::anual;  // rolled forward to 10 March 2024

  // 16680 a year enters the video overlap sum as 1390 a month: 3390 + 1990 + 1390 + 5590 = 12360,
  // the R$ 123,60 expected below.
  Assinatura prime = com(assinatura(6, "Amazon Prime", 16680, "2024-03-25"), Categoria::video, "primevideo");
  prime.periodo = Periodo::anual;

  // Charged in 10 days, outside the 3-day window, so its only own alert is the rise from 4490 to
  // 5590: 1100 more is 24% and 1100 x 12 = 13200 a year.
  Assinatura netflix = com(assinatura(7, "Netflix", 5590, "2024-03-15"), Categoria::video, "netflix");
  netflix.historico = {{dia("2023-06-01"), 4490}, {dia("2024-02-15"), 5590}};

  // The surrounding spaces are trimmed, giving "em Cartão Nubank" in the charge text; a blank
  // method like Google One's below leaves only the amount.
  Assinatura academia = com(assinatura(8, "Academia", 9990, "2024-03-06"), Categoria::saude);
  academia.pagamento = "  Cartão Nubank ";

  Assinatura google = com(assinatura(9, "Google One", 999, "2024-03-05"), Categoria::nuvem, "googleone");
  google.pagamento = " ";

  // Due in 23 days, so it raises no charge alert; it only adds a second currency to the cloud
  // overlap.
  Assinatura dropbox = com(assinatura(10, "Dropbox", 1199, "2024-03-28"), Categoria::nuvem, "dropbox");
  dropbox.moeda = "USD";

  Assinatura familia = com(assinatura(11, "Spotify Família", 3490, "2024-03-28"), Categoria::musica, "spotify");

  // Paused and due today: it raises nothing and is left out of the music overlap, which counts
  // only Spotify and Spotify Família.
  Assinatura pausada = com(assinatura(12, "Deezer", 1990, "2024-03-05"), Categoria::musica, "deezer");
  pausada.situacao = Pausada{};

  return carteira_de({max, spotify, disney, paramount, microsoft, prime, netflix, academia, google, dropbox,
                      familia, pausada});
}

// One expected alert; `data` is a day string parsed with `dia`, or nullopt for alerts that carry
// no day.
struct Esperado {
  TipoAviso tipo;
  NivelAviso nivel;
  std::optional<std::string_view> data;
  std::vector<uint64_t> ids;
  std::string_view titulo;
  std::string_view texto;
};

TEST(Avisos, TodosOsTiposNaOrdemENivelCertos) {
  // Expected order: urgente, then atencao, then info; inside a level by day, and alerts without a
  // day after the dated ones in the order they were produced.
  const std::vector<Esperado> esperados = {
      {TipoAviso::cobranca_em_dobro, NivelAviso::urgente, "2024-02-20", {2}, "Spotify cobrou duas vezes",
       "Em 20/02/2024 apareceu uma segunda cobrança de R$ 21,90 a poucos dias da outra. Pode ser duas contas, "
       "troca de plano ou erro: confira e peça o estorno se for erro."},
      {TipoAviso::apos_cancelamento, NivelAviso::urgente, "2024-03-01", {1}, "Max cobrou depois do cancelamento",
       "Você cancelou em 10/02/2024 e o extrato mostra 2 cobranças depois disso, somando R$ 59,80. Peça o "
       "estorno ao serviço e, se não resolver, conteste com o banco ou o cartão. A carta está pronta em "
       "Cancelar."},
      {TipoAviso::teste_acabando, NivelAviso::urgente, "2024-03-06", {3}, "O teste grátis de Disney+ acaba amanhã",
       "Depois disso vira cobrança de R$ 33,90 por mês. Se não for continuar, cancele antes. Cancelar no último "
       "dia costuma manter o acesso até o fim do teste."},
      {TipoAviso::renovacao_anual, NivelAviso::urgente, "2024-03-10", {5},
       "Microsoft 365 renova em 5 dias (10/03/2024)",
       "Renovação de R$ 449,00 (por ano). Assinaturas longas renovam sozinhas e muitas vezes pelo preço cheio: "
       "se não for continuar, cancele antes; se for, veja se há desconto para renovar."},
      {TipoAviso::aumento, NivelAviso::atencao, "2024-02-15", {7}, "Netflix subiu 24%",
       "Passou de R$ 44,90 para R$ 55,90 por mês em 15/02/2024: são R$ 132,00 a mais por ano. Vale ver se existe "
       "um plano mais barato ou se ainda compensa."},
      {TipoAviso::teste_acabou, NivelAviso::atencao, "2024-02-25", {4}, "O teste grátis de Paramount+ acabou",
       "Acabou em 25/02/2024: a partir de agora é cobrança de R$ 19,90 por mês. Se ainda usa, mude para Ativa; "
       "se não, cancele."},
      {TipoAviso::renovacao_anual, NivelAviso::atencao, "2024-03-25", {6},
       "Amazon Prime renova em 20 dias (25/03/2024)",
       "Renovação de R$ 166,80 (por ano). Assinaturas longas renovam sozinhas e muitas vezes pelo preço cheio: "
       "se não for continuar, cancele antes; se for, veja se há desconto para renovar."},
      {TipoAviso::mesmo_servico, NivelAviso::atencao, std::nullopt, {2, 11}, "Spotify aparece 2 vezes",
       "Pode ser uma conta antiga esquecida, ou o mesmo serviço assinado pelo site e pela loja do celular. Se "
       "for isso, cancele uma."},
      {TipoAviso::cobranca, NivelAviso::info, "2024-03-05", {9}, "Google One cobra hoje", "R$ 9,99"},
      {TipoAviso::cobranca, NivelAviso::info, "2024-03-06", {8}, "Academia cobra amanhã",
       "R$ 99,90 em Cartão Nubank"},
      {TipoAviso::sobreposicao, NivelAviso::info, std::nullopt, {3, 4, 6, 7}, "4 assinaturas de filmes e séries",
       "Disney+, Paramount+, Amazon Prime, Netflix: R$ 123,60 por mês juntas. Dá para revezar: assinar um, ver o "
       "que quer e trocar no mês seguinte."},
      {TipoAviso::sobreposicao, NivelAviso::info, std::nullopt, {2, 11}, "2 assinaturas de música e áudio",
       "Spotify, Spotify Família: R$ 56,80 por mês juntas. Dá para revezar: assinar um, ver o que quer e trocar "
       "no mês seguinte."},
      // Two currencies: one sum per currency, never cents of both added together.
      {TipoAviso::sobreposicao, NivelAviso::info, std::nullopt, {9, 10}, "2 assinaturas de armazenamento na nuvem",
       "Google One, Dropbox: R$ 9,99 + US$ 11,99 por mês juntas. Dá para revezar: assinar um, ver o que quer e "
       "trocar no mês seguinte."},
      {TipoAviso::sobreposicao, NivelAviso::info, std::nullopt, {5, 9, 10}, "Microsoft 365 e Google One, Dropbox",
       "O Microsoft 365 já inclui 1 TB no OneDrive: talvez você não precise de outro armazenamento na nuvem."},
  };

  const std::vector<Aviso> avisos = gerar_avisos(carteira_com_todos_os_avisos(), HOJE);
  ASSERT_EQ(avisos.size(), esperados.size());
  for (std::size_t i = 0; i < avisos.size(); ++i) {
    SCOPED_TRACE(i);
    const Esperado& e = esperados[i];
    EXPECT_EQ(avisos[i].tipo, e.tipo);
    EXPECT_EQ(avisos[i].nivel, e.nivel);
    // Both sides are optionals of Data, so an alert with a day never matches an expected nullopt.
    EXPECT_EQ(avisos[i].data, e.data ? std::optional(dia(*e.data)) : std::nullopt);
    EXPECT_EQ(avisos[i].ids, e.ids);
    EXPECT_EQ(avisos[i].titulo, e.titulo);
    EXPECT_EQ(avisos[i].texto, e.texto);
  }
}

// An empty list has no categories or services to compare, so not even an overlap alert appears.
TEST(Avisos, ListaVaziaNaoTemAvisos) { EXPECT_TRUE(gerar_avisos(Carteira{}, HOJE).empty()); }

// Which alert kinds one subscription gets on HOJE.
std::vector<TipoAviso> tipos_de(const Assinatura& a, uint32_t avisar_dias = 3) {
  // Only the kinds are kept, in the sorted order `gerar_avisos` returns them.
  std::vector<TipoAviso> tipos;
  for (const Aviso& aviso : gerar_avisos(carteira_de({a}, avisar_dias), HOJE)) tipos.push_back(aviso.tipo);
  return tipos;
}

TEST(Avisos, JanelaDeAvisoDeCobranca) {
  struct Caso {
    uint32_t avisar_dias;
    std::string_view proxima;
    bool avisa;
  };
  // The window counts at least 1 day and at most 30: with 0 tomorrow still warns, and with 45 the
  // last day warned is 4 April, 30 days ahead.
  for (const Caso& c : {Caso{0, "2024-03-06", true}, Caso{0, "2024-03-07", false}, Caso{3, "2024-03-08", true},
                        Caso{3, "2024-03-09", false}, Caso{45, "2024-04-04", true}, Caso{45, "2024-04-05", false}}) {
    const bool avisou = !tipos_de(assinatura(1, "X", 1000, c.proxima), c.avisar_dias).empty();
    EXPECT_EQ(avisou, c.avisa) << c.avisar_dias << " " << c.proxima;
  }
}

TEST(Avisos, FimDoTeste) {
  struct Caso {
    std::string_view termina;
    std::vector<TipoAviso> tipos;
  };
  // Ending from today to 3 days ahead warns teste_acabando; ended 1 to 15 days ago warns
  // teste_acabou; 19 February is 15 days back and 18 February, 16 days back, is silent.
  for (const Caso& c : {Caso{"2024-03-05", {TipoAviso::teste_acabando}}, Caso{"2024-03-08", {TipoAviso::teste_acabando}},
                        Caso{"2024-03-09", {}}, Caso{"2024-03-04", {TipoAviso::teste_acabou}},
                        Caso{"2024-02-19", {TipoAviso::teste_acabou}}, Caso{"2024-02-18", {}}}) {
    Assinatura a = assinatura(1, "X", 1000, "2024-03-05");  // due today, but a trial gets no charge alert
    a.situacao = Teste{dia(c.termina)};
    EXPECT_EQ(tipos_de(a), c.tipos) << c.termina;
  }
  Assinatura hoje = assinatura(1, "X", 1000, "2024-03-05");
  hoje.situacao = Teste{HOJE};
  // An end date equal to today reads "acaba hoje", the "hoje" case of `texto_quando`.
  EXPECT_EQ(gerar_avisos(carteira_de({hoje}), HOJE)[0].titulo, "O teste grátis de X acaba hoje");
}

TEST(Avisos, CanceladaEPausada) {
  Assinatura cancelada = assinatura(1, "X", 1000, "2024-03-05");
  // A cancelled subscription ignores its duplicates, its price history and its due date; only
  // charges after the cancellation raise an alert.
  cancelada.situacao = Cancelada{dia("2024-01-01")};
  cancelada.duplicadas = {{dia("2024-03-01"), 1000, "X"}};
  cancelada.historico = {{dia("2024-01-01"), 500}, {dia("2024-03-01"), 1000}};
  EXPECT_TRUE(tipos_de(cancelada).empty());
  cancelada.apos_cancelamento = {{dia("2024-02-01"), 1000, "X"}};
  EXPECT_EQ(tipos_de(cancelada), std::vector{TipoAviso::apos_cancelamento});

  // The copy keeps the after-cancellation charge, yet paused raises nothing at all.
  Assinatura pausada = cancelada;
  pausada.situacao = Pausada{};
  EXPECT_TRUE(tipos_de(pausada).empty());
}

TEST(Avisos, CobrancaEmDobroMaisRecenteDentroDe120Dias) {
  Assinatura a = assinatura(1, "X", 1000, "2024-04-30");
  // Duplicates 121 and 130 days back are beyond the 120-day limit; the one at 100 days is the only
  // one left and its day becomes the alert's day.
  a.duplicadas = {{HOJE - 100, 1000, "A"}, {HOJE - 130, 1000, "B"}, {HOJE - 121, 1000, "C"}};
  auto avisos = gerar_avisos(carteira_de({a}), HOJE);
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].data, HOJE - 100);

  a.duplicadas = {{HOJE - 130, 1000, "B"}, {HOJE - 121, 1000, "C"}};
  EXPECT_TRUE(gerar_avisos(carteira_de({a}), HOJE).empty());
}

TEST(Avisos, AumentoDePreco) {
  struct Caso {
    Centavos antigo;
    Centavos novo;
    int dias;
    std::optional<std::string_view> titulo;
    std::string_view ano;
  };
  // A rise counts only if the new price started at most 60 days ago, and a fall never counts. From
  // 0 to 500 the title still reads 50000% and the year adds 500 x 12 = 6000, R$ 60,00.
  for (const Caso& c : {Caso{1000, 1250, 60, "X subiu 25%", "R$ 30,00"}, Caso{1000, 1250, 61, std::nullopt, ""},
                        Caso{1250, 1000, 10, std::nullopt, ""}, Caso{0, 500, 10, "X subiu 50000%", "R$ 60,00"},
                        // Stored amounts are not checked on load: the figures saturate instead of wrapping.
                        Caso{1, std::numeric_limits<Centavos>::max(), 10, "X subiu 9223372036854775807%",
                             "R$ 92.233.720.368.547.758,07"}}) {
    Assinatura a = assinatura(1, "X", c.novo, "2024-04-30");
    a.historico = {{dia("2023-01-01"), c.antigo}, {HOJE - c.dias, c.novo}};
    auto avisos = gerar_avisos(carteira_de({a}), HOJE);
    ASSERT_EQ(avisos.size(), c.titulo ? 1u : 0u) << c.antigo << " " << c.novo;
    if (!c.titulo) continue;
    EXPECT_EQ(avisos[0].titulo, *c.titulo);
    // The yearly difference is the monthly rise times 12, for example 250 x 12 = 3000, R$ 30,00.
    EXPECT_NE(avisos[0].texto.find("são " + std::string(c.ano) + " a mais por ano"), std::string::npos)
        << avisos[0].texto;
  }
}

TEST(Avisos, RenovacaoAnual) {
  struct Caso {
    int dias;
    std::optional<NivelAviso> nivel;
  };
  // Any period longer than a month renews with an alert: urgent up to 7 days ahead, atencao up to
  // 30, nothing from 31.
  for (const Caso& c : {Caso{0, NivelAviso::urgente}, Caso{7, NivelAviso::urgente}, Caso{8, NivelAviso::atencao},
                        Caso{30, NivelAviso::atencao}, Caso{31, std::nullopt}}) {
    Assinatura a = assinatura(1, "X", 1000, "2024-03-05");
    a.periodo = Periodo::semestral;
    a.proxima = HOJE + c.dias;
    auto avisos = gerar_avisos(carteira_de({a}, 1), HOJE);  // the notice window does not limit renewals
    ASSERT_EQ(avisos.size(), c.nivel ? 1u : 0u) << c.dias;
    if (c.nivel) {
      EXPECT_EQ(avisos[0].nivel, *c.nivel);
    }
  }
}

TEST(Avisos, ProximaQueNaoAlcancaHojeNaoAvisa) {
  Assinatura a = assinatura(1, "X", 1000, "2024-03-05");
  a.periodo = Periodo::semanal;
  // 7007 days back, one weekly step beyond 1000 weeks, so the due day is never rolled forward to
  // today and nothing is raised even with a 30-day window.
  a.proxima = HOJE - 7 * 1001;  // 1000 weekly steps still fall short
  EXPECT_TRUE(tipos_de(a, 30).empty());
}

TEST(Avisos, SobreposicaoPorCategoria) {
  auto com_categoria = [](uint64_t id, Categoria c) { return com(assinatura(id, "S", 1000, "2024-04-30"), c); };
  // Thresholds differ by category: video needs 3 subscriptions, music 2, and games raise no
  // overlap at all; cancelled ones do not count.
  EXPECT_TRUE(tipos_de(com_categoria(1, Categoria::video)).empty());
  auto contar = [](std::vector<Assinatura> lista) { return gerar_avisos(carteira_de(std::move(lista)), HOJE).size(); };
  EXPECT_EQ(contar({com_categoria(1, Categoria::video), com_categoria(2, Categoria::video)}), 0u);
  EXPECT_EQ(contar({com_categoria(1, Categoria::video), com_categoria(2, Categoria::video),
                    com_categoria(3, Categoria::video)}),
            1u);
  EXPECT_EQ(contar({com_categoria(1, Categoria::musica), com_categoria(2, Categoria::musica)}), 1u);
  EXPECT_EQ(contar({com_categoria(1, Categoria::jogos), com_categoria(2, Categoria::jogos)}), 0u);
  Assinatura cancelada = com_categoria(2, Categoria::musica);
  cancelada.situacao = Cancelada{dia("2024-01-01")};
  EXPECT_EQ(contar({com_categoria(1, Categoria::musica), cancelada}), 0u);
}

TEST(Avisos, ServicoInclusoEMesmoServico) {
  auto servico = [](uint64_t id, std::string chave) {
    // Category outros keeps the category overlap out, so only service-key rules can fire here.
    return com(assinatura(id, chave, 1000, "2024-04-30"), Categoria::outros, std::move(chave));
  };
  auto avisos = gerar_avisos(carteira_de({servico(1, "spotify"), servico(2, "youtube")}), HOJE);
  ASSERT_EQ(avisos.size(), 1u);
  // The including service comes first in the ids, as it is the one to act on.
  EXPECT_EQ(avisos[0].ids, (std::vector<uint64_t>{2, 1}));
  EXPECT_EQ(avisos[0].texto,
            "O YouTube Premium já inclui o YouTube Music: talvez você não precise de outro serviço de música.");
  // A single youtube raises nothing, two apple keys raise nothing, and keys differing only in case
  // are not treated as the same service.
  EXPECT_TRUE(gerar_avisos(carteira_de({servico(1, "youtube")}), HOJE).empty());
  EXPECT_TRUE(gerar_avisos(carteira_de({servico(1, "apple"), servico(2, "apple")}), HOJE).empty());
  EXPECT_TRUE(gerar_avisos(carteira_de({servico(1, "netflix"), servico(2, "Netflix")}), HOJE).empty());
}

TEST(Avisos, EmArabeValoresIsoladosENomesComVirgulaArabe) {
  // Switches the language to ar until the end of the test.
  teste::IdiomaAtual ar("ar");
  auto musica = [](uint64_t id, std::string nome) {
    return com(assinatura(id, std::move(nome), 1000, "2024-04-30"), Categoria::musica);
  };
  auto avisos = gerar_avisos(carteira_de({musica(1, "A"), musica(2, "B")}), HOJE);
  ASSERT_EQ(avisos.size(), 1u);
  // The names are joined with the Arabic comma and a space, and the summed 2000 cents arrive
  // between U+2066 and U+2069.
  EXPECT_NE(avisos[0].texto.find("A\xD8\x8C B"), std::string::npos);
  EXPECT_NE(avisos[0].texto.find("\xE2\x81\xA6R$20.00\xE2\x81\xA9"), std::string::npos) << avisos[0].texto;
  EXPECT_EQ(isolar_para_rtl("5%"), "\xE2\x81\xA6" "5%\xE2\x81\xA9");
}

std::size_t ocorrencias(std::string_view texto, std::string_view parte) {
  std::size_t n = 0;
  // Restarting one byte after each match counts overlapping occurrences too.
  for (std::size_t pos = texto.find(parte); pos != std::string_view::npos; pos = texto.find(parte, pos + 1)) ++n;
  return n;
}

// In ar every amount (each one holds its currency's "$") and the percentage of a price rise arrive
// between U+2066 and U+2069; names, days, periods and counts do not.
TEST(Avisos, EmArabeSoValoresEPercentuaisIsolados) {
  constexpr std::string_view LRI = "\xE2\x81\xA6";
  teste::IdiomaAtual ar("ar");
  const std::vector<Aviso> avisos = gerar_avisos(carteira_com_todos_os_avisos(), HOJE);
  ASSERT_FALSE(avisos.empty());
  for (const Aviso& a : avisos) {
    SCOPED_TRACE(std::string(nome_de(a.tipo)) + ": " + a.titulo + " / " + a.texto);
    // Every "$" in a text has exactly one opening isolate, so no amount is left bare and nothing
    // else is isolated.
    EXPECT_EQ(ocorrencias(a.texto, LRI), ocorrencias(a.texto, "$"));
    EXPECT_EQ(ocorrencias(a.titulo, LRI), a.tipo == TipoAviso::aumento ? 1u : 0u);
  }
  const auto aumento =
      std::find_if(avisos.begin(), avisos.end(), [](const Aviso& a) { return a.tipo == TipoAviso::aumento; });
  ASSERT_NE(aumento, avisos.end());
  EXPECT_NE(aumento->titulo.find(std::string(LRI) + "24%\xE2\x81\xA9"), std::string::npos);
  // Three amounts in the rise text: the old price, the new one and the yearly difference.
  EXPECT_EQ(ocorrencias(aumento->texto, LRI), 3u);  // old price, new price, yearly difference
}

// The category in the overlap title reads in lower case inside the sentence, except in German,
// whose nouns keep their capital.
TEST(Avisos, CategoriaNoTituloDaSobreposicao) {
  auto musica = [](uint64_t id) { return com(assinatura(id, "M", 1000, "2024-04-30"), Categoria::musica); };
  // German keeps the capital on the category noun; the other two languages lower-case it inside
  // the title.
  for (auto [idioma, titulo] : {std::pair{"pt-BR", "2 assinaturas de música e áudio"},
                                {"en", "2 subscriptions for music and audio"},
                                {"de", "2 Abos im Bereich Musik und Audio"}}) {
    teste::IdiomaAtual atual(idioma);
    const std::vector<Aviso> avisos = gerar_avisos(carteira_de({musica(1), musica(2)}), HOJE);
    ASSERT_EQ(avisos.size(), 1u) << idioma;
    EXPECT_EQ(avisos[0].titulo, titulo) << idioma;
  }
}

TEST(Avisos, JuntarNomesPorIdioma) {
  const std::vector<std::string> nomes = {"A", "B", "C"};
  EXPECT_EQ(juntar_nomes(nomes), "A, B, C");
  teste::IdiomaAtual ja("ja");
  // In ja the separator is a single multibyte mark with no space after it, and `isolar_para_rtl`
  // returns its input unchanged outside ar.
  EXPECT_EQ(juntar_nomes(nomes), "A\xE3\x80\x81" "B\xE3\x80\x81" "C");
  EXPECT_EQ(isolar_para_rtl("5%"), "5%");
}

TEST(Avisos, TextoQuando) {
  EXPECT_EQ(texto_quando(HOJE, HOJE), "hoje");
  EXPECT_EQ(texto_quando(HOJE, HOJE + 1), "amanhã");
  EXPECT_EQ(texto_quando(HOJE, HOJE + 2), "em 2 dias (07/03/2024)");
  // Day counts take a thousands separator: 1200 days ahead is 18 June 2027.
  EXPECT_EQ(texto_quando(HOJE, HOJE + 1200), "em 1.200 dias (18/06/2027)");
  // Any past day falls back to the plain date, with no day count.
  EXPECT_EQ(texto_quando(HOJE, HOJE - 1), "em 04/03/2024");
}

TEST(Avisos, Ordenacao) {
  auto aviso = [](NivelAviso nivel, std::optional<Data> data, uint64_t id) {
    Aviso a;
    a.nivel = nivel;
    a.data = data;
    a.ids = {id};
    return a;
  };
  std::vector<Aviso> avisos = {aviso(NivelAviso::info, std::nullopt, 1), aviso(NivelAviso::info, 10, 2),
                               aviso(NivelAviso::atencao, 1, 3),         aviso(NivelAviso::info, 5, 4),
                               aviso(NivelAviso::urgente, std::nullopt, 5), aviso(NivelAviso::info, std::nullopt, 6),
                               aviso(NivelAviso::info, 5, 7)};
  ordenar_avisos(avisos);
  std::vector<uint64_t> ordem;
  for (const Aviso& a : avisos) ordem.push_back(a.ids[0]);
  // 5 (urgente) before 3 (atencao); among info, day 5 holds 4 and then 7 in input order, day 10
  // holds 2, and the undated 1 and 6 come last, also in input order.
  EXPECT_EQ(ordem, (std::vector<uint64_t>{5, 3, 4, 7, 2, 1, 6}));
}

}  // namespace
