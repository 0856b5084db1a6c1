#pragma once
// The shell context: everything the program hands the web-view shell before any window exists.
// Fixed when the program is built; built once at start and only read afterwards.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/recursos.h"

namespace lumora {

struct Identidade {
  std::string_view nome = "Lumora Subscriptions";
  std::string_view versao = "0.1.1";
  std::string_view identificador = "com.lumorasystem.subscriptions";
  std::string_view pasta_da_pagina = "ui/dist";
};

struct Pacote {
  std::string_view nome = "Lumora Subscriptions";
  int maior = 0, menor = 1, correcao = 1;
  std::string_view autores = "";
  std::string_view descricao = "Lumora Subscriptions: o app com telas";
  std::string_view nome_do_pacote = "lumora-subscriptions-app";
};

// The one window. Sizes are logical pixels, so the window grows with the display's scaling.
struct ConfiguracaoDaJanela {
  std::string_view rotulo = "main";
  std::string_view pagina = "index.html";
  double largura = 1280.0, altura = 800.0;
  double largura_minima = 1024.0, altura_minima = 560.0;
  std::string_view titulo = "Lumora Subscriptions";
  bool centrada = true;
  bool redimensionavel = true;
  bool maximizavel = true;
  bool decoracoes_nativas = false;  // the page draws its own title bar
  bool sombra = true;
  bool zoom_por_atalhos = false;
  bool armazenamento_persistente = true;  // stored language and theme survive a restart
};

// Every resource comes from the program's own origin; images and fonts may be data URLs; inline
// styles are allowed, inline scripts are not.
inline constexpr std::string_view POLITICA_DE_SEGURANCA =
    "default-src 'self'; img-src 'self' data:; style-src 'self' 'unsafe-inline'; font-src 'self' data:";

// What the page of window "main" may ask of the shell besides the program's commands; anything
// else is refused.
inline constexpr std::array<std::string_view, 7> OPERACOES_DA_PAGINA = {
    "invocar",          "abrir_arquivos",           "ouvir_arquivos", "janela.minimizar",
    "janela.alternar_maximizar", "janela.fechar", "janela.arrastar",
};

// A picture of 32-bit pixels: red, green, blue, alpha, row after row.
struct Imagem {
  int largura = 0;
  int altura = 0;
  std::vector<std::uint8_t> rgba;
};

struct ContextoDaConcha {
  Identidade identidade;
  Pacote pacote;
  ConfiguracaoDaJanela janela;
  std::string_view politica = POLITICA_DE_SEGURANCA;
  std::span<const std::string_view> permissoes = OPERACOES_DA_PAGINA;
  std::vector<Imagem> icones;  // the window's icons; empty leaves the desktop's default
  std::span<const Recurso> recursos;
};

// Builds the context. The icons that cannot be decoded are left out.
ContextoDaConcha gerar_contexto();

// Whether the page may ask the shell for this operation.
bool operacao_permitida(const ContextoDaConcha& contexto, std::string_view operacao);

}  // namespace lumora
