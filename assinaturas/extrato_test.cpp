#include "assinaturas/extrato.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "assinaturas/sistema.h"
#include "assinaturas/unicode.h"

using namespace assinaturas;
using namespace std::string_literals;

namespace {

ErroExtrato erro_de(const ResultadoExtrato& r) {
  EXPECT_FALSE(r.has_value());
  return r.has_value() ? ErroExtrato{} : r.error();
}

const ErroExtrato SEM_LANCAMENTOS = erro_extrato::SemLancamentos{};

ErroExtrato formato(std::string tipo) { return erro_extrato::Formato{std::move(tipo)}; }

class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "extrato-XXXXXX").string();
    caminho_ = ::mkdtemp(modelo.data());
  }
  ~PastaTemporaria() { std::filesystem::remove_all(caminho_); }
  std::filesystem::path operator/(std::string_view nome) const { return caminho_ / nome; }
  std::filesystem::path escrever(std::string_view nome, std::string_view bytes) const {
    std::ofstream(caminho_ / nome, std::ios::binary) << bytes;
    return caminho_ / nome;
  }

 private:
  std::filesystem::path caminho_;
};

}  // namespace

TEST(Triagem, BrancosERecusadosPelosPrimeirosBytes) {
  const std::pair<std::string, ErroExtrato> casos[] = {
      {"", erro_extrato::Vazio{}},
      {" \t\r\n\n", erro_extrato::Vazio{}},
      {"\0"s, SEM_LANCAMENTOS},  // a NUL is not blank: read as CSV
      {"\v", SEM_LANCAMENTOS},
      {"%PDF-1.7\n", formato("pdf")},
      {"\n%PDF-1.7\n", SEM_LANCAMENTOS},  // the very first bytes only
      {"%PD", SEM_LANCAMENTOS},
      {"PK\x03\x04rest", formato("xlsx")},
      {"\xD0\xCF\x11\xE0\xA1\xB1", formato("xls")},
      {"\x89PNG\r\n", formato("imagem")},
      {"\xFF\xD8\xFF", formato("imagem")},
      {"\xFF\xD8", SEM_LANCAMENTOS},  // too short for JPEG: windows-1252 text
      {"GIF89a", SEM_LANCAMENTOS},
      {"\xFF\xFE", SEM_LANCAMENTOS},  // UTF-16 mark and nothing else
  };
  for (const auto& [bytes, esperado] : casos) EXPECT_EQ(erro_de(ler_extrato(bytes)), esperado) << bytes;
}

TEST(Triagem, DecodificaByteAByte) {
  const std::pair<std::string, std::string> casos[] = {
      {"\xEF\xBB\xBF" "abc", "abc"},
      {"ação", "ação"},
      // Lossy UTF-8 after a mark: one U+FFFD per maximal ill-formed subpart.
      {"\xEF\xBB\xBF" "a\xE2\x82" "b", "a\uFFFDb"},
      {"\xEF\xBB\xBF" "\xC0\xAF", "\uFFFD\uFFFD"},
      {"\xEF\xBB\xBF" "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
      {"\xEF\xBB\xBF" "\xF0\x9F\x98" "x", "\uFFFDx"},
      {"\xEF\xBB\xBF" "\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      // UTF-16 with a mark.
      {"\xFF\xFE" "A\0\xE7\0"s, "Aç"},
      {"\xFE\xFF" "\0A\0\xE7"s, "Aç"},
      {"\xFF\xFE" "A\0B"s, "A"},                        // the odd byte is dropped
      {"\xFF\xFE" "\x3D\xD8\x00\xDE"s, "\U0001F600"},   // a surrogate pair
      {"\xFF\xFE" "\x3D\xD8" "A\0"s, "\uFFFDA"},        // unpaired high: the next unit on its own
      {"\xFF\xFE" "\x00\xDC"s, "\uFFFD"},               // unpaired low
      {"\xFF\xFE" "\x3D\xD8"s, "\uFFFD"},               // high at the end
      {"\xFF\xFE", ""},
      // Not UTF-8: windows-1252.
      {"a\xE7\xE3o", "ação"},
      {"\x80\x9F\xA0\xFF", "€Ÿ\u00A0ÿ"},
      {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
      {"\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E", "‚ƒ„…†‡ˆ‰Š‹ŒŽ"},
      {"\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E", "‘’“”•–—˜™š›œž"},
      {"ação\xE7", "aÃ§Ã£oç"},  // one stray byte: the whole file is windows-1252
  };
  for (const auto& [bytes, texto] : casos) EXPECT_EQ(decodificar_texto(bytes), texto) << bytes;
}

TEST(Triagem, DecodificacaoDeTextosLongos) {
  // Long texts take the eight-bytes-at-a-time roads of the validation and of windows-1252; they must
  // agree with the byte-by-byte rules: a text is kept exactly when it is well-formed UTF-8, and
  // windows-1252 decodes every byte on its own.
  std::mt19937 gerador(5);
  const std::string pedacos[] = {"a", "Descrição ", "ç", "€", "\U0001F600", "\xC3", "\x80", "\xE2\x82",
                                 "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF", "\x9F", "\xFF", "0123456789"};
  for (int rodada = 0; rodada < 3000; ++rodada) {
    std::string texto = "x";  // no byte-order mark at the start
    const int n = static_cast<int>(gerador() % 40);
    for (int i = 0; i < n; ++i) texto += pedacos[gerador() % std::size(pedacos)];
    EXPECT_EQ(decodificar_texto(texto) == texto, unicode::utf8_valido(texto)) << texto;
    if (unicode::utf8_valido(texto)) continue;
    std::string byte_a_byte;
    for (char c : texto) byte_a_byte += decodificar_texto(std::string(1, c));
    EXPECT_EQ(decodificar_texto(texto), byte_a_byte) << texto;
  }
}

TEST(Triagem, Windows1252LidoComoSeuGemeoUtf8) {
  const std::string utf8 = "Data;Descrição;Valor\n05/01/2024;Pão de Açúcar;-12,50\n06/01/2024;Café;-3,00\n";
  std::string cp1252;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c == 0xC3) cp1252.push_back(static_cast<char>(static_cast<unsigned char>(utf8[++i]) + 0x40));
    else cp1252.push_back(static_cast<char>(c));
  }
  ASSERT_NE(cp1252, utf8);
  auto a = ler_extrato(utf8), b = ler_extrato(cp1252);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->lancamentos[0].descricao, "Pão de Açúcar");
}

