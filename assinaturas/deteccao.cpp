#include "assinaturas/deteccao.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <numeric>
#include <ranges>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "assinaturas/comerciante.h"
#include "assinaturas/palavras.h"
#include "assinaturas/paralelo.h"
#include "assinaturas/repetidas.h"
#include "assinaturas/series.h"
#include "assinaturas/servicos.h"
#include "assinaturas/tabela_de_posicoes.h"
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

// No number: no description (not a debit), no merchant group (dropped, or an instalment).
constexpr uint32_t NENHUMA = UINT32_MAX;

Centavos positivo(Centavos valor) {
  return valor == std::numeric_limits<Centavos>::min() ? std::numeric_limits<Centavos>::max() : -valor;
}

// A debit line that passed the duplicate guard: its entry, and the number of its description.
struct Linha {
  uint32_t posicao;
  uint32_t descricao;
};

struct GrupoDeDebitos {
  std::string chave;           // catalogue key of a recognised service, else the merchant name
  std::vector<Linha> linhas;   // in statement order
};

// What a description says of its line.
struct LeituraDaDescricao {
  bool nao_assinatura = false;
  std::string nome;
  std::optional<MarcaDeParcela> anunciada;  // an instalment by keyword: registered, never grouped
  std::optional<MarcaDeParcela> parcela;
  bool assinatura = false;
};

// What a merchant group needs of one of its descriptions.
struct Destino {
  uint32_t inicio = 0, tamanho = 0;  // the description without the white space around it
  bool assinatura = false;
  std::optional<MarcaDeParcela> parcela;
};

// The debit lines of one currency, gathered by merchant group, and its instalment register.
struct Separacao {
  std::vector<GrupoDeDebitos> grupos;  // in the byte order of their keys
  std::vector<Destino> destinos;       // by description number
  RegistroDeParcelas registro;
  uint64_t debitos = 0;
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
  // `servico` is identificar_servico(nome), found beforehand.
  std::size_t grupo_do_nome(const std::string& nome, const ServicoConhecido* servico) {
    const auto [it, novo] = por_nome_.try_emplace(nome, 0);
    if (novo) {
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

// The distinct descriptions of the debit lines, and for each debit line that passes the duplicate
// guard its position and the number of its description. The views point into the entries. Every
// description is read once here, in statement order; the guard then compares numbers.
struct Descricoes {
  std::vector<std::string_view> distintas;
  std::vector<bool> usadas;  // by a line that passed the guard
  std::unique_ptr<Linha[]> guardadas;
  std::span<const Linha> linhas;  // of `guardadas`
};

// Line-by-line work is cut into pieces of at least this many lines, one per thread.
constexpr std::size_t LINHAS_POR_PEDACO = 1 << 15;

// Distinct texts numbered in the order they first appear.
struct alignas(64) Numeracao {
  std::vector<std::string_view> distintas;
  std::vector<uint64_t> hashes;
  TabelaDePosicoes tabela;

  uint32_t numero(std::string_view texto, uint64_t hash) {
    const auto nova = static_cast<uint32_t>(distintas.size());
    const uint32_t n = tabela.achar_ou_guardar(hash, nova, [&](uint32_t k) { return distintas[k] == texto; });
    if (n == nova) {
      distintas.push_back(texto);
      hashes.push_back(hash);
    }
    return n;
  }
};

// A number per line, written by the threads that work on the lines (its memory is then taken in
// parallel too): every position is written before it is read.
using NumerosDasLinhas = std::unique_ptr<uint32_t[]>;

// The number of each debit's description (NENHUMA for the other lines), the descriptions numbered
// in the order they first appear. Each piece of lines is numbered on its own thread; the pieces'
// numbers are then made the statement's, piece after piece, which keeps that order.
NumerosDasLinhas numerar_descricoes(const std::vector<Lancamento>& lancamentos, const Pedacos& pedacos,
                                    std::vector<std::string_view>& distintas) {
  NumerosDasLinhas numero = std::make_unique_for_overwrite<uint32_t[]>(lancamentos.size());
  std::vector<Numeracao> locais(pedacos.quantos);
  pedacos.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    for (std::size_t i = de; i < ate; ++i) {
      const Lancamento& l = lancamentos[i];
      numero[i] = l.valor < 0 ? locais[p].numero(l.descricao, hash_de_texto(l.descricao)) : NENHUMA;
    }
  });
  Numeracao geral;
  std::vector<std::vector<uint32_t>> no_extrato(pedacos.quantos);
  for (std::size_t p = 0; p < pedacos.quantos; ++p)
    for (std::size_t k = 0; k < locais[p].distintas.size(); ++k)
      no_extrato[p].push_back(geral.numero(locais[p].distintas[k], locais[p].hashes[k]));
  pedacos.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    for (std::size_t i = de; i < ate; ++i)
      if (numero[i] != NENHUMA) numero[i] = no_extrato[p][numero[i]];
  });
  distintas = std::move(geral.distintas);
  return numero;
}

