#include "assinaturas/deteccao.h"

#include <algorithm>
#include <array>
#include <limits>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "assinaturas/comerciante.h"
#include "assinaturas/series.h"
#include "assinaturas/servicos.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// Words that mark a line as no subscription by themselves, and pairs that do so together.
constexpr std::array<std::string_view, 17> PALAVRAS_NAO_ASSINATURA = {
    "FATURA",    "SALDO",   "IOF",     "ESTORNO", "SAQUE",    "JUROS",    "MULTA",
    "RENDIMENTO", "RENDIMENTOS", "APLICACAO", "RESGATE", "SALARIO", "CDB", "POUPANCA",
    "ENCARGOS",  "REFUND",  "CASHBACK"};
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> PARES_NAO_ASSINATURA = {{
    {"INVOICE", "PAYMENT"},
    {"TRANSFERENCIA", "ENTRE"},
}};

std::vector<std::string_view> palavras_entre_brancos(std::string_view texto) {
  std::vector<std::string_view> palavras;
  while (!texto.empty()) {
    const std::size_t branco = texto.find(' ');
    if (branco != 0) palavras.push_back(texto.substr(0, branco));
    if (branco == std::string_view::npos) break;
    texto.remove_prefix(branco + 1);
  }
  return palavras;
}

// Invoice payments, fees, interest, transfers between accounts, refunds...
bool nao_eh_assinatura(std::string_view descricao) {
  const std::string normalizada = normalizar_texto(descricao);
  const auto palavras = palavras_entre_brancos(normalizada);
  auto tem = [&](std::string_view p) { return std::ranges::find(palavras, p) != palavras.end(); };
  if (std::ranges::any_of(PALAVRAS_NAO_ASSINATURA, tem)) return true;
  return std::ranges::any_of(PARES_NAO_ASSINATURA,
                             [&](const auto& par) { return tem(par.first) && tem(par.second); });
}

// Which debits repeat an earlier one: the same amount as read, day and description (up to white
// space around it and letter case). Only lines of equal amount and day are compared, so most
// descriptions are never upper-cased.
std::vector<bool> repetidas(const std::vector<Lancamento>& lancamentos) {
  std::vector<std::size_t> debitos;
  for (std::size_t i = 0; i < lancamentos.size(); ++i)
    if (lancamentos[i].valor < 0) debitos.push_back(i);
  auto chave = [&](std::size_t i) { return std::tuple(lancamentos[i].valor, lancamentos[i].data, i); };
  std::ranges::sort(debitos, {}, chave);
  std::vector<bool> repetida(lancamentos.size(), false);
  for (auto inicio = debitos.begin(); inicio != debitos.end();) {
    auto mesmo_dia_e_valor = [&](std::size_t i) {
      return lancamentos[i].valor == lancamentos[*inicio].valor && lancamentos[i].data == lancamentos[*inicio].data;
    };
    const auto fim = std::find_if_not(inicio, debitos.end(), mesmo_dia_e_valor);
    if (fim - inicio > 1) {
      std::unordered_set<std::string> vistas;  // in the given order: the first of each stays
      for (auto i = inicio; i != fim; ++i)
        repetida[*i] = !vistas.insert(unicode::maiusculas(unicode::aparar(lancamentos[*i].descricao))).second;
    }
    inicio = fim;
  }
  return repetida;
}

Centavos positivo(Centavos valor) {
  return valor == std::numeric_limits<Centavos>::min() ? std::numeric_limits<Centavos>::max() : -valor;
}

struct GrupoDeDebitos {
  std::string chave;  // catalogue key of a recognised service, else the merchant name
  std::vector<Debito> debitos;
};

// The debit lines of one currency, gathered by merchant group, and its instalment register.
struct Separacao {
  std::vector<GrupoDeDebitos> grupos;  // in the byte order of their keys
  RegistroDeParcelas registro;
  uint64_t debitos = 0;
};

