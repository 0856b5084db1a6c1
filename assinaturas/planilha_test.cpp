/*
 * Checks the CSV output. A parameterized table covers single-cell cases for the formula guard and
 * quoting. Other tests cover amount formatting including the 64-bit extremes, whole files in pt-BR
 * and English, date formats per language, and the status texts. Tests without an IdiomaAtual scope
 * expect pt-BR text and the ';' separator.
 */
#include "assinaturas/planilha.h"

#include <gtest/gtest.h>

#include <limits>

#include "assinaturas/documentos_teste.h"

using namespace assinaturas;
using teste::assinatura;
using teste::dia;

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";
// This is the header row as pt-BR renders it, with ';' between cells because the decimal mark
// there is ','.
constexpr std::string_view CABECALHO_PT_BR =
    "Assinatura;Categoria;Moeda;Valor;Período;Por mês;Por ano;Próxima cobrança;Situação;Pagamento;"
    "Responsável;Centro de custo;Notas\r\n";

struct CasoCelula {
  std::string_view nome;  // names the case in test listings
  std::string_view texto;
  std::string_view celula;
};

// Lets gtest print a failing case by its name rather than by its raw bytes.
void PrintTo(const CasoCelula& caso, std::ostream* saida) { *saida << caso.nome; }

class CelulaCsv : public testing::TestWithParam<CasoCelula> {};

TEST_P(CelulaCsv, GuardaDeFormulaEAspas) { EXPECT_EQ(celula_csv(GetParam().texto), GetParam().celula); }

