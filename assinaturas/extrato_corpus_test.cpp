/*
 * Reads every regular file under the corpus folder with ler_arquivo_extrato and checks each
 * against one of two tables by its relative path. Files in EXTRATOS must give the listed format,
 * entry count, first and last entry, sum, card flag and currency, with no ignored lines. Files in
 * SEM_LANCAMENTOS must fail with SemLancamentos. Any other file only has to be read through, and
 * if it fails its error index must be below 3. A final count ties the tables to the files on disk,
 * so a table row whose file is absent or renamed fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "assinaturas/extrato.h"

// Real statement files from public projects (see the corpus README): every file is screened and read
// without a crash or a hang; the bank and card statements give their entries as the files hold them,
// and the others (investment statements, error responses, transfers, malformed files, licences) give
// no entries.

using namespace assinaturas;

namespace {

// One entry as it is compared: its date as text and its amount. primeiro and ultimo are the first
// and last entries in the order the reader returns them, not the earliest and latest dates;
// br_nubank_cc.ofx expects 2024-03-23 first and 2024-03-22 last.
struct Ponta {
  // Compared as text with what exibir_data gives for the entry's date, in the year-month-day form
  // the table uses.
  std::string_view dia;
  // Signed amount in the reader's Centavos; debits appear negative in the table.
  Centavos valor;
};

// One row per statement file: everything the test checks about a file that must read successfully.
struct Esperado {
  // Path relative to the corpus folder with forward slashes, the same form the loop builds from
  // each file so that map lookups match.
  std::string_view arquivo;
  FormatoExtrato formato;
  // Exact entry count. Every row has at least one, so the front() and back() reads after the size
  // assertion are valid.
  std::size_t lancamentos;
  Ponta primeiro, ultimo;
  // Sum of every entry's amount, so entries between the first and last are checked as well; for
  // br_nubank_cc.ofx the six entries must add to -128091.
  Centavos soma;
  // Expected value of the result's card flag.
  bool cartao;
  // Expected currency. It is nullopt for every CSV row and for ofx-v102-empty-tags.ofx, so those
  // results must carry no currency at all.
  std::optional<std::string> moeda;
};

// Short aliases that keep each table row on one line.
constexpr FormatoExtrato OFX = FormatoExtrato::ofx, CSV = FormatoExtrato::csv;

// Pairs such as gls.ofx and gls.csv, or the schwab-checking-baltest cases, hold the same expected
// entries, so the OFX and CSV readers are held to the same results from the same data.
const Esperado EXTRATOS[] = {
    {"csingley+ofxtools/tests/data/br_nubank_cc.ofx", OFX, 6, {"2024-03-23", -1300}, {"2024-03-22", -95900}, -128091, true, "BRL"},
    {"csingley+ofxtools/tests/data/invstmtrs.ofx", OFX, 1, {"2005-08-25", 100000}, {"2005-08-25", 100000}, 100000, false, "USD"},
    {"jseutter+ofxparse/tests/fixtures/anzcc.ofx", OFX, 1, {"2017-05-08", -550}, {"2017-05-08", -550}, -550, true, "AUD"},
    {"jseutter+ofxparse/tests/fixtures/bank_medium.ofx", OFX, 3, {"2009-04-01", -660}, {"2009-04-03", -2200}, -34527, false, "CAD"},
    {"jseutter+ofxparse/tests/fixtures/checking.ofx", OFX, 3, {"2011-03-31", 1}, {"2011-04-07", -2500}, -5950, false, "USD"},
    {"jseutter+ofxparse/tests/fixtures/fail_nice/empty_balance.ofx", OFX, 1, {"2011-03-08", 12000}, {"2011-03-08", 12000}, 12000, false, "CAD"},
    {"jseutter+ofxparse/tests/fixtures/investment_medium.ofx", OFX, 3, {"2009-12-15", -365}, {"2009-12-15", -365}, -395, false, "CAD"},
    {"jseutter+ofxparse/tests/fixtures/ofx-v102-empty-tags.ofx", OFX, 1, {"2018-05-07", 1234}, {"2018-05-07", 1234}, 1234, false, std::nullopt},
    {"jseutter+ofxparse/tests/fixtures/suncorp.ofx", OFX, 1, {"2013-12-15", -1685}, {"2013-12-15", -1685}, -1685, false, "AUD"},  // names in CDATA sections
    {"libofx+libofx/doc/ofx_sample_files/example-listing1.xml", OFX, 2, {"2009-02-09", -9891}, {"2009-02-09", 30886}, 20995, false, "CAD"},
    {"libofx+libofx/doc/ofx_sample_files/example-listing2.xml", OFX, 2, {"2009-02-09", -9891}, {"2009-02-09", 30886}, 20995, false, "CAD"},
    {"libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-13.12.ofx", OFX, 1, {"2005-08-25", 100000}, {"2005-08-25", 100000}, 100000, false, "USD"},
    {"libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-16.5.3.2.ofx", OFX, 3, {"2005-08-24", -8000}, {"2005-08-11", 35000}, 24700, true, "USD"},
    {"libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-16.5.4.2.ofx", OFX, 1, {"2005-08-24", -8032}, {"2005-08-24", -8032}, -8032, false, "USD"},
    {"reubano+csv2ofx/data/converted/amazon.ofx", OFX, 2, {"2022-12-20", -422}, {"2022-12-20", -742}, -1164, false, "USD"},
    {"reubano+csv2ofx/data/converted/default.ofx", OFX, 8, {"2015-03-24", 4500000}, {"2015-03-09", 7500000}, 46500000, false, "USD"},
    {"reubano+csv2ofx/data/converted/gls.ofx", OFX, 1, {"2017-10-10", -9876}, {"2017-10-10", -9876}, -9876, false, "EUR"},
    {"reubano+csv2ofx/data/converted/ingesp.ofx", OFX, 10, {"2022-03-24", 283}, {"2022-11-13", 50000}, 35021, false, "EUR"},
    {"reubano+csv2ofx/data/converted/outbank.ofx", OFX, 4, {"2019-02-20", 10000}, {"2019-01-05", -2500}, -3589, false, "EUR"},
    {"reubano+csv2ofx/data/converted/payoneer.ofx", OFX, 2, {"2021-05-03", -10000}, {"2021-05-03", 12000}, 2000, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case1.ofx", OFX, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case2.ofx", OFX, 4, {"2022-08-17", 2000}, {"2022-08-09", -7500}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case3.ofx", OFX, 4, {"2022-08-04", -5727}, {"2022-08-17", 2000}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case4.ofx", OFX, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case5.ofx", OFX, 4, {"2022-08-17", -5727}, {"2022-08-17", 2000}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case6.ofx", OFX, 4, {"2022-08-17", 2000}, {"2022-08-17", -5727}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-baltest-case7.ofx", OFX, 2, {"2022-08-17", -2000}, {"2022-08-17", 2000}, 0, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking-msmoney.ofx", OFX, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/schwab-checking.ofx", OFX, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, "USD"},
    {"reubano+csv2ofx/data/converted/stripe-all.ofx", OFX, 5, {"2021-02-03", 2500}, {"2021-03-16", 1000}, 11250, false, "CAD"},
    {"reubano+csv2ofx/data/converted/stripe-default.ofx", OFX, 5, {"2021-02-03", 2500}, {"2021-03-16", 1000}, 11250, false, "CAD"},
    {"reubano+csv2ofx/data/example/transaction_example.ofx", OFX, 1, {"2005-08-24", -8000}, {"2005-08-24", -8000}, -8000, false, "USD"},
    {"reubano+csv2ofx/data/test/capitalone.csv", CSV, 2, {"2015-12-31", -100000}, {"2015-12-31", 100000}, 0, false, std::nullopt},
    {"reubano+csv2ofx/data/test/creditunion.csv", CSV, 8, {"2015-02-08", -5000000}, {"2015-03-25", -5000000}, -46500000, true, std::nullopt},  // carriage returns only
    {"reubano+csv2ofx/data/test/default.csv", CSV, 8, {"2015-02-08", -5000000}, {"2015-03-25", -5000000}, -46500000, true, std::nullopt},
    {"reubano+csv2ofx/data/test/gls.csv", CSV, 1, {"2017-10-10", -9876}, {"2017-10-10", -9876}, -9876, false, std::nullopt},
    {"reubano+csv2ofx/data/test/ingesp.csv", CSV, 10, {"2022-03-24", 283}, {"2022-11-13", 50000}, 35021, false, std::nullopt},
    {"reubano+csv2ofx/data/test/mint.csv", CSV, 4, {"2015-06-12", -100000}, {"2015-06-14", -250000}, -700000, true, std::nullopt},  // carriage returns only
    {"reubano+csv2ofx/data/test/mint_extra.csv", CSV, 4, {"2015-06-12", -100000}, {"2015-06-14", -250000}, -700000, true, std::nullopt},
    {"reubano+csv2ofx/data/test/mint_headerless.csv", CSV, 4, {"2015-06-12", -100000}, {"2015-06-14", -250000}, -700000, true, std::nullopt},
    {"reubano+csv2ofx/data/test/outbank.csv", CSV, 4, {"2019-02-20", 10000}, {"2019-01-05", -2500}, -3589, false, std::nullopt},  // a "Value Date" column
    {"reubano+csv2ofx/data/test/payoneer.csv", CSV, 2, {"2021-05-03", -10000}, {"2021-05-03", 12000}, 2000, false, std::nullopt},
    {"reubano+csv2ofx/data/test/pcmastercard.csv", CSV, 2, {"2019-01-10", -3633}, {"2018-12-15", -1398}, -5031, true, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case1.csv", CSV, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case2.csv", CSV, 4, {"2022-08-17", 2000}, {"2022-08-09", -7500}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case3.csv", CSV, 4, {"2022-08-04", -5727}, {"2022-08-17", 2000}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case4.csv", CSV, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case5.csv", CSV, 4, {"2022-08-17", -5727}, {"2022-08-17", 2000}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case6.csv", CSV, 4, {"2022-08-17", 2000}, {"2022-08-17", -5727}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking-baltest-case7.csv", CSV, 2, {"2022-08-17", -2000}, {"2022-08-17", 2000}, 0, false, std::nullopt},
    {"reubano+csv2ofx/data/test/schwab-checking.csv", CSV, 4, {"2022-08-17", 2000}, {"2022-08-04", -5727}, -21527, false, std::nullopt},
    {"reubano+csv2ofx/data/test/stripe-all.csv", CSV, 5, {"2021-02-03", -2500}, {"2021-03-16", -1000}, -11250, true, std::nullopt},
    {"reubano+csv2ofx/data/test/stripe-default.csv", CSV, 5, {"2021-02-03", -2500}, {"2021-03-16", -1000}, -11250, true, std::nullopt},
    {"reubano+csv2ofx/data/test/ubs-ch-fr_trimmed.csv", CSV, 3, {"2019-03-31", -1000}, {"2019-04-27", -20000}, 3000, false, std::nullopt},
};

// Files that must be refused with SemLancamentos, including ones that are not statements at all
// (README.md, licences, a CSV of codes). They must fail with exactly that error, not a format or
// read error.
const std::string_view SEM_LANCAMENTOS[] = {
    "README.md",
    "csingley+ofxtools/LICENSE.upstream",
    "csingley+ofxtools/tests/data/profrs.ofx",
    "csingley+ofxtools/tests/data/stmtrs.ofx",
    "csingley+ofxtools/tests/data/stmtrs_euro.ofx",
    "jseutter+ofxparse/LICENSE.upstream",
    "jseutter+ofxparse/mcc_codes.csv",
    "jseutter+ofxparse/tests/fixtures/account_listing_aggregation.ofx",
    "jseutter+ofxparse/tests/fixtures/bank_small.ofx",
    "jseutter+ofxparse/tests/fixtures/error_message.ofx",
    "jseutter+ofxparse/tests/fixtures/fail_nice/date_missing.ofx",
    "jseutter+ofxparse/tests/fixtures/fail_nice/decimal_error.ofx",
    "jseutter+ofxparse/tests/fixtures/fidelity-savings.ofx",
    "jseutter+ofxparse/tests/fixtures/fidelity.ofx",
    "jseutter+ofxparse/tests/fixtures/investment_401k.ofx",
    "jseutter+ofxparse/tests/fixtures/multiple_accounts.ofx",
    "jseutter+ofxparse/tests/fixtures/multiple_accounts2.ofx",
    "jseutter+ofxparse/tests/fixtures/signon_fail.ofx",
    "jseutter+ofxparse/tests/fixtures/signon_success.ofx",
    "jseutter+ofxparse/tests/fixtures/signon_success_no_message.ofx",
    "jseutter+ofxparse/tests/fixtures/td_ameritrade.ofx",
    "jseutter+ofxparse/tests/fixtures/tiaacref.ofx",
    "jseutter+ofxparse/tests/fixtures/vanguard.ofx",
    "jseutter+ofxparse/tests/fixtures/vanguard401k.ofx",
    "libofx+libofx/LICENSE.upstream",
    "libofx+libofx/doc/ofx_sample_files/another-example.xml",
    "libofx+libofx/doc/ofx_sample_files/downcast.ofx",
    "libofx+libofx/doc/ofx_sample_files/failing-ofx-file1.xml",
    "libofx+libofx/doc/ofx_sample_files/failing-ofx-file2.xml",
    "libofx+libofx/doc/ofx_sample_files/heap-buffer-overflow-1.ofx",
    "libofx+libofx/doc/ofx_sample_files/heap-buffer-overflow-2.ofx",
    "libofx+libofx/doc/ofx_sample_files/null-ptr-deref-1.ofx",
    "libofx+libofx/doc/ofx_sample_files/null-ptr-deref-2.ofx",
    "libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-13.13.ofx",
    "libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-16.5.6.2.ofx",
    "libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-16.5.6.5.ofx",
    "libofx+libofx/doc/ofx_sample_files/ofx-2.1.1-sect-8.5.5.ofx",
    "libofx+libofx/doc/ofx_sample_files/ofx_spec160_stmtrs_example.sgml",
    "libofx+libofx/doc/ofx_sample_files/ofx_spec201_stmtrs_example.xml",
    "libofx+libofx/doc/ofx_sample_files/use-after-free.ofx",
    "reubano+csv2ofx/LICENSE.upstream",
    "reubano+csv2ofx/data/converted/default_w_splits.ofx",
    "reubano+csv2ofx/data/converted/mint.ofx",
    "reubano+csv2ofx/data/converted/n26.ofx",
    "reubano+csv2ofx/data/converted/pcmastercard.ofx",
    "reubano+csv2ofx/data/example/transfer_example.ofx",
    "reubano+csv2ofx/data/test/amazon.csv",
    "reubano+csv2ofx/data/test/n26-fr.csv",
    "reubano+csv2ofx/data/test/xero.csv",
};

// The folder comes from the LUMORA_CORPUS macro, which must be defined when this file is compiled.
std::filesystem::path pasta_do_corpus() { return LUMORA_CORPUS; }

}  // namespace

TEST(Corpus, CadaArquivoLidoComoEle) {
  const std::filesystem::path pasta = pasta_do_corpus();
  // A missing folder skips the test rather than failing it, so builds without the sample files
  // still pass.
  if (!std::filesystem::is_directory(pasta)) GTEST_SKIP() << "no sample statements at " << pasta;

  // Maps each expected path to its row. The pointers stay valid because EXTRATOS is a static array
  // that outlives the test.
  std::map<std::string, const Esperado*, std::less<>> extratos;
  for (const Esperado& e : EXTRATOS) extratos.emplace(std::string(e.arquivo), &e);
  // The views point into the static literals, so the set never dangles. contains is later called
  // with a std::string, which converts to string_view.
  const std::set<std::string_view> vazios(std::begin(SEM_LANCAMENTOS), std::end(SEM_LANCAMENTOS));

  // Counts files that matched a table row. It is compared at the end with the number of rows.
  std::size_t conferidos = 0;
  // The directory order is unspecified, which is why files are matched by name and never by
  // position in the tables.
  for (const auto& entrada : std::filesystem::recursive_directory_iterator(pasta)) {
    if (!entrada.is_regular_file()) continue;
    // generic_string gives forward slashes whatever the platform, matching the table keys.
    const std::string nome = entrada.path().lexically_relative(pasta).generic_string();
    // Every failure below is reported with the file's relative path.
    SCOPED_TRACE(nome);
    // Every file is read, including those in neither table, so a crash or hang on any file in the
    // corpus fails the test.
    const ResultadoExtrato lido = ler_arquivo_extrato(entrada.path());
    // EXTRATOS is searched first: a name in both tables would be checked only as a statement.
    if (auto e = extratos.find(nome); e != extratos.end()) {
      ++conferidos;
      const Esperado& esperado = *e->second;
      // An ASSERT failure returns from the whole test body, so the remaining files go unchecked
      // until this one passes.
      ASSERT_TRUE(lido.has_value());
      // The size is asserted before front() and back() are read, so a wrong count never reaches
      // them on a shorter vector.
      ASSERT_EQ(lido->lancamentos.size(), esperado.lancamentos);
      EXPECT_EQ(lido->formato, esperado.formato);
      EXPECT_EQ(exibir_data(lido->lancamentos.front().data), esperado.primeiro.dia);
      EXPECT_EQ(lido->lancamentos.front().valor, esperado.primeiro.valor);
      EXPECT_EQ(exibir_data(lido->lancamentos.back().data), esperado.ultimo.dia);
      EXPECT_EQ(lido->lancamentos.back().valor, esperado.ultimo.valor);
      // Accumulated per file and compared with the row's soma after the loop over its entries.
      Centavos soma = 0;
      for (const Lancamento& l : lido->lancamentos) {
        soma += l.valor;
        // Every entry must carry a non-empty description, including entries whose names are held
        // in CDATA sections.
        EXPECT_FALSE(l.descricao.empty());
      }
      EXPECT_EQ(soma, esperado.soma);
      EXPECT_EQ(lido->cartao, esperado.cartao);
      EXPECT_EQ(lido->moeda, esperado.moeda);
      // A file in EXTRATOS must be read whole: no line may be counted as ignored.
      EXPECT_EQ(lido->ignoradas, 0u);
    } else if (vazios.contains(nome)) {
      ++conferidos;
      ASSERT_FALSE(lido.has_value());
      // Compares the whole error variant, so a different alternative, or SemLancamentos wrapped
      // differently, does not pass.
      EXPECT_EQ(lido.error(), ErroExtrato{erro_extrato::SemLancamentos{}});
    } else if (!lido.has_value()) {
      // A file added to the corpus later: it must still be read, whatever it gives.
      EXPECT_LT(lido.error().index(), 3u);
    }
  }
  // Each file that matches a row adds one. If a listed file is missing from disk, or a path is
  // listed twice, the total falls short of the two table sizes added together.
  EXPECT_EQ(conferidos, std::size(EXTRATOS) + std::size(SEM_LANCAMENTOS));
}
