#pragma once
// Amounts of money in cents and their text forms. Amounts never pass through floating point.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace assinaturas {

using Centavos = int64_t;

std::string formatar_dinheiro(std::string_view idioma, Centavos valor, std::string_view moeda);
std::string agrupar_milhares(std::string_view idioma, uint64_t n);
std::string_view simbolo_moeda(std::string_view moeda);
// '.' when the current language is en, ja or ar, else ','.
char separador_decimal();
// The signed amount of a statement's amount text, or nothing.
std::optional<Centavos> interpretar_valor(std::string_view texto);
// The first n Unicode scalar values of texto (all of it when shorter).
std::string_view primeiros_caracteres(std::string_view texto, std::size_t n);

// Saturating arithmetic on amounts: sums and products of stored amounts can be any 64-bit value.
Centavos somar_saturado(Centavos a, Centavos b);
Centavos multiplicar_saturado(Centavos a, int64_t fator);
Centavos saturar(__int128 valor);

}  // namespace assinaturas