TEST(Triagem, Windows1252ConvertidoLinhaALinhaComoNoTextoInteiro) {
  // The CSV reader converts windows-1252 a line or a cell at a time; it must read exactly what it
  // reads from the whole file converted first. The pieces hold the code page's blank (0xA0) around
  // cells and numbers, bytes that would be a UTF-8 blank (E2 80 83) around a cell, the euro sign in
  // amounts, accented headers, quotes and both kinds of line end.
  std::mt19937 gerador(7);
  const std::string cabecalhos[] = {"Data;Hist\xF3rico;Valor\n", "Data;Descri\xE7\xE3o;D\xE9" "bito;Cr\xE9" "dito\r\n",
                                    "\xA0Data\xA0,Libell\xE9,Montant \x80\n", ""};
  const std::string celulas[] = {"05/01/2024", "\xA0" "06/01/2024\xA0", "-12,50", "\x80 -3,00", "1\xA0" "234,56",
                                 "P\xE3o de A\xE7\xFA" "car", "\"Caf\xE9; com\"\"aspas\"\"\"", "NETFLIX\x85",
                                 "\x81\x8D\x8F\x90\x9D", "", "R$ 9,90", "\xE2\x80\x83" "Caf\xE9\xE2\x80\x83"};
  for (int rodada = 0; rodada < 2000; ++rodada) {
    std::string bytes = cabecalhos[gerador() % std::size(cabecalhos)];
    const char delimitador = gerador() % 3 == 0 ? ',' : ';';
    const char* fim = gerador() % 4 == 0 ? "\r" : "\r\n";
    for (int linha = 0, linhas = static_cast<int>(gerador() % 8); linha < linhas; ++linha) {
      for (int c = 0; c < 3; ++c) bytes += (c ? std::string(1, delimitador) : "") + celulas[gerador() % std::size(celulas)];
      bytes += fim;
    }
    if (bytes.empty() || unicode::utf8_valido(bytes)) continue;
    EXPECT_EQ(ler_extrato(bytes), ler_extrato(decodificar_texto(bytes))) << bytes;
  }
}

TEST(Triagem, EscolhaDoLeitor) {
  const std::string csv = "Data;Descricao;Valor\n05/01/2024;NETFLIX;-39,90\n";
  auto lido = ler_extrato(csv);
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->formato, FormatoExtrato::csv);

  const std::string ofx = "<ofx><stmttrn><dtposted>20240105<trnamt>-39.90<name>NETFLIX</stmttrn></ofx>";
  lido = ler_extrato(ofx);
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->formato, FormatoExtrato::ofx);

  // Naming OFX anywhere sends the file to the OFX reader, which finds no block in a CSV.
  for (std::string marca : {"<STMTTRN>", "ofxheader", "<Ofx>", "<ſtmttrn>", "<ﬆmttrn>"})
    EXPECT_EQ(erro_de(ler_extrato(csv + "06/01/2024;" + marca + ";-1,00\n")), SEM_LANCAMENTOS) << marca;
  EXPECT_TRUE(ler_extrato(csv + "06/01/2024;<STMTTR>;-1,00\n").has_value());
}

