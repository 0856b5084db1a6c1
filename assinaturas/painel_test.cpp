/*
 * Tests build dashboards from small lists and check both the Painel fields and the exact compact
 * JSON that painel_em_texto writes, along with the cancel tips from dicas_de_cancelamento. Each
 * subscription comes from de_servico: it passes "S" + id, 1000 and 2024-04-30 to
 * teste::assinatura, then sets the catalogue key and the situation. chaves reduces a tip list to
 * its keys, so a test can compare their order.
 */
#include "assinaturas/painel.h"

#include <gtest/gtest.h>

#include "assinaturas/carteira_json.h"
#include "assinaturas/documentos_teste.h"
#include "assinaturas/servicos.h"

using namespace assinaturas;
using teste::assinatura;
using teste::dia;

namespace {

// Every expected day below is measured from this fixed date. That includes the 60-day window of
// upcoming charges.
const Data HOJE = dia("2024-03-05");

Assinatura de_servico(uint64_t id, std::optional<std::string> servico, Situacao situacao = Ativa{}) {
  Assinatura a = assinatura(id, "S" + std::to_string(id), 1000, "2024-04-30");
  a.servico = std::move(servico);
  a.situacao = situacao;
  return a;
}

std::vector<std::string> chaves(const std::vector<Dica>& dicas) {
  std::vector<std::string> resultado;
  for (const Dica& d : dicas) resultado.push_back(d.chave);
  return resultado;
}

// With no subscriptions the reply still holds every key, with empty arrays and zero counts. The
// five rejected keys appear only as the count 5. With no list set aside, no lista_com_erro key is
// written.
TEST(Painel, ListaVaziaEmJson) {
  Carteira carteira;
  carteira.avisar_dias = 45;  // sent as stored, not clamped
  carteira.ignoradas = {"A", "B", "C", "D", "E"};
  EXPECT_EQ(painel_em_texto(montar_painel(carteira, HOJE)),
            "{\"assinaturas\":[],\"resumo\":{\"totais\":[],\"ativas\":0,\"em_teste\":0,\"pausadas\":0,"
            "\"canceladas\":0},\"proximas\":[],\"alertas\":[],\"avisar_dias\":45,\"ignoradas\":5,\"dicas\":[]}");
}

// Seven entries give three tips. The two "netflix" entries share one tip, and the cancelled and
// paused entries still count. "Netflix" in other case, free text and a missing key give none. The
// tips come sorted by key bytes.
TEST(Painel, DicasPorChaveSemRepeticao) {
  const std::vector<Assinatura> lista = {
      de_servico(1, "youtube"),   de_servico(2, "netflix"), de_servico(3, "amazonmusic", Cancelada{HOJE}),
      de_servico(4, "netflix", Pausada{}), de_servico(5, "Netflix"), de_servico(6, "digitado a mão"),
      de_servico(7, std::nullopt)};
  const std::vector<Dica> dicas = dicas_de_cancelamento(lista);
  EXPECT_EQ(chaves(dicas), (std::vector<std::string>{"amazonmusic", "netflix", "youtube"}));
  // After sorting, index 1 is netflix. Its url is the catalogue entry's.
  EXPECT_EQ(dicas[1].url, servico_por_chave("netflix")->url);
  EXPECT_EQ(dicas[1].texto,
            "No site ou no app: Conta › Assinatura › Cancelar assinatura. Continua até o fim do período já pago.");
}

// A bank-charge key still gets its text, but its url stays empty.
TEST(Painel, DicaDeTarifaBancariaSemPagina) {
  const std::vector<Dica> dicas = dicas_de_cancelamento(std::vector{de_servico(1, "anuidade")});
  ASSERT_EQ(dicas.size(), 1u);
  EXPECT_EQ(dicas[0].url, "");
  EXPECT_EQ(dicas[0].texto,
            "Ligue para o banco ou use o app e peça isenção da anuidade ou a troca por um cartão sem anuidade. "
            "Muitos bancos dão desconto a quem pede.");
}

// Entry 1 keeps its overdue 2024-01-10 in painel.assinaturas, while the upcoming list projects it
// forward to 2024-03-10. That is the first of the upcoming charges after HOJE.
TEST(Painel, MostraAListaComoRecebida) {
  Carteira carteira;
  Assinatura atrasada = de_servico(1, "netflix");
  atrasada.proxima = dia("2024-01-10");  // not rolled forward by the dashboard
  carteira.assinaturas = {atrasada, de_servico(2, "youtube"), de_servico(3, "spotify")};
  const Painel painel = montar_painel(carteira, HOJE);
  EXPECT_EQ(painel.assinaturas, carteira.assinaturas);
  EXPECT_EQ(painel.resumo.ativas, 3u);
  ASSERT_FALSE(painel.proximas.empty());
  EXPECT_EQ(painel.proximas[0].data, dia("2024-03-10"));

  const std::string texto = painel_em_texto(painel);
  // The reply begins with the list, each entry written exactly as assinatura_em_texto writes it.
  EXPECT_EQ(texto.find("{\"assinaturas\":[" + assinatura_em_texto(atrasada) + ","), 0u);
  EXPECT_NE(texto.find("\"proximas\":[{\"id\":1,\"nome\":\"S1\",\"data\":\"2024-03-10\",\"valor\":1000,"
                       "\"moeda\":\"BRL\",\"fim_do_teste\":false},"),
            std::string::npos);
  // The included-service alert has no day.
  EXPECT_NE(texto.find("\"tipo\":\"sobreposicao\",\"nivel\":\"info\",\"titulo\":\"S2 e S3\",\"texto\":"
                       "\"O YouTube Premium já inclui o YouTube Music: talvez você não precise de outro serviço "
                       "de música.\",\"ids\":[2,3],\"data\":null}"),
            std::string::npos);
  // A Carteira left at its defaults sends avisar_dias 3. Each tip is written as an array whose
  // first element is its key, not as an object.
  EXPECT_NE(texto.find("\"avisar_dias\":3,\"ignoradas\":0,\"dicas\":[[\"netflix\",\""), std::string::npos);
}

// Only the active entry counts in por_mes (1000), and por_ano is 12 x 1000. The cancelled entry's
// 600 shows up as economia_por_mes. Categories are written as [name, amount] pairs.
TEST(Painel, TotaisEmJson) {
  Carteira carteira;
  Assinatura video = de_servico(1, std::nullopt);
  video.categoria = Categoria::video;
  Assinatura cancelada = de_servico(2, std::nullopt, Cancelada{HOJE});
  cancelada.valor = 600;
  carteira.assinaturas = {video, cancelada};
  const std::string texto = painel_em_texto(montar_painel(carteira, HOJE));
  EXPECT_NE(texto.find("\"resumo\":{\"totais\":[{\"moeda\":\"BRL\",\"por_mes\":1000,\"por_ano\":12000,"
                       "\"categorias\":[[\"video\",1000]],\"economia_por_mes\":600}],\"ativas\":1,\"em_teste\":0,"
                       "\"pausadas\":0,\"canceladas\":1},"),
            std::string::npos)
      << texto;
}

}  // namespace
