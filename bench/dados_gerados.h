#pragma once
// Reproducible statements and stored lists for benchmarks and recorded-reply tests. Statements: thousands of
// shops with accented names, monthly and yearly subscriptions (one with a price rise, one the user
// cancelled), instalment purchases, a salary, daily entries over several years, quoted fields with
// the delimiter inside; as semicolon CSV (UTF-8 or windows-1252), comma CSV with quoted amounts,
// and OFX in SGML and in XML. Lists: every period, category, state and optional field, texts that
// need escaping. The same seed and size always give the same bytes.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "assinaturas/carteira.h"
#include "assinaturas/data.h"

namespace lumora::gerados {

enum class Formato { csv_ponto_e_virgula, csv_windows_1252, csv_virgula_aspas, ofx_sgml, ofx_xml };

struct Cobranca {
  const char* descricao;
  int64_t valor;  // cents, negative: a charge
  uint32_t dia;   // day of the month
  uint32_t meses; // 1 monthly, 12 yearly
};

// The subscriptions the statements carry; the stored list knows the first four.
inline constexpr Cobranca ASSINATURAS[] = {
    {"NETFLIX.COM", -3990, 15, 1},          {"SPOTIFY BRASIL", -2190, 3, 1},
    {"ACADEMIA BOA FORMA", -9900, 5, 1},    {"SEGURO AUTO PORTO", -18950, 8, 1},
    {"GOOGLE ONE", -3499, 10, 1},           {"ICLOUD APPLE.COM/BILL", -1490, 27, 1},
    {"CLARO INTERNET", -11990, 12, 1},      {"AMAZON PRIME BR", -11900, 22, 12},
    {"Débito Automático Água São João", -8750, 18, 1},
};

// The stored list's subscription whose price rises in the statements, and the one cancelled.
inline constexpr std::size_t COM_AUMENTO = 1;
inline constexpr std::size_t CANCELADA = 3;

class Gerador {
 public:
  Gerador(uint32_t semente, std::size_t lojas) : estado_(0x9E3779B97F4A7C15ULL ^ (uint64_t{semente} << 17)) {
    const char* silabas[] = {"ba", "ca", "da", "fe", "ga", "lo", "ma", "ne", "pi", "ra", "sa",
                             "to", "vi", "zu", "ção", "são", "mé", "lú", "nô", "tã", "quê", "rí"};
    const char* prefixos[] = {"", "", "PAG*", "COMPRA CARTAO ", "PIX ", "DL*", "PAYPAL *", "Débito "};
    const char* sufixos[] = {"", "", " LTDA", " SAO PAULO", ".COM", " BR", " 0123456", " & Filhos"};
    for (std::size_t i = 0; i < lojas; ++i) {
      std::string nome = prefixos[numero(std::size(prefixos))];
      const std::size_t quantas = 2 + numero(4);
      for (std::size_t s = 0; s < quantas; ++s) nome += silabas[numero(std::size(silabas))];
      nome += sufixos[numero(std::size(sufixos))];
      if (nome[0] >= 'a' && nome[0] <= 'z') nome[0] = static_cast<char>(nome[0] - 'a' + 'A');
      lojas_.push_back(std::move(nome));
    }
  }

  uint64_t numero(uint64_t limite) {
    estado_ ^= estado_ << 13;
    estado_ ^= estado_ >> 7;
    estado_ ^= estado_ << 17;
    return estado_ % limite;
  }
  const std::string& loja(std::size_t i) const { return lojas_[i]; }
  std::size_t lojas() const { return lojas_.size(); }

