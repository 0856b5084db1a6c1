// Build-time tool: compresses every file of the page's build output into one brotli stream each
// and writes the C++ source of the asset table, sorted by key so that lookup can bisect.
//   gerar_tabela_de_recursos <page build folder> <output .cpp>
// The output is rewritten only when its content changes.

#include <brotli/encode.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Entrada {
  std::string chave;
  std::string comprimido;
  std::size_t tamanho = 0;
};

std::string ler_arquivo(const fs::path& caminho) {
  std::ifstream entrada(caminho, std::ios::binary);
  if (!entrada) throw std::runtime_error("cannot read " + caminho.string());
  return std::string(std::istreambuf_iterator<char>(entrada), {});
}

BrotliEncoderMode modo_para(const std::string& chave) {
  for (const char* texto : {".html", ".css", ".js", ".json", ".svg", ".txt"})
    if (chave.ends_with(texto)) return BROTLI_MODE_TEXT;
  if (chave.ends_with(".woff") || chave.ends_with(".woff2")) return BROTLI_MODE_FONT;
  return BROTLI_MODE_GENERIC;
}

std::string comprimir(const std::string& bytes, BrotliEncoderMode modo) {
  std::string saida(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  std::size_t tamanho = saida.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, modo, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &tamanho,
                             reinterpret_cast<uint8_t*>(saida.data())))
    throw std::runtime_error("brotli failed");
  saida.resize(tamanho);
  return saida;
}

// A script element without src: the policy would block it, so the page must carry none.
bool tem_script_embutido(const std::string& html) {
  static const std::regex abertura(R"(<script\b([^>]*)>)", std::regex::icase);
  static const std::regex com_src(R"(\bsrc\s*=)", std::regex::icase);
  for (std::sregex_iterator i(html.begin(), html.end(), abertura), fim; i != fim; ++i)
    if (!std::regex_search((*i)[1].str(), com_src)) return true;
  return false;
}

// A C++ string literal, split into lines; octal escapes are always three digits, so that no
// escape runs into the next character.
std::string literal(const std::string& bytes) {
  std::string saida = "\"";
  std::size_t na_linha = 0;
  for (unsigned char c : bytes) {
    if (na_linha >= 100) {
      saida += "\"\n    \"";
      na_linha = 0;
    }
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?') {
      saida += static_cast<char>(c);
      ++na_linha;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", c);
      saida += escape;
      na_linha += 4;
    }
  }
  return saida + "\"";
}

std::vector<Entrada> ler_pagina(const fs::path& pasta) {
  std::vector<Entrada> entradas;
  for (const auto& item : fs::recursive_directory_iterator(pasta)) {
    if (!item.is_regular_file()) continue;
    Entrada e;
    e.chave = "/" + fs::relative(item.path(), pasta).generic_string();
    const std::string bytes = ler_arquivo(item.path());
    if (e.chave == "/index.html" && tem_script_embutido(bytes))
      throw std::runtime_error("index.html holds an inline script, which the page's policy blocks");
    e.tamanho = bytes.size();
    e.comprimido = comprimir(bytes, modo_para(e.chave));
    entradas.push_back(std::move(e));
  }
  std::ranges::sort(entradas, {}, &Entrada::chave);
  if (!std::ranges::binary_search(entradas, std::string("/index.html"), {}, &Entrada::chave))
    throw std::runtime_error("the page's build output has no index.html");
  return entradas;
}

std::string fonte(const std::vector<Entrada>& entradas) {
  std::ostringstream saida;
  saida << "// Generated at build time from the page's build output; do not edit.\n"
           "#include \"app/recursos.h\"\n\nnamespace lumora {\nnamespace {\n\n";
  for (std::size_t i = 0; i < entradas.size(); ++i)
    saida << "constexpr char dados_" << i << "[] =\n    " << literal(entradas[i].comprimido) << ";\n\n";
  saida << "constexpr Recurso TABELA[] = {\n";
  for (std::size_t i = 0; i < entradas.size(); ++i)
    saida << "    {" << literal(entradas[i].chave) << ", {dados_" << i << ", " << entradas[i].comprimido.size()
          << "}, " << entradas[i].tamanho << "},\n";
  saida << "};\n\n}  // namespace\n\nstd::span<const Recurso> tabela_de_recursos() { return TABELA; }\n\n"
           "}  // namespace lumora\n";
  return saida.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <page build folder> <output .cpp>\n", argv[0]);
    return 2;
  }
  try {
    const std::string texto = fonte(ler_pagina(argv[1]));
    const fs::path saida = argv[2];
    if (fs::exists(saida) && ler_arquivo(saida) == texto) return 0;
    fs::create_directories(saida.parent_path());
    std::ofstream(saida, std::ios::binary | std::ios::trunc) << texto;
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gerar_tabela_de_recursos: %s\n", e.what());
    return 1;
  }
}
