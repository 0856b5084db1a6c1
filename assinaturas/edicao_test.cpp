/*
 * Checks the list edits: the order and limits of validation, how ids are drawn and never repeated,
 * what adicionar fills in, what editar keeps from the stored entry, the not-found replies and the
 * JSON shape of a command error. Each case starts from valida() and changes only what it tests.
 * Errors are compared with messages translated in pt-BR. Before a failing call, the whole Carteira
 * is copied so the test can show the call changed nothing.
 */
#include "assinaturas/edicao.h"

#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "assinaturas/carteira_json.h"
#include "assinaturas/idioma.h"
#include "assinaturas/json.h"
#include "assinaturas/mensagens.h"

using namespace assinaturas;

namespace {

// Dereferences the optional date, so it may only be called with real calendar days.
Data dia(int32_t ano, uint32_t mes, uint32_t d) { return *data_de_ano_mes_dia(ano, mes, d); }

const Data HOJE = dia(2024, 3, 10);

// A subscription that passes every check. Its proxima is HOJE, so adding it does not move the
// date.
Assinatura valida() {
  Assinatura a;
  a.nome = "Tocafy";
  a.categoria = Categoria::musica;
  a.valor = 1000;
  a.moeda = "BRL";
  a.periodo = Periodo::mensal;
  a.proxima = HOJE;
  return a;
}

// Builds the expected error through the same translation as the code under test, so cases name
// message ids rather than texts.
ErroComando invalida(const char* id) { return erro_comando::Invalida{traduzir_atual(id)}; }

}  // namespace

TEST(Edicao, ValidarDizAPrimeiraRegraQueFalha) {
  definir_idioma_atual("pt-BR");
  struct Caso {
    const char* nome;
    void (*mudar)(Assinatura&);
    const char* erro;  // null: valid
  };
  // The cases probe both edges of every range. For example, 100000000 passes and 100000001 fails,
  // and dia 31 passes while 0 and 32 fail.
  const Caso casos[] = {
      {"so brancos", [](Assinatura& a) { a.nome = " \t\n "; }, "erro-sem-nome"},
      {"espaco sem quebra", [](Assinatura& a) { a.nome = "\u00A0"; }, "erro-sem-nome"},
      {"so o primeiro erro", [](Assinatura& a) { a.nome = ""; a.valor = 0; }, "erro-sem-nome"},
      {"valor 0", [](Assinatura& a) { a.valor = 0; }, "erro-valor"},
      {"valor negativo", [](Assinatura& a) { a.valor = -1; }, "erro-valor"},
      {"valor maximo", [](Assinatura& a) { a.valor = 100000000; }, nullptr},
      {"valor acima", [](Assinatura& a) { a.valor = 100000001; }, "erro-valor"},
      {"moeda minuscula", [](Assinatura& a) { a.moeda = "brl"; }, "erro-moeda"},
      {"moeda curta", [](Assinatura& a) { a.moeda = "BR"; }, "erro-moeda"},
      {"moeda simbolo", [](Assinatura& a) { a.moeda = "R$"; }, "erro-moeda"},
      {"moeda longa", [](Assinatura& a) { a.moeda = "BRLX"; }, "erro-moeda"},
      {"moeda XYZ", [](Assinatura& a) { a.moeda = "XYZ"; }, nullptr},
      {"dia 31", [](Assinatura& a) { a.dia = 31; }, nullptr},
      {"dia 0", [](Assinatura& a) { a.dia = 0; }, "erro-dia"},
      {"dia 32", [](Assinatura& a) { a.dia = 32; }, "erro-dia"},
      {"nome com brancos em volta", [](Assinatura& a) { a.nome = " x "; }, nullptr},
  };
  // Pins one real pt-BR text, which shows the translation is active and not just echoing ids.
  EXPECT_EQ(invalida("erro-sem-nome"), ErroComando(erro_comando::Invalida{"Dê um nome para a assinatura."}));
  for (const Caso& c : casos) {
    Assinatura a = valida();
    c.mudar(a);
    auto r = validar(a);
    if (c.erro) {
      ASSERT_FALSE(r) << c.nome;
      EXPECT_EQ(r.error(), invalida(c.erro)) << c.nome;
    } else {
      EXPECT_TRUE(r) << c.nome;
    }
  }
}

