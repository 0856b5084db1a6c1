/*
 * Renders the subscription report as one HTML page with an inline stylesheet, in the current
 * language, and saves it. relatorio_html computes the summary once and then appends, in order: the
 * header, the per-currency totals, the table of all subscriptions, one category table per
 * currency, the charges due in the next 30 days, and the footer. Every section writes into the
 * same string through preencher, which does no escaping, so each helper escapes its own text with
 * escapar_html before handing it over. gerar_relatorio loads the stored list, runs
 * avancar_proximas on it for the report day, and writes the page to the reports folder.
 */
#include "assinaturas/relatorio_html.h"

#include <algorithm>
#include <initializer_list>

#include "assinaturas/calendario.h"
#include "assinaturas/dinheiro.h"
#include "assinaturas/idioma.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/planilha.h"
#include "assinaturas/produto.h"
#include "assinaturas/relatorios.h"
#include "assinaturas/totais.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// The window, in days from the report day, that is passed to proximas_cobrancas.
constexpr int32_t DIAS_DAS_PROXIMAS_DO_RELATORIO = 30;
constexpr std::string_view TRAVESSAO = "\xE2\x80\x94";  // U+2014, for a cell that does not apply

// The [dir=rtl] rules flip text alignment, so numeric cells and the right-hand header block swap
// sides on a right-to-left page.
constexpr std::string_view ESTILO =
    "body{font:14px/1.5 'Segoe UI',system-ui,sans-serif;color:#111118;margin:32px auto;max-width:960px;"
    "padding:0 20px}h1{font-size:22px;margin:0}h2{font-size:16px;margin:28px 0 8px}.muted{color:#646676}"
    ".cab{display:flex;justify-content:space-between;gap:16px;border-bottom:2px solid #047857;"
    "padding-bottom:12px}.tot{display:flex;gap:12px;flex-wrap:wrap;margin-top:16px}.tot div{border:1px "
    "solid #e5e5eb;border-radius:10px;padding:10px 14px;min-width:150px}.tot b{display:block;font-size:"
    "20px}table{width:100%;border-collapse:collapse;font-size:13px}th,td{text-align:left;padding:7px 8px;"
    "border-bottom:1px solid #e5e5eb;vertical-align:top}th{background:#f3f3f6;font-weight:600}td.n,th.n{"
    "text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}.foot{margin-top:28px;"
    "font-size:12px}@media print{body{margin:0}.noprint{display:none}}[dir=rtl] th,[dir=rtl] td{"
    "text-align:right}[dir=rtl] td.n,[dir=rtl] th.n{text-align:left}[dir=rtl] .fim{text-align:left!"
    "important}";

// Appends `molde` with each "{}" replaced by the next value, in order.
void preencher(std::string& saida, std::string_view molde, std::initializer_list<std::string_view> valores) {
  // Stops when no "{}" is left or no value is left. Extra values are dropped, and once the values
  // run out the rest of the template, any "{}" included, is copied as is. For example,
  // "<th{}>{}</th>" with "" and "Valor" gives "<th>Valor</th>".
  auto valor = valores.begin();
  for (std::size_t pos = 0;;) {
    std::size_t lacuna = molde.find("{}", pos);
    if (lacuna == std::string_view::npos || valor == valores.end()) {
      saida += molde.substr(pos);
      return;
    }
    saida += molde.substr(pos, lacuna - pos);
    saida += *valor++;
    pos = lacuna + 2;
  }
}

// Escapes the whole translated message, so arguments must be passed in unescaped or they would be
// escaped twice.
std::string mensagem(std::string_view id) { return escapar_html(traduzir_atual(id)); }

std::string mensagem(std::string_view id, std::string_view argumento, std::string valor) {
  Argumentos args;
  args.com(argumento, std::move(valor));
  return escapar_html(traduzir_atual(id, &args));
}

std::string quantia(Centavos valor, std::string_view moeda) {
  return escapar_html(formatar_dinheiro(idioma_atual(), valor, moeda));
}

