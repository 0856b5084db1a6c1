/*
 * Converts between calendar days (signed day counts from 1970-01-01) and year, month and day,
 * reads date text, adds months on a billing day, takes today's day from the system clock and
 * formats days as text. interpretar_data trims the text, then tries the fixed YYYY-MM-DD form,
 * then compact YYYYMMDD, then three pieces split on ".", "-" or "/". Every text or civil date
 * becomes a day through data_de_ano_mes_dia, which only accepts years 1900..2200. Both directions
 * of the conversion count the year from March and group years into 400-year eras.
 */
#include "assinaturas/data.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "assinaturas/idioma.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

constexpr int32_t PRIMEIRO_ANO = 1900;
constexpr int32_t ULTIMO_ANO = 2200;
// A FILETIME counts 100-nanosecond ticks since 1601-01-01, and this is its value at 1970-01-01; a
// day is 86400 × 10,000,000 ticks.
constexpr int64_t FILETIME_1970 = 116444736000000000;
constexpr int64_t FILETIME_POR_DIA = 864000000000;
// 146097 = 400 × 365 + 97 leap days.
constexpr int64_t DIAS_POR_ERA = 146097;  // 400 Gregorian years

bool ano_valido(int64_t ano) { return ano >= PRIMEIRO_ANO && ano <= ULTIMO_ANO; }

bool eh_digito(char c) { return c >= '0' && c <= '9'; }

bool eh_bissexto(int64_t ano) { return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0; }

