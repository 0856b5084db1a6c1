#include "assinaturas/ofx.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

#include "assinaturas/busca_ascii.h"
#include "assinaturas/paralelo.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr std::size_t NENHUM = std::string_view::npos;

// The tags the reader looks at. The five fields of a transaction come first, in the order they are
// kept for a block.
enum class Tag : uint8_t { dtposted, dtuser, trnamt, name, memo, abertura, fechamento, curdef, cartao, outra };
constexpr std::size_t CAMPOS = 5;

// Which tag "<" starts at `menor`, by its name in any case of the ASCII letters.
Tag tag_em(std::string_view texto, std::size_t menor) {
  const std::size_t nome = menor + 1;
  auto eh = [&](std::string_view tag) {
    const std::size_t fim = nome + tag.size();
    return fim < texto.size() && texto[fim] == '>' && combina_sem_caixa(texto, nome, tag);
  };
  if (nome >= texto.size()) return Tag::outra;
  switch (maiuscula_ascii(texto[nome])) {
    case 'S': return eh("STMTTRN") ? Tag::abertura : Tag::outra;
    case '/': return eh("/STMTTRN") ? Tag::fechamento : Tag::outra;
    case 'D': return eh("DTPOSTED") ? Tag::dtposted : eh("DTUSER") ? Tag::dtuser : Tag::outra;
    case 'T': return eh("TRNAMT") ? Tag::trnamt : Tag::outra;
    case 'N': return eh("NAME") ? Tag::name : Tag::outra;
    case 'M': return eh("MEMO") ? Tag::memo : Tag::outra;
    case 'C':
      if (eh("CURDEF")) return Tag::curdef;
      return eh("CREDITCARDMSGSRSV1") || eh("CCSTMTRS") ? Tag::cartao : Tag::outra;
    default: return Tag::outra;
  }
}

constexpr std::size_t tamanho_da_tag(Tag tag) {
  constexpr std::array<std::size_t, 9> tamanhos = {10, 8, 8, 6, 6, 9, 10, 8, 0};  // with "<" and ">"
  return tamanhos[static_cast<std::size_t>(tag)];
}

// A tag found at a position, packed in eight bytes (the list holds one per field of every block).
class Ocorrencia {
 public:
  Ocorrencia(std::size_t pos, Tag tag) : valor_(static_cast<uint64_t>(pos) << 8 | static_cast<uint8_t>(tag)) {}
  std::size_t pos() const { return static_cast<std::size_t>(valor_ >> 8); }  // of the "<"
  Tag tag() const { return static_cast<Tag>(valor_ & 0xFF); }

 private:
  uint64_t valor_;
};

// What one walk over the text's tags finds: the first CURDEF, the card markers, and, in order, every
// opening and closing of a transaction block and every field tag.
struct TagsDoTexto {
  std::size_t moeda = NENHUM;  // where the first CURDEF's value starts
  bool cartao = false;
  std::vector<Ocorrencia> ocorrencias;
};