Descricoes descricoes_dos_debitos(const std::vector<Lancamento>& lancamentos) {
  Descricoes d;
  const Pedacos pedacos = Pedacos::de(lancamentos.size(), LINHAS_POR_PEDACO);
  const NumerosDasLinhas numero = numerar_descricoes(lancamentos, pedacos, d.distintas);
  const std::vector<uint32_t> sem_caixa = numeros_sem_caixa(d.distintas);
  const NumerosDasLinhas descricao_sem_caixa = std::make_unique_for_overwrite<uint32_t[]>(lancamentos.size());
  pedacos.em_paralelo([&](std::size_t, std::size_t de, std::size_t ate) {
    for (std::size_t i = de; i < ate; ++i)
      descricao_sem_caixa[i] = numero[i] != NENHUMA ? sem_caixa[numero[i]] : NENHUMA;
  });
  const std::unique_ptr<bool[]> repetida =
      repetidas(lancamentos, std::span(descricao_sem_caixa.get(), lancamentos.size()));

  // The lines that passed, in order: counted per piece, then written by the pieces' threads.
  auto passou = [&](std::size_t i) { return numero[i] != NENHUMA && !repetida[i]; };
  std::vector<std::size_t> comeco(pedacos.quantos + 1, 0);
  pedacos.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    comeco[p + 1] = static_cast<std::size_t>(std::ranges::count_if(std::views::iota(de, ate), passou));
  });
  std::partial_sum(comeco.begin(), comeco.end(), comeco.begin());
  d.guardadas = std::make_unique_for_overwrite<Linha[]>(comeco.back());
  pedacos.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    Linha* escrita = d.guardadas.get() + comeco[p];
    for (std::size_t i = de; i < ate; ++i)
      if (passou(i)) *escrita++ = {static_cast<uint32_t>(i), numero[i]};
  });
  d.linhas = std::span<const Linha>(d.guardadas.get(), comeco.back());
  d.usadas.assign(d.distintas.size(), false);
  for (const Linha& linha : d.linhas) d.usadas[linha.descricao] = true;
  return d;
}

// Each group's lines in statement order, sorted by counting. The lines are cut into pieces, and
// each piece counts its lines of every group on its own thread. A line's place in its group is the
// count of the group's lines in the earlier pieces, plus those before it in its own piece. The
// groups are then sized by a few threads, each over a share of groups (their memory is taken in
// parallel), and each piece's thread puts its lines in place.
void encher_grupos(std::span<const Linha> linhas, const std::vector<uint32_t>& grupo_de, Agrupamento& grupos) {
  const Pedacos pedacos = Pedacos::de(linhas.size(), LINHAS_POR_PEDACO);
  // Per piece and group: the piece's lines of the group, then the place of the first of them.
  std::vector<std::vector<uint32_t>> lugar(pedacos.quantos);
  pedacos.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    lugar[p].assign(grupos.tamanho(), 0);
    for (std::size_t i = de; i < ate; ++i)
      if (const uint32_t g = grupo_de[linhas[i].descricao]; g != NENHUMA) ++lugar[p][g];
  });
  Pedacos{grupos.tamanho(), pedacos.quantos}.em_paralelo([&](std::size_t, std::size_t de, std::size_t ate) {
    for (std::size_t g = de; g < ate; ++g) {
      uint32_t antes = 0;
      for (std::vector<uint32_t>& do_pedaco : lugar) antes += std::exchange(do_pedaco[g], antes);
      grupos[g].linhas.resize(antes);
    }
  });
  pedacos.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    for (std::size_t i = de; i < ate; ++i)
      if (const uint32_t g = grupo_de[linhas[i].descricao]; g != NENHUMA)
        grupos[g].linhas[lugar[p][g]++] = linhas[i];
  });
}

