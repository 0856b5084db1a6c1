// Arbitrary bytes as a date text: a day in 1900..2200 or nothing, in every order, never a crash.
// A day that is read is written back as YYYY-MM-DD and must read as the same day.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "assinaturas/data.h"

using namespace assinaturas;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  for (OrdemData ordem : {OrdemData::DiaMesAno, OrdemData::AnoMesDia, OrdemData::MesDiaAno}) {
    const std::optional<Data> dia = interpretar_data(texto, ordem);
    if (!dia) continue;
    if (*dia < PRIMEIRO_DIA_VALIDO || *dia > ULTIMO_DIA_VALIDO) std::abort();
    if (interpretar_data(exibir_data(*dia), OrdemData::AnoMesDia) != dia) std::abort();
    const DiaCivil c = ano_mes_dia(*dia);
    if (data_de_ano_mes_dia(c.ano, c.mes, c.dia) != dia) std::abort();
    if (formatar_data_no_idioma("de", c).size() < 10) std::abort();
  }
  return 0;
}
