#include "app/inicio.h"

#include <algorithm>

#include "app/plataforma/idiomas_do_sistema.h"
#include "app/plataforma/trava_entre_processos.h"
#include "assinaturas/arquivo_carteira.h"
#include "assinaturas/avisos.h"
#include "assinaturas/idioma.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace lumora {

using namespace assinaturas;

std::string etiqueta_de_idioma_inicial() {
  if (auto valor = sistema::variavel_de_ambiente("LUMORA_SUBSCRIPTIONS_IDIOMA");
      valor && unicode::utf8_valido(*valor) && !unicode::aparar(*valor).empty())
    return *valor;
  std::vector<std::string> preferidos = plataforma::idiomas_preferidos();
  for (std::string& nome : preferidos) {
    if (unicode::utf8_valido(nome)) return std::move(nome);
  }
  return {};
}

bool pedido_de_avisos(std::span<const std::string> argumentos) {
  return std::ranges::find(argumentos, std::string_view("--avisos")) != argumentos.end();
}

DesfechoDoAviso passo_do_aviso_ao_ligar(Data hoje) {
  const std::filesystem::path pasta = pasta_de_dados();
  plataforma::TravaEntreProcessos trava(pasta);
  Carteira carteira = carregar(pasta);
  if (carteira.ultimo_aviso == hoje) return DesfechoDoAviso::encerrar;
  const std::vector<Aviso> avisos = gerar_avisos(carteira, hoje);
  if (std::ranges::none_of(avisos, [](const Aviso& a) { return abre_janela_ao_ligar(a.tipo); }))
    return DesfechoDoAviso::encerrar;
  carteira.ultimo_aviso = hoje;
  // A failed save, or one left undone for want of the lock, only means the window may open
  // again today.
  if (trava.tomada()) (void)gravar(carteira, pasta);
  return DesfechoDoAviso::abrir_janela;
}

std::optional<Abertura> iniciar(std::span<const std::string> argumentos) {
  definir_idioma_atual(etiqueta_de_idioma_inicial());
  const bool avisos = pedido_de_avisos(argumentos);
  if (avisos && passo_do_aviso_ao_ligar(dia_de_hoje()) == DesfechoDoAviso::encerrar) return std::nullopt;
  return Abertura{avisos};
}

}  // namespace lumora
