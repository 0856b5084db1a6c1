/*
 * Tests letter composition in Portuguese, English and Japanese. They cover gap texts for blank
 * details and the protocol phrase, the merged charge list with repeats dropped, and the saturating
 * total. They also test reading the letter kind and details from JSON, the JSON reply, and the
 * command that loads a wallet file from a temporary data folder.
 */
#include "assinaturas/carta.h"

#include <gtest/gtest.h>

#include <fstream>

#include "assinaturas/carteira_json.h"
#include "assinaturas/documentos_teste.h"
#include "assinaturas/mensagens.h"
#include "assinaturas/sistema.h"

using namespace assinaturas;
using teste::assinatura;
using teste::dia;

namespace {

// A charge built from an ISO day, an amount in cents and its statement description.
Cobranca cobranca(std::string_view data, Centavos valor, std::string descricao) {
  return Cobranca{dia(data), valor, std::move(descricao)};
}

// Cancelled on 10 March, charged again afterwards, with a double charge before: the charge of
// 13 March stands in both lists.
Assinatura netflix_cancelada() {
  // The name is padded with blanks; every letter shows it trimmed to "Netflix". Of the four
  // charges, 13 March appears twice, so three are claimed: 3 × 55,90 gives 167,70.
  Assinatura a = assinatura(7, " Netflix ", 5590, "2024-04-10");
  a.situacao = Cancelada{dia("2024-03-10")};
  a.apos_cancelamento = {cobranca("2024-03-13", 5590, "NETFLIX.COM"), cobranca("2024-04-10", 5590, "NETFLIX.COM")};
  a.duplicadas = {cobranca("2024-03-13", 5590, "NETFLIX.COM"), cobranca("2024-02-20", 5590, "NETFLIX.COM")};
  return a;
}

// Splits on '\n' and keeps empty pieces, so a blank line between paragraphs becomes an empty
// entry.
std::vector<std::string> linhas(const std::string& texto) {
  std::vector<std::string> resultado;
  std::size_t inicio = 0;
  for (std::size_t fim; (fim = texto.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
    resultado.push_back(texto.substr(inicio, fim - inicio));
  resultado.push_back(texto.substr(inicio));
  return resultado;
}

// Feb 20 comes first although it is the last one given, because the charges are sorted by day.
const std::string LISTA_NETFLIX =
    "- 20/02/2024: R$ 55,90 (NETFLIX.COM)\n- 13/03/2024: R$ 55,90 (NETFLIX.COM)\n- 10/04/2024: R$ 55,90 (NETFLIX.COM)";

TEST(Carta, CancelamentoComLacunas) {
  // Each field is only whitespace, so each becomes its gap text. The cancellation letter has no
  // cancel sentence even though the subscription is cancelled.
  const Dados em_branco{"  ", "\t", "", " "};
  const Carta c = compor_carta(netflix_cancelada(), TipoCarta::cancelamento, "pt-BR", em_branco, dia("2024-04-15"));
  EXPECT_EQ(c.assunto, "Cancelamento da assinatura Netflix");
  EXPECT_EQ(c.texto,
            "Olá, equipe Netflix.\n\n"
            "Peço o cancelamento da minha assinatura Netflix, da conta [e-mail ou login da conta], a partir de "
            "hoje, 15/04/2024.\n\n"
            "Peço também:\n"
            "1. a confirmação do cancelamento por escrito, com número de protocolo;\n"
            "2. que não haja nenhuma nova cobrança a partir desta data;\n"
            "3. o reembolso proporcional do período já pago e não usado, quando os termos ou a lei "
            "permitirem.\n\n"
            "Pelo Código de Defesa do Consumidor e pelo Decreto nº 11.034/2022, que regula o SAC, o pedido de "
            "cancelamento deve ser aceito pelo mesmo canal em que a assinatura foi feita e ter efeito imediato, "
            "sem exigência de contato com outro setor.\n\n"
            "Obrigado(a),\n"
            "[seu nome]");
}

TEST(Carta, EstornoDeAssinaturaCanceladaComProtocolo) {
  // " 2024-555 " is trimmed inside "(protocolo 2024-555)". The empty card field shows as the
  // bracketed gap.
  const Dados dados{"Ana Souza", "ana@exemplo.com", " 2024-555 ", ""};
  const Carta c = compor_carta(netflix_cancelada(), TipoCarta::estorno, "pt-BR", dados, dia("2024-04-15"));
  EXPECT_EQ(c.assunto, "Pedido de estorno: cobrança indevida de Netflix");
  const std::vector<std::string> l = linhas(c.texto);
  // The three list lines sit at entries 4 to 6, between blank lines.
  ASSERT_EQ(l.size(), 16u);  // the list of charges takes three lines
  EXPECT_EQ(l[0], "Olá, equipe Netflix.");
  EXPECT_EQ(l[2],
            "Cancelei a assinatura em 10/03/2024 (protocolo 2024-555). A conta ana@exemplo.com recebeu as "
            "cobranças abaixo, que considero indevidas:");
  EXPECT_EQ(l[4] + "\n" + l[5] + "\n" + l[6], LISTA_NETFLIX);
  EXPECT_EQ(l[8], "Total: R$ 167,70.");
  // Compares up to "),", which skips the rest of that sentence.
  EXPECT_EQ(l[10].substr(0, l[10].find("),")),
            "Peço o estorno desse valor no mesmo meio de pagamento ([banco e final do cartão]");
  EXPECT_EQ(l[12].find("Se não houver resposta em até 5 dias úteis, vou contestar as cobranças com o banco "
                       "emissor do cartão e registrar a reclamação no "),
            0u);
  EXPECT_EQ(l[14], "Obrigado(a),");
  EXPECT_EQ(l[15], "Ana Souza");
}

TEST(Carta, ContestacaoDeAssinaturaCancelada) {
  // Blank account and protocol don't appear in a dispute; the card detail does.
  const Dados dados{"Ana", "", "", "Nubank final 1234"};
  const Carta c = compor_carta(netflix_cancelada(), TipoCarta::contestacao, "pt-BR", dados, dia("2024-04-15"));
  EXPECT_EQ(c.assunto, "Contestação de compra: Netflix");
  EXPECT_EQ(c.texto,
            "Olá.\n\n"
            "Quero contestar as cobranças abaixo, feitas no meu cartão Nubank final 1234 pelo estabelecimento "
            "Netflix:\n\n" +
                LISTA_NETFLIX +
                "\n\nTotal: R$ 167,70.\n\n"
                "A assinatura foi cancelada em 10/03/2024, antes dessas cobranças. Já pedi o estorno diretamente "
                "ao estabelecimento e não fui atendido(a). Peço a abertura da contestação, o estorno do valor e o "
                "bloqueio de novas cobranças recorrentes desse estabelecimento no meu cartão.\n\n"
                "Posso enviar o comprovante do cancelamento e as conversas com o atendimento.\n\n"
                "Obrigado(a),\n"
                "Ana");
}

TEST(Carta, EstornoSemCobrancasDeAssinaturaAtiva) {
  // An active subscription with no recorded charges gets the placeholder line and total.
  const Carta c = compor_carta(assinatura(1, "Spotify", 2190, "2024-04-20"), TipoCarta::estorno, "pt-BR",
                               Dados{"Ana", "ana@x.com", "99", "Itaú"}, dia("2024-04-15"));
  const std::vector<std::string> l = linhas(c.texto);
  // Not cancelled: no cancel sentence, so the paragraph begins with the account.
  EXPECT_EQ(l[2], "A conta ana@x.com recebeu as cobranças abaixo, que considero indevidas:");
  EXPECT_EQ(l[4], "- [data]: [valor] ([descrição no extrato])");
  EXPECT_EQ(l[6], "Total: [total].");
}

TEST(Carta, CobrancaRepetidaEntraUmaVezMesmoForaDeSequencia) {
  Assinatura a = assinatura(1, "X", 1000, "2024-04-20");
  const Cobranca c1 = cobranca("2024-03-13", 1000, "X.COM");
  const Cobranca outra = cobranca("2024-03-13", 1000, "X.COM*OUTRA");
  a.apos_cancelamento = {c1, cobranca("2024-04-13", 1000, "X.COM")};
  a.duplicadas = {outra, c1, cobranca("2024-03-01", 1000, "X.COM")};
  // apos_cancelamento goes in first and the sort is stable, so c1 comes before outra on 13 March.
  // The second c1 from duplicadas is dropped. Four charges of 10,00 make 40,00.
  const std::vector<Cobranca> esperadas = {cobranca("2024-03-01", 1000, "X.COM"), c1, outra,
                                          cobranca("2024-04-13", 1000, "X.COM")};
  EXPECT_EQ(cobrancas_da_carta(a), esperadas);

  a.situacao = Cancelada{dia("2024-03-10")};
  const Carta c = compor_carta(a, TipoCarta::estorno, "pt-BR", Dados{}, dia("2024-04-15"));
  EXPECT_NE(c.texto.find("Total: R$ 40,00."), std::string::npos);
}

TEST(Carta, TotalNaoTransborda) {
  Assinatura a = assinatura(1, "X", 1000, "2024-04-20");
  // Two charges of INT64_MAX cents stay at INT64_MAX in the total.
  a.duplicadas = {cobranca("2024-03-01", INT64_MAX, "A"), cobranca("2024-03-02", INT64_MAX, "B")};
  const Carta c = compor_carta(a, TipoCarta::estorno, "pt-BR", Dados{}, dia("2024-04-15"));
  EXPECT_NE(c.texto.find("Total: R$ 92.233.720.368.547.758,07."), std::string::npos);
}

TEST(Carta, JuncaoDaFraseDeCancelamentoPorIdioma) {
  // Builds the cancel sentence with an empty join and finds it in the letter. The characters after
  // it show the join: none for "ja", exactly one blank for the others.
  for (std::string_view idioma : {"ja", "en", "pt-BR"}) {
    const Carta c = compor_carta(netflix_cancelada(), TipoCarta::estorno, idioma, Dados{"", "", "123", ""},
                                 dia("2024-04-15"));
    Argumentos protocolo;
    protocolo.com("protocolo", "123");
    const std::string frase = texto_cancelou(idioma, "carta-estorno-cancelei",
                                             " " + traduzir(idioma, "carta-protocolo", &protocolo), "",
                                             dia("2024-03-10"));
    const std::size_t pos = c.texto.find(frase);
    ASSERT_NE(pos, std::string::npos) << idioma;
    const std::string depois = c.texto.substr(pos + frase.size(), 2);
    if (idioma == "ja")
      EXPECT_NE(depois[0], ' ');
    else
      EXPECT_TRUE(depois[0] == ' ' && depois[1] != ' ') << idioma;
  }
}

TEST(Carta, NoIdiomaDaCarta) {
  // The English letter starts with its own greeting, writes the date month first, and leaves out
  // the Brazilian consumer-law paragraph.
  const Carta c = compor_carta(netflix_cancelada(), TipoCarta::cancelamento, "en", Dados{}, dia("2024-04-15"));
  EXPECT_EQ(c.texto.find("Hello Netflix team,"), 0u);
  EXPECT_NE(c.texto.find("04/15/2024"), std::string::npos);
  EXPECT_EQ(c.texto.find("Código de Defesa"), std::string::npos);
}

TEST(Carta, LeTipo) {
  // Names match case-sensitively, so "Estorno" is refused; a number is not a kind at all.
  auto ler = [](std::string_view texto) { return ler_tipo_carta(*json::analisar(texto)); };
  EXPECT_EQ(ler("\"estorno\""), TipoCarta::estorno);
  EXPECT_EQ(ler("{\"contestacao\":null}"), TipoCarta::contestacao);
  EXPECT_EQ(ler("\"Estorno\"").error().mensagem,
            "unknown variant `Estorno`, expected one of `cancelamento`, `estorno`, `contestacao`");
  EXPECT_FALSE(ler("2"));
}

TEST(Carta, LeDados) {
  auto ler = [](std::string_view texto) { return ler_dados_carta(*json::analisar(texto)); };
  EXPECT_EQ(ler("[\"Ana\",\"ana@x.com\"]"), (Dados{"Ana", "ana@x.com", "", ""}));
  EXPECT_EQ(ler("{\"cartao\":\"Itaú\",\"outra\":1,\"nome\":\"Ana\"}"), (Dados{"Ana", "", "", "Itaú"}));
  EXPECT_EQ(ler("{}"), Dados{});
  // Five elements are one more than the four fields.
  EXPECT_EQ(ler("[\"a\",\"b\",\"c\",\"d\",\"e\"]").error().mensagem,
            "invalid length 5, expected fewer elements in array");
  EXPECT_EQ(ler("\"Ana\"").error().mensagem, "invalid type: string \"Ana\", expected struct Dados");
  EXPECT_EQ(ler("{\"nome\":5}").error().mensagem, "invalid type: integer `5`, expected a string");
}

TEST(Carta, RespostaDoComando) {
  // Quotes and the newline are escaped, and the object has no spaces.
  EXPECT_EQ(responder_carta(Carta{"Assunto \"x\"", "linha 1\nlinha 2"}),
            "{\"assunto\":\"Assunto \\\"x\\\"\",\"texto\":\"linha 1\\nlinha 2\"}");
  EXPECT_EQ(responder_carta(std::unexpected(std::string("falhou"))).error(), "falhou");
}

class ComandoCarta : public testing::Test {
 protected:
  // Writes a wallet holding netflix_cancelada into the test's data folder, which carta reads.
  // TearDown clears any clock fixed by a test.
  void SetUp() override {
    Carteira carteira;
    carteira.assinaturas = {netflix_cancelada()};
    std::filesystem::create_directories(pasta.dados());
    std::ofstream(pasta.dados() / "carteira.json") << carteira_em_texto(carteira);
  }
  void TearDown() override { sistema::fixar_relogio_para_testes(std::nullopt); }
  teste::PastaDeDados pasta{"lumora-carta"};
};

TEST_F(ComandoCarta, ComporDaLista) {
  auto c = carta(7, TipoCarta::cancelamento, Idioma::pt_BR, Dados{}, "2024-04-15");
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, compor_carta(netflix_cancelada(), TipoCarta::cancelamento, "pt-BR", Dados{}, dia("2024-04-15")));
}

TEST_F(ComandoCarta, IdDesconhecidoNoIdiomaAtual) {
  // The error is in the current language, Portuguese here, even though the letter was asked for in
  // English.
  auto c = carta(8, TipoCarta::estorno, Idioma::en, Dados{}, "2024-04-15");
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error(), "Assinatura não encontrada.");
}

TEST_F(ComandoCarta, HojeInvalidoUsaORelogio) {
  // Fixes the clock on 15 April 2024, so the unreadable "ontem" falls back to that day.
  sistema::fixar_relogio_para_testes(116444736000000000 + int64_t{dia("2024-04-15")} * 864000000000);
  auto c = carta(7, TipoCarta::cancelamento, Idioma::pt_BR, Dados{}, "ontem");
  ASSERT_TRUE(c);
  EXPECT_NE(c->texto.find("a partir de hoje, 15/04/2024."), std::string::npos);
}

}  // namespace
