#pragma once
// The JSON forms of the list records: the list file (indented), the wire form sent to the screens
// (compact) and the subscription the screens send back. Keys are written in field order, every
// member always; the readers also take members in any order, unknown members, the array form by
// position and every year-month-day text that interpretar_data reads.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/calendario.h"
#include "assinaturas/carteira.h"
#include "assinaturas/erro_comando.h"
#include "assinaturas/escrita_json.h"
#include "assinaturas/idioma.h"
#include "assinaturas/json.h"

namespace assinaturas {

// ---- Readers ----

// The list file's bytes: one Carteira value with only JSON white space around it.
json::Resultado<Carteira> ler_carteira(std::string_view bytes);
json::Resultado<Carteira> ler_carteira(const json::Valor& valor);
json::Resultado<Assinatura> ler_assinatura(const json::Valor& valor);
json::Resultado<Situacao> ler_situacao(const json::Valor& valor);
json::Resultado<Preco> ler_preco(const json::Valor& valor);
json::Resultado<Cobranca> ler_cobranca(const json::Valor& valor);
json::Resultado<Categoria> ler_categoria(const json::Valor& valor);
json::Resultado<Periodo> ler_periodo(const json::Valor& valor);
// A string that interpretar_data reads in year-month-day order; else "data inválida: <text>".
json::Resultado<Data> ler_data(const json::Valor& valor);
// Exactly one of the nine codes, or "pt" for pt-BR (also as {"<code>": null}).
json::Resultado<Idioma> ler_idioma(const json::Valor& valor);

// ---- Writers ----
// Each writes one value: a record's members in field order, every member always.

void escrever_data(json::Escritor& e, Data data);                       // "YYYY-MM-DD"
void escrever_data(json::Escritor& e, const std::optional<Data>& data);  // or null
void escrever_categoria(json::Escritor& e, Categoria categoria);
// The member `chave` holding the list of charges.
void escrever_cobrancas(json::Escritor& e, std::string_view chave, const std::vector<Cobranca>& cobrancas);
void escrever_situacao(json::Escritor& e, const Situacao& situacao);
void escrever_preco(json::Escritor& e, const Preco& preco);
void escrever_cobranca(json::Escritor& e, const Cobranca& cobranca);
void escrever_assinatura(json::Escritor& e, const Assinatura& assinatura);
void escrever_carteira(json::Escritor& e, const Carteira& carteira);

// {"id", "nome", "data", "valor", "moeda", "fim_do_teste"}.
void escrever_proxima_cobranca(json::Escritor& e, const ProximaCobranca& proxima);
// The error reply of a command: {"erro": "nao_achada"}, {"erro": "invalida", "motivo": text} or
// {"erro": "disco", "mensagem": text}.
void escrever_erro(json::Escritor& e, const ErroComando& erro);
std::string erro_em_texto(const ErroComando& erro);  // compact

// The list file's bytes (indented by two blanks, no line break at the end).
std::string carteira_em_texto(const Carteira& carteira);
// A subscription's wire form (compact).
std::string assinatura_em_texto(const Assinatura& assinatura);

}  // namespace assinaturas
