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

// A line can only be dropped when it holds one of these: the words, and the first of each pair.
constexpr auto PALAVRAS_QUE_EXCLUEM = [] {
  std::array<std::string_view, PALAVRAS_NAO_ASSINATURA.size() + PARES_NAO_ASSINATURA.size()> palavras{};
  const auto fim = std::ranges::copy(PALAVRAS_NAO_ASSINATURA, palavras.begin()).out;
  std::ranges::transform(PARES_NAO_ASSINATURA, fim, [](const auto& par) { return par.first; });
  return palavras;
}();

// Invoice payments, fees, interest, transfers between accounts, refunds...
bool nao_eh_assinatura(std::string_view descricao) {
  const std::string normalizada = normalizar_texto(descricao);
  const auto palavras = palavras_entre_brancos(normalizada);
  auto tem = [&](std::string_view p) { return std::ranges::find(palavras, p) != palavras.end(); };
  if (std::ranges::any_of(PALAVRAS_NAO_ASSINATURA, tem)) return true;
  return std::ranges::any_of(PARES_NAO_ASSINATURA,
                             [&](const auto& par) { return tem(par.first) && tem(par.second); });
}

// The ASCII letters and digits a text holds, one bit each, letter case ignored.
constexpr uint64_t sinais(std::string_view texto) {
  uint64_t s = 0;
  for (char c : texto) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') s |= uint64_t{1} << (c - 'A');
    if (c >= '0' && c <= '9') s |= uint64_t{1} << (26 + c - '0');
  }
  return s;
}

// Words looked for in descriptions, with the letters each one needs.
class Procura {
 public:
  explicit Procura(std::span<const std::string_view> palavras) : palavras_(palavras) {
    for (std::string_view p : palavras) sinais_.push_back(sinais(p));
  }

  // Reading a description word by word is costly, and most descriptions hold none of the words
  // looked for. In ASCII text, folding is plain upper case and a word is a run of letters, digits
  // and "+", so a word can only be there when the text holds all its letters and contains it,
  // case aside: a cheap test that comes first. Other texts always take the full reading.
  bool pode_estar_em(std::string_view texto) const {
    if (!unicode::tudo_ascii(texto)) return true;
    const uint64_t do_texto = sinais(texto);
    std::string maiusculas;  // made when a word first has all its letters in the text
    for (std::size_t i = 0; i < palavras_.size(); ++i) {
      if ((sinais_[i] & ~do_texto) != 0) continue;
      if (maiusculas.empty()) maiusculas = unicode::maiusculas(texto);
      if (maiusculas.find(palavras_[i]) != std::string::npos) return true;
    }
    return false;
  }

 private:
  std::span<const std::string_view> palavras_;
  std::vector<uint64_t> sinais_;
};

// Which debits repeat an earlier one: the same amount as read, day and description (up to white
// space around it and letter case). Only lines of equal amount and day are compared, so most
// descriptions are never upper-cased.
std::vector<bool> repetidas(const std::vector<Lancamento>& lancamentos) {
  struct Chave {
    Centavos valor;
    Data data;
    std::size_t posicao;
    auto operator<=>(const Chave&) const = default;
  };
  std::vector<Chave> debitos;
  for (std::size_t i = 0; i < lancamentos.size(); ++i)
    if (lancamentos[i].valor < 0) debitos.push_back({lancamentos[i].valor, lancamentos[i].data, i});
  std::ranges::sort(debitos);
  std::vector<bool> repetida(lancamentos.size(), false);
  for (auto inicio = debitos.begin(); inicio != debitos.end();) {
    const auto fim = std::find_if(inicio, debitos.end(), [&](const Chave& c) {
      return c.valor != inicio->valor || c.data != inicio->data;
    });
    if (fim - inicio > 1) {
      std::unordered_set<std::string> vistas;  // in the given order: the first of each stays
      for (auto c = inicio; c != fim; ++c)
        repetida[c->posicao] =
            !vistas.insert(unicode::maiusculas(unicode::aparar(lancamentos[c->posicao].descricao))).second;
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

// What a description says of its line.
struct LeituraDaDescricao {
  bool nao_assinatura = false;
  std::string nome;
  std::optional<MarcaDeParcela> anunciada;  // an instalment by keyword: registered, never grouped
  std::optional<MarcaDeParcela> parcela;
  bool assinatura = false;
  bool aparar = false;    // white space around it (the statement readers usually trim already)
  std::size_t grupo = 0;  // set once the merchant groups are known
};

LeituraDaDescricao ler_descricao(std::string_view descricao) {
  static const Procura excluem(PALAVRAS_QUE_EXCLUEM);
  static const Procura de_assinatura(PALAVRAS_DE_ASSINATURA);
  LeituraDaDescricao leitura;
  leitura.nao_assinatura = excluem.pode_estar_em(descricao) && nao_eh_assinatura(descricao);
  if (leitura.nao_assinatura) return leitura;
  leitura.nome = nome_do_comerciante(descricao);
  const MarcasDaDescricao marcas = marcas_da_descricao(descricao);
  leitura.anunciada = marcas.anunciada;
  if (leitura.anunciada) return leitura;
  leitura.parcela = marcas.da_ultima_palavra;
  leitura.assinatura = de_assinatura.pode_estar_em(descricao) && tem_palavra_de_assinatura(descricao);
  leitura.aparar = unicode::aparar(descricao).size() != descricao.size();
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
// do not depend on one another and a large statement spreads them over a few threads. The
// grouped lines then take their descriptions from the entries, each group sized beforehand.
Separacao separar(std::vector<Lancamento>& lancamentos) {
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
    Lancamento& l = lancamentos[posicao];
    if (leitura.nao_assinatura) continue;
    if (const auto& marca = leitura.anunciada) {
      registrar_parcela(s.registro, leitura.nome, marca->parcela, marca->total, positivo(l.valor), l.data);
      continue;
    }
    std::string descricao = leitura.aparar ? std::string(unicode::aparar(l.descricao)) : std::move(l.descricao);
    grupos[leitura.grupo].debitos.push_back(
        Debito{std::move(descricao), positivo(l.valor), l.data, leitura.parcela, leitura.assinatura});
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
std::vector<Encontrada> encontradas_no_grupo(const std::string& chave, std::vector<Debito> debitos,
                                             std::string_view moeda, Data ate) {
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
  std::vector<Encontrada> encontradas;
  for (std::size_t i = 0; i < series.size(); ++i)
    if (const auto periodo = aceitar_serie(series[i], debitos.size(), mantem_unica))
      encontradas.push_back(montar_encontrada(std::move(series[i]), i, *periodo, grupo));
  return encontradas;
}

ResultadoDoGrupo analisar_grupo(GrupoDeDebitos& grupo, std::string_view moeda, Data ate) {
  ordenar_debitos_por_data(grupo.debitos);
  if (eh_compra_parcelada(grupo.debitos)) return {parcelas_da_compra(grupo.debitos), {}};
  return {{}, encontradas_no_grupo(grupo.chave, std::move(grupo.debitos), moeda, ate)};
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
