#include "assinaturas/deteccao.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assinaturas/comerciante.h"
#include "assinaturas/palavras.h"
#include "assinaturas/paralelo.h"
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

// Invoice payments, fees, interest, transfers between accounts, refunds...
bool nao_eh_assinatura(const TextoNormalizado& descricao) {
  static const ConjuntoDePalavras sozinhas(PALAVRAS_NAO_ASSINATURA);
  std::array<std::pair<bool, bool>, PARES_NAO_ASSINATURA.size()> pares{};
  for (std::string_view palavra : descricao.palavras()) {
    if (sozinhas.contains(palavra)) return true;
    for (std::size_t i = 0; i < pares.size(); ++i) {
      pares[i].first = pares[i].first || palavra == PARES_NAO_ASSINATURA[i].first;
      pares[i].second = pares[i].second || palavra == PARES_NAO_ASSINATURA[i].second;
    }
  }
  return std::ranges::any_of(pares, [](const auto& par) { return par.first && par.second; });
}

constexpr uint32_t NENHUMA = UINT32_MAX;

// For each debit, the position of the first debit of the same amount and day (its own when it is
// the first), through an open-addressing hash table of positions: one pass and no allocation per
// line. Other entries get NENHUMA.
std::vector<uint32_t> primeira_de_mesmo_valor_e_dia(const std::vector<Lancamento>& lancamentos) {
  int bits = 4;
  while ((std::size_t{1} << bits) < 2 * lancamentos.size()) ++bits;
  const std::size_t mascara = (std::size_t{1} << bits) - 1;
  auto espalhar = [&](const Lancamento& l) {
    const uint64_t chave = static_cast<uint64_t>(l.valor) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(l.data);
    return static_cast<std::size_t>((chave * 0xBF58476D1CE4E5B9ULL) >> (64 - bits));
  };
  std::vector<uint32_t> tabela(mascara + 1, NENHUMA);
  std::vector<uint32_t> primeira(lancamentos.size(), NENHUMA);
  for (uint32_t i = 0; i < lancamentos.size(); ++i) {
    const Lancamento& l = lancamentos[i];
    if (l.valor >= 0) continue;
    for (std::size_t h = espalhar(l);; h = (h + 1) & mascara) {
      uint32_t& j = tabela[h];
      if (j == NENHUMA) j = i;
      if (j == i || (lancamentos[j].valor == l.valor && lancamentos[j].data == l.data)) {
        primeira[i] = j;
        break;
      }
    }
  }
  return primeira;
}