std::string dia(Data data) { return escapar_html(formatar_data(data)); }

// The returned view points into *texto, so the optional must outlive it. Absent or blank text
// gives nullopt, and the caller then leaves its line out.
std::optional<std::string_view> preenchido(const std::optional<std::string>& texto) {
  if (!texto) return std::nullopt;
  std::string_view aparado = unicode::aparar(*texto);
  if (aparado.empty()) return std::nullopt;
  return aparado;
}

void cabecalho(std::string& saida, Data hoje, const DadosDoRelatorio& dados) {
  const std::string_view idioma = idioma_atual();
  const std::string titulo = mensagem("rel-titulo");
  // The page is right-to-left only when the current language is exactly "ar", and the language
  // goes into lang unchanged.
  preencher(saida,
            "<!doctype html><html lang=\"{}\" dir=\"{}\"><head><meta charset=\"utf-8\"><meta "
            "name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
            {idioma, idioma == "ar" ? "rtl" : "ltr"});
  preencher(saida, "<title>{} · Lumora Subscriptions</title><style>", {titulo});
  saida += ESTILO;
  saida += "</style></head><body>";
  preencher(saida, "<div class=\"cab\"><div><h1>{}</h1>", {titulo});
  if (auto empresa = preenchido(dados.empresa)) preencher(saida, "<div>{}</div>", {escapar_html(*empresa)});
  preencher(saida, "<div class=\"muted\">{}", {mensagem("rel-de", "data", formatar_data(hoje))});
  // The author is joined to the date line with a middle dot only when a non-blank name was given.
  if (auto autor = preenchido(dados.feito_por))
    preencher(saida, " · {}", {mensagem("rel-feito-por", "nome", std::string(*autor))});
  preencher(saida, "</div></div><div class=\"muted fim\" style=\"text-align:right\">{}<br>{}</div></div>",
            {NOME_DO_PRODUTO, escapar_html(HOST_DO_SITE)});
}

void totais(std::string& saida, const Resumo& resumo) {
  saida += "<div class=\"tot\">";
  // One set of boxes is written per entry in resumo.totais, each formatted in its own currency.
  for (const TotalMoeda& t : resumo.totais) {
    preencher(saida,
              "<div><span class=\"muted\">{}</span><b>{}</b></div><div><span class=\"muted\">{}</span>"
              "<b>{}</b></div>",
              {mensagem("rel-por-mes-moeda", "moeda", t.moeda), quantia(t.por_mes, t.moeda),
               mensagem("col-por-ano"), quantia(t.por_ano, t.moeda)});
    // The savings box appears only for a positive amount. The raw formatted amount goes into the
    // message, which mensagem then escapes once.
    if (t.economia_por_mes > 0)
      preencher(saida, "<div><span class=\"muted\">{}</span><b>{}</b></div>",
                {mensagem("rel-economia"),
                 mensagem("rel-valor-por-mes", "valor", formatar_dinheiro(idioma_atual(), t.economia_por_mes, t.moeda))});
  }
  // The closing box holds the four counts, each built from its number by frase_de_quantidade and
  // escaped.
  preencher(saida,
            "<div><span class=\"muted\">{}</span><b>{}</b><span class=\"muted\">{} · {} · {}</span></div></div>",
            {mensagem("rel-assinaturas"), escapar_html(frase_de_quantidade("rel-ativas", resumo.ativas)),
             escapar_html(frase_de_quantidade("rel-em-teste", resumo.em_teste)),
             escapar_html(frase_de_quantidade("rel-pausadas", resumo.pausadas)),
             escapar_html(frase_de_quantidade("rel-canceladas", resumo.canceladas))});
}

// True when any subscription has a non-blank owner or cost center after trimming.
bool mostra_responsaveis(std::span<const Assinatura> assinaturas) {
  return std::any_of(assinaturas.begin(), assinaturas.end(), [](const Assinatura& a) {
    return !unicode::aparar(a.responsavel).empty() || !unicode::aparar(a.centro_de_custo).empty();
  });
}

