# The asset table: a tool of ours compresses every file of the page's build output into one
# brotli stream each and writes them as C++ source, looked up by exact key at run time.
#   tabela_de_recursos(SAIDA <cpp> PASTA <page build folder> DEPENDE <file or target>...)
find_package(PkgConfig REQUIRED)
pkg_check_modules(BROTLI REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)

add_executable(gerar_tabela_de_recursos ${CMAKE_CURRENT_LIST_DIR}/gerar_tabela_de_recursos.cpp)
target_link_libraries(gerar_tabela_de_recursos PRIVATE PkgConfig::BROTLI)

function(tabela_de_recursos)
  cmake_parse_arguments(T "" "SAIDA;PASTA" "DEPENDE" ${ARGN})
  add_custom_command(
    OUTPUT ${T_SAIDA}
    COMMAND gerar_tabela_de_recursos ${T_PASTA} ${T_SAIDA}
    DEPENDS gerar_tabela_de_recursos ${T_DEPENDE}
    COMMENT "Compressing the page into the asset table"
    VERBATIM)
endfunction()