// Which debits repeat an earlier one: the same amount as read, day and description (up to white
// space around it and letter case). Only lines of equal amount and day are compared, so most
// descriptions are never upper-cased.
std::vector<bool> repetidas(const std::vector<Lancamento>& lancamentos) {
  const std::vector<uint32_t> primeira = primeira_de_mesmo_valor_e_dia(lancamentos);
  std::vector<bool> partilha(lancamentos.size(), false);  // shares its amount and day with another
  for (std::size_t i = 0; i < lancamentos.size(); ++i)
    if (primeira[i] != NENHUMA && primeira[i] != i) partilha[i] = partilha[primeira[i]] = true;
  std::vector<std::pair<uint32_t, uint32_t>> mesas;  // (first of the amount and day, line)
  for (uint32_t i = 0; i < lancamentos.size(); ++i)
    if (partilha[i]) mesas.emplace_back(primeira[i], i);
  std::ranges::sort(mesas);
  std::vector<bool> repetida(lancamentos.size(), false);
  for (auto inicio = mesas.begin(); inicio != mesas.end();) {
    const auto fim = std::find_if(inicio, mesas.end(), [&](const auto& m) { return m.first != inicio->first; });
    std::unordered_set<std::string> vistas;  // in the given order: the first of each stays
    for (auto m = inicio; m != fim; ++m)
      repetida[m->second] = !vistas.insert(unicode::maiusculas(unicode::aparar(lancamentos[m->second].descricao))).second;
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

// What a description says of its line.
struct LeituraDaDescricao {
  bool nao_assinatura = false;
  std::string nome;
  std::optional<MarcaDeParcela> anunciada;  // an instalment by keyword: registered, never grouped
  std::optional<MarcaDeParcela> parcela;
  bool assinatura = false;
  std::size_t grupo = 0;  // set once the merchant groups are known
};

LeituraDaDescricao ler_descricao(std::string_view descricao) {
  // Every distinct description of a statement is read here, and it is normalised only once for
  // all the questions asked of it, into memory reused from the previous one on the same thread.
  thread_local TextoNormalizado normalizada;
  normalizada.normalizar(descricao);
  LeituraDaDescricao leitura;
  leitura.nao_assinatura = nao_eh_assinatura(normalizada);
  if (leitura.nao_assinatura) return leitura;
  leitura.nome = nome_do_comerciante(normalizada);
  const MarcasDaDescricao marcas = marcas_da_descricao(descricao);
  leitura.anunciada = marcas.anunciada;
  if (leitura.anunciada) return leitura;
  leitura.parcela = marcas.da_ultima_palavra;
  leitura.assinatura = tem_palavra_de_assinatura(normalizada);
  return leitura;
}

// The merchant groups: merchant names of one catalogued service share its group.
class Agrupamento {
 public:
  std::size_t grupo_do_nome(const std::string& nome) {
    const auto [it, novo] = por_nome_.try_emplace(nome, 0);
    if (novo) {
      const ServicoConhecido* servico = identificar_servico(nome);
      std::string chave = servico ? std::string(servico->chave) : nome;
      const auto [g, criado] = por_chave_.try_emplace(chave, grupos_.size());
      if (criado) grupos_.push_back({std::move(chave), {}});
      it->second = g->second;
    }
    return it->second;
  }

  GrupoDeDebitos& operator[](std::size_t grupo) { return grupos_[grupo]; }
  std::size_t tamanho() const { return grupos_.size(); }

  std::vector<GrupoDeDebitos> em_ordem_de_chave() && {
    std::ranges::sort(grupos_, {}, &GrupoDeDebitos::chave);
    return std::move(grupos_);
  }

 private:
  std::unordered_map<std::string, std::size_t> por_nome_;
  std::unordered_map<std::string, std::size_t> por_chave_;
  std::vector<GrupoDeDebitos> grupos_;
};

// The distinct descriptions of the debit lines that pass the duplicate guard, and for each such
// line its position and the number of its description. The views point into the entries.
struct Descricoes {
  std::vector<std::string_view> distintas;
  std::vector<std::pair<std::size_t, std::size_t>> linhas;
};

Descricoes descricoes_dos_debitos(const std::vector<Lancamento>& lancamentos) {
  const std::vector<bool> repetida = repetidas(lancamentos);
  Descricoes d;
  std::unordered_map<std::string_view, std::size_t> numero;
  numero.reserve(lancamentos.size());
  for (std::size_t i = 0; i < lancamentos.size(); ++i) {
    if (lancamentos[i].valor >= 0 || repetida[i]) continue;
    const auto [it, nova] = numero.try_emplace(lancamentos[i].descricao, d.distintas.size());
    if (nova) d.distintas.push_back(lancamentos[i].descricao);
    d.linhas.emplace_back(i, it->second);
  }
  return d;
}

// Files every debit line: instalments by keyword into the register, the rest into their merchant
// groups. Statements repeat descriptions a lot, so each distinct text is read once; the readings
// do not depend on one another and a large statement spreads them over a few threads. Each
// group is sized beforehand.
Separacao separar(const std::vector<Lancamento>& lancamentos) {
  const Descricoes descricoes = descricoes_dos_debitos(lancamentos);
  std::vector<LeituraDaDescricao> leituras(descricoes.distintas.size());
  em_paralelo(leituras.size(), [&](std::size_t k) { leituras[k] = ler_descricao(descricoes.distintas[k]); });
  Agrupamento grupos;
  for (LeituraDaDescricao& leitura : leituras)
    if (!leitura.nao_assinatura && !leitura.anunciada) leitura.grupo = grupos.grupo_do_nome(leitura.nome);

  Separacao s;
  s.debitos = descricoes.linhas.size();
  std::vector<std::size_t> por_grupo(grupos.tamanho(), 0);
  for (const auto& [posicao, numero] : descricoes.linhas)
    if (!leituras[numero].nao_assinatura && !leituras[numero].anunciada) ++por_grupo[leituras[numero].grupo];
  for (std::size_t g = 0; g < por_grupo.size(); ++g) grupos[g].debitos.reserve(por_grupo[g]);
  for (const auto& [posicao, numero] : descricoes.linhas) {
    const LeituraDaDescricao& leitura = leituras[numero];
    const Lancamento& l = lancamentos[posicao];
    if (leitura.nao_assinatura) continue;
    if (const auto& marca = leitura.anunciada) {
      registrar_parcela(s.registro, leitura.nome, marca->parcela, marca->total, positivo(l.valor), l.data);
      continue;
    }
    grupos[leitura.grupo].debitos.push_back(
        Debito{unicode::aparar(l.descricao), positivo(l.valor), l.data, leitura.parcela, leitura.assinatura});
  }
  s.grupos = std::move(grupos).em_ordem_de_chave();
  return s;
}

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

// What one merchant group gives: its instalment charges, or its found subscriptions.
struct ResultadoDoGrupo {
  struct Parcela {
    std::string nome;
    MarcaDeParcela marca;
    Centavos valor;
    Data data;
  };
  std::vector<Parcela> parcelas;
  std::vector<Encontrada> encontradas;
};

std::vector<ResultadoDoGrupo::Parcela> parcelas_da_compra(const std::vector<Debito>& debitos) {
  std::vector<ResultadoDoGrupo::Parcela> parcelas;
  for (const Debito& d : debitos)
    if (d.parcela) parcelas.push_back({nome_do_comerciante(d.descricao), *d.parcela, d.valor, d.data});
  return parcelas;
}

// The reported series of one merchant group.
std::vector<Encontrada> encontradas_no_grupo(const std::string& chave, const std::vector<Debito>& debitos,
                                             std::string_view moeda, Data ate) {
  const bool tem_assinatura = std::ranges::any_of(debitos, &Debito::assinatura);
  const GrupoDeCobrancas grupo{chave,
                               servico_por_chave(chave),
                               nome_do_comerciante(debitos.back().descricao),
                               tem_assinatura ? Confianca::alta : Confianca::media,
                               std::string(moeda),
                               ate};
  const bool mantem_unica = grupo.servico || tem_assinatura;
  // The series are cut on days and amounts alone; only the charges of a reported series are made,
  // with their descriptions.
  std::vector<DiaEValor> dias_e_valores;
  dias_e_valores.reserve(debitos.size());
  for (const Debito& d : debitos) dias_e_valores.push_back({d.data, d.valor});
  const CorteEmSeries corte = cortar_em_series(dias_e_valores);
  auto cobranca = [&](uint32_t p) { return Cobranca{debitos[p].data, debitos[p].valor, std::string(debitos[p].descricao)}; };
  std::vector<Encontrada> encontradas;
  for (std::size_t i = 0; i < corte.series.size(); ++i)
    if (const auto periodo = aceitar_serie(corte, i, dias_e_valores, debitos.size(), mantem_unica))
      encontradas.push_back(montar_encontrada(corte.serie(i, cobranca), i, *periodo, grupo));
  return encontradas;
}

ResultadoDoGrupo analisar_grupo(GrupoDeDebitos& grupo, std::string_view moeda, Data ate) {
  ordenar_debitos_por_data(grupo.debitos);
  if (eh_compra_parcelada(grupo.debitos)) return {parcelas_da_compra(grupo.debitos), {}};
  return {{}, encontradas_no_grupo(grupo.chave, grupo.debitos, moeda, ate)};
}

}  // namespace

Deteccao detectar(std::vector<Lancamento> lancamentos, std::string_view moeda) {
  Deteccao d;
  if (lancamentos.empty()) return d;
  const auto [menor, maior] = std::ranges::minmax_element(lancamentos, {}, &Lancamento::data);
  d.de = menor->data;
  d.ate = maior->data;
  d.lancamentos = lancamentos.size();

  Separacao s = separar(lancamentos);
  d.debitos = s.debitos;

  // Groups do not depend on one another: many of them are spread over a few threads, and their
  // results are then taken in key order.
  std::vector<ResultadoDoGrupo> resultados(s.grupos.size());
  em_paralelo(s.grupos.size(), [&](std::size_t g) { resultados[g] = analisar_grupo(s.grupos[g], moeda, *d.ate); });
  for (ResultadoDoGrupo& r : resultados) {
    for (const auto& p : r.parcelas)
      registrar_parcela(s.registro, p.nome, p.marca.parcela, p.marca.total, p.valor, p.data);
    std::ranges::move(r.encontradas, std::back_inserter(d.encontradas));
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
  // Statements mostly come in day order already.
  if (!std::ranges::is_sorted(debitos, {}, &Debito::data)) std::ranges::stable_sort(debitos, {}, &Debito::data);
}

}  // namespace assinaturas
