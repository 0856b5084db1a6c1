/*
 * Runs GoogleTest checks on the day conversions, the parsing in each order, month addition,
 * today's day, formatting and the error text. HojeVemDoRelogio fixes the clock in sistema for each
 * case and then sets it back to the real clock with nullopt. FormataNoIdiomaAtual changes the
 * current language and leaves it set to "en".
 */
#include "assinaturas/data.h"

#include <gtest/gtest.h>

#include "assinaturas/idioma.h"
#include "assinaturas/sistema.h"

using namespace assinaturas;

namespace {

constexpr OrdemData DMA = OrdemData::DiaMesAno;
constexpr OrdemData AMD = OrdemData::AnoMesDia;
constexpr OrdemData MDA = OrdemData::MesDiaAno;
// Used to check that forms which do not depend on order read the same in all three.
constexpr OrdemData ORDENS[] = {DMA, AMD, MDA};

// value() throws for an impossible date, so every fixture built with it is a real day.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return data_de_ano_mes_dia(ano, mes, d).value(); }

}  // namespace

TEST(Data, ConverteDiaEmAnoMesDiaEDeVolta) {
  EXPECT_EQ(dia(1970, 1, 1), 0);
  EXPECT_EQ(dia(2024, 1, 5), 19727);
  EXPECT_EQ(dia(1900, 1, 1), PRIMEIRO_DIA_VALIDO);
  EXPECT_EQ(dia(2200, 12, 31), ULTIMO_DIA_VALIDO);
  EXPECT_EQ(dia(1969, 12, 31), -1);
  // Every valid day goes round the conversion, one day after the other.
  Data esperado = PRIMEIRO_DIA_VALIDO;
  // Checking against a running counter also proves that consecutive days map to consecutive civil
  // dates, with no gaps or repeats across 1900..2200.
  for (Data d = PRIMEIRO_DIA_VALIDO; d <= ULTIMO_DIA_VALIDO; ++d, ++esperado) {
    DiaCivil c = ano_mes_dia(d);
    ASSERT_EQ(data_de_ano_mes_dia(c.ano, c.mes, c.dia), esperado) << d;
  }
}

TEST(Data, RecusaAnoMesDiaForaDoCalendario) {
  // 1900 is not a leap year (divisible by 100 but not 400), while 2000 and 2024 are.
  const DiaCivil casos[] = {{1899, 12, 31}, {2201, 1, 1}, {2023, 2, 29}, {1900, 2, 29}, {2024, 2, 30},
                            {2024, 4, 31},  {2024, 0, 1}, {2024, 13, 1}, {2024, 1, 0},  {2024, 1, 32}};
  for (const DiaCivil& c : casos)
    EXPECT_EQ(data_de_ano_mes_dia(c.ano, c.mes, c.dia), std::nullopt)
        << c.ano << "-" << c.mes << "-" << c.dia;
  EXPECT_TRUE(data_de_ano_mes_dia(2000, 2, 29));
  EXPECT_TRUE(data_de_ano_mes_dia(2024, 2, 29));
}

