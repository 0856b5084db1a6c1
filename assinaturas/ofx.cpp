#include "assinaturas/ofx.h"

#include <array>
#include <cstring>
#include <vector>

#include "assinaturas/busca_ascii.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr std::size_t NENHUM = std::string_view::npos;

// For each tag (upper case, no brackets), where the value of its first "<TAG>" starts, or NENHUM.
// One walk over the text's "<" whatever the number of tags.
template <std::size_t N>
std::array<std::size_t, N> achar_primeiras_tags(std::string_view texto, const std::array<std::string_view, N>& tags) {
  std::array<std::size_t, N> inicio_do_valor;
  inicio_do_valor.fill(NENHUM);
  std::size_t faltam = N;
  for (std::size_t menor = proximo_de(texto, 0, std::array{'<'}); menor < texto.size() && faltam > 0;
       menor = proximo_de(texto, menor + 1, std::array{'<'})) {
    const std::size_t nome = menor + 1;
    for (std::size_t k = 0; k < N; ++k) {
      const std::size_t fim = nome + tags[k].size();
      if (inicio_do_valor[k] == NENHUM && fim < texto.size() && texto[fim] == '>' &&
          combina_sem_caixa(texto, nome, tags[k])) {
        inicio_do_valor[k] = fim + 1;
        --faltam;
      }
    }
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
  const std::size_t fim = proximo_de(texto, inicio, std::array{'\n', '\r', '<'});
  std::string_view valor = unicode::aparar(texto.substr(inicio, fim - inicio));
  constexpr std::string_view ABRE_CDATA = "<![CDATA[", FECHA_CDATA = "]]>";
  if (valor.empty() && texto.substr(fim).starts_with(ABRE_CDATA)) {
    const std::size_t conteudo = fim + ABRE_CDATA.size();
    const std::size_t fecha = texto.find(FECHA_CDATA, conteudo);
    if (fecha != std::string_view::npos) return {unicode::aparar(texto.substr(conteudo, fecha - conteudo)), true};
  }
  return {valor, false};
}

// Every occurrence, left to right, replaced in place (the replacement is never longer).
void substituir_todos(std::string& texto, std::string_view de, std::string_view para) {
  char* dados = texto.data();
  std::size_t escrito = 0, lido = 0;
  for (std::size_t achado; (achado = texto.find(de, lido)) != std::string::npos; lido = achado + de.size()) {
    std::memmove(dados + escrito, dados + lido, achado - lido);
    escrito += achado - lido;
    std::memcpy(dados + escrito, para.data(), para.size());
    escrito += para.size();
  }
  std::memmove(dados + escrito, dados + lido, texto.size() - lido);
  texto.resize(escrito + texto.size() - lido);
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
  return contem(unicode::maiusculas(palheiro), unicode::maiusculas(agulha));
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

// What one walk over the text's tags finds: the value of the first CURDEF, the card markers, and
// where every transaction block opens and closes.
struct TagsDoTexto {
  std::size_t moeda = NENHUM;
  bool cartao = false;
  std::vector<std::size_t> aberturas;    // of "<STMTTRN>"
  std::vector<std::size_t> fechamentos;  // of "</STMTTRN>"
};

TagsDoTexto percorrer_tags(std::string_view texto) {
  TagsDoTexto tags;
  auto tag_em = [&](std::size_t nome, std::string_view tag) {
    const std::size_t fim = nome + tag.size();
    return fim < texto.size() && texto[fim] == '>' && combina_sem_caixa(texto, nome, tag);
  };
  for (std::size_t menor = proximo_de(texto, 0, std::array{'<'}); menor < texto.size();
       menor = proximo_de(texto, menor + 1, std::array{'<'})) {
    const std::size_t nome = menor + 1;
    if (tag_em(nome, "STMTTRN")) tags.aberturas.push_back(menor);
    else if (tag_em(nome, "/STMTTRN")) tags.fechamentos.push_back(menor);
    else if (tags.moeda == NENHUM && tag_em(nome, "CURDEF")) tags.moeda = nome + 7;
    else if (tag_em(nome, "CREDITCARDMSGSRSV1") || tag_em(nome, "CCSTMTRS")) tags.cartao = true;
  }
  return tags;
}

// The text of every transaction block, in order. A block starts after "<STMTTRN>" and ends at the
// next "</STMTTRN>" after its start, else at the next "<STMTTRN>", else at the end of the text; the
// next block is looked for from there. Both lists are walked once, so an SGML file without closing
// tags costs no more than one with them.
std::vector<std::string_view> blocos_de_transacao(std::string_view texto, const TagsDoTexto& tags) {
  constexpr std::size_t ABERTURA = std::string_view("<STMTTRN>").size();
  std::vector<std::string_view> blocos;
  blocos.reserve(tags.aberturas.size());
  std::size_t fechamento = 0;
  for (std::size_t a = 0, pos = 0; a < tags.aberturas.size(); ++a) {
    if (tags.aberturas[a] < pos) continue;
    const std::size_t inicio = tags.aberturas[a] + ABERTURA;
    while (fechamento < tags.fechamentos.size() && tags.fechamentos[fechamento] < inicio) ++fechamento;
    if (fechamento < tags.fechamentos.size()) pos = tags.fechamentos[fechamento];
    else pos = a + 1 < tags.aberturas.size() ? tags.aberturas[a + 1] : texto.size();
    blocos.push_back(texto.substr(inicio, pos - inicio));
  }
  return blocos;
}

}  // namespace

std::optional<std::string> valor_da_tag_ofx(std::string_view texto, std::string_view tag) {
  const std::array<std::string_view, 1> tags = {tag};
  ValorCru valor = valor_cru(texto, achar_primeiras_tags(texto, tags)[0]);
  if (valor.texto.empty()) return std::nullopt;
  std::string buffer;
  return std::string(sem_referencias(valor, buffer));
}

ResultadoExtrato ler_ofx(std::string_view texto) {
  const TagsDoTexto tags = percorrer_tags(texto);
  Extrato extrato;
  extrato.formato = FormatoExtrato::ofx;
  extrato.cartao = tags.cartao;
  if (ValorCru moeda = valor_cru(texto, tags.moeda); !moeda.texto.empty()) {
    std::string buffer;
    extrato.moeda = unicode::maiusculas(sem_referencias(moeda, buffer));
  }

  const std::vector<std::string_view> blocos = blocos_de_transacao(texto, tags);
  extrato.lancamentos.reserve(blocos.size());
  sistema::preferir_paginas_grandes(extrato.lancamentos.data(), extrato.lancamentos.capacity() * sizeof(Lancamento));
  for (std::string_view bloco : blocos) {
    if (auto lancamento = ler_bloco(bloco)) extrato.lancamentos.push_back(std::move(*lancamento));
    else ++extrato.ignoradas;
  }
  if (extrato.lancamentos.empty()) return std::unexpected(erro_extrato::SemLancamentos{});
  return extrato;
}

}  // namespace assinaturas