TagsDoTexto percorrer_tags(std::string_view texto) {
  TagsDoTexto tags;
  // Sized once, for the most the text can hold (a kept tag takes at least six bytes): the list
  // never moves, and the room it does not use is never touched, so it costs no memory.
  tags.ocorrencias.reserve(texto.size() / 6 + 1);
  sistema::preferir_paginas_grandes(tags.ocorrencias.data(), tags.ocorrencias.capacity() * sizeof(Ocorrencia));
  for (std::size_t menor = proximo_de(texto, 0, std::array{'<'}); menor < texto.size();
       menor = proximo_de(texto, menor + 1, std::array{'<'})) {
    switch (const Tag tag = tag_em(texto, menor)) {
      case Tag::outra: break;
      case Tag::cartao: tags.cartao = true; break;
      case Tag::curdef:
        if (tags.moeda == NENHUM) tags.moeda = menor + tamanho_da_tag(tag);
        break;
      default: tags.ocorrencias.emplace_back(menor, tag);
    }
  }
  return tags;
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

// Buffers kept from one block to the next, so that reading a block allocates only its description.
struct Rascunho {
  std::string referencias, nome, memo, maiusculo_a, maiusculo_b, junto;
};

// Whether `agulha` occurs in `palheiro` once both are upper-cased.
bool contem_em_maiusculas(std::string_view palheiro, std::string_view agulha, Rascunho& r) {
  unicode::maiusculas_em(r.maiusculo_a, palheiro);
  unicode::maiusculas_em(r.maiusculo_b, agulha);
  return contem(r.maiusculo_a, r.maiusculo_b);
}

// A view of the name, of the memo, or of both joined in r.junto.
std::string_view descricao_do_bloco(std::string_view nome, std::string_view memo, Rascunho& r) {
  if (nome.empty()) return memo;
  if (memo.empty()) return nome;
  if (memo.size() > nome.size() && contem_em_maiusculas(memo, nome, r)) return memo;
  if (contem_em_maiusculas(nome, memo, r)) return nome;
  r.junto.assign(nome).append(" ").append(memo);
  return r.junto;
}

// Where, in the block, each field's first value starts (NENHUM when the tag is absent).
using CamposDoBloco = std::array<std::size_t, CAMPOS>;

// One transaction block: an entry, or nothing when its day, amount or description is missing.
std::optional<Lancamento> ler_bloco(std::string_view bloco, const CamposDoBloco& campos, Rascunho& r,
                                    TextosDoExtrato& textos) {
  auto campo = [&](Tag tag) { return valor_cru(bloco, campos[static_cast<std::size_t>(tag)]); };

  // A DTPOSTED with a value decides alone, even when that value is not a day.
  ValorCru dia = campo(Tag::dtposted);
  if (dia.texto.empty()) dia = campo(Tag::dtuser);
  std::optional<Data> data =
      dia.texto.empty() ? std::nullopt : interpretar_data(sem_referencias(dia, r.referencias), OrdemData::AnoMesDia);
  if (!data) return std::nullopt;
  ValorCru quantia = campo(Tag::trnamt);
  std::optional<Centavos> valor =
      quantia.texto.empty() ? std::nullopt : interpretar_valor(sem_referencias(quantia, r.referencias));
  if (!valor) return std::nullopt;

  const std::string_view descricao =
      descricao_do_bloco(sem_referencias(campo(Tag::name), r.nome), sem_referencias(campo(Tag::memo), r.memo), r);
  if (descricao.empty()) return std::nullopt;
  return Lancamento{textos.guardar(descricao), *valor, *data};
}

// Where a transaction block lies: the occurrence of its opening tag, and where it ends. 32 bits
// each: a statement is far smaller (and a text over 4 GiB is refused as too large).
struct LugarDoBloco {
  uint32_t abertura;
  uint32_t fim;
};

// The transaction blocks in order. A block starts after "<STMTTRN>" and ends at the next
// "</STMTTRN>" after its start, else at the next "<STMTTRN>", else at the end of the text; the next
// block is looked for from there. The tags are visited once, in order, and the position of the next
// closing tag is kept: an SGML file without closing tags costs no more than one with them.
class Blocos {
 public:
  Blocos(std::string_view texto, const std::vector<Ocorrencia>& ocorrencias)
      : texto_(texto), ocorrencias_(ocorrencias) {}

  std::vector<LugarDoBloco> lugares() {
    std::vector<LugarDoBloco> lugares;
    lugares.reserve(static_cast<std::size_t>(std::ranges::count(ocorrencias_, Tag::abertura, &Ocorrencia::tag)));
    while (true) {
      while (atual_ < ocorrencias_.size() && ocorrencias_[atual_].tag() != Tag::abertura) ++atual_;
      if (atual_ == ocorrencias_.size()) return lugares;
      const std::size_t fim = fim_do_bloco(ocorrencias_[atual_].pos() + tamanho_da_tag(Tag::abertura));
      lugares.push_back({static_cast<uint32_t>(atual_), static_cast<uint32_t>(fim)});
      for (++atual_; atual_ < ocorrencias_.size() && ocorrencias_[atual_].pos() < fim; ++atual_) {
      }
    }
  }

 private:
  std::size_t fim_do_bloco(std::size_t inicio) {
    while (fechamento_ < ocorrencias_.size() &&
           (ocorrencias_[fechamento_].tag() != Tag::fechamento || ocorrencias_[fechamento_].pos() < inicio))
      ++fechamento_;
    if (fechamento_ < ocorrencias_.size()) return ocorrencias_[fechamento_].pos();
    for (std::size_t i = atual_ + 1; i < ocorrencias_.size(); ++i)
      if (ocorrencias_[i].tag() == Tag::abertura) return ocorrencias_[i].pos();
    return texto_.size();
  }

  std::string_view texto_;
  const std::vector<Ocorrencia>& ocorrencias_;
  std::size_t atual_ = 0;       // the occurrence being looked at
  std::size_t fechamento_ = 0;  // the first closing tag not yet passed
};

// The block's text, and where in it each field's first value starts.
std::string_view bloco_em(std::string_view texto, const std::vector<Ocorrencia>& ocorrencias, LugarDoBloco lugar,
                          CamposDoBloco& campos) {
  const std::size_t inicio = ocorrencias[lugar.abertura].pos() + tamanho_da_tag(Tag::abertura);
  campos.fill(NENHUM);
  for (std::size_t i = lugar.abertura + 1; i < ocorrencias.size() && ocorrencias[i].pos() < lugar.fim; ++i) {
    const Ocorrencia& o = ocorrencias[i];
    const auto campo = static_cast<std::size_t>(o.tag());
    if (campo < CAMPOS && campos[campo] == NENHUM) campos[campo] = o.pos() - inicio + tamanho_da_tag(o.tag());
  }
  return texto.substr(inicio, lugar.fim - inicio);
}

// The blocks are read in pieces on several threads; no piece is smaller than this.
constexpr std::size_t MENOR_PEDACO = 2048;

}  // namespace

