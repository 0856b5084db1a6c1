/*
 * Runs the import of statement files. Each path is read into its own report and its entries are
 * grouped by currency. The grouped entries go through detection and are reconciled against the
 * stored list loaded from the data folder, and that list is saved only when the merge changed
 * stored subscriptions. The whole job holds estado.trava_lista, and trava_encontradas is taken
 * only at the very end, to replace the shared candidates. escrever_resultado turns the result into
 * JSON, and responder_importacao runs both steps and turns every exception into a disco error
 * text, so the worker thread never sees a throw.
 */
#include "assinaturas/importacao.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <unordered_map>
#include <unordered_set>
#include <utility>


#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/calendario.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/conciliacao.h"
#include "assinaturas/deteccao.h"
#include "assinaturas/json.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/relatorios.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

using PorMoeda = std::map<std::string, std::vector<Lancamento>>;

// The entries of every statement read, by currency, and the texts their descriptions view.
struct Lidos {
  // A sorted map, so analysis sees the currencies in the byte order of their codes.
  PorMoeda por_moeda;
  // The entries' descriptions point into these texts, so they are kept here, alive for the rest of
  // the job.
  std::vector<std::shared_ptr<TextosDoExtrato>> textos;
};

// Any three-character input is upper-cased as it stands ("usd" gives "USD"); every other length,
// such as "BRL " or "USDT", gives BRL.
std::string moeda_padrao(std::string_view moeda) {
  if (moeda.size() == 3) return unicode::maiusculas(moeda);
  return "BRL";
}

// Renders each kind of statement error in the current language. Format errors build their key from
// the format's tipo, so each format needs its own "erro-formato-…" message.
std::string mensagem_de_recusa(const ErroExtrato& erro) {
  struct Mensagem {
    std::string operator()(const erro_extrato::GrandeDemais&) const {
      return traduzir_atual("erro-grande-demais");
    }
    std::string operator()(const erro_extrato::Ilegivel& ilegivel) const {
      Argumentos argumentos;
      definir_argumento_erro(argumentos, ilegivel.erro);
      return traduzir_atual("erro-abrir", &argumentos);
    }
    std::string operator()(const erro_extrato::Vazio&) const { return traduzir_atual("erro-vazio"); }
    std::string operator()(const erro_extrato::Formato& formato) const {
      return traduzir_atual("erro-formato-" + formato.tipo);
    }
    std::string operator()(const erro_extrato::SemLancamentos&) const {
      return traduzir_atual("erro-sem-lancamentos");
    }
  };
  // std::visit needs an overload for every alternative of ErroExtrato, so a new error kind does
  // not compile until it is given a message here.
  return std::visit(Mensagem{}, erro);
}

// Appends the statement's entries, in file order, to its currency's list.
void agrupar(PorMoeda& por_moeda, const std::string& moeda, std::vector<Lancamento>&& lancamentos) {
  // operator[] creates an empty list for a new currency; that first statement's vector is then
  // moved in whole instead of being copied element by element.
  std::vector<Lancamento>& destino = por_moeda[moeda];
  if (destino.empty()) {
    destino = std::move(lancamentos);
    return;
  }
  destino.insert(destino.end(), std::make_move_iterator(lancamentos.begin()),
                 std::make_move_iterator(lancamentos.end()));
}

// Reads one path: its report, and its entries moved into `lidos`.
ArquivoLido ler_caminho(const std::string& caminho, const std::string& padrao, Lidos& lidos) {
  // The report starts with the import's default currency, so a file that fails to read still
  // reports that currency.
  ArquivoLido relatorio;
  relatorio.caminho = caminho;
  relatorio.moeda = padrao;
  ResultadoExtrato lido = ler_arquivo_extrato(std::filesystem::path(caminho));
  if (!lido) {
    relatorio.erro = mensagem_de_recusa(lido.error());
    return relatorio;
  }
  Extrato& extrato = *lido;
  // Both iterators are end() for an empty list. Otherwise min is the first earliest date and max
  // is the last latest date.
  const auto [menor, maior] = std::minmax_element(
      extrato.lancamentos.begin(), extrato.lancamentos.end(),
      [](const Lancamento& a, const Lancamento& b) { return a.data < b.data; });
  relatorio.formato = extrato.formato;
  relatorio.lancamentos = extrato.lancamentos.size();
  // A file with no entries leaves de and ate empty; these are written as null.
  if (menor != extrato.lancamentos.end()) {
    relatorio.de = menor->data;
    relatorio.ate = maior->data;
  }
  relatorio.cartao = extrato.cartao;
  relatorio.ignoradas = extrato.ignoradas;
  // Only a three-character currency found in the statement overrides the default; anything else
  // keeps it.
  if (extrato.moeda && extrato.moeda->size() == 3) relatorio.moeda = *extrato.moeda;
  // The texts are moved out before the entries, which keep viewing them from the per-currency
  // lists.
  lidos.textos.push_back(std::move(extrato.textos));
  agrupar(lidos.por_moeda, relatorio.moeda, std::move(extrato.lancamentos));
  return relatorio;
}

