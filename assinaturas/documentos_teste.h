#pragma once
// Small helpers shared by the tests of the dashboard, alerts, letters and documents.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "assinaturas/carteira.h"
#include "assinaturas/data.h"
#include "assinaturas/idioma.h"

namespace assinaturas::teste {

// A day written YYYY-MM-DD.
inline Data dia(std::string_view texto) { return *interpretar_data(texto, OrdemData::AnoMesDia); }

// An active monthly subscription in BRL; tests change what they need.
inline Assinatura assinatura(uint64_t id, std::string nome, Centavos valor, std::string_view proxima) {
  Assinatura a;
  a.id = id;
  a.nome = std::move(nome);
  a.valor = valor;
  a.moeda = "BRL";
  a.proxima = dia(proxima);
  return a;
}

// Sets the current language for one test and puts pt-BR back afterwards.
class IdiomaAtual {
 public:
  explicit IdiomaAtual(std::string_view codigo) { definir_idioma_atual(codigo); }
  ~IdiomaAtual() { definir_idioma_atual("pt-BR"); }
  IdiomaAtual(const IdiomaAtual&) = delete;
  IdiomaAtual& operator=(const IdiomaAtual&) = delete;
};

inline std::string ler_arquivo(const std::filesystem::path& caminho) {
  std::ifstream in(caminho, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A fresh folder under the system's temporary folder, removed at the end of the test. It becomes
// the base of the data folder (APPDATA), so the data folder is <pasta>/Lumora System/Lumora
// Subscriptions.
class PastaDeDados {
 public:
  explicit PastaDeDados(std::string_view nome = "lumora-documentos")
      : base_(std::filesystem::temp_directory_path() /
              (std::string(nome) + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(base_);
    std::filesystem::create_directories(base_);
    ::setenv("APPDATA", base_.c_str(), 1);
  }
  ~PastaDeDados() {
    ::unsetenv("APPDATA");
    std::error_code e;
    std::filesystem::remove_all(base_, e);
  }
  PastaDeDados(const PastaDeDados&) = delete;
  PastaDeDados& operator=(const PastaDeDados&) = delete;

  const std::filesystem::path& base() const { return base_; }
  std::filesystem::path dados() const { return base_ / "Lumora System" / "Lumora Subscriptions"; }
  std::filesystem::path relatorios() const { return dados() / "relatorios"; }

 private:
  std::filesystem::path base_;
};

}  // namespace assinaturas::teste
