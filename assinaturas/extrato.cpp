#include "assinaturas/extrato.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>

#include "assinaturas/busca_ascii.h"
#include "assinaturas/csv.h"
#include "assinaturas/ofx.h"
#include "assinaturas/paralelo.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// A text is searched for the marks of OFX in parts of about this many bytes, a few threads at a time.
constexpr std::size_t PARTE_DA_BUSCA = 1 << 20;

bool eh_branco(unsigned char c) { return c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20; }

bool so_brancos(std::string_view bytes) {
  for (char c : bytes)
    if (!eh_branco(static_cast<unsigned char>(c))) return false;
  return true;
}

// Known non-text kinds, by the very first bytes of the file.
std::optional<std::string_view> tipo_recusado(std::string_view bytes) {
  struct Assinatura {
    std::string_view inicio;
    std::string_view tipo;
  };
  static constexpr Assinatura conhecidas[] = {
      {"%PDF", "pdf"},
      {"PK\x03\x04", "xlsx"},
      {"\xD0\xCF\x11\xE0", "xls"},
      {"\x89PNG", "imagem"},
      {"\xFF\xD8\xFF", "imagem"},
  };
  for (const Assinatura& a : conhecidas)
    if (bytes.starts_with(a.inicio)) return a.tipo;
  return std::nullopt;
}

constexpr std::array<std::string_view, 3> MARCAS_DE_OFX = {"<OFX>", "OFXHEADER", "<STMTTRN>"};

// Whether the text holds one of the marks, ASCII letters without case. A large text is searched in
// parts, in order, on a few threads; once a mark is found, the parts not yet begun are left (an OFX
// file names itself in its first line). The parts overlap by the longest mark's length less one, so
// that no mark is lost at a seam.
bool nomeia_sem_caixa(std::string_view texto) {
  constexpr std::size_t SOBRA = std::ranges::max(MARCAS_DE_OFX, {}, &std::string_view::size).size() - 1;
  const std::size_t partes = std::max<std::size_t>(texto.size() / PARTE_DA_BUSCA, 1);
  std::atomic<bool> achou = false;
  em_paralelo(partes, [&](std::size_t k) {
    if (achou.load(std::memory_order_relaxed)) return;
    const std::size_t de = texto.size() / partes * k;
    const std::size_t ate = k + 1 == partes ? texto.size() : texto.size() / partes * (k + 1);
    const std::string_view parte = texto.substr(de, ate - de + SOBRA);
    if (std::ranges::any_of(MARCAS_DE_OFX, [&](std::string_view marca) {
          return buscar_sem_caixa(parte, marca) != std::string_view::npos;
        }))
      achou = true;
  }, 1);
  return achou.load();
}

// Whether the text names OFX. The upper-casing is the full Unicode one, under which long s (U+017F)
// and the st ligatures (U+FB05, U+FB06) become ASCII letters; only texts holding them need a copy.
// Windows-1252 bytes are searched as they are: their ASCII bytes are their text's, and the code
// page has none of those letters.
bool nomeia_ofx(const Decodificacao& d) {
  auto procurar = [](std::string_view t, std::size_t (*buscar)(std::string_view, std::string_view, std::size_t)) {
    for (std::string_view marca : MARCAS_DE_OFX)
      if (buscar(t, marca, 0) != std::string_view::npos) return true;
    return false;
  };
  const std::string_view texto = d.texto;
  if (nomeia_sem_caixa(texto)) return true;
  if (d.windows_1252) return false;
  const bool tem_letra_especial = texto.find("\xC5\xBF") != std::string_view::npos ||
                                  texto.find("\xEF\xAC\x85") != std::string_view::npos ||
                                  texto.find("\xEF\xAC\x86") != std::string_view::npos;
  if (!tem_letra_especial) return false;
  return procurar(unicode::maiusculas(texto), [](std::string_view t, std::string_view p, std::size_t i) {
    return t.find(p, i);
  });
}

