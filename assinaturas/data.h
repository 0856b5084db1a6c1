#pragma once
// Calendar days: a day is a count of days since 1970-01-01 in the proleptic Gregorian calendar.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace assinaturas {

using Data = int32_t;

constexpr Data PRIMEIRO_DIA_VALIDO = -25567;  // 1900-01-01
constexpr Data ULTIMO_DIA_VALIDO = 84370;     // 2200-12-31

enum class OrdemData : uint8_t { DiaMesAno = 0, AnoMesDia = 1, MesDiaAno = 2 };

struct DiaCivil {
  int32_t ano;
  uint32_t mes;  // 1..12
  uint32_t dia;  // 1..31
};

DiaCivil ano_mes_dia(Data data);
uint32_t dias_no_mes(int32_t ano, uint32_t mes);
// The day, or nothing unless ano is in 1900..2200 and mes/dia name a real day.
std::optional<Data> data_de_ano_mes_dia(int32_t ano, uint32_t mes, uint32_t dia);

std::optional<Data> interpretar_data(std::string_view texto, OrdemData ordem);
// `meses` months after `data` on billing day `dia` (else the day of `data`), clamped to the
// month's length; a result outside 1900..2200 gives `data` unchanged.
Data somar_meses(Data data, uint32_t meses, std::optional<uint32_t> dia);

// Today's UTC day from the system clock; 0 for a clock before 1970.
Data dia_de_hoje();

std::string formatar_data(Data data);  // in the current language
std::string formatar_data_no_idioma(std::string_view idioma, DiaCivil dia);
std::string exibir_data(Data data);  // YYYY-MM-DD

// The message of a JSON reader that meets a day text it cannot read: "data inválida: <texto>".
std::string erro_data_invalida(std::string_view texto);

}  // namespace assinaturas