// What a description says of its line. Statements repeat descriptions a lot, so each distinct
// text is read once.
struct LeituraDaDescricao {
  bool nao_assinatura = false;
  std::string nome;
  std::optional<MarcaDeParcela> anunciada;  // an instalment by keyword: registered, never grouped
  std::optional<MarcaDeParcela> parcela;
  bool assinatura = false;
  std::size_t grupo = 0;
};

class Separador {
 public:
  explicit Separador(const std::vector<Lancamento>& lancamentos) : repetidas_(repetidas(lancamentos)) {
    por_descricao_.reserve(lancamentos.size());
  }

  void receber(const Lancamento& l, std::size_t posicao) {
    if (l.valor >= 0 || repetidas_[posicao]) return;
    ++debitos_;
    const LeituraDaDescricao& leitura = ler(l.descricao);
    if (leitura.nao_assinatura) return;
    const Centavos valor = positivo(l.valor);
    if (const auto& marca = leitura.anunciada) {
      registrar_parcela(registro_, leitura.nome, marca->parcela, marca->total, valor, l.data);
      return;
    }
    grupos_[leitura.grupo].debitos.push_back(Debito{std::string(unicode::aparar(l.descricao)), valor, l.data,
                                                    leitura.parcela, leitura.assinatura});
  }

  Separacao resultado() && {
    std::ranges::sort(grupos_, {}, &GrupoDeDebitos::chave);
    return Separacao{std::move(grupos_), std::move(registro_), debitos_};
  }

 private:
  // The views point into the statement's entries, which outlive the separation.
  const LeituraDaDescricao& ler(std::string_view descricao) {
    const auto [it, nova] = por_descricao_.try_emplace(descricao, leituras_.size());
    if (nova) leituras_.push_back(ler_descricao(descricao));
    return leituras_[it->second];
  }

  LeituraDaDescricao ler_descricao(std::string_view descricao) {
    LeituraDaDescricao leitura;
    leitura.nao_assinatura = nao_eh_assinatura(descricao);
    if (leitura.nao_assinatura) return leitura;
    leitura.nome = nome_do_comerciante(descricao);
    const MarcasDaDescricao marcas = marcas_da_descricao(descricao);
    leitura.anunciada = marcas.anunciada;
    if (leitura.anunciada) return leitura;
    leitura.parcela = marcas.da_ultima_palavra;
    leitura.assinatura = tem_palavra_de_assinatura(descricao);
    leitura.grupo = grupo_do_nome(leitura.nome);
    return leitura;
  }

  // Names of one catalogued service share its group.
  std::size_t grupo_do_nome(const std::string& nome) {
    const auto [it, novo] = grupo_por_nome_.try_emplace(nome, 0);
    if (novo) {
      const ServicoConhecido* servico = identificar_servico(nome);
      std::string chave = servico ? std::string(servico->chave) : nome;
      const auto [g, criado] = grupo_por_chave_.try_emplace(chave, grupos_.size());
      if (criado) grupos_.push_back({std::move(chave), {}});
      it->second = g->second;
    }
    return it->second;
  }

  std::vector<bool> repetidas_;
  uint64_t debitos_ = 0;
  std::unordered_map<std::string_view, std::size_t> por_descricao_;
  std::vector<LeituraDaDescricao> leituras_;
  std::unordered_map<std::string, std::size_t> grupo_por_nome_;
  std::unordered_map<std::string, std::size_t> grupo_por_chave_;
  std::vector<GrupoDeDebitos> grupos_;
  RegistroDeParcelas registro_;
};

// A group is one instalment purchase when at least 80 % of its lines (and two or more) carry a
// mark, all of the same count, numbered upwards in day order.
bool eh_compra_parcelada(const std::vector<Debito>& debitos) {
  std::vector<MarcaDeParcela> marcas;
  for (const Debito& d : debitos)
    if (d.parcela) marcas.push_back(*d.parcela);
  if (marcas.size() < 2 || 10 * marcas.size() < 8 * debitos.size()) return false;
  for (std::size_t i = 1; i < marcas.size(); ++i)
    if (marcas[i].total != marcas[0].total || marcas[i].parcela <= marcas[i - 1].parcela) return false;
  return true;
}

