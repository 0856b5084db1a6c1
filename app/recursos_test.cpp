/*
 * Checks the embedded table against the page's build folder on disk, then the serving rules on top
 * of it. Each file must round-trip byte for byte, only HTML may carry the policy, and types must
 * follow the extension. Near-miss keys must get 404, and damaged streams must be refused.
 */
#include "app/recursos.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/apoio_teste.h"
#include "app/contexto.h"

namespace lumora {
namespace {

TEST(TabelaDeRecursos, CadaArquivoDaPaginaVoltaByteAByte) {
  std::size_t arquivos = 0;
  for (const auto& item : std::filesystem::recursive_directory_iterator(LUMORA_PAGINA)) {
    if (!item.is_regular_file()) continue;
    ++arquivos;
    // A key is the path relative to the build folder with forward slashes, so assets/logo.png
    // becomes "/assets/logo.png".
    const std::string chave = "/" + std::filesystem::relative(item.path(), LUMORA_PAGINA).generic_string();
    const Recurso* recurso = procurar_recurso(chave);
    ASSERT_NE(recurso, nullptr) << chave;
    EXPECT_EQ(descomprimir(*recurso), teste::ler(item.path())) << chave;
  }
  // Equal counts mean the table holds no entry without a file behind it.
  EXPECT_EQ(tabela_de_recursos().size(), arquivos);
}

TEST(TabelaDeRecursos, PaginaVemComTituloEPolitica) {
  const RespostaDaPagina r = servir_da_pagina("/index.html");
  EXPECT_EQ(r.estado, 200);
  EXPECT_EQ(r.tipo, "text/html");
  EXPECT_NE(r.corpo.find("<title>Lumora Subscriptions</title>"), std::string::npos);
  EXPECT_EQ(r.politica, "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:");
  EXPECT_EQ(r.politica.size(), 97u);
}

TEST(TabelaDeRecursos, SoAPaginaLevaPolitica) {
  for (const Recurso& recurso : tabela_de_recursos()) {
    const RespostaDaPagina r = servir_da_pagina(recurso.chave);
    EXPECT_EQ(r.estado, 200) << recurso.chave;
    EXPECT_EQ(r.politica.empty(), !recurso.chave.ends_with(".html")) << recurso.chave;
  }
}

TEST(TabelaDeRecursos, TipoPelaExtensao) {
  const std::pair<const char*, const char*> casos[] = {
      {"/index.html", "text/html"},           {"/assets/index-B9.js", "text/javascript"},
      {"/assets/index-Bp.css", "text/css"},   {"/assets/logo-Da.png", "image/png"},
      {"/assets/inter-C3.woff2", "font/woff2"}, {"/assets/inter-C3.woff", "font/woff"},
      {"/assets/sem-extensao", "application/octet-stream"},
  };
  for (const auto& [chave, tipo] : casos) EXPECT_EQ(tipo_de_conteudo(chave), tipo) << chave;
}

TEST(TabelaDeRecursos, ChaveDesconhecidaERecusada) {
  // Lookup is exact: case, a trailing slash, a missing leading slash and dot segments are never
  // normalised.
  for (const char* chave : {"", "/", "index.html", "/INDEX.HTML", "/index.html/", "/assets/nada.js", "/../index.html"}) {
    const RespostaDaPagina r = servir_da_pagina(chave);
    EXPECT_EQ(r.estado, 404) << chave;
    EXPECT_TRUE(r.corpo.empty()) << chave;
    EXPECT_TRUE(r.politica.empty()) << chave;
  }
}

TEST(TabelaDeRecursos, FluxoEstragadoNaoSeDescomprime) {
  const Recurso& pagina = *procurar_recurso("/index.html");
  // Three ways a stream fails: it is not brotli at all, its recorded size is one byte too big so
  // the output falls short, or the stream is cut in half.
  EXPECT_FALSE(descomprimir(Recurso{"/x", "nao e brotli", 12}));
  EXPECT_FALSE(descomprimir(Recurso{"/x", pagina.brotli, pagina.tamanho + 1}));
  EXPECT_FALSE(descomprimir(Recurso{"/x", pagina.brotli.substr(0, pagina.brotli.size() / 2), pagina.tamanho}));
}

}  // namespace
}  // namespace lumora
