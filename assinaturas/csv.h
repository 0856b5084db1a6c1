#pragma once
// CSV statements of any bank's layout: the delimiter, the header row and its columns (or, without a
// header, the columns from the values), the date order, the currency and the card sign worked out
// from the file itself.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/extrato.h"

namespace assinaturas {

// Header words in their normalised form (normalizar_cabecalho), in the languages banks export in.
extern const std::array<std::string_view, 25> CABECALHOS_DATA;
extern const std::array<std::string_view, 17> CABECALHOS_VALOR;
extern const std::array<std::string_view, 16> CABECALHOS_DEBITO;
extern const std::array<std::string_view, 15> CABECALHOS_CREDITO;
extern const std::array<std::string_view, 31> CABECALHOS_DESCRICAO;

// How the text given to ler_csv is written: UTF-8, or windows-1252 bytes converted line by line as
// they are read.
enum class Codificacao : uint8_t { utf8, windows_1252 };

ResultadoExtrato ler_csv(std::string_view texto, Codificacao codificacao = Codificacao::utf8);

// What ler_csv reads, with whom to tell, now and then during its last pass over the rows, which
// parts of the text it is done with (the owner of a mapped file can let go of them). The rows are
// read in pieces on several threads, so parts may be told from any of them, in any order.
struct TextoCsv {
  using Lido = std::function<void(const char* de, const char* ate)>;
  std::string_view texto;
  Codificacao codificacao = Codificacao::utf8;
  Lido lido;
};
ResultadoExtrato ler_csv(const TextoCsv& fonte);

// The cells of one line: double quotes switch quoting on and off wherever they stand, two in a row
// inside quotes give one; every cell trimmed of white space. Always at least one cell.
std::vector<std::string> dividir_linha_csv(std::string_view linha, char delimitador);

// Lower case without accents, every character that is neither a letter nor a digit made a blank,
// single blanks between words: Valor (R$) becomes "valor r".
std::string normalizar_cabecalho(std::string_view celula);

// Whether a normalised cell is one of the aliases, or begins with one followed by a blank.
bool cabecalho_combina(std::string_view celula, std::span<const std::string_view> tabela);

// Whether the text reads as a day day-first, month-first or year-first.
bool data_em_qualquer_ordem(std::string_view texto);

}  // namespace assinaturas
