/*
 * Tests the OFX reader through its two public calls: valor_da_tag_ofx on single values, and
 * ler_ofx on whole statements built with the bloco helper. Table cases cover how the description
 * is chosen, dates and amounts, skipped blocks, SGML without closing tags, XML, CDATA and card
 * markers in any case. ler_ofx_literal is a slower reference reader, and random texts must give
 * equal results from both. The last test builds enough blocks to be read in pieces on threads, and
 * checks that order and counts match a top-to-bottom reading.
 */
#include "assinaturas/ofx.h"

#include <gtest/gtest.h>

#include <random>

#include "assinaturas/teste_extrato.h"

using namespace assinaturas;

namespace {

// Data counts days: the SGML test below adds 5 to reach 20240110, so entries on other days are
// written as offsets from this one.
constexpr Data DIA_5_JAN_2024 = 19727;

// Marks the test failed and prints the text when it is refused, but still returns an empty Extrato
// so that the caller's own checks also run and report.
Extrato ler(std::string_view texto) {
  auto r = ler_ofx(texto);
  EXPECT_TRUE(r.has_value()) << texto;
  return r.value_or(Extrato{});
}

// One block with the given inner text, closed.
std::string bloco(std::string_view miolo) { return "<STMTTRN>" + std::string(miolo) + "</STMTTRN>"; }

}  // namespace

TEST(Ofx, ValorDaTag) {
  struct Caso {
    std::string_view texto, tag;
    std::optional<std::string> valor;
  };
  // The value stops at a line end or "<". A space before ">" or a longer name is not the tag, and
  // with two NAME tags the first wins. References are decoded one kind at a time, so "&amp;lt;"
  // becomes "&lt;" and then "<", while "&nbsp;" is not among them and stays.
  const Caso casos[] = {
      {"<NAME>NETFLIX</NAME>", "NAME", "NETFLIX"},
      {"<name>netflix\r\n<MEMO>x", "NAME", "netflix"},
      {"<NAME>  Uber trip \n", "NAME", "Uber trip"},
      {"<NAME>AT&amp;T", "NAME", "AT&T"},
      {"<NAME>&amp;lt;&quot;x&quot;&gt; &apos;&#39;&nbsp;", "NAME", "<\"x\"> ''&nbsp;"},  // in order, others kept
      {"<NAME>\n", "NAME", std::nullopt},
      {"<NAME>", "NAME", std::nullopt},
      {"<NAME >x", "NAME", std::nullopt},
      {"<NAMEX>a<NAME>b", "NAME", "b"},
      {"<<NAME>b", "NAME", "b"},
      {"<NAME>a<NAME>b", "NAME", "a"},
      {"NAME>x", "NAME", std::nullopt},
      {"<CURDEF>brl", "CURDEF", "brl"},
  };
  for (const Caso& c : casos) EXPECT_EQ(valor_da_tag_ofx(c.texto, c.tag), c.valor) << c.texto;
}

TEST(Ofx, DescricaoDoNomeEDoMemo) {
  struct Caso {
    std::string_view miolo, descricao;
  };
  // Traced through descricao_do_bloco. The memo wins when it is longer and contains the name once
  // both are upper-cased (NETFLIX in "Netflix.com Assinatura"). The name wins when it contains the
  // memo. Equal lengths skip the memo test, so "Netflix" beats "NETFLIX". Otherwise both are
  // joined with a space.
  const Caso casos[] = {
      {"<NAME>NETFLIX<MEMO>Netflix.com Assinatura", "Netflix.com Assinatura"},
      {"<NAME>PAG*SPOTIFY BR<MEMO>spotify", "PAG*SPOTIFY BR"},
      {"<NAME>COMPRA CARTAO<MEMO>UBER TRIP", "COMPRA CARTAO UBER TRIP"},
      {"<NAME>Netflix<MEMO>NETFLIX", "Netflix"},
      {"<MEMO>só o memo", "só o memo"},
      {"<NAME>só o nome<MEMO>", "só o nome"},
      {"<NAME>café<MEMO>CAFÉ DA ESQUINA", "CAFÉ DA ESQUINA"},  // upper-cased beyond ASCII
  };
  for (const Caso& c : casos) {
    // Date and amount are fixed, so only the description decides the entry.
    Extrato e = ler(bloco("<DTPOSTED>20240105<TRNAMT>-1.00" + std::string(c.miolo)));
    ASSERT_EQ(e.lancamentos.size(), 1u);
    EXPECT_EQ(e.lancamentos[0].descricao, c.descricao) << c.miolo;
  }
}

