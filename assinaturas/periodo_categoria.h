/*
 * Converts the period and category enums to their names and back. A name is read from the array at
 * the enum's index, and a name lookup is a linear search whose position becomes the enum. Each
 * array must therefore list its names in exactly the enum's order and count.
 */
#pragma once
// The billing periods and the categories, in their fixed order, with their names on the wire,
// in files and in message ids ("periodo-" + name, "cat-" + name).

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace assinaturas {

enum class Periodo : uint8_t { semanal, mensal, bimestral, trimestral, semestral, anual };

// The size must equal the number of Periodo values, because nome_de indexes this array with the
// enum's value.
inline constexpr std::array<std::string_view, 6> NOMES_PERIODO = {
    "semanal", "mensal", "bimestral", "trimestral", "semestral", "anual"};

enum class Categoria : uint8_t {
  video, musica, jogos, nuvem, software, seguranca, noticias, leitura, saude,
  delivery, transporte, compras, educacao, relacionamento, lojas, banco, outros
};

// The same rule holds here: 17 names, one for each Categoria value, in declaration order.
inline constexpr std::array<std::string_view, 17> NOMES_CATEGORIA = {
    "video",    "musica",     "jogos",   "nuvem",    "software",       "seguranca",
    "noticias", "leitura",    "saude",   "delivery", "transporte",     "compras",
    "educacao", "relacionamento", "lojas", "banco",  "outros"};

constexpr std::string_view nome_de(Periodo p) { return NOMES_PERIODO[static_cast<std::size_t>(p)]; }
constexpr std::string_view nome_de(Categoria c) { return NOMES_CATEGORIA[static_cast<std::size_t>(c)]; }

// The match is exact and case-sensitive, so "Mensal" or an empty name gives nullopt.
constexpr std::optional<Periodo> periodo_por_nome(std::string_view nome) {
  for (std::size_t i = 0; i < NOMES_PERIODO.size(); ++i)
    if (NOMES_PERIODO[i] == nome) return static_cast<Periodo>(i);
  return std::nullopt;
}
constexpr std::optional<Categoria> categoria_por_nome(std::string_view nome) {
  for (std::size_t i = 0; i < NOMES_CATEGORIA.size(); ++i)
    if (NOMES_CATEGORIA[i] == nome) return static_cast<Categoria>(i);
  return std::nullopt;
}

}  // namespace assinaturas
