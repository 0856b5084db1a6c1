#pragma once
// The JSON forms of the list records: the list file (indented), the wire form sent to the screens
// (compact) and the subscription the screens send back. Keys are written in field order, every
// member always; the readers also take members in any order, unknown members, the array form by
// position and every year-month-day text that interpretar_data reads.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "assinaturas/calendario.h"
#include "assinaturas/carteira.h"
#include "assinaturas/erro_comando.h"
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

nlohmann::ordered_json escrever_data(Data data);  // "YYYY-MM-DD"
nlohmann::ordered_json escrever_categoria(Categoria categoria);
// These add one member to `objeto`: "periodo", "id", and a list of charges under `chave`.
void escrever_periodo(nlohmann::ordered_json& objeto, Periodo periodo);
void escrever_id(nlohmann::ordered_json& objeto, uint64_t id);
void escrever_cobrancas(nlohmann::ordered_json& objeto, std::string_view chave,
                        const std::vector<Cobranca>& cobrancas);
nlohmann::ordered_json escrever_situacao(const Situacao& situacao);
nlohmann::ordered_json escrever_preco(const Preco& preco);
nlohmann::ordered_json escrever_cobranca(const Cobranca& cobranca);
nlohmann::ordered_json escrever_assinatura(const Assinatura& assinatura);
nlohmann::ordered_json escrever_carteira(const Carteira& carteira);

// {"id", "nome", "data", "valor", "moeda", "fim_do_teste"}.
nlohmann::ordered_json escrever_proxima_cobranca(const ProximaCobranca& proxima);
// The error reply of a command: {"erro": "nao_achada"}, {"erro": "invalida", "motivo": text} or
// {"erro": "disco", "mensagem": text}.
nlohmann::ordered_json escrever_erro(const ErroComando& erro);

// The list file's bytes (indented by two blanks, no line break at the end).
std::string carteira_em_texto(const Carteira& carteira);
// A subscription's wire form (compact).
std::string assinatura_em_texto(const Assinatura& assinatura);

}  // namespace assinaturas