// A large text is searched for the marks in parts of a megabyte on several threads: a mark across
// the seam of two parts, or only at the end of the text, is still found.
TEST(Triagem, MarcaDeOfxEntreAsPartesDeUmTextoGrande) {
  std::string csv = "Data;Descricao;Valor\n";
  while (csv.size() < (4u << 20)) csv += "05/01/2024;NETFLIX;-39,90\n";
  csv.resize(4u << 20);
  ASSERT_TRUE(ler_extrato(csv).has_value());
  const std::string marca = "OFXHEADER";
  for (std::size_t seam = 1u << 20; seam < csv.size(); seam += 1u << 20)
    for (std::size_t recuo = 1; recuo < marca.size(); ++recuo) {
      std::string texto = csv;
      texto.replace(seam - recuo, marca.size(), marca);
      EXPECT_EQ(erro_de(ler_extrato(texto)), SEM_LANCAMENTOS) << seam << " " << recuo;
    }
  EXPECT_EQ(erro_de(ler_extrato(csv + "\n<stmttrn>")), SEM_LANCAMENTOS);
}

// A large text is checked for UTF-8 in parts on several threads. A character across the seam of two
// parts is whole. The first ill-formed byte decides, wherever it lies: just before a seam, in a
// later part only, at the very end, with another flaw after it. Without a byte-order mark the text
// is then read as windows-1252; with one, the well-formed text up to it is kept, and every flaw
// from it on becomes U+FFFD.
TEST(Triagem, Utf8DeUmTextoGrandeConferidoEmPartes) {
  constexpr std::size_t MEGA = 1 << 20;
  // Each megabyte ends in blanks and a four-byte character cut by the megabyte's end after its
  // first, second or third byte.
  std::string utf8;
  std::vector<std::size_t> antes_do_corte;  // a blank before each character cut
  for (std::size_t k = 1; k <= 6; ++k) {
    while (utf8.size() + 100 < k * MEGA) utf8 += "05/01/2024;Padaria Pão Doce € 😀;-39,90\n";
    const std::size_t corte = k * MEGA - (k < 6 ? 1 + k % 3 : 0);
    utf8.append(corte - utf8.size(), ' ');
    antes_do_corte.push_back(corte - 3);
    if (k < 6) utf8 += "\U0001F600";
  }
  ASSERT_EQ(utf8.size(), 6 * MEGA);
  ASSERT_TRUE(decodificar_texto(utf8) == utf8);
  for (std::size_t lugar : {antes_do_corte[0], antes_do_corte[2], utf8.size() - 2})
    for (std::string estragado : {"\xFF", "\xE2\x82", "\xC3"}) {
      std::string texto = utf8;
      texto.replace(lugar, estragado.size(), estragado);
      if (lugar < antes_do_corte[3]) texto[antes_do_corte[3]] = '\x80';
      std::string byte_a_byte;
      for (char c : texto) byte_a_byte += decodificar_texto(std::string(1, c));
      EXPECT_TRUE(decodificar_texto(texto) == byte_a_byte) << lugar << " " << estragado.size();
      // utf8_corrigido replaces each byte of a cut-off sequence on its own: compared for single bytes.
      if (estragado.size() == 1)
        EXPECT_TRUE(decodificar_texto("\xEF\xBB\xBF" + texto) == unicode::utf8_corrigido(texto)) << lugar;
    }
}

TEST(LeituraDoArquivo, LimiteDeTamanho) {
  PastaTemporaria pasta;
  const auto no_limite = pasta.escrever("no-limite.csv", std::string(LIMITE_EXTRATO, ' '));
  EXPECT_EQ(erro_de(ler_arquivo_extrato(no_limite)), ErroExtrato{erro_extrato::Vazio{}});

  const auto acima = pasta / "acima.csv";
  std::filesystem::copy_file(no_limite, acima);
  std::filesystem::resize_file(acima, LIMITE_EXTRATO + 1);
  EXPECT_EQ(erro_de(ler_arquivo_extrato(acima)), ErroExtrato{erro_extrato::GrandeDemais{}});
}

TEST(LeituraDoArquivo, LimiteValeMesmoQuandoOTamanhoInformadoMente) {
  // Files under /proc report a size of 0 and still hold bytes.
  auto conteudo = sistema::ler_arquivo_limitado("/proc/self/maps", 1 << 20);
  ASSERT_TRUE(conteudo.has_value());
  ASSERT_GT(conteudo->size(), 10u);
  auto cortado = sistema::ler_arquivo_limitado("/proc/self/maps", 10);
  ASSERT_FALSE(cortado.has_value());
  EXPECT_TRUE(cortado.error().grande_demais);
  EXPECT_TRUE(sistema::ler_arquivo_limitado("/proc/self/maps", conteudo->size() + 4096).has_value());
}