// A blank file, or a known kind that is not text.
std::optional<ErroExtrato> triagem(std::string_view bytes) {
  if (so_brancos(bytes)) return erro_extrato::Vazio{};
  if (auto tipo = tipo_recusado(bytes)) return erro_extrato::Formato{std::string(*tipo)};
  return std::nullopt;
}

// A statement's rows are read on several threads, each with its own store: the blocks are small
// enough that the part of each thread's last block left unused costs little.
constexpr std::size_t BLOCO_DE_TEXTOS = 1 << 20;

}  // namespace

void TextosDoExtrato::juntar(TextosDoExtrato&& outro) {
  // The blocks move as they are, so the views into them stay valid.
  blocos_.insert(blocos_.end(), std::make_move_iterator(outro.blocos_.begin()),
                 std::make_move_iterator(outro.blocos_.end()));
  outro.blocos_.clear();
  outro.livre_ = nullptr;
  outro.restante_ = 0;
}

void dar_lugar_aos_lancamentos(Extrato& extrato, std::size_t lugares) {
  extrato.lancamentos.reserve(lugares);
  sistema::preferir_paginas_grandes(extrato.lancamentos.data(), lugares * sizeof(Lancamento));
  extrato.lancamentos.resize(lugares);
}

void juntar_pedacos(std::vector<PedacoLido>& pedacos, Extrato& extrato) {
  std::size_t juntos = 0;
  for (PedacoLido& pedaco : pedacos) {
    const auto inicio = extrato.lancamentos.begin() + static_cast<std::ptrdiff_t>(pedaco.inicio);
    std::move(inicio, inicio + static_cast<std::ptrdiff_t>(pedaco.quantos),
              extrato.lancamentos.begin() + static_cast<std::ptrdiff_t>(juntos));
    juntos += pedaco.quantos;
    if (!extrato.moeda) extrato.moeda = std::move(pedaco.moeda);
    extrato.ignoradas += pedaco.ignoradas;
    extrato.textos->juntar(std::move(pedaco.textos));
  }
  extrato.lancamentos.resize(juntos);
}

std::string_view TextosDoExtrato::guardar(std::string_view texto) {
  if (texto.size() > restante_) {
    // Not value-initialised: every byte handed out is written first.
    restante_ = std::max(BLOCO_DE_TEXTOS, texto.size());
    blocos_.push_back(std::make_unique_for_overwrite<char[]>(restante_));
    livre_ = blocos_.back().get();
  }
  if (!texto.empty()) std::memcpy(livre_, texto.data(), texto.size());
  const std::string_view guardado(livre_, texto.size());
  livre_ += texto.size();
  restante_ -= texto.size();
  return guardado;
}

namespace {

// Screens, decodes and reads; a CSV reader tells `lido` which parts of the text it is done with.
ResultadoExtrato ler_bytes(std::string_view bytes, const TextoCsv::Lido& lido) {
  if (auto recusa = triagem(bytes)) return std::unexpected(std::move(*recusa));
  std::string proprio;
  const Decodificacao d = decodificar(bytes, proprio);
  if (!nomeia_ofx(d))
    return ler_csv(TextoCsv{d.texto, d.windows_1252 ? Codificacao::windows_1252 : Codificacao::utf8, lido});
  if (!d.windows_1252) return ler_ofx(d.texto);
  windows_1252(d.texto, proprio);
  return ler_ofx(proprio);
}

}  // namespace

ResultadoExtrato ler_extrato(std::string_view bytes) { return ler_bytes(bytes, {}); }

ResultadoExtrato ler_arquivo_extrato(const std::filesystem::path& caminho) {
  auto conteudo = sistema::abrir_arquivo_limitado(caminho, LIMITE_EXTRATO);
  if (!conteudo) {
    if (conteudo.error().grande_demais) return std::unexpected(erro_extrato::GrandeDemais{});
    return std::unexpected(erro_extrato::Ilegivel{std::move(conteudo.error().texto)});
  }
  // The rows already read need not stay in memory beside the entries made from them.
  return ler_bytes(conteudo->bytes(), [&](const char* de, const char* ate) { conteudo->dispensar(de, ate); });
}

}  // namespace assinaturas
