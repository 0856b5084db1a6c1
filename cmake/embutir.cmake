# Builds a C++ source that holds the bytes of some files, so the program carries them inside
# the executable. embutir_arquivos(SAIDA <cpp> FUNCAO <name> ARQUIVOS <file>...) declares
#   std::span<const ArquivoEmbutido> <name>();   (namespace assinaturas, see assinaturas/embutidos.h)
# with one row per file: the path relative to the project root and its bytes.
function(embutir_arquivos)
  cmake_parse_arguments(E "" "SAIDA;FUNCAO" "ARQUIVOS" ${ARGN})
  add_custom_command(
    OUTPUT ${E_SAIDA}
    COMMAND ${CMAKE_COMMAND} -DSAIDA=${E_SAIDA} -DFUNCAO=${E_FUNCAO} -DRAIZ=${CMAKE_SOURCE_DIR}
            "-DARQUIVOS=${E_ARQUIVOS}" -P ${CMAKE_SOURCE_DIR}/cmake/gerar_embutidos.cmake
    DEPENDS ${E_ARQUIVOS} ${CMAKE_SOURCE_DIR}/cmake/gerar_embutidos.cmake
    COMMENT "Embedding ${E_FUNCAO}"
    VERBATIM)
endfunction()