TEST(Data, LeTextosNasTresOrdens) {
  struct Caso {
    const char* texto;
    OrdemData ordem;
    std::optional<Data> esperado;
  };
  const Data jan5 = dia(2024, 1, 5);
  // "05/01/2024" in year-first order reads as year 2005, month 1, day 2024 and fails. "31122024"
  // has year 3112, so it falls through to the pieces, where it is a single piece. "2024-0001-0005"
  // is neither fixed form, so it parses as three pieces of up to four digits.
  const Caso casos[] = {
      {" \"2024-01-05\"\t", AMD, jan5},
      {"20240105", AMD, jan5},
      {"20240105T103000", AMD, jan5},
      {"20240105103000[-3:BRT]", AMD, jan5},
      {"20240105103000", DMA, std::nullopt},
      {"20240105103000", MDA, std::nullopt},
      {"20240230", AMD, std::nullopt},
      {"20240230", DMA, std::nullopt},
      {"31122024", DMA, std::nullopt},
      {"2024-02-29", AMD, dia(2024, 2, 29)},
      {"2023-02-29", AMD, std::nullopt},
      {"1900-02-29", AMD, std::nullopt},
      {"2000-02-29", AMD, dia(2000, 2, 29)},
      {"05/01/2024", DMA, jan5},
      {"05/01/2024", MDA, dia(2024, 5, 1)},
      {"05/01/2024", AMD, std::nullopt},
      {"5.1.24", DMA, jan5},
      {"1.5.24", MDA, jan5},
      {"24-1-5", AMD, jan5},
      {"5/1/024", DMA, std::nullopt},
      {"1/1/1", DMA, dia(2001, 1, 1)},
      {"2024--01--05", AMD, jan5},
      {"/5/1/2024/", DMA, jan5},
      {"2024-01-05T10:00:00Z", AMD, jan5},
      {"05/01/2024 10:30", DMA, jan5},
      {"2024-01-05t10", AMD, std::nullopt},
      {"1899-12-31", AMD, std::nullopt},
      {"2201-01-01", AMD, std::nullopt},
      {"0/1/2024", DMA, std::nullopt},
      {"13/13/2024", DMA, std::nullopt},
      {"12345/1/1", AMD, std::nullopt},
      {"2024-01", AMD, std::nullopt},
      {"2024-01-05-06", AMD, std::nullopt},
      {"2024-0001-0005", AMD, jan5},
      {"", AMD, std::nullopt},
      {"   ", DMA, std::nullopt},
      {"\u00A02024-01-05\u2003", AMD, jan5},
      {"2024-01-05\u00A0", DMA, jan5},
      {"2024\u00A001-05", AMD, std::nullopt},  // only a blank or T cuts; a no-break space inside does not
  };
  for (const Caso& c : casos)
    EXPECT_EQ(interpretar_data(c.texto, c.ordem), c.esperado)
        << c.texto << " ordem " << static_cast<int>(c.ordem);
}

TEST(Data, FormasQueValemEmTodaOrdem) {
  const Data jan5 = dia(2024, 1, 5);
  // "20240105 junk" and "20240105-20240131" pass because their ninth character is not a digit.
  // "2024/01/05" and "2024.1.5" pass because of the four-digit first piece.
  const char* casos[] = {"2024/01/05", "20240105", "20240105-20240131", "20240105 junk", "2024.1.5"};
  for (const char* texto : casos)
    for (OrdemData ordem : ORDENS)
      EXPECT_EQ(interpretar_data(texto, ordem), jan5) << texto << " " << static_cast<int>(ordem);
}

