#include "assinaturas/deteccao.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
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

// The same charge exported twice: same amount as read, same day, same description up to white
// space around it and letter case.
class GuardaDeRepetidas {
 public:
  bool primeira_vez(const Lancamento& l) {
    std::string chave(sizeof l.valor + sizeof l.data, '\0');
    std::memcpy(chave.data(), &l.valor, sizeof l.valor);
    std::memcpy(chave.data() + sizeof l.valor, &l.data, sizeof l.data);
    chave += unicode::maiusculas(unicode::aparar(l.descricao));
    return vistas_.insert(std::move(chave)).second;
  }

 private:
  std::unordered_set<std::string> vistas_;
};

Centavos positivo(Centavos valor) {
  return valor == std::numeric_limits<Centavos>::min() ? std::numeric_limits<Centavos>::max() : -valor;
}

// The debit lines of one currency, gathered by merchant group, and its instalment register.
struct Separacao {
  std::map<std::string, std::vector<Debito>> grupos;
  RegistroDeParcelas registro;
  uint64_t debitos = 0;
};

class Separador {
 public:
  void receber(const Lancamento& l) {
    if (l.valor >= 0 || !guarda_.primeira_vez(l)) return;
    ++s_.debitos;
    if (nao_eh_assinatura(l.descricao)) return;
    std::string nome = nome_do_comerciante(l.descricao);
    const Centavos valor = positivo(l.valor);
    if (const auto marca = parcela_anunciada(l.descricao)) {
      registrar_parcela(s_.registro, nome, marca->parcela, marca->total, valor, l.data);
      return;
    }
    s_.grupos[chave_do_grupo(std::move(nome))].push_back(
        Debito{std::string(unicode::aparar(l.descricao)), valor, l.data,
               numero_da_parcela(l.descricao), tem_palavra_de_assinatura(l.descricao)});
  }

  Separacao resultado() && { return std::move(s_); }

 private:
  // The catalogue key of a recognised service, else the merchant name; looked up once per name.
  const std::string& chave_do_grupo(std::string nome) {
    auto [it, novo] = chaves_.try_emplace(std::move(nome));
    if (novo) {
      const ServicoConhecido* servico = identificar_servico(it->first);
      it->second = servico ? std::string(servico->chave) : it->first;
    }
    return it->second;
  }

  GuardaDeRepetidas guarda_;
  std::unordered_map<std::string, std::string> chaves_;
  Separacao s_;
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

  Separador separador;
  for (const Lancamento& l : lancamentos) separador.receber(l);
  Separacao s = std::move(separador).resultado();
  d.debitos = s.debitos;

  for (auto& [chave, debitos] : s.grupos) {
    ordenar_debitos_por_data(debitos);
    if (eh_compra_parcelada(debitos))
      registrar_compra(s.registro, debitos);
    else
      encontrar_no_grupo(chave, std::move(debitos), moeda, *d.ate, d.encontradas);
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
