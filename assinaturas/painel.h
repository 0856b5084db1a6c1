#pragma once
// The dashboard: everything the screens show about the list, in one value, and its JSON form.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assinaturas/avisos.h"
#include "assinaturas/calendario.h"
#include "assinaturas/carteira.h"
#include "assinaturas/escrita_json.h"
#include "assinaturas/totais.h"

namespace assinaturas {

// A cancel tip for one catalogued service of the list.
struct Dica {
  std::string chave;  // the catalogue key
  std::string url;    // the cancel page; empty for the bank charges
  std::string texto;  // "dica-" + chave in the current language
  bool operator==(const Dica&) const = default;
};

struct Painel {
  std::vector<Assinatura> assinaturas;
  Resumo resumo;
  std::vector<ProximaCobranca> proximas;  // the next 60 days
  std::vector<Aviso> alertas;
  uint32_t avisar_dias = 0;
  uint64_t ignoradas = 0;  // how many keys were rejected; the keys are not sent
  std::vector<Dica> dicas;
  // Where the list that this run could not read was set aside; written only when there is one,
  // so the reply of a sound list keeps its form.
  std::optional<std::string> lista_com_erro;
};

inline constexpr int32_t DIAS_DAS_PROXIMAS_DO_PAINEL = 60;

// The dashboard of the list as given on `hoje` (nothing rolled forward or saved); the list's
// subscriptions move into it. It also names the copy of a list this process had to set aside.
Painel montar_painel(Carteira carteira, Data hoje);

// One tip per catalogued key among the subscriptions' `servico`, in the byte order of the keys.
std::vector<Dica> dicas_de_cancelamento(std::span<const Assinatura> assinaturas);

// The dashboard's JSON object, keys in field order (the import reply nests it as "painel").
void escrever_painel(json::Escritor& e, const Painel& painel);
// The reply of the list commands: the dashboard as compact JSON text.
std::string painel_em_texto(const Painel& painel);

}  // namespace assinaturas
