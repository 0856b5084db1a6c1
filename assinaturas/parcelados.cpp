#include "assinaturas/parcelados.h"

#include <algorithm>
#include <array>

#include "assinaturas/busca_ascii.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/comerciante.h"
#include "assinaturas/palavras.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr uint32_t MAIOR_TOTAL = 48;

// The words that announce an instalment number in the next word.
constexpr std::array<std::string_view, 8> PALAVRAS_DE_PARCELA = {
    "PARC", "INST", "PREST", "CUOTA", "PARCELA", "PARCELAS", "PRESTACAO", "INSTALLMENT"};

bool eh_digito(char c) { return c >= '0' && c <= '9'; }

// An optional "+" and one or more ASCII digits whose value fits in 32 bits.
std::optional<uint32_t> inteiro_sem_sinal(std::string_view texto) {
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  if (texto.empty()) return std::nullopt;
  uint64_t valor = 0;
  for (char c : texto) {
    if (!eh_digito(c)) return std::nullopt;
    valor = valor * 10 + static_cast<uint64_t>(c - '0');
    if (valor > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(valor);
}

std::optional<MarcaDeParcela> marca_valida(uint32_t parcela, uint32_t total) {
  if (total < 2 || total > MAIOR_TOTAL || parcela < 1 || parcela > total) return std::nullopt;
  return MarcaDeParcela{parcela, total};
}

// The length of the white-space character at `pos`, or 0 when there is none there. ASCII bytes are
// told without decoding them.
[[gnu::always_inline]] inline std::size_t espaco_em(std::string_view texto, std::size_t pos) {
  const auto c = static_cast<unsigned char>(texto[pos]);
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D) ? 1 : 0;
  const unicode::Escalar e = unicode::ler_escalar(texto, pos);
  return e.valido && unicode::eh_espaco(e.codigo) ? e.tamanho : 0;
}

// The pieces of a text between runs of Unicode white space, into `pedacos`. A byte that starts no
// white space is stepped over on its own: continuation bytes never start one.
void palavras(std::string_view texto, std::vector<std::string_view>& pedacos) {
  pedacos.clear();
  std::size_t pos = 0;
  while (pos < texto.size()) {
    while (pos < texto.size())
      if (const std::size_t espaco = espaco_em(texto, pos)) pos += espaco;
      else break;
    const std::size_t inicio = pos;
    while (pos < texto.size() && espaco_em(texto, pos) == 0) ++pos;
    if (pos > inicio) pedacos.push_back(texto.substr(inicio, pos - inicio));
  }
}

// The words are compared in upper case: ASCII text is read as it stands (its folding is its upper
// case), other text is folded first, which leaves no lower-case ASCII letter.
bool anuncia_parcela(std::string_view palavra) {
  static const ConjuntoDePalavras de_parcela(PALAVRAS_DE_PARCELA);
  while (!palavra.empty() && (palavra.back() == ':' || palavra.back() == '.')) palavra.remove_suffix(1);
  std::array<char, ConjuntoDePalavras::MAIOR_PALAVRA> maiusculas;
  if (palavra.size() > maiusculas.size()) return false;
  std::ranges::transform(palavra, maiusculas.begin(), maiuscula_ascii);
  return de_parcela.contains(std::string_view(maiusculas.data(), palavra.size()));
}

// "k DE n" starting at word i.
std::optional<MarcaDeParcela> marca_por_extenso(const std::vector<std::string_view>& p, std::size_t i) {
  if (i + 2 >= p.size() || p[i + 1].size() != 2 || !combina_sem_caixa(p[i + 1], 0, "DE")) return std::nullopt;
  const auto parcela = inteiro_sem_sinal(p[i]);
  const auto total = inteiro_sem_sinal(p[i + 2]);
  if (!parcela || !total) return std::nullopt;
  return marca_valida(*parcela, *total);
}

}  // namespace

std::optional<MarcaDeParcela> marca_da_palavra(std::string_view palavra) {
  const auto primeiro = std::ranges::find_if(palavra, eh_digito);
  if (primeiro == palavra.end()) return std::nullopt;
  const auto ultimo = std::ranges::find_if(palavra.rbegin(), palavra.rend(), eh_digito).base();
  const std::string_view trecho(primeiro, ultimo);
  const std::size_t barra = trecho.find('/');
  if (barra == std::string_view::npos) return std::nullopt;
  const auto parcela = inteiro_sem_sinal(trecho.substr(0, barra));
  const auto total = inteiro_sem_sinal(trecho.substr(barra + 1));
  if (!parcela || !total) return std::nullopt;
  return marca_valida(*parcela, *total);
}

MarcasDaDescricao marcas_da_descricao(std::string_view descricao) {
  // Both forms need an ASCII digit, which folding never makes.
  if (std::ranges::none_of(descricao, eh_digito)) return {};
  std::string dobrada;
  if (!unicode::tudo_ascii(descricao)) descricao = dobrada = dobrar_acentos(descricao);
  // The detection asks this of every distinct description of a statement: the words reuse the
  // memory of the previous description on the same thread.
  thread_local std::vector<std::string_view> p;
  palavras(descricao, p);
  MarcasDaDescricao marcas;
  if (!p.empty()) marcas.da_ultima_palavra = marca_da_palavra(p.back());
  for (std::size_t i = 1; i < p.size() && !marcas.anunciada; ++i) {
    if (!anuncia_parcela(p[i - 1])) continue;
    marcas.anunciada = marca_da_palavra(p[i]);
    if (!marcas.anunciada) marcas.anunciada = marca_por_extenso(p, i);
  }
  return marcas;
}

std::optional<MarcaDeParcela> numero_da_parcela(std::string_view descricao) {
  return marcas_da_descricao(descricao).da_ultima_palavra;
}

std::optional<MarcaDeParcela> parcela_anunciada(std::string_view descricao) {
  return marcas_da_descricao(descricao).anunciada;
}

void registrar_parcela(RegistroDeParcelas& registro, std::string_view nome, uint32_t parcela,
                       uint32_t total, Centavos valor, Data data) {
  auto [it, novo] = registro.try_emplace(ChaveDeParcelado{std::string(nome), total, valor});
  Parcelado& p = it->second;
  if (novo) p = Parcelado{nome_legivel(nome), parcela, total, valor, data, 0};
  if (!novo && parcela >= p.parcela) {
    p.parcela = parcela;
    p.data = data;
  }
  const uint32_t restantes = p.total > p.parcela ? p.total - p.parcela : 0;
  p.falta = multiplicar_saturado(p.valor, restantes);
}

std::vector<Parcelado> parcelados_do_registro(RegistroDeParcelas registro) {
  std::vector<Parcelado> lista;
  lista.reserve(registro.size());
  for (auto& [chave, parcelado] : registro) lista.push_back(std::move(parcelado));
  ordenar_parcelados(lista);
  return lista;
}

void ordenar_parcelados(std::vector<Parcelado>& parcelados) {
  std::ranges::stable_sort(parcelados, std::ranges::greater{}, &Parcelado::falta);
}

void escrever_parcelado(json::Escritor& e, const Parcelado& p) {
  e.objeto().membro("nome", p.nome).membro("parcela", p.parcela).membro("total", p.total).membro("valor", p.valor);
  escrever_data(e.chave("data"), p.data);
  e.membro("falta", p.falta).fechar();
}

}  // namespace assinaturas
