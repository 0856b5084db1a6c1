#pragma once
// Statement files read into entries: the records, the screening of a file and the text decoding.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "assinaturas/codificacao.h"
#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"

namespace assinaturas {

struct Lancamento {
  std::string descricao;
  Centavos valor = 0;
  Data data = 0;
  bool operator==(const Lancamento&) const = default;
};

enum class FormatoExtrato : uint8_t { ofx, csv };

struct Extrato {
  std::vector<Lancamento> lancamentos;  // never empty
  std::optional<std::string> moeda;
  uint64_t ignoradas = 0;
  FormatoExtrato formato = FormatoExtrato::ofx;
  bool cartao = false;
  bool operator==(const Extrato&) const = default;
};

namespace erro_extrato {
struct Vazio {
  bool operator==(const Vazio&) const = default;
};
struct SemLancamentos {
  bool operator==(const SemLancamentos&) const = default;
};
struct Formato {
  std::string tipo;  // "pdf", "xlsx", "xls", "imagem"
  bool operator==(const Formato&) const = default;
};
// Only from a path: the file is over LIMITE_EXTRATO.
struct GrandeDemais {
  bool operator==(const GrandeDemais&) const = default;
};
// Only from a path: the file could not be read; the operating system's error text.
struct Ilegivel {
  std::string erro;
  bool operator==(const Ilegivel&) const = default;
};
}  // namespace erro_extrato
using ErroExtrato = std::variant<erro_extrato::Vazio, erro_extrato::SemLancamentos, erro_extrato::Formato,
                                 erro_extrato::GrandeDemais, erro_extrato::Ilegivel>;

using ResultadoExtrato = std::expected<Extrato, ErroExtrato>;

// The largest statement file read, in bytes.
constexpr std::size_t LIMITE_EXTRATO = 30'000'000;

// Screens the whole content of one file (blank, refused kinds by their first bytes), decodes it and
// reads it as OFX or CSV. Pure; never gives GrandeDemais or Ilegivel.
ResultadoExtrato ler_extrato(std::string_view bytes);

// Reads the file at `caminho` (at most LIMITE_EXTRATO bytes, regular files only) and screens it
// with ler_extrato. A file over the limit is GrandeDemais; a file that cannot be read, or that is not
// a regular file (a folder, a FIFO, a device), is Ilegivel with the operating system's text.
ResultadoExtrato ler_arquivo_extrato(const std::filesystem::path& caminho);

}  // namespace assinaturas
