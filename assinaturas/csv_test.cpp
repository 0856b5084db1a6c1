#include "assinaturas/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "assinaturas/teste_extrato.h"

using namespace assinaturas;

namespace {

constexpr Data JAN_2024 = 19723 - 1;  // + n is the n-th of January 2024

Extrato ler(std::string_view texto) {
  auto r = ler_csv(texto);
  EXPECT_TRUE(r.has_value()) << texto;
  return r.value_or(Extrato{});
}

bool sem_lancamentos(std::string_view texto) {
  auto r = ler_csv(texto);
  return !r.has_value() && r.error() == ErroExtrato{erro_extrato::SemLancamentos{}};
}

std::vector<Centavos> valores(const Extrato& e) {
  std::vector<Centavos> v;
  for (const Lancamento& l : e.lancamentos) v.push_back(l.valor);
  return v;
}

std::vector<Data> datas(const Extrato& e) {
  std::vector<Data> v;
  for (const Lancamento& l : e.lancamentos) v.push_back(l.data);
  return v;
}

}  // namespace

TEST(Csv, TabelasDeCabecalhoNormalizadas) {
  auto verificar = [](auto& tabela) {
    std::set<std::string_view> vistas(tabela.begin(), tabela.end());
    EXPECT_EQ(vistas.size(), tabela.size());
    for (std::string_view alias : tabela) EXPECT_EQ(normalizar_cabecalho(alias), alias);
  };
  verificar(CABECALHOS_DATA);
  verificar(CABECALHOS_VALOR);
  verificar(CABECALHOS_DEBITO);
  verificar(CABECALHOS_CREDITO);
  verificar(CABECALHOS_DESCRICAO);
}