// Files every debit line: instalments by keyword into the register, the rest into their merchant
// groups. Statements repeat descriptions a lot, so each distinct text is read once; the readings
// do not depend on one another and a large statement spreads them over a few threads. A group
// holds its lines as small references, and is sized beforehand.
Separacao separar(const std::vector<Lancamento>& lancamentos) {
  const Descricoes descricoes = descricoes_dos_debitos(lancamentos);
  std::vector<LeituraDaDescricao> leituras(descricoes.distintas.size());
  em_paralelo(leituras.size(), [&](std::size_t k) {
    if (descricoes.usadas[k]) leituras[k] = ler_descricao(descricoes.distintas[k]);
  });
  auto agrupada = [&](std::size_t k) {
    return descricoes.usadas[k] && !leituras[k].nao_assinatura && !leituras[k].anunciada;
  };
  // The catalogue is searched for every merchant name on a few threads, then the groups are made.
  std::vector<const ServicoConhecido*> servico_de(leituras.size(), nullptr);
  em_paralelo(leituras.size(), [&](std::size_t k) {
    if (agrupada(k)) servico_de[k] = identificar_servico(leituras[k].nome);
  });
  Separacao s;
  Agrupamento grupos;
  // The merchant group of each description, or NENHUMA: kept apart and small, because every line
  // looks its description up here.
  std::vector<uint32_t> grupo_de(leituras.size(), NENHUMA);
  s.destinos.resize(leituras.size());
  for (std::size_t k = 0; k < leituras.size(); ++k) {
    if (!agrupada(k)) continue;
    const LeituraDaDescricao& leitura = leituras[k];
    grupo_de[k] = static_cast<uint32_t>(grupos.grupo_do_nome(leitura.nome, servico_de[k]));
    const std::string_view descricao = descricoes.distintas[k], aparada = unicode::aparar(descricao);
    s.destinos[k] = {static_cast<uint32_t>(aparada.data() - descricao.data()), static_cast<uint32_t>(aparada.size()),
                     leitura.assinatura, leitura.parcela};
  }

  s.debitos = descricoes.linhas.size();
  encher_grupos(descricoes.linhas, grupo_de, grupos);
  for (const Linha& linha : descricoes.linhas) {
    const LeituraDaDescricao& leitura = leituras[linha.descricao];
    if (grupo_de[linha.descricao] != NENHUMA || !leitura.anunciada) continue;
    const Lancamento& l = lancamentos[linha.posicao];
    registrar_parcela(s.registro, leitura.nome, leitura.anunciada->parcela, leitura.anunciada->total,
                      positivo(l.valor), l.data);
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

// The debit lines of a group, made from its entries one group at a time: a large statement never
// holds them all at once.
std::vector<Debito> debitos_do_grupo(const GrupoDeDebitos& grupo, const Separacao& s,
                                     const std::vector<Lancamento>& lancamentos) {
  std::vector<Debito> debitos;
  debitos.reserve(grupo.linhas.size());
  for (const Linha& linha : grupo.linhas) {
    const Destino& destino = s.destinos[linha.descricao];
    const Lancamento& l = lancamentos[linha.posicao];
    debitos.push_back(Debito{std::string_view(l.descricao).substr(destino.inicio, destino.tamanho),
                             positivo(l.valor), l.data, destino.parcela, destino.assinatura});
  }
  return debitos;
}

ResultadoDoGrupo analisar_grupo(const GrupoDeDebitos& grupo, const Separacao& s,
                                const std::vector<Lancamento>& lancamentos, std::string_view moeda, Data ate) {
  std::vector<Debito> debitos = debitos_do_grupo(grupo, s, lancamentos);
  ordenar_debitos_por_data(debitos);
  if (eh_compra_parcelada(debitos)) return {parcelas_da_compra(debitos), {}};
  return {{}, encontradas_no_grupo(grupo.chave, debitos, moeda, ate)};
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

  // Groups do not depend on one another: they are spread over a few threads, a thread for every
  // few thousand of their lines (a statement of one shop's many purchases has few groups, each of
  // them large), and their results are then taken in key order.
  constexpr std::size_t DEBITOS_POR_LINHA = 4096;
  std::size_t debitos_nos_grupos = 0;
  for (const GrupoDeDebitos& g : s.grupos) debitos_nos_grupos += g.linhas.size();
  const std::size_t grupos_por_linha =
      s.grupos.size() * DEBITOS_POR_LINHA / std::max<std::size_t>(debitos_nos_grupos, 1);
  std::vector<ResultadoDoGrupo> resultados(s.grupos.size());
  em_paralelo(
      s.grupos.size(),
      [&](std::size_t g) { resultados[g] = analisar_grupo(s.grupos[g], s, lancamentos, moeda, *d.ate); },
      grupos_por_linha);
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