// Floor division. C++ truncates -1 / 400 to 0, so one is subtracted when the remainder is nonzero
// and the signs differ, giving -1.
int64_t dividir_para_baixo(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Day number of a civil date, for any year (months counted from March so February ends the year).
int64_t dias_desde_1970(int64_t ano, uint32_t mes, uint32_t dia) {
  // January and February count as months 11 and 12 of the year before. Tracing 2024-01-05: ano
  // 2023, era 5, ano_da_era 23, mes_desde_marco 10, dia_do_ano 306 + 4 = 310, dia_da_era 8395 + 5
  // + 310 = 8710, and 730485 + 8710 - 719468 = 19727.
  ano -= mes <= 2;
  const int64_t era = dividir_para_baixo(ano, 400);
  const int64_t ano_da_era = ano - era * 400;
  const int64_t mes_desde_marco = (mes + 9) % 12;
  // (153m + 2) / 5 counts the days before March-based month m, because months from March repeat
  // the 31,30,31,30,31 pattern.
  const int64_t dia_do_ano = (153 * mes_desde_marco + 2) / 5 + dia - 1;
  const int64_t dia_da_era = ano_da_era * 365 + ano_da_era / 4 - ano_da_era / 100 + dia_do_ano;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01, so 1970-01-01 gives 0.
  return era * DIAS_POR_ERA + dia_da_era - 719468;
}

// Callers pass only digits checked beforehand: eight at most for the compact form, four per piece
// otherwise. This keeps the value far from uint32 overflow.
uint32_t ler_decimal(std::string_view digitos) {
  uint32_t n = 0;
  for (char c : digitos) n = n * 10 + static_cast<uint32_t>(c - '0');
  return n;
}

// Whether the text starts with the compact form YYYYMMDD of a year in range. Nine or more digits
// are a compact date followed by a time only in year-first order; a day-first text such as 31122024
// has no year in range and goes on to the other forms.
bool forma_compacta(std::string_view texto, OrdemData ordem) {
  if (texto.size() < 8) return false;
  for (std::size_t i = 0; i < 8; ++i)
    if (!eh_digito(texto[i])) return false;
  // With more than eight digits, the text is read as a compact date only in year-first order. For
  // example, "20240105103000" in day-first order is rejected here and later fails as a single
  // piece.
  const bool so_oito = texto.size() == 8 || !eh_digito(texto[8]);
  return (so_oito || ordem == OrdemData::AnoMesDia) && ano_valido(ler_decimal(texto.substr(0, 4)));
}

std::optional<Data> ler_forma_compacta(std::string_view texto) {
  return data_de_ano_mes_dia(static_cast<int32_t>(ler_decimal(texto.substr(0, 4))),
                             ler_decimal(texto.substr(4, 2)), ler_decimal(texto.substr(6, 2)));
}

// YYYY-MM-DD, the form of every date of the list file, which reads the same in any order (a
// four-digit first piece is a year) without splitting the text.
bool forma_da_lista(std::string_view texto) {
  if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (!eh_digito(texto[i])) return false;
  return true;
}

std::optional<Data> ler_forma_da_lista(std::string_view texto) {
  return data_de_ano_mes_dia(static_cast<int32_t>(ler_decimal(texto.substr(0, 4))),
                             ler_decimal(texto.substr(5, 2)), ler_decimal(texto.substr(8, 2)));
}

// The non-empty pieces between ".", "-" and "/".
std::vector<std::string_view> pedacos(std::string_view texto) {
  std::vector<std::string_view> saida;
  std::size_t inicio = 0;
  // Separators next to each other, or at either end, leave empty pieces, which are skipped. So
  // "2024--01--05" and "/5/1/2024/" each give three pieces.
  while (inicio <= texto.size()) {
    std::size_t fim = texto.find_first_of(".-/", inicio);
    if (fim == std::string_view::npos) fim = texto.size();
    if (fim > inicio) saida.push_back(texto.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return saida;
}

bool pedaco_numerico(std::string_view pedaco) {
  // Pieces longer than four digits are refused, so "12345/1/1" fails.
  if (pedaco.empty() || pedaco.size() > 4) return false;
  for (char c : pedaco)
    if (!eh_digito(c)) return false;
  return true;
}

// A year of one or two digits lies in this century; three digits stay as written.
int32_t ano_completo(std::string_view pedaco) {
  const auto ano = static_cast<int32_t>(ler_decimal(pedaco));
  // "24" becomes 2024 and "1" becomes 2001. "024" stays 24 and then fails the year range.
  return pedaco.size() <= 2 ? ano + 2000 : ano;
}

std::optional<Data> ler_tres_partes(std::string_view texto, OrdemData ordem) {
  // Only the part before the first "T" or space is split. A lowercase "t" does not cut, so "05t10"
  // stays in a piece and fails the digit check.
  const std::vector<std::string_view> p = pedacos(texto.substr(0, texto.find_first_of("T ")));
  if (p.size() != 3) return std::nullopt;
  for (std::string_view pedaco : p)
    if (!pedaco_numerico(pedaco)) return std::nullopt;
  // A four-digit first piece is always read as a year, whatever the order.
  if (ordem == OrdemData::AnoMesDia || p[0].size() == 4)
    return data_de_ano_mes_dia(ano_completo(p[0]), ler_decimal(p[1]), ler_decimal(p[2]));
  const bool dia_primeiro = ordem == OrdemData::DiaMesAno;
  const uint32_t dia = ler_decimal(dia_primeiro ? p[0] : p[1]);
  const uint32_t mes = ler_decimal(dia_primeiro ? p[1] : p[0]);
  return data_de_ano_mes_dia(ano_completo(p[2]), mes, dia);
}

std::string dois_digitos(uint32_t n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02u", n);
  return buffer;
}

}  // namespace

DiaCivil ano_mes_dia(Data data) {
  // Inverse of dias_desde_1970. For day 19727: z 739195, era 5, dia_da_era 8710, ano_da_era 8705 /
  // 365 = 23, dia_do_ano 310, mes_desde_marco 10, dia 5, mes 1, ano 2023 + 1 = 2024.
  const int64_t z = static_cast<int64_t>(data) + 719468;
  const int64_t era = dividir_para_baixo(z, DIAS_POR_ERA);
  const int64_t dia_da_era = z - era * DIAS_POR_ERA;
  const int64_t ano_da_era =
      (dia_da_era - dia_da_era / 1460 + dia_da_era / 36524 - dia_da_era / 146096) / 365;
  const int64_t dia_do_ano = dia_da_era - (365 * ano_da_era + ano_da_era / 4 - ano_da_era / 100);
  const int64_t mes_desde_marco = (5 * dia_do_ano + 2) / 153;
  const auto dia = static_cast<uint32_t>(dia_do_ano - (153 * mes_desde_marco + 2) / 5 + 1);
  const auto mes = static_cast<uint32_t>(mes_desde_marco < 10 ? mes_desde_marco + 3 : mes_desde_marco - 9);
  const int64_t ano = ano_da_era + era * 400 + (mes <= 2);
  return {static_cast<int32_t>(ano), mes, dia};
}

uint32_t dias_no_mes(int32_t ano, uint32_t mes) {
  static constexpr std::array<uint32_t, 12> DIAS = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Returning 0 for a bad month makes every day fail the check in data_de_ano_mes_dia.
  if (mes < 1 || mes > 12) return 0;
  return mes == 2 && eh_bissexto(ano) ? 29 : DIAS[mes - 1];
}

std::optional<Data> data_de_ano_mes_dia(int32_t ano, uint32_t mes, uint32_t dia) {
  if (!ano_valido(ano) || dia < 1 || dia > dias_no_mes(ano, mes)) return std::nullopt;
  return static_cast<Data>(dias_desde_1970(ano, mes, dia));
}

std::optional<Data> interpretar_data(std::string_view texto, OrdemData ordem) {
  const std::string_view t = unicode::aparar_com_aspas(texto);
  // The fixed list form is tried first, then the compact form, then pieces; the first form that
  // matches decides the result even when it is nullopt.
  if (forma_da_lista(t)) return ler_forma_da_lista(t);
  if (forma_compacta(t, ordem)) return ler_forma_compacta(t);
  return ler_tres_partes(t, ordem);
}

Data somar_meses(Data data, uint32_t meses, std::optional<uint32_t> dia) {
  const DiaCivil d = ano_mes_dia(data);
  // Months are counted from year 0 in int64, so even 4,000,000,000 months cannot overflow.
  // Example: 2024-11 plus 2 gives 24300, which is year 2025, month 1.
  const int64_t total = 12 * static_cast<int64_t>(d.ano) + (d.mes - 1) + meses;
  const int64_t ano = dividir_para_baixo(total, 12);
  if (!ano_valido(ano)) return data;
  const auto mes = static_cast<uint32_t>(total - ano * 12 + 1);
  const uint32_t ultimo = dias_no_mes(static_cast<int32_t>(ano), mes);
  // A billing day of 0 is raised to 1, and any day past the month's end is cut to its last day, so
  // 31 in February 2024 gives the 29th.
  const uint32_t dia_pedido = std::max<uint32_t>(dia.value_or(d.dia), 1);
  return static_cast<Data>(dias_desde_1970(ano, mes, std::min(dia_pedido, ultimo)));
}

Data dia_de_hoje() {
  const int64_t agora = sistema::relogio_filetime();
  if (agora < FILETIME_1970) return 0;
  return static_cast<Data>((agora - FILETIME_1970) / FILETIME_POR_DIA);
}

std::string formatar_data_no_idioma(std::string_view idioma, DiaCivil dia) {
  const std::string ano = std::to_string(dia.ano);
  const std::string mes = dois_digitos(dia.mes);
  const std::string d = dois_digitos(dia.dia);
  // The codes are matched exactly and case-sensitively. Every other code, including "DE" and
  // "en-US", gets day/month/year, and the year is never padded.
  if (idioma == "de") return d + "." + mes + "." + ano;
  if (idioma == "en") return mes + "/" + d + "/" + ano;
  if (idioma == "ja") return ano + "/" + mes + "/" + d;
  return d + "/" + mes + "/" + ano;
}

std::string formatar_data(Data data) {
  const std::string_view idioma = idioma_atual();  // a view of a static code: the lock is already gone
  return formatar_data_no_idioma(idioma, ano_mes_dia(data));
}

std::string exibir_data(Data data) {
  const DiaCivil d = ano_mes_dia(data);
  if (d.ano >= 0 && d.ano <= 9999) {  // every date of a list; written without printf, which is slow
    std::string texto = "0000-00-00";
    const auto ano = static_cast<unsigned>(d.ano);
    texto[0] = static_cast<char>('0' + ano / 1000);
    texto[1] = static_cast<char>('0' + ano / 100 % 10);
    texto[2] = static_cast<char>('0' + ano / 10 % 10);
    texto[3] = static_cast<char>('0' + ano % 10);
    texto[5] = static_cast<char>('0' + d.mes / 10);
    texto[6] = static_cast<char>('0' + d.mes % 10);
    texto[8] = static_cast<char>('0' + d.dia / 10);
    texto[9] = static_cast<char>('0' + d.dia % 10);
    return texto;
  }
  char buffer[32];
  // This path is taken only for years outside 0..9999; the 32-byte buffer holds any int32 year.
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", d.ano, d.mes, d.dia);
  return buffer;
}

std::string erro_data_invalida(std::string_view texto) { return "data inválida: " + std::string(texto); }

}  // namespace assinaturas
