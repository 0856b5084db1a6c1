#include "assinaturas/carteira_direta.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <iterator>
#include <limits>
#include <string>

#include "assinaturas/leitura_json.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

namespace {

// A walk over the text, one token at a time. Every reading is false where the text departs from
// the written form; the caller then gives up.
class Cursor {
 public:
  explicit Cursor(std::string_view texto) : p_(texto.data()), fim_(texto.data() + texto.size()) {}

  bool sinal(char c) {
    espacos();
    if (p_ == fim_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool no_fim() {
    espacos();
    return p_ == fim_;
  }
  // The first member's key, and then each next one after its comma.
  bool chave(std::string_view nome) {
    std::string_view lida;
    return texto_cru(lida) && lida == nome && sinal(':');
  }
  bool membro(std::string_view nome) { return sinal(',') && chave(nome); }

  // A text as the general reader reads it, escapes and all.
  bool texto(std::string& saida) {
    espacos();
    if (p_ == fim_ || *p_ != '"') return false;
    saida.clear();
    return json::ler_texto_json(p_, fim_, saida);
  }
  bool u64(uint64_t& saida) {
    bool negativo = false;
    return inteiro(negativo, saida) && !negativo;
  }
  bool u32(uint32_t& saida) {
    uint64_t n = 0;
    if (!u64(n) || n > std::numeric_limits<uint32_t>::max()) return false;
    saida = static_cast<uint32_t>(n);
    return true;
  }
  bool i64(int64_t& saida) {
    bool negativo = false;
    uint64_t n = 0;
    if (!inteiro(negativo, n)) return false;
    const uint64_t limite = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negativo ? 1 : 0);
    if (n > limite) return false;
    saida = negativo ? static_cast<int64_t>(0 - n) : static_cast<int64_t>(n);
    return true;
  }
  // A year-month-day text, as the general reader reads it.
  bool data(Data& saida) {
    std::string_view lido;
    if (!texto_cru(lido)) return false;
    const std::optional<Data> dia = interpretar_data(lido, OrdemData::AnoMesDia);
    if (!dia) return false;
    saida = *dia;
    return true;
  }
  // One of `nomes`, byte for byte: its position.
  template <std::size_t N>
  bool nome(const std::array<std::string_view, N>& nomes, std::size_t& saida) {
    std::string_view lido;
    if (!texto_cru(lido)) return false;
    saida = static_cast<std::size_t>(std::ranges::find(nomes, lido) - nomes.begin());
    return saida < N;
  }
  template <class T, class Ler>
  bool ou_nulo(std::optional<T>& saida, Ler&& ler) {
    if (nulo()) {
      saida.reset();
      return true;
    }
    return ler(saida.emplace());
  }
  // [item, item, ...], each read by ler().
  template <class Ler>
  bool lista(Ler&& ler) {
    if (!sinal('[')) return false;
    if (sinal(']')) return true;
    do {
      if (!ler()) return false;
    } while (sinal(','));
    return sinal(']');
  }

 private:
  void espacos() {
    while (p_ != fim_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool nulo() {
    espacos();
    if (fim_ - p_ < 4 || std::string_view(p_, 4) != "null") return false;
    p_ += 4;
    return true;
  }
  // A string without escapes or control characters, in well-formed UTF-8: its bytes as they stand
  // (keys, names and dates, which are written without escapes).
  bool texto_cru(std::string_view& saida) {
    if (!sinal('"')) return false;
    const char* inicio = p_;
    bool ascii = true;
    for (; p_ != fim_ && *p_ != '"'; ++p_) {
      const auto c = static_cast<unsigned char>(*p_);
      if (c == '\\' || c < 0x20) return false;
      ascii = ascii && c < 0x80;
    }
    if (p_ == fim_) return false;
    saida = std::string_view(inicio, static_cast<std::size_t>(p_ - inicio));
    ++p_;
    return ascii || unicode::utf8_valido(saida);
  }
  // -?(0|[1-9][0-9]*) within 64 bits, with no fraction or exponent after it (the general reader
  // reads those, and longer integers, as reals).
  bool inteiro(bool& negativo, uint64_t& magnitude) {
    espacos();
    negativo = p_ != fim_ && *p_ == '-';
    if (negativo) ++p_;
    if (p_ == fim_ || *p_ < '0' || *p_ > '9') return false;
    magnitude = 0;
    const char* digitos = p_;
    for (; p_ != fim_ && *p_ >= '0' && *p_ <= '9'; ++p_)
      if (__builtin_mul_overflow(magnitude, 10u, &magnitude) ||
          __builtin_add_overflow(magnitude, static_cast<unsigned>(*p_ - '0'), &magnitude))
        return false;
    if (*digitos == '0' && p_ - digitos > 1) return false;  // a leading zero
    return p_ == fim_ || (*p_ != '.' && *p_ != 'e' && *p_ != 'E');
  }

  const char* p_;
  const char* fim_;
};

bool ler_situacao(Cursor& c, Situacao& situacao) {
  std::size_t tipo = 0;
  Data dia = 0;
  if (!c.sinal('{') || !c.chave("tipo") || !c.nome(NOMES_SITUACAO, tipo)) return false;
  if (tipo == 1 && !(c.membro("termina") && c.data(dia))) return false;
  if (tipo == 3 && !(c.membro("em") && c.data(dia))) return false;
  situacao = situacao_de(tipo, dia);
  return c.sinal('}');
}

bool ler_preco(Cursor& c, Preco& p) {
  return c.sinal('{') && c.chave("desde") && c.data(p.desde) && c.membro("valor") && c.i64(p.valor) && c.sinal('}');
}

bool ler_cobranca(Cursor& c, Cobranca& cobranca) {
  return c.sinal('{') && c.chave("data") && c.data(cobranca.data) && c.membro("valor") && c.i64(cobranca.valor) &&
         c.membro("descricao") && c.texto(cobranca.descricao) && c.sinal('}');
}

template <class Registros, class Ler>
bool ler_registros(Cursor& c, Registros& registros, Ler ler) {
  return c.lista([&] { return ler(c, registros.emplace_back()); });
}

bool ler_assinatura(Cursor& c, Assinatura& a) {
  auto texto = [&](std::string& t) { return c.texto(t); };
  auto data = [&](Data& d) { return c.data(d); };
  std::size_t categoria = 0, periodo = 0;
  const bool lida =
      c.sinal('{') && c.chave("id") && c.u64(a.id) && c.membro("nome") && c.texto(a.nome) &&
      c.membro("servico") && c.ou_nulo(a.servico, texto) && c.membro("categoria") &&
      c.nome(NOMES_CATEGORIA, categoria) && c.membro("valor") && c.i64(a.valor) && c.membro("moeda") &&
      c.texto(a.moeda) && c.membro("periodo") && c.nome(NOMES_PERIODO, periodo) && c.membro("proxima") &&
      c.data(a.proxima) && c.membro("dia") && c.ou_nulo(a.dia, [&](uint32_t& d) { return c.u32(d); }) &&
      c.membro("situacao") && ler_situacao(c, a.situacao) && c.membro("pagamento") && c.texto(a.pagamento) &&
      c.membro("responsavel") && c.texto(a.responsavel) && c.membro("centro_de_custo") &&
      c.texto(a.centro_de_custo) && c.membro("notas") && c.texto(a.notas) && c.membro("chave") &&
      c.ou_nulo(a.chave, texto) && c.membro("historico") && ler_registros(c, a.historico, ler_preco) &&
      c.membro("apos_cancelamento") && ler_registros(c, a.apos_cancelamento, ler_cobranca) &&
      c.membro("duplicadas") && ler_registros(c, a.duplicadas, ler_cobranca) && c.membro("vista_em") &&
      c.ou_nulo(a.vista_em, data) && c.membro("criada") && c.ou_nulo(a.criada, data) && c.sinal('}');
  a.categoria = static_cast<Categoria>(categoria);
  a.periodo = static_cast<Periodo>(periodo);
  return lida;
}

}  // namespace

std::optional<Carteira> ler_carteira_direto(std::string_view texto) {
  Cursor c(texto);
  Carteira carteira;
  // The subscriptions gather in blocks and move once into a list of their number: a list grown one
  // by one would take fresh memory at every doubling.
  std::deque<Assinatura> assinaturas;
  const bool lida =
      c.sinal('{') && c.chave("assinaturas") && ler_registros(c, assinaturas, ler_assinatura) &&
      c.membro("proximo_id") && c.u64(carteira.proximo_id) && c.membro("ignoradas") &&
      c.lista([&] { return c.texto(carteira.ignoradas.emplace_back()); }) && c.membro("avisar_dias") &&
      c.u32(carteira.avisar_dias) && c.membro("ultimo_aviso") &&
      c.ou_nulo(carteira.ultimo_aviso, [&](Data& d) { return c.data(d); }) && c.sinal('}') && c.no_fim();
  if (!lida) return std::nullopt;
  carteira.assinaturas.assign(std::make_move_iterator(assinaturas.begin()),
                              std::make_move_iterator(assinaturas.end()));
  return carteira;
}

}  // namespace assinaturas