// The last argument names each instantiated test after the case's nome. In the list, the CR case
// is both guarded and quoted because CR also forces quotes, while the TAB case is only guarded.
INSTANTIATE_TEST_SUITE_P(
    Casos, CelulaCsv,
    testing::Values(CasoCelula{"vazia", "", ""}, CasoCelula{"simples", "Netflix", "Netflix"},
                    CasoCelula{"formula_com_aspas", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
                    CasoCelula{"igual", "=1+1", "'=1+1"}, CasoCelula{"menos", "-5", "'-5"},
                    CasoCelula{"mais", "+55 11", "'+55 11"}, CasoCelula{"arroba", "@SUM(A1)", "'@SUM(A1)"},
                    // A leading TAB or CR hides a formula from a quick look just as well.
                    CasoCelula{"tab", "\t=1+1", "'\t=1+1"}, CasoCelula{"cr", "\r=1+1", "\"'\r=1+1\""},
                    CasoCelula{"espaco_antes", " =1+1", " =1+1"}, CasoCelula{"virgula", "a,b", "\"a,b\""},
                    CasoCelula{"ponto_e_virgula", "a;b", "\"a;b\""},
                    CasoCelula{"aspas_e_quebra", "diz \"oi\"\nfim", "\"diz \"\"oi\"\"\nfim\""},
                    CasoCelula{"arroba_e_separador", "@a;b", "\"'@a;b\""}),
    [](const testing::TestParamInfo<CasoCelula>& info) { return std::string(info.param.nome); });

TEST(ValorCsv, SemSimboloNemAgrupamento) {
  EXPECT_EQ(valor_csv(4990, ','), "49,90");
  EXPECT_EQ(valor_csv(4990, '.'), "49.90");
  EXPECT_EQ(valor_csv(5, ','), "0,05");
  EXPECT_EQ(valor_csv(123456, ','), "1234,56");
  EXPECT_EQ(valor_csv(-5, ','), "-0,05");
  // The magnitude of the minimum is 9223372036854775808 cents, which valor_csv can only form in
  // unsigned arithmetic.
  EXPECT_EQ(valor_csv(std::numeric_limits<Centavos>::min(), ','), "-92233720368547758,08");
}

TEST(Planilha, ListaVaziaTemSoOCabecalho) {
  EXPECT_EQ(planilha_csv({}), std::string(BOM) + std::string(CABECALHO_PT_BR));
}

TEST(Planilha, LinhasEmPtBr) {
  std::vector<Assinatura> lista;
  // Weekly 1000 cents gives 1000 × 52 = 52000 per year (520,00) and 52000 / 12 = 4333 per month
  // (43,33). The name is guarded and quoted for its comma, and the payment is quoted for its ';'.
  Assinatura semanal = assinatura(1, "=Clube, do vinho", 1000, "2024-01-05");
  semanal.periodo = Periodo::semanal;
  semanal.categoria = Categoria::compras;
  semanal.pagamento = "Cartão; final 1234";
  semanal.notas = "-veio \"grátis\"\nno 1º mês";
  lista.push_back(semanal);

  // A cancelled entry keeps its amount and period, but its three derived cells stay empty.
  Assinatura cancelada = assinatura(2, "Anual", 1000, "2024-06-01");
  cancelada.periodo = Periodo::anual;
  cancelada.situacao = Cancelada{dia("2024-03-10")};
  cancelada.moeda = "USD";
  lista.push_back(cancelada);

  // A trial is written like an active entry: annual 1000 gives 1000 / 12 = 83 per month (0,83) and
  // 1000 per year. "@TI" gets the apostrophe but needs no quotes.
  Assinatura teste = assinatura(3, "Revista", 1000, "2024-02-01");
  teste.periodo = Periodo::anual;
  teste.situacao = Teste{dia("2024-01-20")};
  teste.responsavel = "Ana";
  teste.centro_de_custo = "@TI";
  lista.push_back(teste);

  const std::string esperado =
      std::string(BOM) + std::string(CABECALHO_PT_BR) +
      "\"'=Clube, do vinho\";Clubes de compras;BRL;10,00;por semana;43,33;520,00;05/01/2024;Ativa;"
      "\"Cartão; final 1234\";;;\"'-veio \"\"grátis\"\"\nno 1º mês\"\r\n"
      "Anual;Outros;USD;10,00;por ano;;;;Cancelada em 10/03/2024;;;;\r\n"
      "Revista;Outros;BRL;10,00;por ano;0,83;10,00;01/02/2024;Teste grátis até 20/01/2024;;Ana;'@TI;\r\n";
  EXPECT_EQ(planilha_csv(lista), esperado);
}

TEST(Planilha, EmInglesSeparaComVirgulaEUsaPonto) {
  teste::IdiomaAtual en("en");
  // With en in scope the decimal mark is '.', so ',' separates the cells. Monthly 4990 gives 4990
  // × 12 = 59880 per year, shown as 598.80.
  EXPECT_EQ(planilha_csv(std::vector{assinatura(1, "Max", 4990, "2024-01-05")}),
            std::string(BOM) +
                "Subscription,Category,Currency,Amount,Period,Per month,Per year,Next charge,Status,Payment,"
                "Owner,Cost center,Notes\r\n"
                "Max,Other,BRL,49.90,per month,49.90,598.80,01/05/2024,Active,,,,\r\n");
}

TEST(Planilha, ValoresNoLimiteSaturamEmVezDeVirarNegativos) {
  // For the largest amount, weekly, the per-month and per-year cells must both stay at the maximum
  // instead of wrapping to a negative number.
  Assinatura semanal = assinatura(1, "X", std::numeric_limits<Centavos>::max(), "2024-01-05");
  semanal.periodo = Periodo::semanal;
  const std::string maximo = "92233720368547758,07";
  EXPECT_NE(planilha_csv(std::vector{semanal}).find(";" + maximo + ";por semana;" + maximo + ";" + maximo + ";"),
            std::string::npos);
}

TEST(Planilha, DatasNoFormatoDoIdioma) {
  const std::vector lista{assinatura(1, "X", 100, "2024-01-05")};
  // In ja the date is bounded by ',' because the decimal mark there is not ','. In pt-BR and de it
  // is bounded by ';'.
  for (auto [idioma, data] : {std::pair{"pt-BR", ";05/01/2024;"}, {"de", ";05.01.2024;"}, {"ja", ",2024/01/05,"}}) {
    teste::IdiomaAtual atual(idioma);
    EXPECT_NE(planilha_csv(lista).find(data), std::string::npos) << idioma;
  }
}

TEST(Planilha, TextoDaSituacao) {
  EXPECT_EQ(texto_situacao(Ativa{}), "Ativa");
  EXPECT_EQ(texto_situacao(Pausada{}), "Pausada");
  EXPECT_EQ(texto_situacao(Teste{dia("2024-01-05")}), "Teste grátis até 05/01/2024");
  EXPECT_EQ(texto_situacao(Cancelada{dia("2024-01-05")}), "Cancelada em 05/01/2024");
}

}  // namespace
