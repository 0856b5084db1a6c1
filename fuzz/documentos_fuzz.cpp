// A list file written by hand can hold any value the reader accepts (amounts at the limits of 64
// bits, days at the ends of the calendar, any text). Whatever it holds, the dashboard, the HTML
// report, the spreadsheet and the three letters are built without a crash or undefined behaviour.
#include <cstdint>
#include <string_view>

#include "assinaturas/carta.h"
#include "assinaturas/carteira_json.h"
#include "assinaturas/painel.h"
#include "assinaturas/planilha.h"
#include "assinaturas/relatorio_html.h"

using namespace assinaturas;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  const auto carteira = ler_carteira(texto);
  if (!carteira) return 0;
  for (Data hoje : {Data{19787}, PRIMEIRO_DIA_VALIDO, ULTIMO_DIA_VALIDO}) {
    (void)painel_em_texto(montar_painel(*carteira, hoje));
    (void)relatorio_html(carteira->assinaturas, hoje, DadosDoRelatorio{"0.1.1", "<e>", "'f'"});
    for (const Assinatura& a : carteira->assinaturas)
      for (TipoCarta tipo : {TipoCarta::cancelamento, TipoCarta::estorno, TipoCarta::contestacao})
        (void)compor_carta(a, tipo, "ar", Dados{"n", "", " 1 ", ""}, hoje);
  }
  (void)planilha_csv(carteira->assinaturas);
  return 0;
}