 private:
  uint64_t estado_;
  std::vector<std::string> lojas_;
};

struct Linha {
  assinaturas::DiaCivil dia;
  std::string descricao;
  int64_t valor;
  int64_t saldo;
};

// "1.234,56" (decimal comma) or "1,234.56" (decimal point) with grouping, or "-39.90" without.
inline std::string quantia(int64_t centavos, char decimal, bool agrupar) {
  const std::string unidades = std::to_string(std::llabs(centavos) / 100);
  std::string texto = centavos < 0 ? "-" : "";
  for (std::size_t i = 0; i < unidades.size(); ++i) {
    if (agrupar && i > 0 && (unidades.size() - i) % 3 == 0) texto.push_back(decimal == ',' ? '.' : ',');
    texto.push_back(unidades[i]);
  }
  char centimos[8];
  std::snprintf(centimos, sizeof centimos, "%c%02lld", decimal, static_cast<long long>(std::llabs(centavos) % 100));
  return texto + centimos;
}

inline std::string data_texto(const char* formato, int a, int b, int c) {
  char saida[24];
  std::snprintf(saida, sizeof saida, formato, a, b, c);
  return saida;
}

// Latin-1 letters of UTF-8 text as windows-1252 bytes (the generator writes no others).
inline std::string em_windows_1252(std::string_view utf8) {
  std::string saida;
  saida.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) saida.push_back(static_cast<char>(c));
    else saida.push_back(static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F)));
  }
  return saida;
}

inline std::string linha_em(Formato formato, const Linha& l, std::size_t n) {
  const assinaturas::DiaCivil& d = l.dia;
  switch (formato) {
    case Formato::csv_ponto_e_virgula:
    case Formato::csv_windows_1252: {
      const std::string descricao = n % 7 == 0 ? "\"" + l.descricao + "; parcela única\"" : l.descricao;
      return data_texto("%02d/%02d/%04d", d.dia, d.mes, d.ano) + ";" + descricao + ";" + quantia(l.valor, ',', true) +
             ";" + quantia(l.saldo, ',', true) + "\r\n";
    }
    case Formato::csv_virgula_aspas:
      return data_texto("%02d/%02d/%04d", d.mes, d.dia, d.ano) + ",\"" + l.descricao + ", INC\",\"" +
             quantia(l.valor, '.', true) + "\",\"" + quantia(l.saldo, '.', true) + "\"\n";
    case Formato::ofx_sgml:
      return "<STMTTRN>\r\n<TRNTYPE>" + std::string(l.valor < 0 ? "DEBIT" : "CREDIT") + "\r\n<DTPOSTED>" +
             data_texto("%04d%02d%02d", d.ano, d.mes, d.dia) + "120000[-3:BRT]\r\n<TRNAMT>" +
             quantia(l.valor, '.', false) + "\r\n<FITID>" + std::to_string(1000000 + n) + "\r\n<NAME>" + l.descricao +
             "\r\n<MEMO>" + l.descricao + " &amp; cia\r\n";
    case Formato::ofx_xml:
      return "<STMTTRN><TRNTYPE>" + std::string(l.valor < 0 ? "DEBIT" : "CREDIT") + "</TRNTYPE><DTPOSTED>" +
             data_texto("%04d%02d%02d", d.ano, d.mes, d.dia) + "</DTPOSTED><TRNAMT>" + quantia(l.valor, '.', false) +
             "</TRNAMT><FITID>" + std::to_string(1000000 + n) + "</FITID><NAME>" + l.descricao + "</NAME></STMTTRN>\n";
  }
  return {};
}

inline std::string cabecalho(Formato formato) {
  switch (formato) {
    case Formato::csv_ponto_e_virgula:
    case Formato::csv_windows_1252:
      return "Banco Exemplo S.A.;Extrato de conta corrente\r\nAgência 0001;Conta 12345-6\r\n\r\n"
             "Data;Histórico;Valor;Saldo\r\n";
    case Formato::csv_virgula_aspas:
      return "\"Posted Date\",\"Description\",\"Amount\",\"Balance\"\n";
    case Formato::ofx_sgml:
      return "OFXHEADER:100\r\nDATA:OFXSGML\r\nVERSION:102\r\n\r\n<OFX>\r\n<BANKMSGSRSV1>\r\n<STMTTRNRS>\r\n<STMTRS>\r\n"
             "<CURDEF>BRL\r\n<BANKTRANLIST>\r\n";
    case Formato::ofx_xml:
      return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?OFX OFXHEADER=\"200\" VERSION=\"220\"?>\n<OFX>"
             "<CREDITCARDMSGSRSV1><CCSTMTTRNRS><CCSTMTRS><CURDEF>BRL</CURDEF><BANKTRANLIST>\n";
  }
  return {};
}