TEST(Edicao, IdsComecamEm1ENuncaSeRepetem) {
  Carteira c;
  // The first id is 1 because a new Carteira's proximo_id is 0 and no ids are in use, so
  // id_seguinte returns 0 + 1.
  ASSERT_EQ(adicionar(c, valida(), HOJE), 1u);
  EXPECT_EQ(c.proximo_id, 1u);
  ASSERT_TRUE(remover_assinatura(c, 1));
  Assinatura com_id = valida();
  com_id.id = 99;  // any id it carried is replaced
  // The list is empty after the removal, but proximo_id is still 1, so the next id is 2 and not a
  // reused 1. The 99 carried by com_id is ignored.
  ASSERT_EQ(adicionar(c, com_id, HOJE), 2u);
  EXPECT_EQ(c.assinaturas.front().id, 2u);
}

// A list edited by hand can hold ids beyond its proximo_id (or lack proximo_id altogether): a
// new id must still be one that no subscription has, or edits and removals would hit the wrong one.
TEST(Edicao, NovoIdPassaDoMaiorIdDaLista) {
  Carteira c;
  c.assinaturas = {valida(), valida()};
  c.assinaturas[0].id = 3;
  c.assinaturas[1].id = 1;
  // proximo_id is 0 here, but the largest id is 3, so the new id is 4 and proximo_id catches up to
  // it.
  ASSERT_EQ(adicionar(c, valida(), HOJE), 4u);
  EXPECT_EQ(c.proximo_id, 4u);
  ASSERT_EQ(adicionar(c, valida(), HOJE), 5u);
}

TEST(Edicao, AdicionarNoUltimoIdRecusaSemVoltarAZero) {
  definir_idioma_atual("pt-BR");
  constexpr uint64_t MAXIMO = std::numeric_limits<uint64_t>::max();
  struct Caso {
    uint64_t proximo_id;
    uint64_t id_na_lista;  // 0: the list is empty
  };
  // Two ways to hit the ceiling: proximo_id itself at the maximum with an empty list, or a small
  // proximo_id next to an id at the maximum. Both must be refused rather than wrap around.
  for (const Caso& caso : {Caso{MAXIMO, 0}, Caso{5, MAXIMO}}) {
    Carteira c;
    c.proximo_id = caso.proximo_id;
    if (caso.id_na_lista != 0) {
      c.assinaturas.push_back(valida());
      c.assinaturas.back().id = caso.id_na_lista;
    }
    const Carteira antes = c;
    auto r = adicionar(c, valida(), HOJE);
    ASSERT_FALSE(r) << caso.proximo_id;
    EXPECT_EQ(std::get<erro_comando::Invalida>(r.error()).motivo,
              "Não foi possível guardar a lista (proximo_id 18446744073709551615).");
    // A refusal must not touch proximo_id, ignoradas or the list.
    EXPECT_EQ(c, antes);
  }
}

TEST(Edicao, AdicionarCompletaOQueFalta) {
  Carteira c;
  // The key appears twice in ignoradas, and adding removes both copies.
  c.ignoradas = {"K", "OUTRA", "K"};
  Assinatura mensal = valida();
  mensal.proxima = dia(2024, 1, 31);
  mensal.chave = "K";
  ASSERT_TRUE(adicionar(c, mensal, HOJE));
  const Assinatura& a = c.assinaturas.back();
  EXPECT_EQ(a.dia, 31u);
  EXPECT_EQ(a.proxima, dia(2024, 3, 31));  // 29 February, then 31 March
  EXPECT_EQ(a.criada, HOJE);
  EXPECT_EQ(a.historico, (std::vector<Preco>{{HOJE, 1000}}));
  EXPECT_EQ(c.ignoradas, std::vector<std::string>{"OUTRA"});

  // A weekly subscription gets no dia. The creation day and price history it already carries are
  // kept as given.
  Assinatura semanal = valida();
  semanal.periodo = Periodo::semanal;
  semanal.criada = dia(2020, 1, 1);
  semanal.historico = {{dia(2020, 1, 1), 900}};
  ASSERT_TRUE(adicionar(c, semanal, HOJE));
  EXPECT_FALSE(c.assinaturas.back().dia);
  EXPECT_EQ(c.assinaturas.back().criada, dia(2020, 1, 1));
  EXPECT_EQ(c.assinaturas.back().historico, semanal.historico);

  Assinatura ruim = valida();
  ruim.moeda = "brl";
  const Carteira antes = c;
  EXPECT_EQ(adicionar(c, ruim, HOJE).error(), invalida("erro-moeda"));
  EXPECT_EQ(c, antes);
}