TEST(Ofx, DataValorEBlocosIgnorados) {
  struct Caso {
    std::string_view miolo;
    std::optional<Lancamento> lancamento;
  };
  // An empty DTPOSTED falls through to DTUSER, and "1,5" reads as 150 cents. A non-empty DTPOSTED
  // that is not a day drops the block. A bad or missing amount, a missing description or a missing
  // day drops it too.
  const Caso casos[] = {
      {"<DTPOSTED>20240105103000[-3:BRT]<TRNAMT>-39.90<NAME>N", Lancamento{"N", -3990, DIA_5_JAN_2024}},
      {"<DTPOSTED>\n<DTUSER>20240105<TRNAMT>1,5<NAME>N", Lancamento{"N", 150, DIA_5_JAN_2024}},
      {"<DTPOSTED>ontem<DTUSER>20240105<TRNAMT>1<NAME>N", std::nullopt},  // DTUSER not tried
      {"<DTPOSTED>20240105<TRNAMT>abc<NAME>N", std::nullopt},
      {"<DTPOSTED>20240105<NAME>N", std::nullopt},
      {"<DTPOSTED>20240105<TRNAMT>1", std::nullopt},  // neither NAME nor MEMO
      {"<TRNAMT>1<NAME>N", std::nullopt},
  };
  for (const Caso& c : casos) {
    // Text before the first block is ignored. The second, valid block means a dropped case leaves
    // one entry and one ignored block, while a kept case becomes the first of two entries.
    const std::string texto = "OFXHEADER:100\n" + bloco(c.miolo) + bloco("<DTPOSTED>20240106<TRNAMT>-2<NAME>Outro");
    Extrato e = ler(texto);
    EXPECT_EQ(e.lancamentos.size(), c.lancamento ? 2u : 1u) << c.miolo;
    EXPECT_EQ(e.ignoradas, c.lancamento ? 0u : 1u) << c.miolo;
    if (c.lancamento) {
      EXPECT_EQ(e.lancamentos[0], *c.lancamento) << c.miolo;
    }
  }
}

TEST(Ofx, SgmlSemFechamentoEXml) {
  // Neither block is closed. The first ends at the lower-case "<stmttrn>". The second runs to the
  // end of the text, but only the first value of each field counts, so BALAMT and DTASOF play no
  // part. CURDEF "brl" is upper-cased.
  const std::string sgml =
      "OFXHEADER:100\nDATA:OFXSGML\n\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><CURDEF>brl\n<BANKTRANLIST>\n"
      "<STMTTRN>\n<TRNTYPE>DEBIT\n<DTPOSTED>20240105\n<TRNAMT>-39.90\n<MEMO>NETFLIX.COM\n"
      "<stmttrn>\n<trntype>CREDIT\n<dtposted>20240110\n<trnamt>1000.00\n<name>SALARIO\n"
      "</BANKTRANLIST>\n<LEDGERBAL>\n<BALAMT>960.10\n<DTASOF>20240131\n</LEDGERBAL>\n</STMTRS></OFX>\n";
  Extrato e = ler(sgml);
  EXPECT_EQ(e.lancamentos, (std::vector<Lancamento>{{"NETFLIX.COM", -3990, DIA_5_JAN_2024},
                                                    {"SALARIO", 100000, DIA_5_JAN_2024 + 5}}));
  EXPECT_EQ(e.moeda, "BRL");
  EXPECT_FALSE(e.cartao);
  EXPECT_EQ(e.formato, FormatoExtrato::ofx);

  // CCSTMTRS and CREDITCARDMSGSRSV1 mark a card statement. CCSTMTTRNRS is a different tag.
  const std::string xml =
      "<?xml version=\"1.0\"?><?OFX OFXHEADER=\"200\"?><OFX><CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS>"
      "<CURDEF>Euro</CURDEF><BANKTRANLIST>"
      "<STMTTRN><DTPOSTED>20240105</DTPOSTED><TRNAMT>-9.99</TRNAMT><NAME>NETFLIX</NAME></STMTTRN>"
      "<STMTTRN><DTPOSTED>20240106</DTPOSTED><TRNAMT>5.00</TRNAMT><NAME>ESTORNO</NAME></STMTTRN>"
      "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>";
  e = ler(xml);
  EXPECT_EQ(e.lancamentos, (std::vector<Lancamento>{{"NETFLIX", -999, DIA_5_JAN_2024},
                                                    {"ESTORNO", 500, DIA_5_JAN_2024 + 1}}));
  EXPECT_EQ(e.moeda, "EURO");  // kept; the import uses it only when three bytes long
  EXPECT_TRUE(e.cartao);       // the reader never changes signs
}

