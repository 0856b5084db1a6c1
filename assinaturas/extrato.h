#pragma once
// Statement files read into entries: the records, the screening of a file and the text decoding.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "assinaturas/codificacao.h"
#include "assinaturas/data.h"
#include "assinaturas/dinheiro.h"

namespace assinaturas {

// An entry of a statement. Its description is a view: of the statement's TextosDoExtrato when it
// was read from a file, of whatever text its maker keeps alive otherwise.
struct Lancamento {
  std::string_view descricao;
  Centavos valor = 0;
  Data data = 0;
  bool operator==(const Lancamento&) const = default;
};

// The descriptions of one statement's entries, copied one after the other into large blocks that
// never move or grow, so that a statement of hundreds of thousands of entries makes a few dozen
// allocations instead of one per entry.
class TextosDoExtrato {
 public:
  std::string_view guardar(std::string_view texto);
  // Takes over the other store's texts (its views stay valid); the other is left empty.
  void juntar(TextosDoExtrato&& outro);

 private:
  std::vector<std::unique_ptr<char[]>> blocos_;
  char* livre_ = nullptr;
  std::size_t restante_ = 0;
};

enum class FormatoExtrato : uint8_t { ofx, csv };

struct Extrato {
  std::vector<Lancamento> lancamentos;  // never empty
  std::optional<std::string> moeda;
  uint64_t ignoradas = 0;
  FormatoExtrato formato = FormatoExtrato::ofx;
  bool cartao = false;
  // What the descriptions view; shared by the copies of the statement.
  std::shared_ptr<TextosDoExtrato> textos = std::make_shared<TextosDoExtrato>();
  bool operator==(const Extrato& o) const {
    return lancamentos == o.lancamentos && moeda == o.moeda && ignoradas == o.ignoradas && formato == o.formato &&
           cartao == o.cartao;
  }
};

// What one piece of a statement read on several threads gives. Its entries were written from
// `inicio` of the statement's list, where room was left for all it could have. Its thread updates
// it on every row, so it keeps to cache lines of its own (of 64 bytes) next to the other pieces'.
struct alignas(64) PedacoLido {
  std::size_t inicio = 0;
  std::size_t quantos = 0;
  std::optional<std::string> moeda;  // from its first row that shows one
  uint64_t ignoradas = 0;
  TextosDoExtrato textos;
};

// Sizes the statement's list to `lugares` entries, to be written by the pieces' threads, in 2 MiB
// pages where the system offers them.
void dar_lugar_aos_lancamentos(Extrato& extrato, std::size_t lugares);

// The pieces' results in the statement's order: the entries moved together (the list cut to
// them), the first currency seen, the ignored counts added, the texts in the statement's store.
void juntar_pedacos(std::vector<PedacoLido>& pedacos, Extrato& extrato);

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