void registrar_compra(RegistroDeParcelas& registro, const std::vector<Debito>& debitos) {
  for (const Debito& d : debitos)
    if (d.parcela)
      registrar_parcela(registro, nome_do_comerciante(d.descricao), d.parcela->parcela,
                        d.parcela->total, d.valor, d.data);
}

// The reported series of one merchant group, appended to `encontradas`.
void encontrar_no_grupo(const std::string& chave, std::vector<Debito> debitos, std::string_view moeda,
                        Data ate, std::vector<Encontrada>& encontradas) {
  const bool tem_assinatura = std::ranges::any_of(debitos, &Debito::assinatura);
  const GrupoDeCobrancas grupo{chave,
                               servico_por_chave(chave),
                               nome_do_comerciante(debitos.back().descricao),
                               tem_assinatura ? Confianca::alta : Confianca::media,
                               std::string(moeda),
                               ate};
  const bool mantem_unica = grupo.servico || tem_assinatura;
  std::vector<Cobranca> cobrancas;
  cobrancas.reserve(debitos.size());
  for (Debito& d : debitos) cobrancas.push_back(Cobranca{d.data, d.valor, std::move(d.descricao)});
  auto series = montar_series(std::move(cobrancas));
  for (std::size_t i = 0; i < series.size(); ++i)
    if (const auto periodo = aceitar_serie(series[i], debitos.size(), mantem_unica))
      encontradas.push_back(montar_encontrada(std::move(series[i]), i, *periodo, grupo));
}

}  // namespace

Deteccao detectar(std::vector<Lancamento> lancamentos, std::string_view moeda) {
  Deteccao d;
  if (lancamentos.empty()) return d;
  const auto [menor, maior] = std::ranges::minmax_element(lancamentos, {}, &Lancamento::data);
  d.de = menor->data;
  d.ate = maior->data;
  d.lancamentos = lancamentos.size();

  Separador separador(lancamentos);
  for (std::size_t i = 0; i < lancamentos.size(); ++i) separador.receber(lancamentos[i], i);
  Separacao s = std::move(separador).resultado();
  d.debitos = s.debitos;

  for (GrupoDeDebitos& grupo : s.grupos) {
    ordenar_debitos_por_data(grupo.debitos);
    if (eh_compra_parcelada(grupo.debitos))
      registrar_compra(s.registro, grupo.debitos);
    else
      encontrar_no_grupo(grupo.chave, std::move(grupo.debitos), moeda, *d.ate, d.encontradas);
  }
  ordenar_encontradas(d.encontradas);
  d.parcelados = parcelados_do_registro(std::move(s.registro));
  return d;
}

Deteccao analisar(std::map<std::string, std::vector<Lancamento>> por_moeda) {
  Deteccao total;
  std::unordered_set<std::string> ids_anteriores;
  for (auto& [moeda, lancamentos] : por_moeda) {
    Deteccao d = detectar(std::move(lancamentos), moeda);
    for (Encontrada& e : d.encontradas)
      if (ids_anteriores.contains(e.id)) e.id += "@" + moeda;
    for (const Encontrada& e : d.encontradas) ids_anteriores.insert(e.id);
    std::ranges::move(d.encontradas, std::back_inserter(total.encontradas));
    std::ranges::move(d.parcelados, std::back_inserter(total.parcelados));
    if (d.de) total.de = total.de ? std::min(*total.de, *d.de) : *d.de;
    if (d.ate) total.ate = total.ate ? std::max(*total.ate, *d.ate) : *d.ate;
    total.lancamentos += d.lancamentos;
    total.debitos += d.debitos;
  }
  return total;
}

void ordenar_debitos_por_data(std::vector<Debito>& debitos) {
  std::ranges::stable_sort(debitos, {}, &Debito::data);
}

}  // namespace assinaturas
