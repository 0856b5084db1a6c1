/*
 * Routes each call from the page to a command by its exact name through a fixed table. A handler
 * reads its arguments with the shared reader and lets primeira_recusa pick the first refusal. It
 * then runs the command body against the shared state and turns the result into a reply with the
 * small helpers here. importar instead leaves, together with the call's channel, for the task
 * pool. tratar_comando owns the channel once a name matches and turns any exception into an error
 * reply, and despachar answers names that match nothing.
 */
#include "app/tratar_comando.h"

#include <array>
#include <exception>
#include <string>
#include <string_view>

#include "app/argumentos.h"
#include "app/comandos_lista.h"
#include "app/comandos_programa.h"
#include "app/links.h"
#include "assinaturas/carta.h"
#include "assinaturas/relatorio_html.h"

namespace lumora {

namespace {

namespace json = assinaturas::json;

// A reply holding one plain value (a text, a boolean).
template <class T>
Resposta resposta_valor(const T& valor) {
  // The value is written as JSON, so a text becomes a JSON string and a boolean becomes true or
  // false.
  return resposta_ok(json::texto_de([](json::Escritor& e, const T& v) { json::escrever_valor(e, v); }, valor));
}

Resposta resposta_de_lista(const RespostaDeLista& resultado) {
  // List commands fail with a structured command error, unlike the other helpers, which reply with
  // a plain error text.
  if (!resultado) return resposta_erro_comando(resultado.error());
  return resposta_ok(assinaturas::painel_em_texto(*resultado));
}

Resposta resposta_de_texto(const std::expected<std::string, std::string>& resultado) {
  if (!resultado) return resposta_erro_texto(resultado.error());
  return resposta_valor(*resultado);
}

Resposta resposta_nula(const std::expected<void, std::string>& resultado) {
  if (!resultado) return resposta_erro_texto(resultado.error());
  // A command that succeeds with nothing to return answers with the JSON literal null.
  return resposta_ok("null");
}

// Each command: its arguments in order (the first bad one answers the call), then its body.
using Comando = Resposta (*)(Compartilhado&, const LeitorDeArgumentos&);

Resposta cmd_ver(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto hoje = a.texto("hoje");
  // ver has no failure path of its own: once hoje is read, the panel always comes back.
  if (auto recusa = primeira_recusa(hoje)) return resposta_erro_texto(*recusa);
  return resposta_ok(assinaturas::painel_em_texto(ver(c.estado, *hoje)));
}

Resposta cmd_sobre(Compartilhado& c, const LeitorDeArgumentos&) { return resposta_ok(sobre(c.abertura)); }

Resposta cmd_carta(Compartilhado&, const LeitorDeArgumentos& a) {
  auto id = a.u64("id");
  auto tipo = a.tipo_carta("tipo");
  auto idioma = a.idioma("idioma");
  auto dados = a.dados("dados");
  auto hoje = a.texto("hoje");
  // All five arguments are read before any check. The refusal is the first failing one in this
  // order, so a bad id is reported even when hoje is bad too.
  if (auto recusa = primeira_recusa(id, tipo, idioma, dados, hoje)) return resposta_erro_texto(*recusa);
  // The letter is built without touching the shared state. Turning it into a reply can still fail,
  // and then its text is the answer.
  auto resposta = assinaturas::responder_carta(assinaturas::carta(*id, *tipo, *idioma, *dados, *hoje));
  if (!resposta) return resposta_erro_texto(resposta.error());
  return resposta_ok(std::move(*resposta));
}

Resposta cmd_salvar(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto assinatura = a.assinatura("assinatura");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(assinatura, hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_lista(salvar(c.estado, std::move(*assinatura), *hoje));
}

Resposta cmd_remover(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto id = a.u64("id");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(id, hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_lista(remover(c.estado, *id, *hoje));
}

Resposta cmd_abrir_link(Compartilhado&, const LeitorDeArgumentos& a) {
  auto url = a.texto("url");
  if (auto recusa = primeira_recusa(url)) return resposta_erro_texto(*recusa);
  return resposta_nula(abrir_link(*url));
}

Resposta cmd_avisar_dias(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto dias = a.u32("dias");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(dias, hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_lista(avisar_dias(c.estado, *dias, *hoje));
}

Resposta cmd_gerar_planilha(Compartilhado&, const LeitorDeArgumentos& a) {
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_texto(gerar_planilha(*hoje));
}

Resposta cmd_aviso_ao_ligar(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto ligar = a.booleano("ligar");
  if (auto recusa = primeira_recusa(ligar)) return resposta_erro_texto(*recusa);
  auto existe = aviso_ao_ligar(*ligar, c.programa);
  if (!existe) return resposta_erro_texto(existe.error());
  return resposta_valor(*existe);
}

Resposta cmd_definir_idioma(Compartilhado&, const LeitorDeArgumentos& a) {
  auto codigo = a.texto("codigo");
  if (auto recusa = primeira_recusa(codigo)) return resposta_erro_texto(*recusa);
  return resposta_valor(definir_idioma(*codigo));
}

Resposta cmd_gerar_relatorio(Compartilhado&, const LeitorDeArgumentos& a) {
  // empresa and feitoPor may be absent; hoje may not.
  auto empresa = a.texto_opcional("empresa");
  auto feito_por = a.texto_opcional("feitoPor");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(empresa, feito_por, hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_texto(assinaturas::gerar_relatorio(*empresa, *feito_por, *hoje));
}

Resposta cmd_marcar_cancelada(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto id = a.u64("id");
  auto em = a.texto("em");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(id, em, hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_lista(marcar_cancelada(c.estado, *id, *em, *hoje));
}

Resposta cmd_abrir_relatorios(Compartilhado&, const LeitorDeArgumentos&) { return resposta_nula(abrir_relatorios()); }

Resposta cmd_guardar_encontradas(Compartilhado& c, const LeitorDeArgumentos& a) {
  auto ids = a.textos("ids");
  auto ignorar = a.textos("ignorar");
  auto hoje = a.texto("hoje");
  if (auto recusa = primeira_recusa(ids, ignorar, hoje)) return resposta_erro_texto(*recusa);
  return resposta_de_lista(guardar_encontradas(c.estado, *ids, *ignorar, *hoje));
}

struct EntradaDeComando {
  std::string_view nome;
  Comando executar;  // null for importar, which goes to the task pool
};

// Compared whole and byte for byte: no case folding, trimming or aliases.
constexpr std::array<EntradaDeComando, 15> COMANDOS = {{
    {"ver", cmd_ver},
    {"sobre", cmd_sobre},
    {"carta", cmd_carta},
    {"salvar", cmd_salvar},
    {"remover", cmd_remover},
    {"importar", nullptr},
    {"abrir_link", cmd_abrir_link},
    {"avisar_dias", cmd_avisar_dias},
    {"gerar_planilha", cmd_gerar_planilha},
    {"aviso_ao_ligar", cmd_aviso_ao_ligar},
    {"definir_idioma", cmd_definir_idioma},
    {"gerar_relatorio", cmd_gerar_relatorio},
    {"marcar_cancelada", cmd_marcar_cancelada},
    {"abrir_relatorios", cmd_abrir_relatorios},
    {"guardar_encontradas", cmd_guardar_encontradas},
}};

// For example, comando "ver" with motivo "boom" gives "command ver failed: boom".
std::string texto_da_falha(std::string_view comando, const char* motivo) {
  return "command " + std::string(comando) + " failed: " + motivo;
}

void responder_falha(CanalDeResposta& canal, std::string_view comando, const char* motivo) noexcept {
  // Building the text can itself throw, hence the catch-all that keeps this noexcept.
  try {
    canal.responder(resposta_erro_texto(texto_da_falha(comando, motivo)));
  } catch (...) {
    // Out of memory even for the error: the channel answers on its own when it goes.
  }
}

}  // namespace

bool tratar_comando(Compartilhado& compartilhado, Chamada& chamada) noexcept {
  const EntradaDeComando* entrada = nullptr;
  // A linear scan over the fifteen names. The comparison is exact, so "Sobre" matches nothing.
  for (const EntradaDeComando& e : COMANDOS) {
    if (e.nome == chamada.comando) entrada = &e;
  }
  // Nothing has been moved out of the call yet, so the caller still holds an open channel to
  // answer on.
  if (entrada == nullptr) return false;

  // The channel is taken before the try so that the catch blocks can still answer on it when the
  // command throws.
  CanalDeResposta canal = std::move(chamada.canal);
  try {
    if (entrada->executar == nullptr) {
      // importar is read and run on the pool, which answers through the channel moved in here;
      // this call returns at once.
      iniciar_importacao(compartilhado, Chamada{std::move(chamada.comando), std::move(chamada.argumentos),
                                                std::move(canal)});
      return true;
    }
    // The reader gets the command's name so its refusal texts can carry it.
    const LeitorDeArgumentos argumentos(chamada.argumentos, entrada->nome);
    // If the handler throws instead of returning, the catch blocks below answer in its place.
    canal.responder(entrada->executar(compartilhado, argumentos));
  } catch (const std::exception& e) {
    responder_falha(canal, entrada->nome, e.what());
  } catch (...) {
    responder_falha(canal, entrada->nome, "unknown failure");
  }
  return true;
}

void despachar(Compartilhado& compartilhado, Chamada chamada) noexcept {
  if (tratar_comando(compartilhado, chamada)) return;
  try {
    // Answers on the still-open channel with the not-found text, for example "command Sobre not
    // found". A throw here is dropped, and the channel answers on its own when it is destroyed.
    chamada.canal.responder(resposta_erro_texto(texto_comando_nao_encontrado(chamada.comando)));
  } catch (...) {
  }
}

}  // namespace lumora