std::optional<std::string> valor_da_tag_ofx(std::string_view texto, std::string_view tag) {
  const std::string procurada = "<" + std::string(tag) + ">";
  const std::size_t achada = buscar_sem_caixa(texto, procurada);
  ValorCru valor = valor_cru(texto, achada == NENHUM ? NENHUM : achada + procurada.size());
  if (valor.texto.empty()) return std::nullopt;
  std::string buffer;
  return std::string(sem_referencias(valor, buffer));
}

ResultadoExtrato ler_ofx(std::string_view texto) {
  if (texto.size() > std::numeric_limits<uint32_t>::max()) return std::unexpected(erro_extrato::GrandeDemais{});
  const TagsDoTexto tags = percorrer_tags(texto);
  Extrato extrato;
  extrato.formato = FormatoExtrato::ofx;
  extrato.cartao = tags.cartao;
  if (ValorCru moeda = valor_cru(texto, tags.moeda); !moeda.texto.empty()) {
    std::string buffer;
    extrato.moeda = unicode::maiusculas(sem_referencias(moeda, buffer));
  }

  const std::vector<LugarDoBloco> lugares = Blocos(texto, tags.ocorrencias).lugares();
  dar_lugar_aos_lancamentos(extrato, lugares.size());
  const Pedacos partes = Pedacos::de(lugares.size(), MENOR_PEDACO);
  std::vector<PedacoLido> pedacos(partes.quantos);
  partes.em_paralelo([&](std::size_t p, std::size_t de, std::size_t ate) {
    PedacoLido& lido = pedacos[p];
    lido.inicio = de;
    CamposDoBloco campos;
    Rascunho rascunho;
    for (std::size_t k = de; k < ate; ++k) {
      const std::string_view bloco = bloco_em(texto, tags.ocorrencias, lugares[k], campos);
      if (auto lancamento = ler_bloco(bloco, campos, rascunho, lido.textos))
        extrato.lancamentos[lido.inicio + lido.quantos++] = *lancamento;
      else
        ++lido.ignoradas;
    }
  });
  juntar_pedacos(pedacos, extrato);
  if (extrato.lancamentos.empty()) return std::unexpected(erro_extrato::SemLancamentos{});
  return extrato;
}

}  // namespace assinaturas