inline std::string rodape(Formato formato) {
  switch (formato) {
    case Formato::ofx_sgml:
      return "</BANKTRANLIST>\r\n<LEDGERBAL>\r\n<BALAMT>0.00\r\n<DTASOF>20260101\r\n</LEDGERBAL>\r\n</STMTRS>\r\n"
             "</STMTTRNRS>\r\n</BANKMSGSRSV1>\r\n</OFX>\r\n";
    case Formato::ofx_xml:
      return "</BANKTRANLIST></CCSTMTRS></CCSTMTTRNRS></CREDITCARDMSGSRSV1></OFX>\n";
    default:
      return {};
  }
}

struct Pedido {
  Formato formato = Formato::csv_ponto_e_virgula;
  std::size_t tamanho = 0;         // bytes at most; the statement stops at the last whole entry
  std::size_t compras_por_dia = 8; // besides the subscriptions, the salary and the instalments
  std::size_t lojas = 4000;
  uint32_t semente = 1;
  int ano_inicial = 2022;
};

// The entries of one day: the subscriptions due, the salary on the 5th, the instalments on the
// 20th, and the day's purchases.
inline void entradas_do_dia(Gerador& g, const Pedido& p, assinaturas::Data dia, std::vector<Linha>& saida) {
  const assinaturas::DiaCivil civil = assinaturas::ano_mes_dia(dia);
  const auto mes_numero = static_cast<std::size_t>((civil.ano - p.ano_inicial) * 12 + static_cast<int>(civil.mes) - 1);
  for (std::size_t i = 0; i < std::size(ASSINATURAS); ++i) {
    const Cobranca& c = ASSINATURAS[i];
    if (c.dia != civil.dia || (c.meses == 12 && civil.mes != 3)) continue;
    if (i == CANCELADA && mes_numero % 5 == 4) continue;
    const int64_t valor = i == COM_AUMENTO && mes_numero >= 6 ? c.valor - 300 : c.valor;
    saida.push_back({civil, c.descricao, valor, 0});
  }
  if (civil.dia == 5) saida.push_back({civil, "SALARIO EMPRESA LTDA", 850000, 0});
  if (civil.dia == 20) {
    // A plan of twelve starts every fourth month: one charge a month of every plan still running.
    for (std::size_t inicio = 0; inicio <= mes_numero; inicio += 4) {
      const std::size_t n = mes_numero - inicio + 1;
      if (n > 12) continue;
      saida.push_back({civil, "MAGAZINE LOJA " + std::to_string(inicio) + " PARC " + (n < 10 ? "0" : "") +
                                  std::to_string(n) + "/12",
                       -static_cast<int64_t>(10000 + inicio * 37), 0});
    }
  }
  for (std::size_t i = 0; i < p.compras_por_dia; ++i) {
    const std::size_t loja = g.numero(g.lojas());
    saida.push_back({civil, g.loja(loja), -static_cast<int64_t>(100 + g.numero(45000)), 0});
  }
}

// The statement text of a request; windows-1252 is converted at the end.
inline std::string extrato(const Pedido& p) {
  Gerador g(p.semente, p.lojas);
  const Formato escrito = p.formato == Formato::csv_windows_1252 ? Formato::csv_ponto_e_virgula : p.formato;
  std::string texto = cabecalho(escrito);
  const std::string fim = rodape(escrito);
  texto.reserve(p.tamanho + 4096);
  const assinaturas::Data primeiro = *assinaturas::data_de_ano_mes_dia(p.ano_inicial, 1, 1);
  int64_t saldo = 500000;
  std::size_t n = 0;
  std::vector<Linha> dia;
  for (std::size_t d = 0;; ++d) {
    dia.clear();
    entradas_do_dia(g, p, primeiro + static_cast<assinaturas::Data>(d), dia);
    for (Linha& l : dia) {
      saldo += l.valor;
      l.saldo = saldo;
      const std::string parte = linha_em(escrito, l, n++);
      if (texto.size() + parte.size() + fim.size() > p.tamanho) {
        texto += fim;
        return p.formato == Formato::csv_windows_1252 ? em_windows_1252(texto) : texto;
      }
      texto += parte;
    }
  }
}

