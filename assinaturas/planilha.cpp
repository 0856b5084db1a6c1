/*
 * Builds the CSV text of the subscription list. planilha_csv picks the decimal mark and the
 * matching separator, writes the byte-order mark and a translated header row, then one row per
 * subscription from celulas_da_linha. Text cells pass through celula_csv, amounts through
 * valor_csv, and the status through texto_situacao. The same quoting rules therefore cover every
 * field, whichever separator the file uses.
 */
#include "assinaturas/planilha.h"

#include <array>
#include <cstdio>

#include "assinaturas/dinheiro.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/totais.h"

namespace assinaturas {

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";
constexpr std::string_view FIM_DE_LINHA = "\r\n";

// These are the message ids of the header cells. Their order must match the cells built in
// celulas_da_linha.
constexpr std::array<std::string_view, 13> COLUNAS = {
    "col-assinatura", "col-categoria",   "col-moeda",       "col-valor",
    "col-periodo",    "col-por-mes",     "col-por-ano",     "col-proxima",
    "col-situacao",   "col-pagamento",   "col-responsavel", "col-centro-de-custo",
    "col-notas"};

std::string mensagem_com_data(std::string_view id, Data dia) {
  Argumentos args;
  args.com("data", formatar_data(dia));
  return traduzir_atual(id, &args);
}

bool comeca_formula(char c) {
  return c == '-' || c == '=' || c == '+' || c == '@' || c == '\t' || c == '\r';
}

// Both separators are checked whichever one the file uses, so a cell's quoting does not depend on
// the current language.
bool pede_aspas(char c) { return c == ';' || c == ',' || c == '\n' || c == '\r' || c == '"'; }

// The cells of one subscription, in column order.
std::array<std::string, 13> celulas_da_linha(const Assinatura& a, char marca) {
  // Paused and cancelled subscriptions leave the per-month, per-year and next-charge cells empty
  // rather than writing zero.
  const bool ativa = esta_ativa(a.situacao);
  return {celula_csv(a.nome),
          celula_csv(nome_categoria(a.categoria)),
          celula_csv(a.moeda),
          valor_csv(a.valor, marca),
          celula_csv(nome_periodo(a.periodo)),
          ativa ? valor_csv(mensal_equivalente(a.valor, a.periodo), marca) : std::string(),
          ativa ? valor_csv(multiplicar_saturado(a.valor, fator_anual(a.periodo)), marca)
                : std::string(),
          ativa ? formatar_data(a.proxima) : std::string(),
          celula_csv(texto_situacao(a.situacao)),
          celula_csv(a.pagamento),
          celula_csv(a.responsavel),
          celula_csv(a.centro_de_custo),
          celula_csv(a.notas)};
}

template <typename Celulas>
void anexar_linha(std::string& saida, const Celulas& celulas, char separador) {
  bool primeira = true;
  for (const std::string& c : celulas) {
    if (!primeira) saida += separador;
    saida += c;
    primeira = false;
  }
  saida += FIM_DE_LINHA;
}

}  // namespace

std::string celula_csv(std::string_view texto) {
  std::string cel;
  cel.reserve(texto.size() + 1);
  // The apostrophe is added before the quoting check, so it ends up inside the quotes: "@a;b"
  // becomes "'@a;b" and then "\"'@a;b\"".
  if (!texto.empty() && comeca_formula(texto.front())) cel += '\'';
  cel += texto;

  bool aspas = false;
  for (char c : cel) aspas = aspas || pede_aspas(c);
  if (!aspas) return cel;

  std::string citada = "\"";
  for (char c : cel) {
    if (c == '"') citada += '"';
    citada += c;
  }
  citada += '"';
  return citada;
}

std::string valor_csv(Centavos valor, char marca_decimal) {
  // The magnitude as unsigned, so that the smallest 64-bit amount has one too.
  const uint64_t absoluto = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
  char centavos[3];
  // The remainder is below 100, so its two digits plus the terminator fit the three bytes.
  std::snprintf(centavos, sizeof centavos, "%02u", static_cast<unsigned>(absoluto % 100));
  std::string texto = valor < 0 ? "-" : "";
  // For the smallest 64-bit amount this gives 92233720368547758 whole units and cents 08.
  texto += std::to_string(absoluto / 100);
  texto += marca_decimal;
  texto += centavos;
  return texto;
}

std::string texto_situacao(const Situacao& situacao) {
  if (const auto* t = std::get_if<Teste>(&situacao)) return mensagem_com_data("sit-teste-ate", t->termina);
  if (const auto* c = std::get_if<Cancelada>(&situacao)) return mensagem_com_data("sit-cancelada-em", c->em);
  // Any alternative other than Teste or Cancelada that is not Ativa is written as paused.
  return traduzir_atual(std::holds_alternative<Ativa>(situacao) ? "sit-ativa" : "sit-pausada");
}

std::string planilha_csv(std::span<const Assinatura> assinaturas) {
  // One decimal mark for the whole file, so an amount never holds the separator.
  const char marca = separador_decimal();
  const char separador = marca == ',' ? ';' : ',';

  std::string saida(BOM);
  std::array<std::string, 13> titulos;
  for (std::size_t i = 0; i < COLUNAS.size(); ++i) titulos[i] = celula_csv(traduzir_atual(COLUNAS[i]));
  anexar_linha(saida, titulos, separador);
  for (const Assinatura& a : assinaturas) anexar_linha(saida, celulas_da_linha(a, marca), separador);
  return saida;
}

}  // namespace assinaturas