TEST(LeituraDoArquivo, RecusaOQueNaoEhArquivoComum) {
  PastaTemporaria pasta;
  const auto fifo = pasta / "fifo.csv";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::filesystem::path, std::string> casos[] = {
      {fifo, sistema::texto_erro_so(EINVAL)},  // would block for ever if it were opened for reading
      {"/dev/zero", sistema::texto_erro_so(EINVAL)},  // would never end
      {pasta / "", sistema::texto_erro_so(EISDIR)},
      {pasta / "nao-existe.ofx", sistema::texto_erro_so(ENOENT)},
      // The system would see only the text before the NUL: another file than the one named.
      {pasta.escrever("a.csv", "Data;Descricao;Valor\n05/01/2024;NETFLIX;-39,90\n").string() + std::string("\0.pdf", 5),
       sistema::texto_erro_so(EINVAL)},
  };
  for (const auto& [caminho, texto] : casos)
    EXPECT_EQ(erro_de(ler_arquivo_extrato(caminho)), ErroExtrato{erro_extrato::Ilegivel{texto}}) << caminho;
}

TEST(LeituraDoArquivo, ArquivoMapeadoLidoComoOLidoELiberadoAoFim) {
  PastaTemporaria pasta;
  const auto caminho = pasta.escrever("a.csv", "Data;Descricao;Valor\n05/01/2024;NETFLIX;-39,90\n");
  auto mapeado = sistema::abrir_arquivo_limitado(caminho, 1 << 20);
  ASSERT_TRUE(mapeado.has_value());
  EXPECT_EQ(mapeado->bytes(), *sistema::ler_arquivo_limitado(caminho, 1 << 20));
  EXPECT_TRUE(sistema::abrir_arquivo_limitado(caminho, 10).error().grande_demais);
  auto vazio = sistema::abrir_arquivo_limitado(pasta.escrever("vazio.csv", ""), 10);
  ASSERT_TRUE(vazio.has_value());
  EXPECT_EQ(vazio->bytes(), "");
  // Pages let go of come back from the file when read again.
  const std::string inteiro(mapeado->bytes());
  mapeado->dispensar(mapeado->bytes().data(), mapeado->bytes().data() + mapeado->bytes().size());
  EXPECT_EQ(mapeado->bytes(), inteiro);
  mapeado = std::unexpected(sistema::ErroLeitura{});
  // Nothing holds the file any longer: writing to it does not wait for a lease to be given back.
  ASSERT_TRUE(ler_arquivo_extrato(caminho).has_value());
  std::ofstream(caminho, std::ios::trunc) << "Data;Descricao;Valor\n06/01/2024;SPOTIFY;-19,90\n";
  EXPECT_EQ(ler_arquivo_extrato(caminho)->lancamentos[0].descricao, "SPOTIFY");
}

TEST(LeituraDoArquivo, ExtratoGrandeLidoDoArquivoComoDaMemoria) {
  // Large enough for the reader to let the file's pages go behind it several times, in both
  // encodings, with the bytes each line needs changing from line to line.
  PastaTemporaria pasta;
  for (const char* acento : {"\xC3\xA7", "\xE7"}) {
    std::string texto = "Data;Descri\xC3\xA7\xC3\xA3o;Valor\r\n";
    for (int i = 0; texto.size() < (12 << 20); ++i)
      texto += "0" + std::to_string(1 + i % 9) + "/01/2024;LOJA " + std::string(static_cast<std::size_t>(i % 37), 'X') + acento +
               std::to_string(i) + ";-" + std::to_string(i % 1000) + ",50\r\n";
    const auto caminho = pasta.escrever(std::string("grande-") + (acento[1] ? "utf8" : "1252") + ".csv", texto);
    const ResultadoExtrato do_arquivo = ler_arquivo_extrato(caminho);
    ASSERT_TRUE(do_arquivo.has_value());
    EXPECT_EQ(do_arquivo, ler_extrato(texto));
  }
}

TEST(LeituraDoArquivo, LeExtratoComum) {
  PastaTemporaria pasta;
  auto lido = ler_arquivo_extrato(pasta.escrever("a.csv", "Data;Descricao;Valor\n05/01/2024;NETFLIX;-39,90\n"));
  ASSERT_TRUE(lido.has_value());
  EXPECT_EQ(lido->lancamentos, (std::vector<Lancamento>{{"NETFLIX", -3990, 19727}}));
  EXPECT_EQ(erro_de(ler_arquivo_extrato(pasta.escrever("b.pdf", "%PDF-1.4"))), formato("pdf"));
}
