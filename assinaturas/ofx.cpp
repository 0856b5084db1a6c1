#include "assinaturas/ofx.h"

#include <array>
#include <cstring>

#include "assinaturas/busca_ascii.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr std::size_t NENHUM = std::string_view::npos;

bool eh_ascii(std::string_view texto) {
  for (char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// For each tag (upper case, no brackets), where the value of its first "<TAG>" starts, or NENHUM.
// One walk over the text's "<" whatever the number of tags.
template <std::size_t N>
std::array<std::size_t, N> achar_primeiras_tags(std::string_view texto, const std::array<std::string_view, N>& tags) {
  std::array<std::size_t, N> inicio_do_valor;
  inicio_do_valor.fill(NENHUM);
  std::size_t faltam = N;
  const char* base = texto.data();
  for (const void* achado = std::memchr(base, '<', texto.size()); achado && faltam > 0;) {
    const std::size_t nome = static_cast<std::size_t>(static_cast<const char*>(achado) - base) + 1;
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t fim = nome + tags[k].size();
      if (inicio_do_valor[k] == NENHUM && fim < texto.size() && texto[fim] == '>' &&
          combina_sem_caixa(texto, nome, tags[k])) {
        inicio_do_valor[k] = fim + 1;
        --faltam;
      }
    }
    achado = nome < texto.size() ? std::memchr(base + nome, '<', texto.size() - nome) : nullptr;
  }
  return inicio_do_valor;
}

struct ValorCru {
  std::string_view texto;  // trimmed
  bool literal = false;    // from a CDATA section: no character references to decode
};

// The value that starts at `inicio`: up to the first line feed, carriage return or "<", trimmed.
// Some banks wrap names in a CDATA section (<NAME><![CDATA[...]]>), whose content is then the value.
ValorCru valor_cru(std::string_view texto, std::size_t inicio) {
  if (inicio == NENHUM) return {};
  std::size_t fim = inicio;
  while (fim < texto.size() && texto[fim] != '\n' && texto[fim] != '\r' && texto[fim] != '<') ++fim;
  std::string_view valor = unicode::aparar(texto.substr(inicio, fim - inicio));
  constexpr std::string_view ABRE_CDATA = "<![CDATA[", FECHA_CDATA = "]]>";
  if (valor.empty() && texto.substr(fim).starts_with(ABRE_CDATA)) {
    const std::size_t conteudo = fim + ABRE_CDATA.size();
    const std::size_t fecha = texto.find(FECHA_CDATA, conteudo);
    if (fecha != std::string_view::npos) return {unicode::aparar(texto.substr(conteudo, fecha - conteudo)), true};
  }
  return {valor, false};
}

void substituir_todos(std::string& texto, std::string_view de, std::string_view para) {
  std::string saida;
  std::size_t pos = 0;
  for (std::size_t achado; (achado = texto.find(de, pos)) != std::string::npos; pos = achado + de.size()) {
    saida.append(texto, pos, achado - pos);
    saida.append(para);
  }
  saida.append(texto, pos);
  texto = std::move(saida);
}

// The value with its character references decoded, one kind after the other over the whole value
// (so "&amp;lt;" ends as "<"). Uses `buffer` only when there is a reference to decode.
std::string_view sem_referencias(ValorCru cru, std::string& buffer) {
  std::string_view valor = cru.texto;
  if (cru.literal || valor.find('&') == std::string_view::npos) return valor;
  buffer.assign(valor);
  static constexpr std::pair<std::string_view, std::string_view> referencias[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&#39;", "'"}};
  for (auto [de, para] : referencias)
    if (buffer.find(de) != std::string::npos) substituir_todos(buffer, de, para);
  return buffer;
}

// Whether `agulha` occurs in `palheiro` once both are upper-cased.
bool contem_em_maiusculas(std::string_view palheiro, std::string_view agulha) {
  if (eh_ascii(palheiro) && eh_ascii(agulha)) {
    if (agulha.size() > palheiro.size()) return false;
    for (std::size_t i = 0; i + agulha.size() <= palheiro.size(); ++i) {
      std::size_t j = 0;
      while (j < agulha.size() && maiuscula_ascii(palheiro[i + j]) == maiuscula_ascii(agulha[j])) ++j;
      if (j == agulha.size()) return true;
    }
    return false;
  }
  return unicode::maiusculas(palheiro).find(unicode::maiusculas(agulha)) != std::string::npos;
}

std::string descricao_do_bloco(std::string_view nome, std::string_view memo) {
  if (nome.empty()) return std::string(memo);
  if (memo.empty()) return std::string(nome);
  if (memo.size() > nome.size() && contem_em_maiusculas(memo, nome)) return std::string(memo);
  if (contem_em_maiusculas(nome, memo)) return std::string(nome);
  std::string junto;
  junto.reserve(nome.size() + 1 + memo.size());
  junto.append(nome).append(" ").append(memo);
  return junto;
}

// One transaction block: an entry, or nothing when its day, amount or description is missing.
std::optional<Lancamento> ler_bloco(std::string_view bloco) {
  static constexpr std::array<std::string_view, 5> tags = {"DTPOSTED", "DTUSER", "TRNAMT", "NAME", "MEMO"};
  const auto inicio = achar_primeiras_tags(bloco, tags);
  std::string buffer_nome, buffer_memo, buffer;

  // A DTPOSTED with a value decides alone, even when that value is not a day.
  ValorCru dia = valor_cru(bloco, inicio[0]);
  if (dia.texto.empty()) dia = valor_cru(bloco, inicio[1]);
  std::optional<Data> data =
      dia.texto.empty() ? std::nullopt : interpretar_data(sem_referencias(dia, buffer), OrdemData::AnoMesDia);
  if (!data) return std::nullopt;
  ValorCru quantia = valor_cru(bloco, inicio[2]);
  std::optional<Centavos> valor =
      quantia.texto.empty() ? std::nullopt : interpretar_valor(sem_referencias(quantia, buffer));
  if (!valor) return std::nullopt;

  std::string_view nome = sem_referencias(valor_cru(bloco, inicio[3]), buffer_nome);
  std::string_view memo = sem_referencias(valor_cru(bloco, inicio[4]), buffer_memo);
  std::string descricao = descricao_do_bloco(nome, memo);
  if (descricao.empty()) return std::nullopt;
  return Lancamento{std::move(descricao), *valor, *data};
}

// Where the block that starts at `inicio` ends: the next closing tag, else the next opening tag,
// else the end of the text. The closing tag found last is kept, so that an SGML file without closing
// tags is not searched to its end once per block.
class FimDeBloco {
 public:
  explicit FimDeBloco(std::string_view texto) : texto_(texto) {}

  std::size_t depois_de(std::size_t inicio) {
    if (!fechamento_buscado_ || (fechamento_ != NENHUM && fechamento_ < inicio)) {
      fechamento_ = buscar_sem_caixa(texto_, "</STMTTRN>", inicio);
      fechamento_buscado_ = true;
    }
    if (fechamento_ != NENHUM) return fechamento_;
    std::size_t proxima = buscar_sem_caixa(texto_, "<STMTTRN>", inicio);
    return proxima != NENHUM ? proxima : texto_.size();
  }

 private:
  std::string_view texto_;
  std::size_t fechamento_ = NENHUM;
  bool fechamento_buscado_ = false;
};

}  // namespace

std::optional<std::string> valor_da_tag_ofx(std::string_view texto, std::string_view tag) {
  const std::array<std::string_view, 1> tags = {tag};
  ValorCru valor = valor_cru(texto, achar_primeiras_tags(texto, tags)[0]);
  if (valor.texto.empty()) return std::nullopt;
  std::string buffer;
  return std::string(sem_referencias(valor, buffer));
}

ResultadoExtrato ler_ofx(std::string_view texto) {
  static constexpr std::array<std::string_view, 3> tags = {"CREDITCARDMSGSRSV1", "CCSTMTRS", "CURDEF"};
  const auto gerais = achar_primeiras_tags(texto, tags);

  Extrato extrato;
  extrato.formato = FormatoExtrato::ofx;
  extrato.cartao = gerais[0] != NENHUM || gerais[1] != NENHUM;
  if (ValorCru moeda = valor_cru(texto, gerais[2]); !moeda.texto.empty()) {
    std::string buffer;
    extrato.moeda = unicode::maiusculas(sem_referencias(moeda, buffer));
  }

  FimDeBloco fim_de_bloco(texto);
  constexpr std::string_view ABERTURA = "<STMTTRN>";
  for (std::size_t pos = 0;;) {
    const std::size_t abertura = buscar_sem_caixa(texto, ABERTURA, pos);
    if (abertura == NENHUM) break;
    const std::size_t inicio = abertura + ABERTURA.size();
    const std::size_t fim = fim_de_bloco.depois_de(inicio);
    if (auto lancamento = ler_bloco(texto.substr(inicio, fim - inicio)))
      extrato.lancamentos.push_back(std::move(*lancamento));
    else
      ++extrato.ignoradas;
    pos = fim;
  }
  if (extrato.lancamentos.empty()) return std::unexpected(erro_extrato::SemLancamentos{});
  return extrato;
}

}  // namespace assinaturas