// The name and currency of each subscription the merge reported, by id; an id not in the list gives
// empty texts.
class NomesPorId {
 public:
  // try_emplace keeps the first subscription when an id repeats. The stored pointers point into
  // carteira.assinaturas and are valid only while that vector is neither changed nor moved.
  explicit NomesPorId(const Carteira& carteira) {
    for (const Assinatura& a : carteira.assinaturas) por_id_.try_emplace(a.id, &a);
  }
  const Assinatura* achar(uint64_t id) const {
    auto it = por_id_.find(id);
    return it == por_id_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<uint64_t, const Assinatura*> por_id_;
};

// A raise whose id is not in the list keeps an empty name and an empty currency in its line.
std::vector<LinhaAumento> linhas_de_aumento(const Conciliacao& conciliacao, const NomesPorId& nomes) {
  std::vector<LinhaAumento> linhas;
  linhas.reserve(conciliacao.aumentos.size());
  for (const AumentoAplicado& aumento : conciliacao.aumentos) {
    LinhaAumento linha;
    linha.de = aumento.de;
    linha.para = aumento.para;
    if (const Assinatura* a = nomes.achar(aumento.id)) {
      linha.nome = a->nome;
      linha.moeda = a->moeda;
    }
    linhas.push_back(std::move(linha));
  }
  return linhas;
}

std::vector<LinhaAposCancelamento> linhas_apos_cancelamento(const Conciliacao& conciliacao,
                                                            const NomesPorId& nomes) {
  std::vector<LinhaAposCancelamento> linhas;
  linhas.reserve(conciliacao.apos_cancelamento.size());
  for (const AposCancelamento& apos : conciliacao.apos_cancelamento) {
    const Assinatura* a = nomes.achar(apos.id);
    // The count is the number of charges seen after cancelling, e.g. 3 for charges on 5 March, 5
    // April and 5 May after a cancellation on 1 March.
    linhas.push_back({a ? a->nome : std::string(), apos.cobrancas.size()});
  }
  return linhas;
}

// One stored subscription can be updated by several series of the same service; each id counts
// once.
uint64_t distintas(const std::vector<uint64_t>& ids) {
  return std::unordered_set<uint64_t>(ids.begin(), ids.end()).size();
}

// Replaces the last import's candidates, unless a failed holder marked their lock. The copy is made
// before the lock is taken, so nothing can fail half-way through the replacement.
void guardar_candidatas(Estado& estado, std::vector<Encontrada> candidatas) {
  auto posse = estado.trava_encontradas.tomar();
  // Swapping in the already-made copy allocates nothing, so the old list is either replaced whole
  // or left untouched.
  if (!posse.marcada()) estado.encontradas.swap(candidatas);
}

void escrever_arquivo(json::Escritor& e, const ArquivoLido& a) {
  e.objeto().membro("caminho", a.caminho).chave("formato");
  // A failed file has no format and writes null.
  if (a.formato) e.texto(*a.formato == FormatoExtrato::ofx ? "ofx" : "csv");
  else e.nulo();
  e.membro("lancamentos", a.lancamentos);
  escrever_data(e.chave("de"), a.de);
  escrever_data(e.chave("ate"), a.ate);
  e.membro("cartao", a.cartao).membro("moeda", a.moeda).membro("ignoradas", a.ignoradas).membro("erro", a.erro);
  e.fechar();
}

void escrever_aumento(json::Escritor& e, const LinhaAumento& l) {
  // Written as a four-element array, name, old and new amount in cents, then currency, e.g.
  // ["Netflix",3990,4490,"BRL"].
  e.lista().texto(l.nome).numero(l.de).numero(l.para).texto(l.moeda).fechar();
}

void escrever_apos_cancelamento(json::Escritor& e, const LinhaAposCancelamento& l) {
  // Written as a two-element array, name then count, e.g. ["Academia",3].
  e.lista().texto(l.nome).numero(l.quantidade).fechar();
}

std::string texto_da_falha(std::string_view motivo) { return erro_em_texto(falha_da_importacao(motivo)); }

}  // namespace

// Every such failure is reported as a disco error whose message names its cause, e.g. "import job
// failed: out of memory".
ErroComando falha_da_importacao(std::string_view motivo) {
  return erro_comando::Disco{"import job failed: " + std::string(motivo)};
}

