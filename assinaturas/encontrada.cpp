/*
 * Turns one detected series of charges from a merchant group into an Encontrada, the candidate
 * offered for the list, then sorts candidates and writes each as a JSON object. montar_encontrada
 * takes the name, category, cancel hint and site from the group's catalogue row when there is one,
 * and the amount, billing day and last date from the series' final charge. From those it derives
 * the next charge, the confidence, the latest price rise and whether charging stopped. The group's
 * chave and ate day are shared by every series of the group. The series is taken by value, and its
 * charge lists are moved into the result.
 */
#include "assinaturas/encontrada.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "assinaturas/calendario.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/comerciante.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/series.h"
#include "assinaturas/servicos.h"
#include "assinaturas/totais.h"

namespace assinaturas {

namespace {

constexpr Centavos MENOR_AUMENTO = 50;

// Without a catalogue row, the merchant name is made readable ("ACADEMIA BOA FORMA" becomes
// "Academia Boa Forma"). With one, a "servico-<chave>" message wins when it exists, so that name
// follows the language; otherwise the catalogue name is used.
std::string nome_da_encontrada(const GrupoDeCobrancas& grupo) {
  if (!grupo.servico) return nome_legivel(grupo.nome_base);
  // Some catalogue names hold words and follow the language.
  const std::string id = "servico-" + std::string(grupo.servico->chave);
  if (mensagem_existe(id)) return traduzir_atual(id);
  return std::string(grupo.servico->nome);
}

// One charge is always low confidence. Two charges of a catalogued merchant, or any three or more,
// are high. Two charges of an uncatalogued merchant take the level the group decided.
Confianca confianca_da_serie(std::size_t cobrancas, const GrupoDeCobrancas& grupo) {
  if (cobrancas == 1) return Confianca::baixa;
  if (cobrancas == 2 && !grupo.servico) return grupo.confianca_de_duas;
  return Confianca::alta;
}

// The latest rise: the nearest older charge at another amount, when the last amount exceeds it by
// at least 50 cents and 1 %; it took effect on the first later charge at the new amount.
std::optional<Aumento> aumento_da_serie(const std::vector<Cobranca>& cobrancas) {
  const Cobranca& ultima = cobrancas.back();
  const auto anterior = std::find_if(cobrancas.rbegin(), cobrancas.rend(),
                                     [&](const Cobranca& c) { return c.valor != ultima.valor; });
  if (anterior == cobrancas.rend()) return std::nullopt;
  // The difference is taken in __int128 so that it, and its multiplication by 100, cannot overflow
  // for any two Centavos values.
  const __int128 diferenca = static_cast<__int128>(ultima.valor) - anterior->valor;
  // Example: 100000 to 100500 rises 500 cents, but 500 × 100 = 50000 is below 100000 (under 1 %),
  // so there is no rise. A fall gives a negative difference and is rejected too.
  if (diferenca < MENOR_AUMENTO || diferenca * 100 < anterior->valor) return std::nullopt;
  Data em = ultima.data;
  bool achou = false;
  // Picks the earliest charge after the older amount that is at the new amount. For 3000, 4000,
  // 4000, the rise takes effect on the second charge.
  for (const Cobranca& c : cobrancas) {
    if (c.data > anterior->data && c.valor == ultima.valor && (!achou || c.data < em)) {
      em = c.data;
      achou = true;
    }
  }
  return Aumento{anterior->valor, ultima.valor, em};
}

// Indexed by the Confianca value, so its order must match the enum's baixa, media, alta.
constexpr std::array<const char*, 3> NOMES_CONFIANCA = {"baixa", "media", "alta"};

void escrever_aumento(json::Escritor& e, const std::optional<Aumento>& aumento) {
  // Writes null when there is no rise, as the reply does for every absent value.
  if (!aumento) {
    e.nulo();
    return;
  }
  e.objeto().membro("de", aumento->de).membro("para", aumento->para);
  escrever_data(e.chave("em"), aumento->em);
  e.fechar();
}

bool parou_de_cobrar(const Serie& serie, Periodo periodo, Data ate) {
  if (serie.cobrancas.size() == 1) return false;
  // Days from the last charge to the group's last statement day. The tests place the limit for
  // monthly at 39 days and for weekly at 12.
  const int64_t desde_a_ultima = static_cast<int64_t>(ate) - serie.cobrancas.back().data;
  return desde_a_ultima > folga_do_periodo(periodo) + tolerancia_do_periodo(periodo);
}

}  // namespace

Encontrada montar_encontrada(Serie serie, std::size_t indice, const PeriodoAceito& periodo,
                             const GrupoDeCobrancas& grupo) {
  const Cobranca ultima = serie.cobrancas.back();
  Encontrada e;
  // For example "netflix#0". The index counts every series of the group, so ids stay distinct
  // within it.
  e.id = grupo.chave + "#" + std::to_string(indice);
  // chave is the merchant name, not the catalogue key.
  e.chave = grupo.nome_base;
  e.nome = nome_da_encontrada(grupo);
  if (grupo.servico) {
    e.servico = std::string(grupo.servico->chave);
    e.categoria = grupo.servico->categoria;
    e.cancelar = texto_dica(grupo.servico->chave);
    // A catalogue row with an empty url leaves the site null.
    if (!grupo.servico->url.empty()) e.site = std::string(grupo.servico->url);
  }
  e.periodo = periodo.periodo;
  e.periodo_certo = periodo.periodo_certo;
  e.valor = ultima.valor;
  e.moeda = grupo.moeda;
  e.ultima = ultima.data;
  e.dia = ano_mes_dia(ultima.data).dia;
  // One period after the last charge, aimed at the last charge's day (a monthly 31 January gives
  // 29 February).
  e.proxima = passo_do_periodo(e.ultima, e.periodo, e.dia);
  e.confianca = confianca_da_serie(serie.cobrancas.size(), grupo);
  e.aumento = aumento_da_serie(serie.cobrancas);
  e.parou = parou_de_cobrar(serie, e.periodo, grupo.ate);
  // Moved only after aumento_da_serie and parou_de_cobrar have read the charges; moving earlier
  // would hand them an emptied series.
  e.cobrancas = std::move(serie.cobrancas);
  e.duplicadas = std::move(serie.duplicadas);
  return e;
}

void ordenar_encontradas(std::vector<Encontrada>& encontradas) {
  // A stable sort, so candidates that tie on all three keys keep their input order.
  std::ranges::stable_sort(encontradas, [](const Encontrada& a, const Encontrada& b) {
    if (a.confianca != b.confianca) return a.confianca > b.confianca;
    if (a.parou != b.parou) return !a.parou;
    // Compares monthly equivalents, so a yearly 12000 counts as 1000 a month.
    return mensal_equivalente(a.valor, a.periodo) > mensal_equivalente(b.valor, b.periodo);
  });
}

void escrever_encontrada(json::Escritor& e, const Encontrada& encontrada) {
  const Encontrada& x = encontrada;
  // The fields go out in a fixed order, which the reply's test pins exactly. Absent optionals
  // become null.
  e.objeto().membro("id", x.id).membro("chave", x.chave).membro("nome", x.nome).membro("servico", x.servico);
  escrever_categoria(e.chave("categoria"), x.categoria);
  e.membro("periodo", nome_de(x.periodo))
      .membro("periodo_certo", x.periodo_certo)
      .membro("valor", x.valor)
      .membro("moeda", x.moeda);
  escrever_cobrancas(e, "cobrancas", x.cobrancas);
  escrever_data(e.chave("ultima"), x.ultima);
  escrever_data(e.chave("proxima"), x.proxima);
  e.membro("dia", x.dia).membro("confianca", NOMES_CONFIANCA[static_cast<std::size_t>(x.confianca)]);
  escrever_aumento(e.chave("aumento"), x.aumento);
  escrever_cobrancas(e, "duplicadas", x.duplicadas);
  e.membro("parou", x.parou).membro("cancelar", x.cancelar).membro("site", x.site).fechar();
}

}  // namespace assinaturas