TEST(Edicao, EditarGuardaOQueSoAImportacaoMuda) {
  Carteira c;
  Assinatura original = valida();
  original.situacao = Cancelada{dia(2024, 3, 1)};
  original.apos_cancelamento = {{dia(2024, 3, 5), 1000, "X"}};
  original.duplicadas = {{dia(2024, 2, 5), 1000, "X"}};
  // Added with hoje on 1 January, so the stored entry has creation day 1 January and the history
  // {1 January, 1000}.
  ASSERT_TRUE(adicionar(c, original, dia(2024, 1, 1)));
  const Assinatura guardada = c.assinaturas.front();

  // The edit tries to overwrite the creation day, the history, the double charges and dia. Only
  // dia actually changes.
  Assinatura nova = guardada;
  nova.valor = 1200;
  nova.criada = dia(1999, 1, 1);
  nova.historico.clear();
  nova.duplicadas.clear();
  nova.dia.reset();
  ASSERT_TRUE(editar(c.assinaturas, nova, HOJE));
  const Assinatura& editada = c.assinaturas.front();
  EXPECT_EQ(editada.historico, (std::vector<Preco>{{dia(2024, 1, 1), 1000}, {HOJE, 1200}}));
  EXPECT_EQ(editada.criada, dia(2024, 1, 1));
  EXPECT_EQ(editada.apos_cancelamento, guardada.apos_cancelamento);  // still cancelled
  EXPECT_EQ(editada.duplicadas, guardada.duplicadas);
  EXPECT_FALSE(editada.dia);  // unlike adding, an absent dia stays absent

  // Same amount one day later, so no price is appended.
  ASSERT_TRUE(editar(c.assinaturas, nova, HOJE + 1));
  EXPECT_EQ(c.assinaturas.front().historico.size(), 2u);  // same amount: no new price

  // Reactivating clears the charges after cancelling, while the double charges stay. The proxima
  // of 15 January rolls forward past HOJE, 10 March, to 15 March.
  nova.situacao = Ativa{};
  nova.proxima = dia(2024, 1, 15);
  ASSERT_TRUE(editar(c.assinaturas, nova, HOJE));
  EXPECT_TRUE(c.assinaturas.front().apos_cancelamento.empty());
  EXPECT_EQ(c.assinaturas.front().duplicadas, guardada.duplicadas);
  EXPECT_EQ(c.assinaturas.front().proxima, dia(2024, 3, 15));
}

TEST(Edicao, IdQueNaoExisteDaNaoAchada) {
  Carteira c;
  ASSERT_TRUE(adicionar(c, valida(), HOJE));
  ASSERT_TRUE(adicionar(c, valida(), HOJE));
  const Carteira antes = c;
  Assinatura nova = valida();
  nova.id = 7;
  EXPECT_EQ(editar(c.assinaturas, nova, HOJE).error(), ErroComando(erro_comando::NaoAchada{}));
  EXPECT_EQ(remover_assinatura(c, 7).error(), ErroComando(erro_comando::NaoAchada{}));
  EXPECT_EQ(c, antes);

  // Removing id 1 leaves id 2 in place, and proximo_id stays 2.
  auto removida = remover_assinatura(c, 1);
  ASSERT_TRUE(removida);
  EXPECT_EQ(removida->id, 1u);
  ASSERT_EQ(c.assinaturas.size(), 1u);
  EXPECT_EQ(c.assinaturas.front().id, 2u);
  EXPECT_EQ(c.proximo_id, 2u);
}

// Each error becomes an object whose "erro" names the alternative. Invalida adds "motivo", and
// Disco adds "mensagem".
TEST(Edicao, FormaJsonDoErro) {
  auto texto = [](const ErroComando& e) { return erro_em_texto(e); };
  EXPECT_EQ(texto(erro_comando::NaoAchada{}), R"({"erro":"nao_achada"})");
  EXPECT_EQ(texto(erro_comando::Invalida{"Confira o valor."}), R"({"erro":"invalida","motivo":"Confira o valor."})");
  EXPECT_EQ(texto(erro_comando::Disco{"No space left on device (os error 28)"}),
            R"j({"erro":"disco","mensagem":"No space left on device (os error 28)"})j");
}