void tabela_de_assinaturas(std::string& saida, std::span<const Assinatura> assinaturas) {
  // Computed once and used for both the header and every row, so each row has as many cells as the
  // header.
  const bool responsaveis = mostra_responsaveis(assinaturas);
  preencher(saida, "<h2>{}</h2><table><thead><tr>", {mensagem("rel-todas")});
  for (auto [id, numerica] : {std::pair<std::string_view, bool>{"col-assinatura", false},
                              {"col-categoria", false}, {"col-valor", true}, {"col-periodo", false},
                              {"col-por-mes", true}, {"col-proxima", false}, {"col-situacao", false},
                              {"col-pagamento", false}})
    saida += celula_de_cabecalho(id, numerica);
  if (responsaveis)
    saida += celula_de_cabecalho("col-responsavel", false) + celula_de_cabecalho("col-centro-de-custo", false);
  saida += "</tr></thead><tbody>";

  // Rows follow ordenar_para_relatorio, not stored order. Inactive entries show a dash for per
  // month and next charge.
  for (const Assinatura* a : ordenar_para_relatorio(assinaturas)) {
    const bool ativa = esta_ativa(a->situacao);
    preencher(saida,
              "<tr><td>{}</td><td>{}</td><td class=\"n\">{}</td><td>{}</td><td class=\"n\">{}</td><td>{}"
              "</td><td>{}</td><td>{}</td>",
              {escapar_html(a->nome), escapar_html(nome_categoria(a->categoria)), quantia(a->valor, a->moeda),
               escapar_html(nome_periodo(a->periodo)),
               ativa ? quantia(mensal_equivalente(a->valor, a->periodo), a->moeda) : std::string(TRAVESSAO),
               ativa ? dia(a->proxima) : std::string(TRAVESSAO), escapar_html(texto_situacao(a->situacao)),
               escapar_html(a->pagamento)});
    if (responsaveis)
      preencher(saida, "<td>{}</td><td>{}</td>", {escapar_html(a->responsavel), escapar_html(a->centro_de_custo)});
    saida += "</tr>";
  }
  saida += "</tbody></table>";
}

void tabelas_por_categoria(std::string& saida, const Resumo& resumo) {
  for (const TotalMoeda& t : resumo.totais) {
    // A currency with no category totals gets no table at all.
    if (t.categorias.empty()) continue;
    preencher(saida, "<h2>{}</h2><table><thead><tr>{}{}{}</tr></thead><tbody>",
              {mensagem("rel-por-categoria", "moeda", t.moeda), celula_de_cabecalho("col-categoria", false),
               celula_de_cabecalho("col-por-mes", true), celula_de_cabecalho("col-por-ano", true)});
    for (const auto& [categoria, por_mes] : t.categorias)
      preencher(saida, "<tr><td>{}</td><td class=\"n\">{}</td><td class=\"n\">{}</td></tr>",
                {escapar_html(nome_categoria(categoria)), quantia(por_mes, t.moeda),
                 quantia(multiplicar_saturado(por_mes, 12), t.moeda)});
    saida += "</tbody></table>";
  }
}

void proximos_30_dias(std::string& saida, std::span<const Assinatura> assinaturas, Data hoje) {
  const std::vector<ProximaCobranca> proximas =
      proximas_cobrancas(assinaturas, hoje, DIAS_DAS_PROXIMAS_DO_RELATORIO);
  // With nothing due in the window, the whole section, heading included, is left out.
  if (proximas.empty()) return;
  preencher(saida, "<h2>{}</h2><table><thead><tr>{}{}{}</tr></thead><tbody>",
            {mensagem("rel-proximos-30"), celula_de_cabecalho("col-data", false),
             celula_de_cabecalho("col-assinatura", false), celula_de_cabecalho("col-valor", true)});
  for (const ProximaCobranca& p : proximas)
    preencher(saida, "<tr><td>{}</td><td>{}{}</td><td class=\"n\">{}</td></tr>",
              {dia(p.data), escapar_html(p.nome),
               p.fim_do_teste ? escapar_html(" (" + traduzir_atual("rel-fim-do-teste") + ")") : std::string(),
               quantia(p.valor, p.moeda)});
  saida += "</tbody></table>";
}

}  // namespace

