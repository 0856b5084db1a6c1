/*
 * Pins the report page's exact output for fixed lists: the head and style sheet, the escaping of
 * every user-supplied text, the totals per currency, the row order of the subscription table, the
 * optional responsible columns, saturation at the largest amount and the right-to-left layout.
 * Most checks search the page for an exact fragment, so any change of markup, wording or number
 * format in the report must be matched here. The expectations assume Brazilian Portuguese as the
 * current language unless a test switches it.
 */
#include "assinaturas/relatorio_html.h"

#include <gtest/gtest.h>

#include <limits>

#include "assinaturas/documentos_teste.h"
#include "assinaturas/produto.h"

using namespace assinaturas;
using teste::assinatura;
using teste::dia;

namespace {

// The report day; the sample next charges are set a few days after it, which decides what the
// next-30-days table lists.
const Data HOJE = dia("2024-03-05");
// No company and no author, so the header shows only the report line.
const DadosDoRelatorio SEM_CABECALHO{"0.1.1", std::nullopt, std::nullopt};

// The style sheet every report carries, as printing and right-to-left pages need it.
constexpr std::string_view ESTILO =
    "body{font:14px/1.5 'Segoe UI',system-ui,sans-serif;color:#111118;margin:32px auto;max-width:960px;padding:0 20px}"
    "h1{font-size:22px;margin:0}h2{font-size:16px;margin:28px 0 8px}.muted{color:#646676}"
    ".cab{display:flex;justify-content:space-between;gap:16px;border-bottom:2px solid #047857;padding-bottom:12px}"
    ".tot{display:flex;gap:12px;flex-wrap:wrap;margin-top:16px}"
    ".tot div{border:1px solid #e5e5eb;border-radius:10px;padding:10px 14px;min-width:150px}"
    ".tot b{display:block;font-size:20px}table{width:100%;border-collapse:collapse;font-size:13px}"
    "th,td{text-align:left;padding:7px 8px;border-bottom:1px solid #e5e5eb;vertical-align:top}"
    "th{background:#f3f3f6;font-weight:600}"
    "td.n,th.n{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}"
    ".foot{margin-top:28px;font-size:12px}@media print{body{margin:0}.noprint{display:none}}"
    "[dir=rtl] th,[dir=rtl] td{text-align:right}[dir=rtl] td.n,[dir=rtl] th.n{text-align:left}"
    "[dir=rtl] .fim{text-align:left!important}";

// The page after its fixed head and style sheet.
std::string corpo(const std::string& pagina) {
  // Cuts at the closing style tag and keeps the tag itself, so body assertions begin with
  // "</style>"; a page without the tag comes back whole.
  const std::size_t fim = pagina.find("</style>");
  return fim == std::string::npos ? pagina : pagina.substr(fim);
}

// Counts overlapping matches too, since each search restarts one character after the last hit:
// "aa" occurs twice in "aaa".
std::size_t ocorrencias(std::string_view texto, std::string_view parte) {
  std::size_t n = 0;
  for (std::size_t pos = texto.find(parte); pos != std::string_view::npos; pos = texto.find(parte, pos + 1)) ++n;
  return n;
}

TEST(RelatorioHtml, EscapaOsCincoCaracteres) {
  // Text already escaped is escaped again ("&amp;" becomes "&amp;amp;"), so callers must pass raw
  // text exactly once.
  EXPECT_EQ(escapar_html("Tom & \"Jerry's\" <b>&amp;</b>"),
            "Tom &amp; &quot;Jerry&#39;s&quot; &lt;b&gt;&amp;amp;&lt;/b&gt;");
  EXPECT_EQ(escapar_html(""), "");
}

TEST(RelatorioHtml, ListaVaziaComEmpresaEAutor) {
  // The padded company and author come out trimmed, an empty list still prints the full table
  // header with an empty body, and zero counts take the plural form.
  const std::string pagina = relatorio_html({}, HOJE, DadosDoRelatorio{"0.1.1", "  ACME  ", " Ana "});
  EXPECT_EQ(pagina.substr(0, pagina.find("</style>")),
            "<!doctype html><html lang=\"pt-BR\" dir=\"ltr\"><head><meta charset=\"utf-8\"><meta "
            "name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Assinaturas · "
            "Lumora Subscriptions</title><style>" +
                std::string(ESTILO));
  // Everything after the style sheet is compared in full, including the footer's note on monthly
  // equivalents and the hint that is hidden when printing.
  EXPECT_EQ(corpo(pagina),
            "</style></head><body><div class=\"cab\"><div><h1>Assinaturas</h1><div>ACME</div><div "
            "class=\"muted\">Relatório de 05/03/2024 · feito por Ana</div></div><div class=\"muted fim\" "
            "style=\"text-align:right\">Lumora Subscriptions<br>" +
                std::string(HOST_DO_SITE) +
                "</div></div><div class=\"tot\"><div><span class=\"muted\">Assinaturas</span><b>0 ativas</b><span "
                "class=\"muted\">0 em teste · 0 pausadas · 0 canceladas</span></div></div><h2>Todas as "
                "assinaturas</h2><table><thead><tr><th>Assinatura</th><th>Categoria</th><th "
                "class=\"n\">Valor</th><th>Período</th><th class=\"n\">Por mês</th><th>Próxima "
                "cobrança</th><th>Situação</th><th>Pagamento</th></tr></thead><tbody></tbody></table><p "
                "class=\"foot muted\">Valores por mês somam assinaturas de períodos diferentes (a anual dividida "
                "por 12, a semanal vezes 52 dividida por 12). As datas são previsões a partir das cobranças "
                "anteriores: o serviço pode mudar o dia. Gerado pelo Lumora Subscriptions 0.1.1 no próprio "
                "computador, sem enviar nada para a internet.</p><p class=\"noprint muted\">Para guardar em PDF: "
                "Imprimir › Salvar como PDF.</p></body></html>");
}

TEST(RelatorioHtml, EmpresaEAutorEmBrancoNaoAparecem) {
  // Empty, whitespace-only and absent values all drop their line, so the muted date line follows
  // the heading directly, with no author part.
  for (const DadosDoRelatorio& dados : {SEM_CABECALHO, DadosDoRelatorio{"0.1.1", "", " \t"},
                                        DadosDoRelatorio{"0.1.1", " ", std::nullopt}}) {
    const std::string pagina = relatorio_html({}, HOJE, dados);
    EXPECT_NE(pagina.find("<h1>Assinaturas</h1><div class=\"muted\">Relatório de 05/03/2024</div></div>"),
              std::string::npos);
  }
}

TEST(RelatorioHtml, NomesHostisSaemEscapados) {
  // Markup in the name and in the payment field must reach the page only as text.
  Assinatura a = assinatura(1, "<script>alert(\"x\")</script>", 1000, "2024-03-10");
  a.pagamento = "<img src=x onerror=alert(1)>";
  const std::string pagina =
      relatorio_html(std::vector{a}, HOJE, DadosDoRelatorio{"0.1.1", "Tom & Jerry's <Co>", "\"Ana\" <a@b>"});
  EXPECT_EQ(pagina.find("<script"), std::string::npos);
  EXPECT_EQ(pagina.find("<img"), std::string::npos);
  EXPECT_NE(pagina.find("<div>Tom &amp; Jerry&#39;s &lt;Co&gt;</div>"), std::string::npos);
  EXPECT_NE(pagina.find(" · feito por &quot;Ana&quot; &lt;a@b&gt;</div>"), std::string::npos);
  EXPECT_NE(pagina.find("<tr><td>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt;</td>"), std::string::npos);
  // The name stands in the table and in the next 30 days.
  EXPECT_EQ(ocorrencias(pagina, "&lt;script&gt;"), 2u);
  // Equal counts of opening and closing row tags show that no user text broke the table structure.
  EXPECT_EQ(ocorrencias(pagina, "<tr>"), ocorrencias(pagina, "</tr>"));
}

// Several subscriptions in two currencies and every status.
std::vector<Assinatura> lista_de_exemplo() {
  Assinatura netflix = assinatura(1, "Netflix", 5590, "2024-03-15");
  netflix.categoria = Categoria::video;
  netflix.pagamento = "Nubank";
  Assinatura spotify = assinatura(2, "Spotify", 2190, "2024-03-22");
  spotify.categoria = Categoria::musica;
  spotify.situacao = Cancelada{dia("2024-02-10")};
  // The amount changes after construction, so the savings figure must use this 50,00 and not the
  // 21,90 the helper was given.
  spotify.valor = 5000;
  Assinatura disney = assinatura(3, "Disney+", 3390, "2024-03-20");
  disney.categoria = Categoria::video;
  disney.situacao = Teste{dia("2024-03-20")};
  Assinatura github = assinatura(4, "GitHub Copilot", 1000, "2024-03-12");
  github.categoria = Categoria::software;
  // A second currency: its totals and its category table are reported apart from the BRL ones.
  github.moeda = "USD";
  Assinatura academia = assinatura(5, "Academia", 9990, "2024-03-06");
  academia.categoria = Categoria::saude;
  academia.situacao = Pausada{};
  return {netflix, spotify, disney, github, academia};
}

TEST(RelatorioHtml, TotaisTabelasEProximos30Dias) {
  const std::string pagina = corpo(relatorio_html(lista_de_exemplo(), HOJE, SEM_CABECALHO));
  // BRL per month is 55,90 + 33,90 = 89,80: the trial counts, the paused 99,90 does not; per year
  // is 89,80 × 12 = 1.077,60. The cancelled 50,00 shows only as savings. USD gives 10,00 and
  // 120,00. The trial is counted apart from the two active ones.
  const std::string totais =
      "<div class=\"tot\"><div><span class=\"muted\">Por mês (BRL)</span><b>R$ 89,80</b></div><div><span "
      "class=\"muted\">Por ano</span><b>R$ 1.077,60</b></div><div><span class=\"muted\">Economia com "
      "cancelamentos</span><b>R$ 50,00/mês</b></div><div><span class=\"muted\">Por mês (USD)</span><b>US$ "
      "10,00</b></div><div><span class=\"muted\">Por ano</span><b>US$ 120,00</b></div><div><span "
      "class=\"muted\">Assinaturas</span><b>2 ativas</b><span class=\"muted\">1 em teste · 1 pausada · 1 "
      "cancelada</span></div></div>";
  EXPECT_NE(pagina.find(totais), std::string::npos) << pagina;

  // Active ones by monthly amount whatever the currency, then the paused and cancelled ones.
  const std::string linhas =
      "<tbody><tr><td>Netflix</td><td>Filmes e séries</td><td class=\"n\">R$ 55,90</td><td>por mês</td><td "
      "class=\"n\">R$ 55,90</td><td>15/03/2024</td><td>Ativa</td><td>Nubank</td></tr>"
      "<tr><td>Disney+</td><td>Filmes e séries</td><td class=\"n\">R$ 33,90</td><td>por mês</td><td "
      "class=\"n\">R$ 33,90</td><td>20/03/2024</td><td>Teste grátis até 20/03/2024</td><td></td></tr>"
      "<tr><td>GitHub Copilot</td><td>Programas e ferramentas</td><td class=\"n\">US$ 10,00</td><td>por mês</td><td "
      "class=\"n\">US$ 10,00</td><td>12/03/2024</td><td>Ativa</td><td></td></tr>"
      "<tr><td>Academia</td><td>Academia e saúde</td><td class=\"n\">R$ 99,90</td><td>por mês</td><td "
      "class=\"n\">—</td><td>—</td><td>Pausada</td><td></td></tr>"
      "<tr><td>Spotify</td><td>Música e áudio</td><td class=\"n\">R$ 50,00</td><td>por mês</td><td "
      "class=\"n\">—</td><td>—</td><td>Cancelada em 10/02/2024</td><td></td></tr></tbody>";
  EXPECT_NE(pagina.find(linhas), std::string::npos) << pagina;

  // Only the video category appears for BRL, at the same 89,80, because the paused health
  // subscription adds nothing.
  EXPECT_NE(pagina.find("<h2>Por categoria (BRL)</h2><table><thead><tr><th>Categoria</th><th class=\"n\">Por "
                        "mês</th><th class=\"n\">Por ano</th></tr></thead><tbody><tr><td>Filmes e séries</td><td "
                        "class=\"n\">R$ 89,80</td><td class=\"n\">R$ 1.077,60</td></tr></tbody></table><h2>Por "
                        "categoria (USD)</h2>"),
            std::string::npos);
  // Upcoming charges in date order with currencies mixed; the trial's row is labelled as the end
  // of the free period.
  EXPECT_NE(pagina.find("<h2>Próximos 30 dias</h2><table><thead><tr><th>Data</th><th>Assinatura</th><th "
                        "class=\"n\">Valor</th></tr></thead><tbody><tr><td>12/03/2024</td><td>GitHub "
                        "Copilot</td><td class=\"n\">US$ 10,00</td></tr><tr><td>15/03/2024</td><td>Netflix</td>"),
            std::string::npos);
  EXPECT_NE(pagina.find("<tr><td>20/03/2024</td><td>Disney+ (fim do teste grátis)</td><td class=\"n\">R$ "
                        "33,90</td></tr>"),
            std::string::npos);
  // No subscription has a responsible person or cost centre, so those columns are absent.
  EXPECT_EQ(pagina.find("Responsável"), std::string::npos);
}

TEST(RelatorioHtml, ValoresNoLimiteSaturamEmVezDeVirarNegativos) {
  // Two subscriptions at the largest Centavos value: their sum and its yearly × 12 both stay at
  // that value instead of wrapping to a negative amount.
  const Assinatura a = assinatura(1, "X", std::numeric_limits<Centavos>::max(), "2024-04-30");
  const std::string pagina = relatorio_html(std::vector{a, a}, HOJE, SEM_CABECALHO);
  const std::string maximo = "R$ 92.233.720.368.547.758,07";
  // Both land in the default category row, whose monthly and yearly cells show the same capped
  // value.
  EXPECT_NE(pagina.find("<tr><td>Outros</td><td class=\"n\">" + maximo + "</td><td class=\"n\">" + maximo +
                        "</td></tr>"),
            std::string::npos);
  EXPECT_NE(pagina.find("<span class=\"muted\">Por ano</span><b>" + maximo + "</b>"), std::string::npos);
  // Any wraparound would show up as a negative BRL amount.
  EXPECT_EQ(pagina.find("-R$"), std::string::npos);
}

TEST(RelatorioHtml, ColunasDeResponsavelQuandoAlgumaTem) {
  std::vector<Assinatura> lista = lista_de_exemplo();
  // Whitespace-only values do not count as present, so the columns stay hidden.
  lista[0].responsavel = "  ";
  lista[2].centro_de_custo = " ";
  EXPECT_EQ(relatorio_html(lista, HOJE, SEM_CABECALHO).find("Responsável"), std::string::npos);

  lista[2].centro_de_custo = "Marketing ";
  const std::string pagina = relatorio_html(lista, HOJE, SEM_CABECALHO);
  // One non-blank cost centre adds both columns to every row, and the cells print values as
  // stored, untrimmed: the blank responsible person stays two spaces.
  EXPECT_NE(pagina.find("<th>Pagamento</th><th>Responsável</th><th>Centro de custo</th></tr>"), std::string::npos);
  EXPECT_NE(pagina.find("<td>Nubank</td><td>  </td><td></td></tr>"), std::string::npos);
  EXPECT_NE(pagina.find("<td></td><td></td><td>Marketing </td></tr>"), std::string::npos);
  // Only the main table shows the cost centre; the next-30-days table does not repeat it.
  EXPECT_EQ(ocorrencias(pagina, "<td>Marketing </td>"), 1u);
}

TEST(RelatorioHtml, OrdemDaTabela) {
  struct Item {
    Centavos valor;
    Periodo periodo;
    Situacao situacao;
  };
  // Ids follow list position from 1. Item 4 is weekly, 1000 × 52 / 12 = 4333 a month, so it leads;
  // items 3 and 5 tie at 4000 and keep list order; item 2 follows at 1000; then come the paused
  // 9000 and the cancelled 5000.
  const std::vector<Item> itens = {{5000, Periodo::mensal, Cancelada{HOJE}}, {1000, Periodo::mensal, Ativa{}},
                                   {4000, Periodo::mensal, Ativa{}},         {1000, Periodo::semanal, Teste{HOJE}},
                                   {4000, Periodo::mensal, Ativa{}},         {9000, Periodo::mensal, Pausada{}}};
  std::vector<Assinatura> lista;
  for (const Item& i : itens) {
    Assinatura a = assinatura(lista.size() + 1, "X", i.valor, "2024-03-10");
    a.periodo = i.periodo;
    a.situacao = i.situacao;
    lista.push_back(a);
  }
  std::vector<uint64_t> ordem;
  for (const Assinatura* a : ordenar_para_relatorio(lista)) ordem.push_back(a->id);
  EXPECT_EQ(ordem, (std::vector<uint64_t>{4, 3, 5, 2, 6, 1}));
}

TEST(RelatorioHtml, ArabeDaDireitaParaAEsquerda) {
  // Arabic becomes the current language for the test; the page must then declare it, with
  // right-to-left direction, at its very start.
  teste::IdiomaAtual ar("ar");
  EXPECT_EQ(relatorio_html({}, HOJE, SEM_CABECALHO).find("<!doctype html><html lang=\"ar\" dir=\"rtl\">"), 0u);
}

TEST(RelatorioHtml, FrasesECabecalhos) {
  // Singular for 1; for 1234 the count is grouped with the Portuguese thousands separator.
  EXPECT_EQ(frase_de_quantidade("rel-ativas", 1), "1 ativa");
  EXPECT_EQ(frase_de_quantidade("rel-ativas", 1234), "1.234 ativas");
  EXPECT_EQ(celula_de_cabecalho("col-valor", true), "<th class=\"n\">Valor</th>");
  EXPECT_EQ(celula_de_cabecalho("col-data", false), "<th>Data</th>");
}

}  // namespace
