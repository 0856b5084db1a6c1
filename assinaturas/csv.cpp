#include "assinaturas/csv.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "assinaturas/busca_ascii.h"
#include "assinaturas/codificacao.h"
#include "assinaturas/comerciante.h"
#include "assinaturas/paralelo.h"
#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

namespace assinaturas {

const std::array<std::string_view, 25> CABECALHOS_DATA = {
    "data", "date", "fecha", "datum", "dt", "data lancamento", "data da compra", "data do lancamento",
    "data movimento", "data mov", "posted date", "transaction date", "posting date", "date operation",
    "date de l operation", "buchungstag", "valutadatum", "data operazione", "data contabile",
    "fecha operacion", "fecha valor", "data valor", "取引日", "日付", "利用日"};

const std::array<std::string_view, 17> CABECALHOS_VALOR = {
    "valor", "amount", "importe", "monto", "betrag", "montant", "importo", "value", "valor r",
    "valor rs", "valor em r", "valor brl", "valor final", "amount brl", "amount usd", "金額", "利用金額"};

const std::array<std::string_view, 16> CABECALHOS_DEBITO = {
    "debito", "debit", "debits", "saida", "saidas", "withdrawal", "withdrawals", "cargo",
    "cargos", "soll", "uscite", "addebiti", "money out", "paid out", "出金", "支払金額"};

const std::array<std::string_view, 15> CABECALHOS_CREDITO = {
    "credito", "credit", "credits", "entrada", "entradas", "deposit", "deposits", "abono",
    "abonos", "haben", "entrate", "accrediti", "money in", "paid in", "入金"};

const std::array<std::string_view, 31> CABECALHOS_DESCRICAO = {
    "descricao", "description", "historico", "lancamento", "title", "titulo", "estabelecimento",
    "memo", "detalhes", "details", "concepto", "descripcion", "payee", "merchant", "libelle",
    "libelle operation", "beschreibung", "verwendungszweck", "buchungstext", "descrizione", "causale",
    "nome", "name", "movimento", "movimentacao", "identificacao", "detalhe", "comercio", "利用店名",
    "摘要", "内容"};

namespace {

constexpr std::size_t AMOSTRA_DO_DELIMITADOR = 30;
constexpr std::size_t LINHAS_DO_CABECALHO = 20;
constexpr std::size_t CELULAS_MINIMAS_SEM_CABECALHO = 3;
constexpr char DELIMITADORES[] = {';', '\t', ',', '|'};
constexpr std::size_t SEM_LIMITE = static_cast<std::size_t>(-1);

bool eh_ascii(std::string_view texto) {
  for (char c : texto)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

// The lines of a text: split at line feeds, a carriage return before the line feed dropped; nothing
// follows a final line feed. A text without any line feed but with carriage returns (the old Mac
// line end, still written by some spreadsheet exports) is split at its carriage returns. Lines of
// a whole windows-1252 text are converted as they are read (their line ends are the same bytes): a
// line is valid until the next one is read.
char fim_de_linha_de(std::string_view texto) { return texto.find('\n') == std::string_view::npos ? '\r' : '\n'; }

class Linhas {
 public:
  explicit Linhas(const TextoCsv& fonte) : Linhas(fonte.texto, fim_de_linha_de(fonte.texto), fonte.codificacao) {}
  // A piece of a text cut after a line end, walked with the whole text's line end. Its lines are
  // given as they are: their cells are decoded one by one, only those that are used.
  Linhas(std::string_view texto, char fim_de_linha) : Linhas(texto, fim_de_linha, Codificacao::utf8) {}

  // Where the next line starts.
  const char* posicao() const { return texto_.data() + std::min(pos_, texto_.size()); }

  bool proxima(std::string_view& linha) {
    if (pos_ >= texto_.size()) return false;
    const void* achado = std::memchr(texto_.data() + pos_, fim_de_linha_, texto_.size() - pos_);
    const std::size_t fim =
        achado ? static_cast<std::size_t>(static_cast<const char*>(achado) - texto_.data()) : texto_.size();
    linha = texto_.substr(pos_, fim - pos_);
    if (achado && linha.ends_with('\r')) linha.remove_suffix(1);
    pos_ = fim + 1;
    if (codificacao_ == Codificacao::windows_1252 && !unicode::tudo_ascii(linha)) {
      windows_1252(linha, convertida_);
      linha = convertida_;
    }
    return true;
  }

 private:
  Linhas(std::string_view texto, char fim_de_linha, Codificacao codificacao)
      : texto_(texto), fim_de_linha_(fim_de_linha), codificacao_(codificacao) {}

  std::string_view texto_;
  char fim_de_linha_;
  Codificacao codificacao_;
  std::size_t pos_ = 0;
  std::string convertida_;
};

// The cells of one line, kept between lines so that splitting a file allocates almost nothing:
// a cell is a view of the line, or of the arena when quotes had to be taken out of it or when it
// was decoded.
class Celulas {
 public:
  // Splits a line of text in `codificacao`: the cells of a windows-1252 line are decoded one by
  // one, and only the first `maximo`. Its delimiters and quotes are the same bytes either way, so
  // the cells are those of the decoded line.
  void dividir(std::string_view linha, char delimitador, std::size_t maximo = SEM_LIMITE,
               Codificacao codificacao = Codificacao::utf8) {
    celulas_.clear();
    arena_.clear();
    // Neither is ever outgrown, so views into them stay valid: a byte decodes to three at most.
    arena_.reserve(linha.size() * (codificacao == Codificacao::windows_1252 ? 4 : 1));
    codificacao_ = codificacao;
    std::size_t i = 0;
    while (true) {
      const std::size_t inicio = i;
      i = proximo_de(linha, i, std::array{delimitador, '"'});
      if (i < linha.size() && linha[i] == '"') i = com_aspas(linha, inicio, i, delimitador);
      else guardar(linha.substr(inicio, i - inicio));
      if (i >= linha.size() || celulas_.size() == maximo) return;
      ++i;  // the delimiter
    }
  }

  std::size_t size() const { return celulas_.size(); }
  std::string_view operator[](std::size_t i) const { return celulas_[i]; }
  std::string_view ou_vazia(std::size_t i) const { return i < celulas_.size() ? celulas_[i] : std::string_view{}; }
  std::optional<std::string_view> se_houver(std::optional<std::size_t> i) const {
    if (!i || *i >= celulas_.size()) return std::nullopt;
    return celulas_[*i];
  }

 private:
  // A cell that holds a double quote, from `inicio`; `i` is the first quote. Returns where it ends.
  // Runs without quotes are copied whole.
  std::size_t com_aspas(std::string_view linha, std::size_t inicio, std::size_t i, char delimitador) {
    const std::size_t comeco = arena_.size();
    arena_.append(linha, inicio, i - inicio);
    bool entre_aspas = false;
    while (i < linha.size()) {
      const std::size_t parada =
          entre_aspas ? proximo_de(linha, i, std::array{'"'}) : proximo_de(linha, i, std::array{delimitador, '"'});
      arena_.append(linha, i, parada - i);
      i = parada;
      if (i >= linha.size() || (!entre_aspas && linha[i] == delimitador)) break;
      if (entre_aspas && i + 1 < linha.size() && linha[i + 1] == '"') {
        arena_.push_back('"');  // two quotes inside quotes: one quote
        i += 2;
      } else {
        entre_aspas = !entre_aspas;
        ++i;
      }
    }
    guardar(std::string_view(arena_).substr(comeco));
    return i;
  }

  // A cell as split, decoded where the line was not, then without the white space around it.
  void guardar(std::string_view celula) {
    if (codificacao_ == Codificacao::windows_1252 && !unicode::tudo_ascii(celula)) {
      windows_1252(celula, decodificada_);
      const std::size_t comeco = arena_.size();
      arena_.append(decodificada_);
      celula = std::string_view(arena_).substr(comeco);
    }
    celulas_.push_back(unicode::aparar(celula));
  }

  std::vector<std::string_view> celulas_;
  std::string arena_;
  Codificacao codificacao_ = Codificacao::utf8;
  std::string decodificada_;
};

// ---- delimiter ----

bool linha_em_branco(std::string_view linha) { return unicode::aparar(linha).empty(); }

std::size_t pontuacao(const std::vector<std::string>& amostra, char delimitador) {
  Celulas celulas;
  std::vector<std::size_t> linhas_por_quantidade;
  for (const std::string& linha : amostra) {
    celulas.dividir(linha, delimitador);
    if (celulas.size() < 2) continue;
    if (linhas_por_quantidade.size() <= celulas.size()) linhas_por_quantidade.resize(celulas.size() + 1);
    ++linhas_por_quantidade[celulas.size()];
  }
  return linhas_por_quantidade.empty() ? 0 : *std::max_element(linhas_por_quantidade.begin(), linhas_por_quantidade.end());
}

// The candidate that gives the largest number of lines with one same cell count, among the first
// lines that are not blank; the earlier candidate on a tie.
char escolher_delimitador(const TextoCsv& fonte) {
  std::vector<std::string> amostra;
  Linhas linhas(fonte);
  for (std::string_view linha; amostra.size() < AMOSTRA_DO_DELIMITADOR && linhas.proxima(linha);)
    if (!linha_em_branco(linha)) amostra.emplace_back(linha);
  char melhor = DELIMITADORES[0];
  std::size_t melhor_pontuacao = 0;
  for (char delimitador : DELIMITADORES) {
    std::size_t p = pontuacao(amostra, delimitador);
    if (p > melhor_pontuacao) melhor = delimitador, melhor_pontuacao = p;
  }
  return melhor;
}

// ---- columns ----

struct Colunas {
  std::size_t data = 0;
  std::size_t descricao = 0;
  std::optional<std::size_t> valor;  // without it, the amount comes from debit and credit
  std::optional<std::size_t> debito;
  std::optional<std::size_t> credito;
};

struct Plano {
  Colunas colunas;
  std::size_t primeira_linha = 0;  // the first data row
  bool com_cabecalho = false;
  bool datas_em_ingles = false;    // ties in the date order go month-first
  bool cartao_pelo_cabecalho = false;
};

// A column named as a date ("value date") is never the amount column, though "value" is an alias.
bool nomeia_data(std::string_view celula) {
  for (std::size_t pos = 0; pos <= celula.size();) {
    std::size_t fim = std::min(celula.find(' ', pos), celula.size());
    std::string_view palavra = celula.substr(pos, fim - pos);
    if (palavra == "date" || palavra == "data" || palavra == "datum" || palavra == "fecha") return true;
    pos = fim + 1;
  }
  return false;
}

bool celula_de_saldo(std::string_view celula) {
  for (std::string_view inicio : {"saldo", "balance", "solde", "kontostand", "残高"})
    if (celula.starts_with(inicio)) return true;
  return false;
}

template <typename Teste>
std::optional<std::size_t> primeira(const std::vector<std::string>& celulas, Teste teste) {
  for (std::size_t i = 0; i < celulas.size(); ++i)
    if (teste(i, celulas[i])) return i;
  return std::nullopt;
}

std::optional<Plano> plano_do_cabecalho(const std::vector<std::string>& celulas) {
  Colunas c;
  auto data = primeira(celulas, [](std::size_t, std::string_view s) {
    return cabecalho_combina(s, CABECALHOS_DATA) || (s.starts_with("data ") && !contem(s, "valor"));
  });
  if (!data) return std::nullopt;
  c.data = *data;
  c.valor = primeira(celulas, [&](std::size_t i, std::string_view s) {
    if (i == c.data || celula_de_saldo(s) || nomeia_data(s)) return false;
    return (cabecalho_combina(s, CABECALHOS_VALOR) && !contem(s, "dolar") && !contem(s, "usd")) ||
           (s.starts_with("valor") && !contem(s, "dolar"));
  });
  c.debito = primeira(celulas, [](std::size_t, std::string_view s) { return cabecalho_combina(s, CABECALHOS_DEBITO); });
  c.credito = primeira(celulas, [](std::size_t, std::string_view s) { return cabecalho_combina(s, CABECALHOS_CREDITO); });
  auto livre = [&](std::size_t i) { return i != c.data && i != c.valor && i != c.debito && i != c.credito; };
  auto descricao = primeira(celulas, [&](std::size_t i, std::string_view s) {
    return livre(i) && cabecalho_combina(s, CABECALHOS_DESCRICAO);
  });
  if (!descricao)
    descricao = primeira(celulas, [&](std::size_t i, std::string_view s) { return livre(i) && !celula_de_saldo(s); });
  if (!descricao || (!c.valor && !c.debito)) return std::nullopt;
  c.descricao = *descricao;

  Plano plano;
  plano.colunas = c;
  plano.com_cabecalho = true;
  auto tem_celula = [&](auto teste) { return std::any_of(celulas.begin(), celulas.end(), teste); };
  plano.datas_em_ingles =
      tem_celula([](std::string_view s) {
        return s == "date" || s == "posted date" || s == "posting date" || s == "transaction date";
      }) &&
      !tem_celula([](std::string_view s) { return contem(s, "operation"); });
  plano.cartao_pelo_cabecalho = tem_celula([](std::string_view s) { return s == "estabelecimento" || s == "title"; });
  return plano;
}

std::optional<Plano> achar_cabecalho(const TextoCsv& fonte, char delimitador) {
  Linhas linhas(fonte);
  Celulas celulas;
  std::string_view linha;
  for (std::size_t indice = 0; indice < LINHAS_DO_CABECALHO && linhas.proxima(linha); ++indice) {
    celulas.dividir(linha, delimitador);
    std::vector<std::string> normalizadas;
    for (std::size_t i = 0; i < celulas.size(); ++i) normalizadas.push_back(normalizar_cabecalho(celulas[i]));
    if (auto plano = plano_do_cabecalho(normalizadas)) {
      plano->primeira_linha = indice + 1;
      return plano;
    }
  }
  return std::nullopt;
}

// What the values of one column index show, over the rows of at least three cells.
struct PerfilDaColuna {
  uint64_t preenchidas = 0;
  uint64_t datas = 0;
  uint64_t valores = 0;
  uint64_t bytes_de_texto = 0;  // of the cells that are not amounts
  // The last cell seen and what it was: dates and amounts repeat from row to row.
  std::string ultima;
  bool ultima_data = false, ultima_valor = false, ultima_vista = false;

  void contar(std::string_view celula) {
    if (!ultima_vista || celula != ultima) {
      ultima.assign(celula);
      ultima_data = !celula.empty() && data_em_qualquer_ordem(celula);
      ultima_valor = interpretar_valor(celula).has_value();
      ultima_vista = true;
    }
    if (!celula.empty()) ++preenchidas;
    if (ultima_data) ++datas;
    if (ultima_valor) ++valores;
    else bytes_de_texto += celula.size();
  }
  // At least 80 % of the filled cells.
  bool maioria(uint64_t quantos) const { return preenchidas > 0 && 5 * quantos >= 4 * preenchidas; }
};

// Without a header: the date column, then the amount column, then the column with the most text.
// Every cell is looked at once.
std::optional<Plano> inferir_colunas(const TextoCsv& fonte, char delimitador) {
  std::vector<PerfilDaColuna> perfis;
  Linhas linhas(fonte);
  Celulas celulas;
  bool alguma = false;
  for (std::string_view linha; linhas.proxima(linha);) {
    celulas.dividir(linha, delimitador);
    if (celulas.size() < CELULAS_MINIMAS_SEM_CABECALHO) continue;
    alguma = true;
    if (perfis.size() < celulas.size()) perfis.resize(celulas.size());
    for (std::size_t i = 0; i < celulas.size(); ++i) perfis[i].contar(celulas[i]);
  }
  if (!alguma) return std::nullopt;

  Plano plano;
  std::optional<std::size_t> data, valor, descricao;
  for (std::size_t i = 0; i < perfis.size() && !data; ++i)
    if (perfis[i].maioria(perfis[i].datas)) data = i;
  if (!data) return std::nullopt;
  for (std::size_t i = 0; i < perfis.size() && !valor; ++i)
    if (i != *data && perfis[i].maioria(perfis[i].valores)) valor = i;
  if (!valor) return std::nullopt;
  for (std::size_t i = 0; i < perfis.size(); ++i)
    if (i != *data && i != *valor && (!descricao || perfis[i].bytes_de_texto >= perfis[*descricao].bytes_de_texto))
      descricao = i;
  if (!descricao) return std::nullopt;
  plano.colunas.data = *data;
  plano.colunas.valor = valor;
  plano.colunas.descricao = *descricao;
  return plano;
}

// ---- the data rows, in pieces ----

// The data rows are cut into pieces of whole lines, a few per thread: no piece is smaller than this.
constexpr std::size_t MENOR_PEDACO = 1 << 20;

struct Pedaco {
  std::string_view texto;
  char fim_de_linha;
  Codificacao codificacao;
};

// The rows after the header, cut after line ends into at most PARTES_POR_LINHA pieces per thread.
std::vector<Pedaco> pedacos_dos_dados(const TextoCsv& fonte, const Plano& plano) {
  Linhas linhas(fonte);
  std::string_view linha;
  for (std::size_t i = 0; i < plano.primeira_linha && linhas.proxima(linha); ++i) {
  }
  const std::string_view dados(linhas.posicao(), static_cast<std::size_t>(fonte.texto.data() + fonte.texto.size() -
                                                                           linhas.posicao()));
  const char fim_de_linha = fim_de_linha_de(fonte.texto);
  const std::size_t quantos =
      std::clamp<std::size_t>(dados.size() / MENOR_PEDACO, 1, PARTES_POR_LINHA * linhas_disponiveis());
  std::vector<Pedaco> pedacos;  // at least one, empty when there are no data rows
  for (std::size_t k = 1, comeco = 0; k <= quantos; ++k) {
    std::size_t corte = dados.size();
    if (k < quantos) {
      const std::size_t achado = dados.find(fim_de_linha, std::max(comeco, dados.size() * k / quantos));
      if (achado != std::string_view::npos) corte = achado + 1;
    }
    pedacos.push_back(Pedaco{dados.substr(comeco, corte - comeco), fim_de_linha, fonte.codificacao});
    comeco = corte;
    if (comeco == dados.size()) break;
  }
  return pedacos;
}

// The last pass tells the text's owner, every few megabytes of each piece, which part of the text
// it is done with.
constexpr std::size_t AVISO_DE_LEITURA = 1 << 20;

template <typename Funcao>
void para_cada_linha(const Pedaco& pedaco, const TextoCsv::Lido* avisar, Funcao funcao) {
  Linhas linhas(pedaco.texto, pedaco.fim_de_linha);
  const char* avisado = linhas.posicao();
  const bool avisando = avisar && *avisar;
  for (std::string_view linha; linhas.proxima(linha);) {
    funcao(linha);
    if (avisando && static_cast<std::size_t>(linhas.posicao() - avisado) >= AVISO_DE_LEITURA) {
      (*avisar)(avisado, linhas.posicao());
      avisado = linhas.posicao();
    }
  }
  if (avisando) (*avisar)(avisado, linhas.posicao());
}

// ---- date order ----

// interpretar_data in the three orders, remembered for the last text (a statement lists many
// entries of one day in a row).
class DatasDaCelula {
 public:
  const std::array<std::optional<Data>, 3>& ler(std::string_view celula) {
    if (!visto_ || celula != texto_) {
      texto_.assign(celula);
      for (OrdemData ordem : {OrdemData::DiaMesAno, OrdemData::AnoMesDia, OrdemData::MesDiaAno})
        dias_[static_cast<std::size_t>(ordem)] = interpretar_data(celula, ordem);
      visto_ = true;
    }
    return dias_;
  }

 private:
  std::string texto_;
  std::array<std::optional<Data>, 3> dias_;
  bool visto_ = false;
};

using DatasLidas = std::array<uint64_t, 3>;  // per order: the date cells that read in it

struct OrdemEscolhida {
  OrdemData ordem;
  std::vector<uint64_t> datas;  // per piece: the date cells that read in that order, a bound of its entries
};

DatasLidas datas_lidas(const Pedaco& pedaco, char delimitador, std::size_t coluna) {
  DatasLidas lidas{};
  Celulas celulas;
  DatasDaCelula datas;
  para_cada_linha(pedaco, nullptr, [&](std::string_view linha) {
    celulas.dividir(linha, delimitador, coluna + 1, pedaco.codificacao);
    std::string_view celula = celulas.ou_vazia(coluna);
    if (celula.empty()) return;
    const auto& dias = datas.ler(celula);
    for (std::size_t k = 0; k < 3; ++k) lidas[k] += dias[k].has_value();
  });
  return lidas;
}

OrdemEscolhida ordem_das_datas(std::span<const Pedaco> pedacos, char delimitador, const Plano& plano) {
  std::vector<DatasLidas> por_pedaco(pedacos.size());
  em_paralelo(
      pedacos.size(), [&](std::size_t k) { por_pedaco[k] = datas_lidas(pedacos[k], delimitador, plano.colunas.data); },
      1);
  DatasLidas lidas{};
  for (const DatasLidas& l : por_pedaco)
    for (std::size_t k = 0; k < 3; ++k) lidas[k] += l[k];
  const uint64_t d = lidas[static_cast<std::size_t>(OrdemData::DiaMesAno)];
  const uint64_t a = lidas[static_cast<std::size_t>(OrdemData::AnoMesDia)];
  const uint64_t m = lidas[static_cast<std::size_t>(OrdemData::MesDiaAno)];
  OrdemData ordem = OrdemData::DiaMesAno;
  if (a > d && a > m) ordem = OrdemData::AnoMesDia;
  else if (m > d || (m == d && plano.datas_em_ingles)) ordem = OrdemData::MesDiaAno;
  OrdemEscolhida escolhida{ordem, {}};
  for (const DatasLidas& l : por_pedaco) escolhida.datas.push_back(l[static_cast<std::size_t>(ordem)]);
  return escolhida;
}

// ---- rows ----

std::optional<std::string> moeda_pelas_marcas(std::string_view celula) {
  // Every mark holds a letter, "$" or a non-ASCII byte: most amount cells hold none of them.
  const bool pode_ter_marca = std::any_of(celula.begin(), celula.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || c == '$' || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
  });
  if (!pode_ter_marca) return std::nullopt;
  std::string maiusculas;
  std::string_view texto = celula;
  if (!eh_ascii(celula)) texto = maiusculas = unicode::maiusculas(celula);
  auto tem = [&](std::string_view marca) { return buscar_sem_caixa(texto, marca) != std::string_view::npos; };
  if (tem("R$") || tem("BRL")) return "BRL";
  if (tem("US$") || tem("USD")) return "USD";
  if (tem("€") || tem("EUR")) return "EUR";
  return std::nullopt;
}

std::optional<Centavos> valor_da_linha(const Celulas& celulas, const Colunas& colunas) {
  auto ler = [&](std::optional<std::size_t> coluna) -> std::optional<Centavos> {
    auto celula = celulas.se_houver(coluna);
    return celula ? interpretar_valor(*celula) : std::nullopt;
  };
  if (colunas.valor) return ler(colunas.valor);
  if (auto debito = ler(colunas.debito); debito && *debito != 0) return -std::abs(*debito);
  if (auto credito = ler(colunas.credito); credito && *credito != 0) return std::abs(*credito);
  return std::nullopt;
}

// More than 60 % positive amounts in a file with one amount column: a card's purchases.
bool maioria_positiva(const std::vector<Lancamento>& lancamentos) {
  auto positivos = static_cast<uint64_t>(
      std::count_if(lancamentos.begin(), lancamentos.end(), [](const Lancamento& l) { return l.valor > 0; }));
  return 10 * positivos > 6 * static_cast<uint64_t>(lancamentos.size());
}

// How every piece's rows are read.
struct LeituraDasLinhas {
  char delimitador;
  const Colunas& colunas;
  OrdemData ordem;
  const TextoCsv::Lido& avisar;
  // Only the cells up to the last column used are split. A row whose cells are all empty gives no
  // entry and counts nothing, whatever the cells beyond: it needs no test of its own.
  std::size_t usadas = 1 + std::max({colunas.data, colunas.descricao, colunas.valor.value_or(0),
                                     colunas.debito.value_or(0), colunas.credito.value_or(0)});
  std::optional<std::size_t> coluna_da_moeda = colunas.valor ? colunas.valor : colunas.debito;
};

void ler_pedaco(const Pedaco& pedaco, const LeituraDasLinhas& leitura, Lancamento* destino, PedacoLido& lido) {
  const Colunas& colunas = leitura.colunas;
  Celulas celulas;
  DatasDaCelula datas;
  para_cada_linha(pedaco, &leitura.avisar, [&](std::string_view linha) {
    celulas.dividir(linha, leitura.delimitador, leitura.usadas, pedaco.codificacao);
    if (!lido.moeda)
      if (auto celula = celulas.se_houver(leitura.coluna_da_moeda)) lido.moeda = moeda_pelas_marcas(*celula);
    std::optional<Data> data;
    if (colunas.data < celulas.size()) data = datas.ler(celulas[colunas.data])[static_cast<std::size_t>(leitura.ordem)];
    std::string_view descricao = celulas.ou_vazia(colunas.descricao);
    std::optional<Centavos> valor = valor_da_linha(celulas, colunas);
    if (data && !descricao.empty() && valor)
      destino[lido.quantos++] = Lancamento{lido.textos.guardar(descricao), *valor, *data};
    else if (data || valor)
      ++lido.ignoradas;
  });
}

ResultadoExtrato ler_linhas(const TextoCsv& fonte, char delimitador, const Plano& plano) {
  const std::vector<Pedaco> pedacos = pedacos_dos_dados(fonte, plano);
  const OrdemEscolhida ordem = ordem_das_datas(pedacos, delimitador, plano);
  std::vector<PedacoLido> lidos(pedacos.size());
  std::size_t lugares = 0;
  for (std::size_t k = 0; k < pedacos.size(); ++k) {
    lidos[k].inicio = lugares;
    lugares += ordem.datas[k];
  }
  Extrato extrato;
  extrato.formato = FormatoExtrato::csv;
  dar_lugar_aos_lancamentos(extrato, lugares);
  const LeituraDasLinhas leitura{delimitador, plano.colunas, ordem.ordem, fonte.lido};
  em_paralelo(pedacos.size(), [&](std::size_t k) {
    ler_pedaco(pedacos[k], leitura, extrato.lancamentos.data() + lidos[k].inicio, lidos[k]);
  }, 1);
  juntar_pedacos(lidos, extrato);
  if (extrato.lancamentos.empty()) return std::unexpected(erro_extrato::SemLancamentos{});

  extrato.cartao = (plano.colunas.valor && maioria_positiva(extrato.lancamentos)) || plano.cartao_pelo_cabecalho;
  if (extrato.cartao)
    for (Lancamento& l : extrato.lancamentos) l.valor = -l.valor;
  return extrato;
}

}  // namespace

std::vector<std::string> dividir_linha_csv(std::string_view linha, char delimitador) {
  Celulas celulas;
  celulas.dividir(linha, delimitador);
  std::vector<std::string> saida;
  saida.reserve(celulas.size());
  for (std::size_t i = 0; i < celulas.size(); ++i) saida.emplace_back(celulas[i]);
  return saida;
}

std::string normalizar_cabecalho(std::string_view celula) {
  std::string_view t = unicode::aparar(celula);
  while (!t.empty() && t.front() == '"') t.remove_prefix(1);
  while (!t.empty() && t.back() == '"') t.remove_suffix(1);
  const std::string minusculas = unicode::minusculas(dobrar_acentos(t));
  std::string saida;
  bool separar = false;
  for (std::size_t pos = 0; pos < minusculas.size();) {
    unicode::Escalar e = unicode::ler_escalar(minusculas, pos);
    if (e.valido && (unicode::eh_alfabetico(e.codigo) || unicode::eh_numerico(e.codigo))) {
      if (separar && !saida.empty()) saida.push_back(' ');
      separar = false;
      saida.append(minusculas, pos, e.tamanho);
    } else {
      separar = true;
    }
    pos += e.tamanho;
  }
  return saida;
}

bool cabecalho_combina(std::string_view celula, std::span<const std::string_view> tabela) {
  return std::any_of(tabela.begin(), tabela.end(), [&](std::string_view alias) {
    return celula.starts_with(alias) && (celula.size() == alias.size() || celula[alias.size()] == ' ');
  });
}

bool data_em_qualquer_ordem(std::string_view texto) {
  return interpretar_data(texto, OrdemData::DiaMesAno) || interpretar_data(texto, OrdemData::MesDiaAno) ||
         interpretar_data(texto, OrdemData::AnoMesDia);
}

ResultadoExtrato ler_csv(std::string_view texto, Codificacao codificacao) { return ler_csv(TextoCsv{texto, codificacao, {}}); }

ResultadoExtrato ler_csv(const TextoCsv& fonte) {
  const char delimitador = escolher_delimitador(fonte);
  std::optional<Plano> plano = achar_cabecalho(fonte, delimitador);
  if (!plano) plano = inferir_colunas(fonte, delimitador);
  if (!plano) return std::unexpected(erro_extrato::SemLancamentos{});
  return ler_linhas(fonte, delimitador, *plano);
}

}  // namespace assinaturas