// The stored list the statements merge into: the first four subscriptions, the fourth cancelled
// in the statements' first month, so that its later charges are reported.
inline assinaturas::Carteira lista_guardada(int ano_inicial = 2022) {
  assinaturas::Carteira carteira;
  for (std::size_t i = 0; i <= CANCELADA; ++i) {
    const Cobranca& c = ASSINATURAS[i];
    assinaturas::Assinatura a;
    a.id = ++carteira.proximo_id;
    a.nome = c.descricao;
    a.valor = -c.valor;
    a.moeda = "BRL";
    a.proxima = *assinaturas::data_de_ano_mes_dia(ano_inicial, 1, c.dia);
    a.dia = c.dia;
    a.chave = c.descricao;
    if (i == CANCELADA) a.situacao = assinaturas::Cancelada{*assinaturas::data_de_ano_mes_dia(ano_inicial, 1, 20)};
    carteira.assinaturas.push_back(std::move(a));
  }
  return carteira;
}

// A list of `quantas` subscriptions that uses every field: all periods, categories and states,
// four currencies, price histories, charges after cancelling and duplicates, and texts with
// quotes, backslashes, line breaks, accents and letters outside the basic plane.
inline assinaturas::Carteira lista_variada(std::size_t quantas, assinaturas::Data hoje) {
  using namespace assinaturas;
  const char* moedas[] = {"BRL", "USD", "EUR", "JPY"};
  const char* notas[] = {"", "Plano família", "Cobrança \"anual\" no cartão\\final 1234", "linha 1\nlinha 2\ttab",
                         "日本語のメモ 🎬"};
  Carteira carteira;
  for (std::size_t i = 0; i < quantas; ++i) {
    Assinatura a;
    a.id = i + 1;
    a.nome = (i % 4 == 0 ? "Serviço " : "Assinatura ") + std::to_string(i) + (i % 9 == 0 ? " «Pró»" : "");
    if (i % 3 == 0) a.servico = "netflix";
    a.categoria = static_cast<Categoria>(i % NOMES_CATEGORIA.size());
    a.valor = 990 + static_cast<Centavos>(i) * 7;
    a.moeda = moedas[i % std::size(moedas)];
    a.periodo = static_cast<Periodo>(i % NOMES_PERIODO.size());
    a.proxima = hoje - 400 + static_cast<Data>(i % 90) * 5;
    if (i % 2 == 0) a.dia = static_cast<uint32_t>(1 + i % 28);
    switch (i % 7) {
      case 4: a.situacao = Teste{hoje + static_cast<Data>(i % 20)}; break;
      case 5: a.situacao = Pausada{}; break;
      case 6: a.situacao = Cancelada{hoje - static_cast<Data>(30 + i % 60)}; break;
      default: break;
    }
    a.pagamento = i % 5 == 0 ? "Cartão final 1234" : "";
    a.responsavel = i % 6 == 0 ? "Ana" : "";
    a.centro_de_custo = i % 8 == 0 ? "TI/Infra" : "";
    a.notas = notas[i % std::size(notas)];
    if (i % 5 == 1) a.chave = "ASSINATURA " + std::to_string(i);
    for (std::size_t h = 0; h < i % 4; ++h)
      a.historico.push_back({hoje - 900 + static_cast<Data>(h * 200), a.valor - static_cast<Centavos>(100 * (3 - h))});
    if (i % 7 == 6)
      for (std::size_t c = 0; c < 1 + i % 3; ++c)
        a.apos_cancelamento.push_back({hoje - static_cast<Data>(20 - c), a.valor, "COBRANÇA " + a.nome});
    if (i % 11 == 0) a.duplicadas.push_back({hoje - 50, a.valor, a.nome + " DUPL"});
    if (i % 3 == 1) a.vista_em = hoje - static_cast<Data>(i % 40);
    if (i % 2 == 1) a.criada = hoje - 1000 + static_cast<Data>(i);
    carteira.assinaturas.push_back(std::move(a));
  }
  carteira.proximo_id = quantas + 3;
  carteira.ignoradas = {"SPOTIFY BRASIL", "PADARIA SÃO JOÃO"};
  carteira.avisar_dias = 5;
  carteira.ultimo_aviso = hoje - 1;
  return carteira;
}

}  // namespace lumora::gerados