std::string escapar_html(std::string_view texto) {
  std::string saida;
  saida.reserve(texto.size());
  // Works byte by byte: only the five HTML-special ASCII characters change. UTF-8 sequences pass
  // through untouched, since none of their bytes equals one of these.
  for (char c : texto) {
    switch (c) {
      case '&': saida += "&amp;"; break;
      case '<': saida += "&lt;"; break;
      case '>': saida += "&gt;"; break;
      case '"': saida += "&quot;"; break;
      case '\'': saida += "&#39;"; break;
      default: saida += c;
    }
  }
  return saida;
}

std::string frase_de_quantidade(std::string_view id, uint64_t quantidade) {
  // The message arguments for the count come from argumentos_de_contagem for the current language.
  const Argumentos args = argumentos_de_contagem(idioma_atual(), quantidade);
  return traduzir_atual(id, &args);
}

std::string celula_de_cabecalho(std::string_view id, bool numerica) {
  std::string celula;
  // Numeric headers get class n, which the stylesheet aligns to the end side.
  preencher(celula, "<th{}>{}</th>", {numerica ? " class=\"n\"" : "", mensagem(id)});
  return celula;
}

std::vector<const Assinatura*> ordenar_para_relatorio(std::span<const Assinatura> assinaturas) {
  std::vector<const Assinatura*> ordem;
  ordem.reserve(assinaturas.size());
  // These are pointers into the caller's span, so they stay valid only as long as that storage
  // does.
  for (const Assinatura& a : assinaturas) ordem.push_back(&a);
  // Active entries come first, then the higher monthly equivalent first. stable_sort keeps stored
  // order among ties: two active 1000-cent monthly entries stay as listed.
  std::stable_sort(ordem.begin(), ordem.end(), [](const Assinatura* a, const Assinatura* b) {
    const bool ativa_a = esta_ativa(a->situacao), ativa_b = esta_ativa(b->situacao);
    if (ativa_a != ativa_b) return ativa_a;
    return mensal_equivalente(a->valor, a->periodo) > mensal_equivalente(b->valor, b->periodo);
  });
  return ordem;
}

std::string relatorio_html(std::span<const Assinatura> assinaturas, Data hoje, const DadosDoRelatorio& dados) {
  // Computed once and shared by the totals and the category tables.
  const Resumo resumo = calcular_resumo(assinaturas);
  std::string saida;
  cabecalho(saida, hoje, dados);
  totais(saida, resumo);
  tabela_de_assinaturas(saida, assinaturas);
  tabelas_por_categoria(saida, resumo);
  proximos_30_dias(saida, assinaturas, hoje);
  preencher(saida, "<p class=\"foot muted\">{}</p>", {mensagem("rel-rodape", "versao", dados.versao)});
  preencher(saida, "<p class=\"noprint muted\">{}</p></body></html>", {mensagem("rel-pdf")});
  return saida;
}

std::expected<std::string, std::string> gerar_relatorio(const std::optional<std::string>& empresa,
                                                        const std::optional<std::string>& feito_por,
                                                        std::string_view hoje) {
  // The same report day drives avancar_proximas, the header date, the 30-day window and the file
  // name.
  const Data dia_do_relatorio = dia_do_pedido(hoje);
  Carteira carteira = carregar(pasta_de_dados());
  // This runs on the loaded copy only; this function saves the report, not the list.
  avancar_proximas(carteira.assinaturas, dia_do_relatorio);
  const DadosDoRelatorio dados{std::string(VERSAO_DO_PRODUTO), empresa, feito_por};
  // The result of salvar_em_relatorios, either success or its error text, is returned unchanged.
  return salvar_em_relatorios(nome_de_documento(dia_do_relatorio, "html"),
                              relatorio_html(carteira.assinaturas, dia_do_relatorio, dados));
}

}  // namespace assinaturas
