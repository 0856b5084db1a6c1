// The direct writer against nlohmann's dump of the same value: stored list files and replies were
// written by the dump, so the two must agree byte for byte, in both layouts.
#include "assinaturas/escrita_json.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace assinaturas::json {
namespace {

using nlohmann::ordered_json;

// Writes a tree through the direct writer, value by value.
void escrever_arvore(Escritor& e, const ordered_json& v) {
  switch (v.type()) {
    case ordered_json::value_t::object:
      e.objeto();
      for (auto it = v.begin(); it != v.end(); ++it) {
        e.chave(it.key());
        escrever_arvore(e, it.value());
      }
      e.fechar();
      return;
    case ordered_json::value_t::array:
      e.lista();
      for (const ordered_json& item : v) escrever_arvore(e, item);
      e.fechar();
      return;
    case ordered_json::value_t::string: e.texto(v.get_ref<const std::string&>()); return;
    case ordered_json::value_t::boolean: e.booleano(v.get<bool>()); return;
    case ordered_json::value_t::number_integer: e.numero(v.get<int64_t>()); return;
    case ordered_json::value_t::number_unsigned: e.numero(v.get<uint64_t>()); return;
    default: e.nulo(); return;
  }
}

std::string pela_biblioteca(const ordered_json& v, Layout layout) {
  return v.dump(layout == Layout::indentado ? 2 : -1, ' ', false, ordered_json::error_handler_t::replace);
}

TEST(EscritaJson, IgualAoDumpDaBiblioteca) {
  const ordered_json casos[] = {
      ordered_json::object(),
      ordered_json::array(),
      ordered_json::array({ordered_json::object(), ordered_json::array(), nullptr, true, false}),
      {{"a", 1}, {"b", ordered_json::array({1, -2, "três"})}, {"c", {{"d", ordered_json::object()}}}},
      {{"min", std::numeric_limits<int64_t>::min()}, {"max", std::numeric_limits<uint64_t>::max()}, {"zero", 0}},
      // Escapes, the other control characters in lowercase hex, DEL and "/" as they are.
      "a/b \"c\" \\ \b\f\n\r\t\x01\x1f\x7f ação 日本 😀",
      {{"chave \"com\" aspas\n", "v"}},
      // Invalid UTF-8: a lone continuation, a cut sequence, an overlong form, a surrogate, a
      // code point past U+10FFFF, and a cut sequence at the very end.
      ordered_json::array({"x\x80y", "x\xC3", "\xC0\xAF", "\xED\xA0\x80z", "\xF4\x90\x80\x80", "ok \xE2\x82"}),
      {{"\xFF chave", "\xC3\xA7\xC3"}},
  };
  for (const ordered_json& caso : casos) {
    for (Layout layout : {Layout::compacto, Layout::indentado}) {
      Escritor e(layout);
      escrever_arvore(e, caso);
      EXPECT_EQ(e.resultado(), pela_biblioteca(caso, layout)) << pela_biblioteca(caso, Layout::compacto);
    }
  }
}

TEST(EscritaJson, MembrosOpcionaisEListas) {
  Escritor e;
  e.objeto()
      .membro("nada", std::optional<std::string>{})
      .membro("algo", std::optional<uint32_t>{7})
      .membro("lista", std::vector<std::string>{"a", "b"})
      .membro("vazia", std::vector<uint64_t>{})
      .fechar();
  EXPECT_EQ(e.tirar(), R"({"nada":null,"algo":7,"lista":["a","b"],"vazia":[]})");
}

}  // namespace
}  // namespace assinaturas::json
