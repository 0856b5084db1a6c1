#pragma once
// The alerts of one day for a subscription list: trials ending, charges after cancelling, double
// charges, price rises, renewals and charges ahead, and overlapping services.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/carteira.h"

namespace assinaturas {

enum class NivelAviso : uint8_t { info, atencao, urgente };

enum class TipoAviso : uint8_t {
  apos_cancelamento,
  cobranca_em_dobro,
  teste_acabando,
  teste_acabou,
  renovacao_anual,
  aumento,
  cobranca,
  sobreposicao,
  mesmo_servico
};

inline constexpr std::array<std::string_view, 3> NOMES_NIVEL_AVISO = {"info", "atencao", "urgente"};
inline constexpr std::array<std::string_view, 9> NOMES_TIPO_AVISO = {
    "apos_cancelamento", "cobranca_em_dobro", "teste_acabando", "teste_acabou", "renovacao_anual",
    "aumento",           "cobranca",          "sobreposicao",   "mesmo_servico"};

constexpr std::string_view nome_de(NivelAviso n) { return NOMES_NIVEL_AVISO[static_cast<std::size_t>(n)]; }
constexpr std::string_view nome_de(TipoAviso t) { return NOMES_TIPO_AVISO[static_cast<std::size_t>(t)]; }

// Whether an alert of this kind opens the window at logon: every kind but the overlaps.
constexpr bool abre_janela_ao_ligar(TipoAviso t) { return t <= TipoAviso::cobranca; }

struct Aviso {
  std::string titulo;
  std::string texto;
  std::vector<uint64_t> ids;  // the subscriptions concerned; the first is the one to act on
  std::optional<Data> data;
  NivelAviso nivel = NivelAviso::info;
  TipoAviso tipo = TipoAviso::cobranca;
  bool operator==(const Aviso&) const = default;
};

// The alerts of `hoje`, texts in the current language, most urgent first. Reads only.
std::vector<Aviso> gerar_avisos(const Carteira& carteira, Data hoje);

// Stable: higher level first; within a level the earlier day first, alerts without a day last.
void ordenar_avisos(std::vector<Aviso>& avisos);

// "hoje", "amanhã", "em N dias (data)" or "em data" for a past day, in the current language.
std::string texto_quando(Data hoje, Data dia);

// The names joined with the current language's list separator.
std::string juntar_nomes(std::span<const std::string> nomes);

// In ar the value between U+2066 and U+2069, so that it reads left to right in Arabic text.
std::string isolar_para_rtl(std::string_view valor);

}  // namespace assinaturas
