// Arbitrary bytes as JSON text: the fast reader must accept exactly what nlohmann's reader accepts
// and build the same tree. The same bytes as a string must be written as nlohmann's dump writes
// them, invalid UTF-8 included.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "assinaturas/escrita_json.h"
#include "assinaturas/json.h"
#include "assinaturas/leitura_json.h"

using namespace assinaturas;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, std::size_t tamanho) {
  const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
  if (!texto.starts_with("\xEF\xBB\xBF")) {
    const std::optional<json::Valor> rapido = json::ler_rapido(texto);
    const json::Resultado<json::Valor> referencia = json::analisar_pela_biblioteca(texto);
    if (rapido.has_value() != referencia.has_value()) std::abort();
    if (rapido && !(*rapido == *referencia)) std::abort();
  }
  json::Escritor e;
  e.texto(texto);
  const std::string pela_biblioteca =
      nlohmann::ordered_json(std::string(texto)).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (e.resultado() != pela_biblioteca) std::abort();
  return 0;
}