TEST(Data, SomaMesesNoDiaDeCobranca) {
  struct Caso {
    Data data;
    uint32_t meses;
    std::optional<uint32_t> dia_cobranca;
    Data esperado;
  };
  // Billing day 1000 is cut to April's 30 days and billing day 0 becomes the 1st. Both 2200-12
  // plus one month and four billion months leave the year range, so the date comes back unchanged.
  const Caso casos[] = {
      {dia(2024, 1, 31), 1, std::nullopt, dia(2024, 2, 29)},
      {dia(2023, 1, 31), 1, std::nullopt, dia(2023, 2, 28)},
      {dia(2024, 2, 29), 1, 31, dia(2024, 3, 31)},
      {dia(2024, 2, 29), 1, std::nullopt, dia(2024, 3, 29)},
      {dia(2024, 3, 15), 1, 0, dia(2024, 4, 1)},
      {dia(2024, 3, 31), 12, 31, dia(2025, 3, 31)},
      {dia(2024, 1, 31), 3, 1000, dia(2024, 4, 30)},
      {dia(2024, 11, 10), 2, std::nullopt, dia(2025, 1, 10)},
      {dia(2024, 5, 10), 0, 20, dia(2024, 5, 20)},
      {dia(2200, 12, 15), 1, std::nullopt, dia(2200, 12, 15)},
      {dia(2024, 1, 1), 4000000000u, std::nullopt, dia(2024, 1, 1)},
      {dia(1900, 1, 31), 1, std::nullopt, dia(1900, 2, 28)},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(somar_meses(c.data, c.meses, c.dia_cobranca), c.esperado)
        << exibir_data(c.data) << " +" << c.meses;
}

TEST(Data, HojeVemDoRelogio) {
  constexpr int64_t FILETIME_1970 = 116444736000000000;
  constexpr int64_t UM_DIA = 864000000000;
  // The last tick before 1970-01-02 is still day 0, and any clock before 1970 gives 0. Noon of day
  // 19727 falls on that day.
  const std::pair<int64_t, Data> casos[] = {
      {FILETIME_1970, 0},
      {FILETIME_1970 - 1, 0},
      {0, 0},
      {INT64_MIN + 1, 0},
      {FILETIME_1970 + UM_DIA - 1, 0},
      {FILETIME_1970 + 19727 * UM_DIA + UM_DIA / 2, 19727},
  };
  for (const auto& [relogio, esperado] : casos) {
    sistema::fixar_relogio_para_testes(relogio);
    EXPECT_EQ(dia_de_hoje(), esperado) << relogio;
  }
  sistema::fixar_relogio_para_testes(std::nullopt);
  // After nullopt the real clock is read, so this check needs a machine clock later than
  // 2024-01-01.
  EXPECT_GT(dia_de_hoje(), dia(2024, 1, 1));
}

TEST(Data, FormataPorIdioma) {
  const DiaCivil jan5{2024, 1, 5};
  const std::pair<const char*, const char*> casos[] = {
      {"pt-BR", "05/01/2024"}, {"pt-PT", "05/01/2024"}, {"en", "01/05/2024"}, {"es", "05/01/2024"},
      {"fr", "05/01/2024"},    {"de", "05.01.2024"},    {"it", "05/01/2024"}, {"ja", "2024/01/05"},
      {"ar", "05/01/2024"},    {"xx", "05/01/2024"},    {"DE", "05/01/2024"}, {"en-US", "05/01/2024"},
  };
  for (const auto& [idioma, texto] : casos) EXPECT_EQ(formatar_data_no_idioma(idioma, jan5), texto) << idioma;
  EXPECT_EQ(formatar_data_no_idioma("ja", {987, 12, 31}), "987/12/31");  // the year is not padded
}

TEST(Data, FormataNoIdiomaAtual) {
  const Data jan5 = dia(2024, 1, 5);
  // "de-DE" gives the dotted form, so idioma_atual must hand back "de", the only code
  // formatar_data_no_idioma turns into dots.
  definir_idioma_atual("pt-BR");
  EXPECT_EQ(formatar_data(jan5), "05/01/2024");
  definir_idioma_atual("de-DE");
  EXPECT_EQ(formatar_data(jan5), "05.01.2024");
  definir_idioma_atual("en");
  EXPECT_EQ(formatar_data(jan5), "01/05/2024");
}

TEST(Data, ExibeAnoMesDia) {
  EXPECT_EQ(exibir_data(0), "1970-01-01");
  EXPECT_EQ(exibir_data(dia(2024, 1, 5)), "2024-01-05");
  EXPECT_EQ(exibir_data(PRIMEIRO_DIA_VALIDO), "1900-01-01");
  EXPECT_EQ(exibir_data(ULTIMO_DIA_VALIDO), "2200-12-31");
  // Each displayed day must parse back to the same day through the fixed YYYY-MM-DD form.
  for (Data d : {PRIMEIRO_DIA_VALIDO, 0, 19727, ULTIMO_DIA_VALIDO})
    EXPECT_EQ(interpretar_data(exibir_data(d), AMD), d);
}

TEST(Data, MensagemDeDataInvalida) {
  EXPECT_EQ(erro_data_invalida("2024-13-01"), "data inválida: 2024-13-01");
  EXPECT_EQ(erro_data_invalida(""), "data inválida: ");
}