// The NAME value is trimmed to "ALDI &amp; CO". The memo is longer and contains it, so the memo is
// kept whole, its line feed included, because CDATA content runs to "]]>".
TEST(Ofx, SecaoCdataComoValor) {
  // The plain search stops at the section's "<" and would leave the entry without a description.
  Extrato e = ler(bloco("<DTPOSTED>20240105<TRNAMT>-16.85<NAME><![CDATA[ALDI &amp; CO  ]]></NAME>"
                        "<MEMO><![CDATA[ALDI &amp; CO GEELONG\nWEST]]></MEMO>"));
  ASSERT_EQ(e.lancamentos.size(), 1u);
  EXPECT_EQ(e.lancamentos[0].descricao, "ALDI &amp; CO GEELONG\nWEST");  // literal text, as XML reads it
  // Without "]]>" the plain value before the section is used, and it is empty.
  EXPECT_EQ(valor_da_tag_ofx("<NAME><![CDATA[sem fim", "NAME"), std::nullopt);
}

TEST(Ofx, MarcasDeCartaoEmQualquerCaixa) {
  for (std::string_view marca : {"<creditcardmsgsrsv1>", "<CcStmtRs>"}) {
    Extrato e = ler(std::string(marca) + bloco("<DTPOSTED>20240105<TRNAMT>-1<NAME>N"));
    EXPECT_TRUE(e.cartao) << marca;
    // No CURDEF in these texts, so no currency.
    EXPECT_FALSE(e.moeda.has_value());
  }
}

TEST(Ofx, SemLancamentos) {
  // No block at all, a block without a day, and an empty text all give SemLancamentos.
  for (std::string_view texto : {"OFXHEADER:100\n<OFX></OFX>", "<STMTTRN><TRNAMT>1<NAME>N</STMTTRN>", ""}) {
    auto r = ler_ofx(texto);
    ASSERT_FALSE(r.has_value()) << texto;
    EXPECT_EQ(r.error(), ErroExtrato{erro_extrato::SemLancamentos{}});
  }
}