TEST(Csv, DividirLinha) {
  struct Caso {
    std::string_view linha;
    char delimitador;
    std::vector<std::string> celulas;
  };
  const Caso casos[] = {
      {"a;b;c", ';', {"a", "b", "c"}},
      {"", ';', {""}},
      {"a;", ';', {"a", ""}},
      {" a ;\tb\u00A0", ';', {"a", "b"}},
      {"\"a;b\";c", ';', {"a;b", "c"}},
      {"\"say \"\"hi\"\"\",x", ',', {"say \"hi\"", "x"}},
      {"ab\"c,d\"e,f", ',', {"abc,de", "f"}},  // a quote anywhere switches quoting
      {"\"unterminated,still one", ',', {"unterminated,still one"}},
      {"\"\"", ',', {""}},
      {"\" spaced \"", ',', {"spaced"}},
      {"1|2\t3", '|', {"1", "2\t3"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(dividir_linha_csv(c.linha, c.delimitador), c.celulas) << c.linha;
}

TEST(Csv, NormalizarCabecalho) {
  const std::pair<std::string_view, std::string_view> casos[] = {
      {"Data Lançamento", "data lancamento"},
      {"Valor (R$)", "valor r"},
      {"\"Descrição\"", "descricao"},
      {" \"\"Histórico\"\" ", "historico"},
      {"Date de l'opération", "date de l operation"},
      {"  取引日 ", "取引日"},
      {"Montant (€)", "montant"},
      {"POSTED_DATE", "posted date"},
      {"Straße", "strase"},
      {"---", ""},
  };
  for (auto [celula, esperado] : casos) EXPECT_EQ(normalizar_cabecalho(celula), esperado) << celula;
}

TEST(Csv, CabecalhoCombina) {
  EXPECT_TRUE(cabecalho_combina("valor", CABECALHOS_VALOR));
  EXPECT_TRUE(cabecalho_combina("valor total", CABECALHOS_VALOR));
  EXPECT_FALSE(cabecalho_combina("valores", CABECALHOS_VALOR));
  EXPECT_FALSE(cabecalho_combina("o valor", CABECALHOS_VALOR));
  EXPECT_TRUE(cabecalho_combina("data da compra", CABECALHOS_DATA));
}

TEST(Csv, EscolhaDoDelimitador) {
  struct Caso {
    std::string_view texto;
    std::vector<std::string> descricoes;
  };
  const Caso casos[] = {
      {"Data;Descricao;Valor\n05/01/2024;A,B;-1,50\n", {"A,B"}},
      {"Date,Description,Amount\n01/05/2024,A;B,-1.50\n", {"A;B"}},
      {"Date\tDescription\tAmount\n01/05/2024\tA,B;C\t-1.50\n", {"A,B;C"}},
      {"Date|Description|Amount\n01/05/2024|A,B|-1.50\n", {"A,B"}},
      // Three semicolon lines of three cells beat two comma lines of three cells.
      {"x;y\ndata;descricao;valor\n05/01/2024;a,b,c;1\n06/01/2024;d,e,f;2\n", {"a,b,c", "d,e,f"}},
      // A tie goes to the earlier candidate.
      {"05/01/2024;A,B;1\n", {"A,B"}},
  };
  for (const Caso& c : casos) {
    Extrato e = ler(c.texto);
    std::vector<std::string> descricoes;
    for (const Lancamento& l : e.lancamentos) descricoes.emplace_back(l.descricao);
    EXPECT_EQ(descricoes, c.descricoes) << c.texto;
  }
}

TEST(Csv, LayoutsDeBancosReais) {
  struct Caso {
    std::string_view nome, texto;
    std::vector<Centavos> valores;
    std::vector<Data> datas;
    bool cartao;
    std::optional<std::string> moeda;
    uint64_t ignoradas = 0;
  };
  const Caso casos[] = {
      {"card export, positive purchases, month-first tie",
       "date,title,amount\n2024-01-05,Netflix,39.90\n2024-01-07,Pagamento recebido,-100.00\n01/02/2024,Uber,12.5\n",
       {-3990, 10000, -1250}, {JAN_2024 + 5, JAN_2024 + 7, JAN_2024 + 2}, true, std::nullopt},
      {"card export with Estabelecimento",
       "Data;Estabelecimento;Portador;Valor;Parcela\n05/01/2024;NETFLIX.COM;FULANO;39,90;\n"
       "06/01/2024;ESTORNO;FULANO;-10,00;\n",
       {-3990, 1000}, {JAN_2024 + 5, JAN_2024 + 6}, true, std::nullopt},
      {"account, semicolon, Brazilian numbers and a balance",
       "Data;Histórico;Valor;Saldo\n05/01/2024;PIX RECEBIDO;R$ 1.000,00;1.000,00\n"
       "06/01/2024;NETFLIX;-39,90;960,10\n07/01/2024;SPOTIFY;-21,90;938,20\n",
       {100000, -3990, -2190}, {JAN_2024 + 5, JAN_2024 + 6, JAN_2024 + 7}, false, "BRL"},
      {"account with debit and credit columns",
       "Data;Descrição;Débito;Crédito;Saldo\n05/01/2024;NETFLIX;39,90;;10,00\n06/01/2024;SALARIO;;100,00;110,00\n"
       "07/01/2024;NADA;;;110,00\n;SEM DATA;;;\n08/01/2024;TARIFA;-5,00;;105,00\n",
       // The row with neither amount counts as skipped because its date reads; the one without a date
       // is passed over. A debit written with a minus is still a debit.
       {-3990, 10000, -500}, {JAN_2024 + 5, JAN_2024 + 6, JAN_2024 + 8}, false, std::nullopt, 1},
      {"US bank, comma, quoted fields",
       "\"Date\",\"Description\",\"Amount\",\"Balance\"\n\"01/05/2024\",\"NETFLIX.COM, INC\",\"-15.49\",\"1,000.00\"\n"
       "\"01/06/2024\",\"PAYROLL\",\"US$ 2,000.00\",\"3,000.00\"\n",
       {-1549, 200000}, {JAN_2024 + 5, JAN_2024 + 6}, false, "USD"},
      {"comma-separated with quoted decimal commas",
       "Data,Descricao,Valor\n05/01/2024,NETFLIX,\"-39,90\"\n06/01/2024,SALARIO,\"1.000,00\"\n",
       {-3990, 100000}, {JAN_2024 + 5, JAN_2024 + 6}, false, std::nullopt},
      {"German tab export",
       "Buchungstag\tVerwendungszweck\tBetrag\n05.01.2024\tSPOTIFY AB\t-9,99 €\n06.01.2024\tGEHALT\t2.000,00\n",
       {-999, 200000}, {JAN_2024 + 5, JAN_2024 + 6}, false, "EUR"},
      {"Japanese card",
       "利用日,利用店名,利用金額\n2024/01/05,ネットフリックス,1490\n2024/01/06,アマゾン,3000\n",
       {-149000, -300000}, {JAN_2024 + 5, JAN_2024 + 6}, true, std::nullopt},
      {"French: a date cell beside an operation date keeps ties day-first",
       "Date;Date de l'opération;Libellé;Montant\n01/02/2024;01/02/2024;PRLV SEPA NETFLIX;-13,49\n",
       {-1349}, {JAN_2024 + 32}, false, std::nullopt},
  };
  for (const Caso& c : casos) {
    Extrato e = ler(c.texto);
    EXPECT_EQ(valores(e), c.valores) << c.nome;
    EXPECT_EQ(datas(e), c.datas) << c.nome;
    EXPECT_EQ(e.cartao, c.cartao) << c.nome;
    EXPECT_EQ(e.moeda, c.moeda) << c.nome;
    EXPECT_EQ(e.ignoradas, c.ignoradas) << c.nome;
    EXPECT_EQ(e.formato, FormatoExtrato::csv);
  }
}

TEST(Csv, FinsDeLinhaSoComRetorno) {
  // Old Mac line ends: without any line feed the carriage returns end the lines.
  Extrato e = ler("Data;Desc;Valor\r05/01/2024;A;-1,00\r06/01/2024;B;-2,00\r");
  EXPECT_EQ(valores(e), (std::vector<Centavos>{-100, -200}));
  // With line feeds present, a lone carriage return stays inside its line.
  e = ler("Data;Desc;Valor\n05/01/2024;A\rB;-1,00\n");
  ASSERT_EQ(e.lancamentos.size(), 1u);
  EXPECT_EQ(e.lancamentos[0].descricao, "A\rB");
}

TEST(Csv, ColunaDeDataNuncaEhOValor) {
  // "Value Date" begins with the amount alias "value", but names a date.
  Extrato e = ler("Date;Value Date;Amount;Name\n2/20/19;2/20/19;100,00;Jane\n2/8/19;2/8/19;-63,89;Shell\n");
  EXPECT_EQ(valores(e), (std::vector<Centavos>{10000, -6389}));
}

TEST(Csv, BuscaDoCabecalho) {
  std::string preambulo = "Banco Exemplo S.A.\nAgencia: 0001\nConta: 12345-6\nPeriodo: 01/2024\n\n";
  Extrato e = ler(preambulo + "Data;Historico;Valor\n05/01/2024;NETFLIX;-39,90\n");
  EXPECT_EQ(e.lancamentos, (std::vector<Lancamento>{{"NETFLIX", -3990, JAN_2024 + 5}}));
  EXPECT_EQ(e.ignoradas, 0u);

  // On line 21 the header is not looked for: the columns come from the values, and the header line,
  // whose date cell does not read and whose amount cell does not read either, is passed over.
  std::string longe;
  for (int i = 0; i < 20; ++i) longe += "linha " + std::to_string(i) + "\n";
  e = ler(longe + "Data;Historico;Valor\n05/01/2024;A;-1,00\n06/01/2024;B;-2,00\n07/01/2024;C;-3,00\n"
                  "08/01/2024;D;-4,00\n");
  EXPECT_EQ(valores(e), (std::vector<Centavos>{-100, -200, -300, -400}));
  EXPECT_EQ(e.ignoradas, 0u);

  // A header needs an amount or a debit column; a credit column alone is not enough.
  EXPECT_TRUE(sem_lancamentos("Data;Historico;Credito\n05/01/2024;X;1,00\n"));
}

TEST(Csv, ColunasSemCabecalho) {
  struct Caso {
    std::string_view texto;
    std::vector<Lancamento> lancamentos;
  };
  const Caso casos[] = {
      {"05/01/2024;NETFLIX.COM;-39,90\n", {{"NETFLIX.COM", -3990, JAN_2024 + 5}}},
      // Amount before the description; the date is not the first column.
      {"x;-39,90;05/01/2024;NETFLIX\ny;-1,00;06/01/2024;UBER\n",
       {{"NETFLIX", -3990, JAN_2024 + 5}, {"UBER", -100, JAN_2024 + 6}}},
      // Two text columns: the one with more text bytes; on a tie the later one.
      {"05/01/2024;AB;CD;-1\n", {{"CD", -100, JAN_2024 + 5}}},
      {"05/01/2024;ABC;CD;-1\n", {{"ABC", -100, JAN_2024 + 5}}},
      // 4 dates out of 5 filled cells is enough (80 %); the empty cell does not count. All amounts
      // positive: a card, negated.
      {"05/01/2024;A;1\n06/01/2024;B;1\n07/01/2024;C;1\n08/01/2024;D;1\nsoma;E;1\n;F;1\n",
       {{"A", -100, JAN_2024 + 5}, {"B", -100, JAN_2024 + 6}, {"C", -100, JAN_2024 + 7}, {"D", -100, JAN_2024 + 8}}},
  };
  for (const Caso& c : casos) EXPECT_EQ(ler(c.texto).lancamentos, c.lancamentos) << c.texto;

  // Too few cells, no date column (3 of 5 is under 80 %), no amount column.
  for (std::string_view texto : {"05/01/2024;-1,00\n",
                                 "05/01/2024;A;1\n06/01/2024;B;1\n07/01/2024;C;1\nx;D;1\ny;E;1\n",
                                 "05/01/2024;A;B\n"})
    EXPECT_TRUE(sem_lancamentos(texto)) << texto;
}

namespace {

// A file without a header read as stated, column by column over every row: the date column, the
// amount column, the column with the most text, the date order, the rows and the card rule. The
// texts it is given use ";" and name no column, so neither the delimiter nor a header is at stake.
ResultadoExtrato ler_sem_cabecalho_literal(std::string_view texto) {
  std::vector<std::vector<std::string>> linhas;
  for (std::size_t inicio = 0; inicio < texto.size();) {
    const std::size_t fim = std::min(texto.find('\n', inicio), texto.size());
    linhas.push_back(dividir_linha_csv(texto.substr(inicio, fim - inicio), ';'));
    inicio = fim + 1;
  }
  std::size_t n = 0;
  for (const auto& l : linhas)
    if (l.size() >= 3) n = std::max(n, l.size());
  const ResultadoExtrato sem = std::unexpected(erro_extrato::SemLancamentos{});
  if (n == 0) return sem;
  auto maioria = [&](std::size_t i, auto teste) {
    uint64_t cheias = 0, sim = 0;
    for (const auto& l : linhas)
      if (l.size() >= 3 && i < l.size() && !l[i].empty()) ++cheias, sim += teste(l[i]);
    return cheias > 0 && 5 * sim >= 4 * cheias;
  };
  auto eh_valor = [](const std::string& c) { return interpretar_valor(c).has_value(); };
  std::optional<std::size_t> data, valor, descricao;
  for (std::size_t i = 0; i < n && !data; ++i)
    if (maioria(i, [](const std::string& c) { return data_em_qualquer_ordem(c); })) data = i;
  if (!data) return sem;
  for (std::size_t i = 0; i < n && !valor; ++i)
    if (i != *data && maioria(i, eh_valor)) valor = i;
  if (!valor) return sem;
  uint64_t mais_texto = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i == *data || i == *valor) continue;
    uint64_t bytes = 0;
    for (const auto& l : linhas)
      if (l.size() >= 3 && i < l.size() && !eh_valor(l[i])) bytes += l[i].size();
    if (!descricao || bytes >= mais_texto) descricao = i, mais_texto = bytes;
  }

  auto celula = [](const std::vector<std::string>& l, std::size_t i) { return i < l.size() ? l[i] : std::string(); };
  uint64_t d = 0, m = 0, a = 0;
  for (const auto& l : linhas) {
    const std::string c = celula(l, *data);
    if (c.empty()) continue;
    d += interpretar_data(c, OrdemData::DiaMesAno).has_value();
    m += interpretar_data(c, OrdemData::MesDiaAno).has_value();
    a += interpretar_data(c, OrdemData::AnoMesDia).has_value();
  }
  const OrdemData ordem = a > d && a > m ? OrdemData::AnoMesDia : m > d ? OrdemData::MesDiaAno : OrdemData::DiaMesAno;

  Extrato e;
  e.formato = FormatoExtrato::csv;
  for (const auto& l : linhas) {
    if (std::ranges::all_of(l, [](const std::string& c) { return c.empty(); })) continue;
    const std::optional<Data> dia = *data < l.size() ? interpretar_data(l[*data], ordem) : std::nullopt;
    const std::optional<Centavos> quantia = *valor < l.size() ? interpretar_valor(l[*valor]) : std::nullopt;
    const std::string texto_da_linha = celula(l, *descricao);
    if (dia && quantia && !texto_da_linha.empty()) e.lancamentos.push_back({e.textos->guardar(texto_da_linha), *quantia, *dia});
    else if (dia || quantia) ++e.ignoradas;
  }
  if (e.lancamentos.empty()) return sem;
  const auto positivos = std::ranges::count_if(e.lancamentos, [](const Lancamento& l) { return l.valor > 0; });
  e.cartao = 10 * positivos > 6 * static_cast<std::ptrdiff_t>(e.lancamentos.size());
  if (e.cartao)
    for (Lancamento& l : e.lancamentos) l.valor = -l.valor;
  return e;
}

}  // namespace

TEST(Csv, InferenciaNumaPassadaIgualAColunaPorColuna) {
  // Each file has a layout of date, amount and text columns, with stray cells of the wrong kind,
  // empty cells, short and long rows, repeated values and blank lines.
  const std::vector<std::string> datas = {"05/01/2024", "13/02/2024", "02/13/2024", "2024-01-05", "24/01/05", "1.2.24"};
  const std::vector<std::string> valores = {"-1.50", "2", "0", "39.90", "-0.01", "(12.00)", "1 234.56"};
  const std::vector<std::string> textos = {"NETFLIX", "Pão de Açúcar", "x", "UBER TRIP", "soma", "\"a;b\"", "12abc"};
  std::mt19937 gerador(17);
  auto uma = [&](const std::vector<std::string>& v) { return v[gerador() % v.size()]; };
  for (int rodada = 0; rodada < 3000; ++rodada) {
    std::vector<int> tipos = {0, 1, 2, 2};  // date, amount, text
    std::shuffle(tipos.begin(), tipos.end(), gerador);
    std::string texto;
    for (int linha = 0, linhas = 1 + static_cast<int>(gerador() % 12); linha < linhas; ++linha) {
      if (gerador() % 10 == 0) {
        texto += "\n";
        continue;
      }
      const std::size_t celulas = 1 + gerador() % 5;
      for (std::size_t i = 0; i < celulas; ++i) {
        if (i > 0) texto += ";";
        const int tipo = gerador() % 6 == 0 ? static_cast<int>(gerador() % 4) : tipos[i % tipos.size()];
        texto += tipo == 0 ? uma(datas) : tipo == 1 ? uma(valores) : tipo == 2 ? uma(textos) : "";
      }
      texto += "\n";
    }
    ASSERT_EQ(ler_csv(texto), ler_sem_cabecalho_literal(texto)) << texto;
  }
}

TEST(Csv, OrdemDasDatas) {
  struct Caso {
    std::string_view texto;
    std::vector<Data> datas;
  };
  const Caso casos[] = {
      {"Data;Desc;Valor\n01/02/2024;A;1\n13/02/2024;B;1\n", {JAN_2024 + 32, JAN_2024 + 44}},  // day-first
      {"Data;Desc;Valor\n02/01/2024;A;1\n02/13/2024;B;1\n", {JAN_2024 + 32, JAN_2024 + 44}},  // month-first
      {"Data;Desc;Valor\n02/01/2024;A;1\n", {JAN_2024 + 2}},                                  // tie: day-first
      {"Date;Desc;Amount\n02/01/2024;A;1\n", {JAN_2024 + 32}},                                // English: month-first
      {"Data;Desc;Valor\n24/01/05;A;1\n32/01/05;B;1\n", {JAN_2024 + 5, *data_de_ano_mes_dia(2032, 1, 5)}},
  };
  for (const Caso& c : casos) EXPECT_EQ(datas(ler(c.texto)), c.datas) << c.texto;
}

TEST(Csv, RegraDoCartao) {
  // Exactly 60 % positive: not a card. More than 60 %: a card, every amount negated.
  Extrato e = ler("Data;Desc;Valor\n05/01/2024;A;1\n05/01/2024;B;2\n05/01/2024;C;3\n05/01/2024;D;-4\n05/01/2024;E;0\n");
  EXPECT_FALSE(e.cartao);
  EXPECT_EQ(valores(e), (std::vector<Centavos>{100, 200, 300, -400, 0}));
  e = ler("Data;Desc;Valor\n05/01/2024;A;1\n05/01/2024;B;2\n05/01/2024;C;3\n05/01/2024;D;-4\n");
  EXPECT_TRUE(e.cartao);
  EXPECT_EQ(valores(e), (std::vector<Centavos>{-100, -200, -300, 400}));
  // Debit and credit columns never make a card by their signs.
  e = ler("Data;Desc;Debito;Credito\n05/01/2024;A;;1\n05/01/2024;B;;2\n");
  EXPECT_FALSE(e.cartao);
  EXPECT_EQ(valores(e), (std::vector<Centavos>{100, 200}));
}

TEST(Csv, MoedaPelasMarcas) {
  const std::pair<std::string_view, std::optional<std::string>> casos[] = {
      {"R$ 39,90", "BRL"}, {"39,90 brl", "BRL"}, {"US$ 10.00", "USD"}, {"10.00 usd", "USD"},
      {"€ 9,99", "EUR"},   {"9,99 EUR", "EUR"},  {"39,90", std::nullopt},
  };
  for (const auto& [celula, moeda] : casos)
    EXPECT_EQ(ler("Data;Desc;Valor\n05/01/2024;A;" + std::string(celula) + "\n").moeda, moeda) << celula;
  // The first row with a mark decides, also when it gives no entry.
  EXPECT_EQ(ler("Data;Desc;Valor\nontem;X;€ 1,00\n05/01/2024;A;R$ 1,00\n").moeda, "EUR");
}

TEST(Csv, LinhasIgnoradasEPuladas) {
  Extrato e = ler(
      "Data;Desc;Valor\n"
      "05/01/2024;NETFLIX;-39,90\n"
      ";;\n"                   // all empty: passed over
      "\n"                     // blank: passed over
      "06/01/2024;;-1,00\n"    // no description: counted
      "07/01/2024;SEM VALOR;\n"  // no amount: counted
      "lixo;texto;\n"          // neither day nor amount: passed over
      "Total;;-41,90\n");      // a total line: an amount without a day, counted
  EXPECT_EQ(e.lancamentos.size(), 1u);
  EXPECT_EQ(e.ignoradas, 3u);
  EXPECT_TRUE(sem_lancamentos("Data;Desc;Valor\n05/01/2024;;-1,00\n"));
  EXPECT_TRUE(sem_lancamentos(""));
  EXPECT_TRUE(sem_lancamentos("Data;Desc;Valor\n"));  // a header and no rows at all
}

// A statement of several megabytes is read in pieces of whole lines on several threads: the
// result is the one of a reading from top to bottom, whatever piece holds what.
TEST(Csv, ExtratoGrandeLidoEmPedacosComoDeCimaABaixo) {
  for (const char* fim_de_linha : {"\n", "\r\n", "\r"}) {
    std::string texto = std::string("Data;Descricao;Valor") + fim_de_linha;
    std::size_t esperados = 0, ignoradas = 0;
    for (std::size_t i = 0; texto.size() < (9 << 20); ++i) {
      const std::string dia = "0" + std::to_string(1 + i % 9) + "/03/2024";
      if (i % 1000 == 999) {
        texto += dia + ";;-1,00";  // no description: ignored, in every piece
        ++ignoradas;
      } else {
        texto += dia + ";\"LOJA; " + std::to_string(i) + "\";-" + std::to_string(1 + i % 500) + ",25";
        ++esperados;
      }
      texto += fim_de_linha;
    }
    // The only currency mark stands on the last row, in the last piece.
    texto += std::string("10/03/2024;ULTIMA;R$ -7,00") + fim_de_linha;
    ++esperados;
    const Extrato e = ler(texto);
    SCOPED_TRACE(fim_de_linha[0] == '\r' && !fim_de_linha[1] ? "CR" : fim_de_linha);
    ASSERT_EQ(e.lancamentos.size(), esperados);
    EXPECT_EQ(e.ignoradas, ignoradas);
    EXPECT_EQ(e.moeda, "BRL");
    // The rows' order, across the pieces' seams.
    for (std::size_t k = 0, i = 0; k + 1 < e.lancamentos.size(); ++i) {
      if (i % 1000 == 999) continue;
      ASSERT_EQ(e.lancamentos[k].descricao, "LOJA; " + std::to_string(i)) << k;
      ++k;
    }
    EXPECT_EQ(e.lancamentos.back().descricao, "ULTIMA");
    EXPECT_EQ(e.lancamentos.back().valor, -700);
  }
}