std::expected<ResultadoImportacao, ErroComando> importar_extratos(Estado& estado,
                                                                  const std::vector<std::string>& caminhos,
                                                                  std::string_view moeda,
                                                                  std::string_view hoje) {
  // Held until return. If an exception leaves the function, the lock is released marked, and the
  // next holder can still take it.
  auto posse_da_lista = estado.trava_lista.tomar();
  // An invalid hoje (e.g. month 13) falls back to the system clock.
  const Data dia = dia_do_pedido(hoje);
  const std::string padrao = moeda_padrao(moeda);

  ResultadoImportacao resultado;
  Lidos lidos;
  resultado.arquivos.reserve(caminhos.size());
  // One report per path in the given order. A failed path still gets its report, and a path given
  // twice is read twice.
  for (const std::string& caminho : caminhos) resultado.arquivos.push_back(ler_caminho(caminho, padrao, lidos));

  Deteccao deteccao = analisar(std::move(lidos.por_moeda));
  Carteira carteira = carregar(pasta_de_dados());
  Conciliacao conciliacao = conciliar_encontradas(carteira, deteccao.encontradas, dia);
  // The next charge dates are advanced in memory only. They reach the file only if the condition
  // below triggers a save.
  avancar_proximas(carteira.assinaturas, dia);
  if (!conciliacao.atualizadas.empty() || !conciliacao.apos_cancelamento.empty()) {
    // A failed save returns before the candidates are touched, so estado.encontradas keeps the
    // previous import's candidates.
    if (auto salvo = guardar_lista(carteira); !salvo) return std::unexpected(std::move(salvo.error()));
  }

  // Built after the save and used before montar_painel moves carteira, the only order in which its
  // pointers stay valid.
  const NomesPorId nomes(carteira);
  resultado.lancamentos = deteccao.lancamentos;
  resultado.de = deteccao.de;
  resultado.ate = deteccao.ate;
  resultado.parcelados = std::move(deteccao.parcelados);
  resultado.atualizadas = distintas(conciliacao.atualizadas);
  resultado.aumentos = linhas_de_aumento(conciliacao, nomes);
  resultado.apos_cancelamento = linhas_apos_cancelamento(conciliacao, nomes);
  // Moves carteira, so every lookup through nomes must already be done.
  resultado.painel = montar_painel(std::move(carteira), dia);
  resultado.novas = std::move(conciliacao.novas);
  // Last, so that a job that stops before this point leaves the previous candidates in place.
  guardar_candidatas(estado, resultado.novas);
  return resultado;
}

// The members are always written in the same order, and every member is present even when its list
// is empty or its value null.
std::string escrever_resultado(const ResultadoImportacao& r) {
  json::Escritor e;
  e.objeto();
  json::escrever_lista(e.chave("arquivos"), r.arquivos, escrever_arquivo);
  e.membro("lancamentos", r.lancamentos);
  escrever_data(e.chave("de"), r.de);
  escrever_data(e.chave("ate"), r.ate);
  json::escrever_lista(e.chave("novas"), r.novas, escrever_encontrada);
  json::escrever_lista(e.chave("parcelados"), r.parcelados, escrever_parcelado);
  e.membro("atualizadas", r.atualizadas);
  json::escrever_lista(e.chave("aumentos"), r.aumentos, escrever_aumento);
  json::escrever_lista(e.chave("apos_cancelamento"), r.apos_cancelamento, escrever_apos_cancelamento);
  escrever_painel(e.chave("painel"), r.painel);
  e.fechar();
  return e.tirar();
}

std::expected<std::string, std::string> responder_importacao(Estado& estado,
                                                             const std::vector<std::string>& caminhos,
                                                             std::string_view moeda,
                                                             std::string_view hoje) noexcept {
  // Made before the job, so that a job that exhausted memory can still be answered.
  std::string sem_memoria;
  try {
    sem_memoria = texto_da_falha("out of memory");
  } catch (...) {
    return std::unexpected(std::string("\"out of memory\""));  // short enough to need no allocation
  }
  try {
    // A disco error from the save becomes the error text itself, not an exception.
    auto resultado = importar_extratos(estado, caminhos, moeda, hoje);
    if (!resultado) return std::unexpected(erro_em_texto(resultado.error()));
    return escrever_resultado(*resultado);
  } catch (const std::bad_alloc&) {
    return std::unexpected(std::move(sem_memoria));
  } catch (const std::exception& falha) {
    // Building a text from what() allocates and can throw again; the prebuilt text is the
    // fallback.
    try {
      return std::unexpected(texto_da_falha(falha.what()));
    } catch (...) {
      return std::unexpected(std::move(sem_memoria));
    }
  } catch (...) {
    try {
      return std::unexpected(texto_da_falha("unknown failure"));
    } catch (...) {
      return std::unexpected(std::move(sem_memoria));
    }
  }
}

}  // namespace assinaturas