namespace {

// The block search exactly as first written: for each block, the closing tag is searched from the
// block's start to the end of the text (quadratic without closing tags). The reader must agree.
ResultadoExtrato ler_ofx_literal(std::string_view texto) {
  // Only ASCII letters change and every byte keeps its place, so positions found here index texto
  // directly.
  std::string maiusculo(texto);
  for (char& c : maiusculo)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  Extrato e;
  e.cartao = maiusculo.find("<CREDITCARDMSGSRSV1>") != std::string::npos || maiusculo.find("<CCSTMTRS>") != std::string::npos;
  if (auto m = valor_da_tag_ofx(texto, "CURDEF")) {
    for (char& c : *m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    e.moeda = m;
  }
  // Each search starts where the previous block ended.
  for (std::size_t pos = 0;;) {
    std::size_t abre = maiusculo.find("<STMTTRN>", pos);
    if (abre == std::string::npos) break;
    std::size_t inicio = abre + 9;
    // A closing tag after the block's start, else the next opening tag, else the end of the text.
    std::size_t fim = maiusculo.find("</STMTTRN>", inicio);
    if (fim == std::string::npos) fim = maiusculo.find("<STMTTRN>", inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string_view b = texto.substr(inicio, fim - inicio);
    // valor_da_tag_ofx gives nothing for an empty value, so an empty DTPOSTED falls to DTUSER here
    // as well.
    auto dia = valor_da_tag_ofx(b, "DTPOSTED");
    if (!dia) dia = valor_da_tag_ofx(b, "DTUSER");
    auto data = dia ? interpretar_data(*dia, OrdemData::AnoMesDia) : std::nullopt;
    auto quantia = valor_da_tag_ofx(b, "TRNAMT");
    auto valor = quantia ? interpretar_valor(*quantia) : std::nullopt;
    std::string nome = valor_da_tag_ofx(b, "NAME").value_or(""), memo = valor_da_tag_ofx(b, "MEMO").value_or("");
    // The random pieces' NAME "ab" and MEMO "cd" never contain each other, so plain joining agrees
    // with the reader's containment rules.
    std::string d = nome.empty() ? memo : memo.empty() ? nome : nome + " " + memo;  // ASCII-distinct names
    if (data && valor && !d.empty()) e.lancamentos.push_back({e.textos->guardar(d), *valor, *data});
    else ++e.ignoradas;
    pos = fim;
  }
  if (e.lancamentos.empty()) return std::unexpected(erro_extrato::SemLancamentos{});
  return e;
}

}  // namespace

TEST(Ofx, BuscaLinearDaMesmoResultadoQueABuscaLiteral) {
  // Random mixtures of closed and unclosed blocks, stray tags and other case.
  const std::string_view pecas[] = {"<STMTTRN>", "<stmttrn>", "</STMTTRN>", "</StmtTrn>", "<DTPOSTED>20240105",
                                    "<DTUSER>20240107", "<TRNAMT>-1.50", "<trnamt>2", "<NAME>ab", "<MEMO>cd",
                                    "\n", "<CURDEF>usd", "<CCSTMTRS>", "<", "</", "x"};
  // A fixed seed makes any failing text come back on each run.
  std::mt19937 gerador(7);
  for (int rodada = 0; rodada < 3000; ++rodada) {
    std::string texto;
    // Between 1 and 40 pieces, which often gives stray "<" and "</" and blocks cut off mid-field.
    const int n = 1 + static_cast<int>(gerador() % 40);
    for (int i = 0; i < n; ++i) texto += pecas[gerador() % std::size(pecas)];
    ASSERT_EQ(ler_ofx(texto), ler_ofx_literal(texto)) << texto;
  }
}

// Tens of thousands of blocks are read in pieces on several threads: the blocks, the entries'
// order and the ignored count are those of a reading from top to bottom, whatever piece holds
// what. Each group of four: a closed block; an unclosed block that runs to the next block's
// closing tag and so takes that block in; and a closed block without an amount.
TEST(Ofx, MuitosBlocosLidosEmPedacosComoDeCimaABaixo) {
  // Four blocks per group gives 80000 blocks, far above the 2048-block smallest piece.
  constexpr int GRUPOS = 20000;
  std::string texto = "<OFX><CURDEF>BRL<BANKTRANLIST>";
  for (int g = 0; g < GRUPOS; ++g) {
    const std::string n = std::to_string(g);
    texto += bloco("<DTPOSTED>20240105<TRNAMT>-1.00<NAME>LOJA A" + n);
    // This block has no closing tag, so it ends at the next block's "</STMTTRN>". It keeps its own
    // first DTPOSTED, TRNAMT and NAME, and the next block's opening tag inside it is passed over.
    texto += "<STMTTRN><DTPOSTED>20240105<TRNAMT>-2.00<NAME>LOJA B" + n + "\n";
    texto += bloco("<DTPOSTED>20240105<TRNAMT>-3.00<NAME>ENGOLIDA " + n);
    texto += bloco("<DTPOSTED>20240105<NAME>SEM VALOR " + n);
  }
  texto += "</BANKTRANLIST></OFX>";
  const Extrato e = ler(texto);
  // Per group, LOJA A and LOJA B are kept. SEM VALOR is counted as ignored. ENGOLIDA is neither,
  // since it is never a block of its own.
  ASSERT_EQ(e.lancamentos.size(), 2u * GRUPOS);
  EXPECT_EQ(e.ignoradas, static_cast<uint64_t>(GRUPOS));
  for (int g = 0; g < GRUPOS; ++g) {
    ASSERT_EQ(e.lancamentos[2 * g].descricao, "LOJA A" + std::to_string(g)) << g;
    ASSERT_EQ(e.lancamentos[2 * g + 1].descricao, "LOJA B" + std::to_string(g)) << g;
    ASSERT_EQ(e.lancamentos[2 * g + 1].valor, -200) << g;
  }
}
