/*
 * Renders messages from Fluent bundles, one per language, built from the built-in texts. The
 * bundles are built once, on first use, in a function-local static. Lookup tries the asked
 * language, then the reference language, and at last gives back the id itself. Argumentos keeps
 * its pairs sorted by name, so adding and finding both use a binary search, and its pairs are
 * passed in that order to the formatter.
 */
#include "assinaturas/mensagens.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

#include "assinaturas/dinheiro.h"
#include "assinaturas/idioma.h"
#include "assinaturas/plural.h"

namespace assinaturas {

namespace {

constexpr std::string_view IDIOMA_DE_REFERENCIA = CODIGOS_IDIOMA[0];  // pt-BR

// "locales/<code>/assinaturas.ftl" -> "<code>"; empty for a path of another shape.
std::string_view codigo_do_caminho(std::string_view caminho) {
  // For "locales/en/assinaturas.ftl" the code is "en"; any path missing either end gives an empty
  // view.
  constexpr std::string_view prefixo = "locales/", sufixo = "/assinaturas.ftl";
  if (!caminho.starts_with(prefixo) || !caminho.ends_with(sufixo)) return {};
  // Refuses "locales//assinaturas.ftl", whose code would be empty, and a path so short that the
  // prefix and suffix overlap.
  if (caminho.size() <= prefixo.size() + sufixo.size()) return {};
  return caminho.substr(prefixo.size(), caminho.size() - prefixo.size() - sufixo.size());
}

// Only defective built-in texts stop the program here, and the tests check those texts.
Frases frases_embutidas() {
  std::expected<Frases, std::string> f = Frases::carregar(textos_das_mensagens());
  if (!f) {
    std::fprintf(stderr, "%s\n", f.error().c_str());
    // Aborting only happens when the built-in texts themselves cannot be loaded.
    std::abort();
  }
  return std::move(*f);
}

const Frases& frases() {
  // Initialized by the first caller only; C++ makes concurrent first calls wait for that
  // initialization, which the threads test exercises.
  static const Frases construidas = frases_embutidas();
  return construidas;
}

}  // namespace

Argumentos& Argumentos::com(std::string_view nome, ValorArgumento valor) {
  // Finds the first pair whose name is not below nome, keeping the vector sorted.
  auto it = std::lower_bound(pares_.begin(), pares_.end(), nome,
                             [](const auto& par, std::string_view n) { return par.first < n; });
  // An existing name has its value replaced, so each name appears once; otherwise the pair is
  // inserted at the sorted position.
  if (it != pares_.end() && it->first == nome)
    it->second = std::move(valor);
  else
    pares_.emplace(it, std::string(nome), std::move(valor));
  return *this;
}

const ValorArgumento* Argumentos::valor(std::string_view nome) const {
  auto it = std::lower_bound(pares_.begin(), pares_.end(), nome,
                             [](const auto& par, std::string_view n) { return par.first < n; });
  return it != pares_.end() && it->first == nome ? &it->second : nullptr;
}

Argumentos argumentos_de_contagem(std::string_view idioma, uint64_t n) {
  // n is clamped to the largest int64_t so it fits a message argument, while qtd still writes the
  // full count; UINT64_MAX gives n = INT64_MAX.
  constexpr uint64_t maximo = std::numeric_limits<int64_t>::max();
  Argumentos args;
  args.com("n", static_cast<int64_t>(std::min(n, maximo)));
  args.com("qtd", agrupar_milhares(idioma, n));
  return args;
}

std::expected<Frases, std::string> Frases::carregar(std::span<const ArquivoEmbutido> textos) {
  Frases frases;
  // Room for one bundle per known language code.
  frases.pacotes_.reserve(CODIGOS_IDIOMA.size());
  for (const ArquivoEmbutido& arquivo : textos) {
    std::string_view codigo = codigo_do_caminho(arquivo.caminho);
    // Rows of another shape, such as the empty row of a build with no texts, are skipped.
    if (codigo.empty()) continue;
    std::optional<RegraPlural> regra = regra_plural(codigo);
    // A code that regra_plural does not accept fails the whole load.
    if (!regra) return std::unexpected("código de idioma válido");
    fluent::Pacote pacote(*regra);
    auto recurso = fluent::ler_recurso(arquivo.bytes);
    if (!recurso)
      return std::unexpected("erro em locales/" + std::string(codigo) + ": " +
                             fluent::descrever(recurso.error()));
    if (!pacote.adicionar(std::move(*recurso))) return std::unexpected("frases repetidas no .ftl");
    // For a code that appears twice, emplace keeps the bundle already stored.
    frases.pacotes_.emplace(std::string(codigo), std::move(pacote));
  }
  return frases;
}

const fluent::Pacote* Frases::pacote(std::string_view idioma) const {
  auto it = pacotes_.find(idioma);
  return it == pacotes_.end() ? nullptr : &it->second;
}

std::string Frases::traduzir(std::string_view idioma, std::string_view id,
                             const Argumentos* args) const {
  // Tries the asked language, then the reference one; a missing bundle or message in either moves
  // on.
  for (std::string_view codigo : {idioma, IDIOMA_DE_REFERENCIA}) {
    const fluent::Pacote* p = pacote(codigo);
    const fluent::Padrao* valor = p ? p->mensagem(id) : nullptr;
    if (!valor) continue;
    std::span<const fluent::Argumento> argumentos;
    if (args) argumentos = args->pares();
    // The argument list is empty when args is null; the formatter is the one of the bundle that
    // holds the message, so plural rules follow that bundle's language.
    return p->formatar(*valor, argumentos);
  }
  // Neither language had the message, so the id itself is shown.
  return std::string(id);
}

bool Frases::existe(std::string_view id) const {
  // Existence is checked only in the reference bundle.
  const fluent::Pacote* p = pacote(IDIOMA_DE_REFERENCIA);
  return p && p->mensagem(id);
}

std::string traduzir(std::string_view idioma, std::string_view id, const Argumentos* args) {
  return frases().traduzir(idioma, id, args);
}

std::string traduzir_atual(std::string_view id, const Argumentos* args) {
  std::string_view idioma = idioma_atual();  // copied; the lock is already released
  return traduzir(idioma, id, args);
}

std::string texto_dica(std::string_view chave) {
  // Hint messages live under "dica-" followed by the key.
  return traduzir_atual("dica-" + std::string(chave));
}

std::string nome_categoria(Categoria categoria) {
  return traduzir_atual("cat-" + std::string(nome_de(categoria)));
}

std::string nome_periodo(Periodo periodo) {
  return traduzir_atual("periodo-" + std::string(nome_de(periodo)));
}

void definir_argumento_erro(Argumentos& args, ValorArgumento valor) {
  args.com("erro", std::move(valor));
}

bool mensagem_existe(std::string_view id) { return frases().existe(id); }

}  // namespace assinaturas
