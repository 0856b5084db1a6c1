#pragma once
// Runs the command driver (or the program) as its own process, with a fresh home, data folder,
// runtime folder and an `xdg-open` stand-in first on PATH that records what it was asked to open.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/apoio_teste.h"

namespace lumora::teste {

class Motorista : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(bin());
    instalar_xdg_open_que_registra(bin(), abertos());
    std::filesystem::create_directories(raiz() / "run");
    ambiente = {{"PATH", bin().string() + ":/usr/bin:/bin"},
                {"HOME", (raiz() / "home").string()},
                {"XDG_CONFIG_HOME", (raiz() / "config").string()},
                {"XDG_RUNTIME_DIR", (raiz() / "run").string()},
                {"LUMORA_SUBSCRIPTIONS_IDIOMA", "pt-BR"}};
  }

  const std::filesystem::path& raiz() const { return pasta_.caminho(); }
  std::filesystem::path bin() const { return raiz() / "bin"; }
  std::filesystem::path abertos() const { return raiz() / "abertos.txt"; }
  std::filesystem::path dados() const { return raiz() / "config" / "Lumora System" / "Lumora Subscriptions"; }
  std::filesystem::path carteira() const { return dados() / "carteira.json"; }

  // One line per call in, one parsed answer per call out.
  std::vector<nlohmann::ordered_json> chamar(const std::vector<std::string>& linhas, std::vector<std::string> argumentos = {}) {
    std::string entrada;
    for (const auto& l : linhas) entrada += l + "\n";
    argumentos.insert(argumentos.begin(), LUMORA_COMANDOS);
    Execucao execucao = executar(argumentos, ambiente, entrada, raiz());
    EXPECT_EQ(execucao.codigo, 0);
    std::vector<nlohmann::ordered_json> respostas;
    std::istringstream saida(execucao.saida);
    for (std::string linha; std::getline(saida, linha);) respostas.push_back(nlohmann::ordered_json::parse(linha));
    EXPECT_EQ(respostas.size(), linhas.size()) << execucao.saida;
    return respostas;
  }

  nlohmann::ordered_json chamar(const std::string& linha) { return chamar(std::vector<std::string>{linha}).at(0); }

  // No runtime folder, and the lock folder under the temp folder already belongs to another user
  // (root can give it away): the usual places of the lock between copies cannot be had. False
  // when the folder could not be given away.
  bool pasta_das_travas_de_outro() {
    const auto temporaria = raiz() / "tmp";
    const auto tomada = temporaria / ("lumora-subscriptions-" + std::to_string(::getuid()));
    std::filesystem::create_directories(tomada);
    ambiente.erase("XDG_RUNTIME_DIR");
    ambiente["TMPDIR"] = temporaria.string();
    return ::chmod(tomada.c_str(), 0700) == 0 && ::chown(tomada.c_str(), NINGUEM, NINGUEM) == 0;
  }

  // And beside the data folder, where the lock would go next, a lock file of another user's.
  bool nenhum_lugar_para_a_trava() {
    const auto trava = dados().parent_path() / "Lumora Subscriptions.lock";
    escrever(trava, "");
    return pasta_das_travas_de_outro() && ::chown(trava.c_str(), NINGUEM, NINGUEM) == 0;
  }

  static constexpr uid_t NINGUEM = 65534;

  // The lines the xdg-open stand-in wrote, once it has written `quantas` (it runs unwaited).
  std::vector<std::string> abertos_registrados(std::size_t quantas) { return esperar_linhas(abertos(), quantas); }

  std::map<std::string, std::string> ambiente;

 private:
  PastaTemporaria pasta_;
};

// {"c":..., "a":...} as one line.
inline std::string chamada(const std::string& comando, const nlohmann::ordered_json& argumentos) {
  return nlohmann::ordered_json{{"c", comando}, {"a", argumentos}}.dump();
}

}  // namespace lumora::teste
