/*
 * Converts the list records to JSON and back. Each reader takes a parsed json::Valor and fills one
 * record from a table of json::campo entries; json::ler_registro reads that table from an object
 * (members in any order, unknown ones skipped) or from an array by position. Enumerations are read
 * by their position in a names array. ler_carteira on bytes tries ler_carteira_direto first and
 * builds the tree only when that gives nothing. Each writer opens with objeto(), writes its
 * members in field order through the json::Escritor and closes with fechar(); the *_em_texto
 * functions choose the compact or indented layout.
 */
#include "assinaturas/carteira_json.h"

#include <array>

#include "assinaturas/carteira_direta.h"


namespace assinaturas {

using json::Campo;
using json::Valor;

namespace {

// Ten names for nine Idioma values, because "pt" and "pt-BR" both read as pt_BR; ler_idioma moves
// every position after the first down by one.
constexpr std::array<std::string_view, 10> NOMES_IDIOMA_JSON = {"pt", "pt-BR", "pt-PT", "en", "es",
                                                                "fr", "de",    "it",    "ja", "ar"};

// The tag of a Situacao: a string naming one of the four variants.
json::Resultado<std::size_t> ler_tipo_situacao(const Valor& v) {
  // Checking the type first makes the tag a plain string. This refuses the single-key map form
  // that ler_nome also reads, as categoria {"video": null} shows.
  if (!v.eh(Valor::Tipo::texto)) return std::unexpected(json::erro_tipo(v, "variant identifier"));
  return json::ler_nome(v, NOMES_SITUACAO, "variant identifier");
}

// The day carried by the teste and cancelada variants, from the members or values that follow the
// tag. Every member but the day's own is ignored, unread.
json::Resultado<Data> ler_dia_da_variante(const Valor& valor, std::size_t tipo) {
  // ler_situacao returns early for 0 and 2, so here tipo is 1 or 3, and anything that is not teste
  // is cancelada.
  const bool teste = tipo == 1;
  std::string_view chave = teste ? "termina" : "em";
  std::string_view registro = teste ? "struct variant Situacao::Teste" : "struct variant Situacao::Cancelada";
  Data dia = 0;
  // The day is the only field, and it is required. Other members, "tipo" among them, are skipped,
  // so {"termina": "x", "em": "2025-02-10", "tipo": "cancelada"} reads as cancelada.
  const std::array campos = {json::campo(chave, true, dia, ler_data)};
  // In the array form the first element is the tag, so the day is read from the rest.
  // ["cancelada"] leaves 0 elements and gives "invalid length 0".
  json::Resultado<void> lido =
      valor.eh(Valor::Tipo::objeto)
          ? json::ler_campos_do_objeto(valor.membros(), campos)
          : json::ler_campos_da_lista(std::span(valor.elementos()).subspan(1), registro, campos);
  if (!lido) return std::unexpected(lido.error());
  return dia;
}

// The result is static_cast from the name's position, so each names array must follow its enum's
// order.
template <class Enum, std::size_t N>
json::Resultado<Enum> ler_enumeracao(const Valor& v, const std::array<std::string_view, N>& nomes,
                                     std::string_view esperado) {
  auto lido = json::ler_nome(v, nomes, esperado);
  if (!lido) return std::unexpected(lido.error());
  return static_cast<Enum>(*lido);
}

}  // namespace

// ---- Readers ----

json::Resultado<Data> ler_data(const Valor& v) {
  if (!v.eh(Valor::Tipo::texto)) return std::unexpected(json::erro_tipo(v, "a string"));
  if (auto dia = interpretar_data(v.como_texto(), OrdemData::AnoMesDia)) return *dia;
  return std::unexpected(json::Erro{erro_data_invalida(v.como_texto())});
}

json::Resultado<Categoria> ler_categoria(const Valor& v) {
  return ler_enumeracao<Categoria>(v, NOMES_CATEGORIA, "enum Categoria");
}

json::Resultado<Periodo> ler_periodo(const Valor& v) {
  return ler_enumeracao<Periodo>(v, NOMES_PERIODO, "enum Periodo");
}

json::Resultado<Idioma> ler_idioma(const Valor& v) {
  // "pt" stands first in the accepted names and reads as pt-BR; the others follow the enum's order.
  auto lido = json::ler_nome(v, NOMES_IDIOMA_JSON, "enum Idioma");
  if (!lido) return std::unexpected(lido.error());
  // Worked example: "pt" (0) and "pt-BR" (1) both give 0, and "ar" (9) gives 8.
  return static_cast<Idioma>(*lido == 0 ? 0 : *lido - 1);
}

json::Resultado<Situacao> ler_situacao(const Valor& v) {
  constexpr std::string_view ESPERADO = "internally tagged enum Situacao";
  std::optional<std::size_t> tipo;
  // Every member is scanned, so a second "tipo" is refused even after a valid first one.
  if (v.eh(Valor::Tipo::objeto)) {
    for (const json::Membro& m : v.membros()) {
      if (m.chave != "tipo") continue;
      if (tipo) return std::unexpected(json::erro_campo_duplicado("tipo"));
      auto lido = ler_tipo_situacao(m.valor);
      if (!lido) return std::unexpected(lido.error());
      tipo = *lido;
    }
  } else if (v.eh(Valor::Tipo::lista)) {
    // For an empty list tipo stays empty, which gives "missing field `tipo`".
    if (!v.elementos().empty()) {
      auto lido = ler_tipo_situacao(v.elementos().front());
      if (!lido) return std::unexpected(lido.error());
      tipo = *lido;
    }
  } else {
    return std::unexpected(json::erro_tipo(v, ESPERADO));
  }
  if (!tipo) return std::unexpected(json::erro_campo_ausente("tipo"));
  // ativa and pausada carry no day, so no other member is read, not even a repeated or malformed
  // "em".
  if (*tipo == 0 || *tipo == 2) return situacao_de(*tipo, 0);
  auto dia = ler_dia_da_variante(v, *tipo);
  if (!dia) return std::unexpected(dia.error());
  return situacao_de(*tipo, *dia);
}

// Each campo gives a key, whether the key is required, the target and the reader. The table's
// order is also the position order of the array form: desde, valor.
json::Resultado<Preco> ler_preco(const Valor& v) {
  Preco p;
  const std::array campos = {json::campo("desde", true, p.desde, ler_data),
                             json::campo("valor", true, p.valor, json::ler_i64)};
  if (auto lido = json::ler_registro(v, "struct Preco", campos); !lido) return std::unexpected(lido.error());
  return p;
}

json::Resultado<Cobranca> ler_cobranca(const Valor& v) {
  Cobranca c;
  const std::array campos = {json::campo("data", true, c.data, ler_data),
                             json::campo("valor", true, c.valor, json::ler_i64),
                             json::campo("descricao", true, c.descricao, json::ler_texto)};
  if (auto lido = json::ler_registro(v, "struct Cobranca", campos); !lido) return std::unexpected(lido.error());
  return c;
}

json::Resultado<Assinatura> ler_assinatura(const Valor& v) {
  using json::campo, json::opcional, json::lista_de;
  Assinatura a;
  // Entries marked false may be absent and keep the defaults of Assinatura. In the array form all
  // required fields fall within the first ten positions, so ten elements are enough. Nine
  // elements, which drop situacao, are refused.
  const std::array campos = {
      campo("id", false, a.id, json::ler_u64),
      campo("nome", true, a.nome, json::ler_texto),
      campo("servico", false, a.servico, opcional(json::ler_texto)),
      campo("categoria", true, a.categoria, ler_categoria),
      campo("valor", true, a.valor, json::ler_i64),
      campo("moeda", true, a.moeda, json::ler_texto),
      campo("periodo", true, a.periodo, ler_periodo),
      campo("proxima", true, a.proxima, ler_data),
      campo("dia", false, a.dia, opcional(json::ler_u32)),
      campo("situacao", true, a.situacao, ler_situacao),
      campo("pagamento", false, a.pagamento, json::ler_texto),
      campo("responsavel", false, a.responsavel, json::ler_texto),
      campo("centro_de_custo", false, a.centro_de_custo, json::ler_texto),
      campo("notas", false, a.notas, json::ler_texto),
      campo("chave", false, a.chave, opcional(json::ler_texto)),
      campo("historico", false, a.historico, lista_de(ler_preco)),
      campo("apos_cancelamento", false, a.apos_cancelamento, lista_de(ler_cobranca)),
      campo("duplicadas", false, a.duplicadas, lista_de(ler_cobranca)),
      campo("vista_em", false, a.vista_em, opcional(ler_data)),
      campo("criada", false, a.criada, opcional(ler_data)),
  };
  if (auto lido = json::ler_registro(v, "struct Assinatura", campos); !lido)
    return std::unexpected(lido.error());
  return a;
}

json::Resultado<Carteira> ler_carteira(const Valor& v) {
  using json::campo;
  Carteira c;
  // No entry is required, so "{}" and "[]" both give an empty Carteira with avisar_dias at its
  // default of 3.
  const std::array campos = {
      campo("assinaturas", false, c.assinaturas, json::lista_de(ler_assinatura)),
      campo("proximo_id", false, c.proximo_id, json::ler_u64),
      campo("ignoradas", false, c.ignoradas, json::lista_de(json::ler_texto)),
      campo("avisar_dias", false, c.avisar_dias, json::ler_u32),
      campo("ultimo_aviso", false, c.ultimo_aviso, json::opcional(ler_data)),
  };
  if (auto lido = json::ler_registro(v, "struct Carteira", campos); !lido) return std::unexpected(lido.error());
  return c;
}

json::Resultado<Carteira> ler_carteira(std::string_view bytes) {
  // The direct reader gives no error. Whenever it returns nothing, the whole text is parsed again
  // as a tree, so both the list and any error come from the general reader.
  if (std::optional<Carteira> direta = ler_carteira_direto(bytes)) return std::move(*direta);
  auto valor = json::analisar(bytes);
  if (!valor) return std::unexpected(valor.error());
  return ler_carteira(*valor);
}

// ---- Writers ----

void escrever_data(json::Escritor& e, Data data) { e.texto(exibir_data(data)); }

// A missing value is written as null, so the member is always present.
void escrever_data(json::Escritor& e, const std::optional<Data>& data) {
  if (data) escrever_data(e, *data);
  else e.nulo();
}

void escrever_categoria(json::Escritor& e, Categoria categoria) { e.texto(nome_de(categoria)); }

// This writes a key before the list, so it must be called inside an open object.
void escrever_cobrancas(json::Escritor& e, std::string_view chave, const std::vector<Cobranca>& cobrancas) {
  e.chave(chave);
  json::escrever_lista(e, cobrancas, escrever_cobranca);
}

// index() selects the tag name, which relies on NOMES_SITUACAO following the variant order. The
// day goes after the tag, where the direct reader looks for it.
void escrever_situacao(json::Escritor& e, const Situacao& situacao) {
  e.objeto().membro("tipo", NOMES_SITUACAO[situacao.index()]);
  if (const Teste* t = std::get_if<Teste>(&situacao)) escrever_data(e.chave("termina"), t->termina);
  if (const Cancelada* c = std::get_if<Cancelada>(&situacao)) escrever_data(e.chave("em"), c->em);
  e.fechar();
}

void escrever_preco(json::Escritor& e, const Preco& preco) {
  e.objeto();
  escrever_data(e.chave("desde"), preco.desde);
  e.membro("valor", preco.valor).fechar();
}

void escrever_cobranca(json::Escritor& e, const Cobranca& cobranca) {
  e.objeto();
  escrever_data(e.chave("data"), cobranca.data);
  e.membro("valor", cobranca.valor).membro("descricao", cobranca.descricao).fechar();
}

// This member order must match the field table in ler_assinatura and the sequence
// ler_carteira_direto requires. Otherwise a written file no longer takes the direct path and is
// read through the tree.
void escrever_assinatura(json::Escritor& e, const Assinatura& a) {
  e.objeto().membro("id", a.id).membro("nome", a.nome).membro("servico", a.servico);
  escrever_categoria(e.chave("categoria"), a.categoria);
  e.membro("valor", a.valor).membro("moeda", a.moeda).membro("periodo", nome_de(a.periodo));
  escrever_data(e.chave("proxima"), a.proxima);
  e.membro("dia", a.dia);
  escrever_situacao(e.chave("situacao"), a.situacao);
  e.membro("pagamento", a.pagamento)
      .membro("responsavel", a.responsavel)
      .membro("centro_de_custo", a.centro_de_custo)
      .membro("notas", a.notas)
      .membro("chave", a.chave);
  json::escrever_lista(e.chave("historico"), a.historico, escrever_preco);
  escrever_cobrancas(e, "apos_cancelamento", a.apos_cancelamento);
  escrever_cobrancas(e, "duplicadas", a.duplicadas);
  escrever_data(e.chave("vista_em"), a.vista_em);
  escrever_data(e.chave("criada"), a.criada);
  e.fechar();
}

void escrever_carteira(json::Escritor& e, const Carteira& c) {
  e.objeto();
  json::escrever_lista(e.chave("assinaturas"), c.assinaturas, escrever_assinatura);
  e.membro("proximo_id", c.proximo_id).membro("ignoradas", c.ignoradas).membro("avisar_dias", c.avisar_dias);
  escrever_data(e.chave("ultimo_aviso"), c.ultimo_aviso);
  e.fechar();
}

void escrever_proxima_cobranca(json::Escritor& e, const ProximaCobranca& p) {
  e.objeto().membro("id", p.id).membro("nome", p.nome);
  escrever_data(e.chave("data"), p.data);
  e.membro("valor", p.valor).membro("moeda", p.moeda).membro("fim_do_teste", p.fim_do_teste).fechar();
}

// An alternative that none of the three branches matches is written as an empty object.
void escrever_erro(json::Escritor& e, const ErroComando& erro) {
  e.objeto();
  if (std::holds_alternative<erro_comando::NaoAchada>(erro)) {
    e.membro("erro", "nao_achada");
  } else if (const auto* invalida = std::get_if<erro_comando::Invalida>(&erro)) {
    e.membro("erro", "invalida").membro("motivo", invalida->motivo);
  } else if (const auto* disco = std::get_if<erro_comando::Disco>(&erro)) {
    e.membro("erro", "disco").membro("mensagem", disco->mensagem);
  }
  e.fechar();
}

std::string erro_em_texto(const ErroComando& erro) {
  return json::texto_de(escrever_erro, erro);
}

// The indented layout gives the exact file bytes checked in ListaVaziaTemOsBytesDoArquivo.
std::string carteira_em_texto(const Carteira& carteira) {
  return json::texto_de(escrever_carteira, carteira, json::Layout::indentado);
}

std::string assinatura_em_texto(const Assinatura& assinatura) {
  return json::texto_de(escrever_assinatura, assinatura);
}

}  // namespace assinaturas
