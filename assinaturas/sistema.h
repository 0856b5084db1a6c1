#pragma once
// The few operating-system services the engine uses, kept together so that the rest of the engine
// makes no system calls and tests can fix the clock.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace assinaturas::sistema {

// The precise system time as 100-nanosecond intervals since 1601-01-01 UTC.
int64_t relogio_filetime();
// Tests fix the clock with a value; nullopt gives the real clock back.
void fixar_relogio_para_testes(std::optional<int64_t> filetime);

// The system's message for an error code followed by " (os error N)".
std::string texto_erro_so(int codigo);

// The value of an environment variable, or nothing when it is not set.
std::optional<std::string> variavel_de_ambiente(const char* nome);

// Why a bounded read gave no content: the file holds more than the limit (whatever its metadata
// said), or the operating system's error text with its code (ENOENT when there is no file, so that
// callers can tell a missing file from one that cannot be read; 0 when the file is too large).
struct ErroLeitura {
  bool grande_demais = false;
  std::string texto;
  int codigo = 0;
};
// A limit no file reaches: as much as one string can hold.
inline constexpr std::size_t SEM_LIMITE = PTRDIFF_MAX;
// Reads a whole regular file of at most `limite` bytes: a file whose metadata is over the limit is
// not opened, and at most limite + 1 bytes are ever read. A folder, a FIFO or a device is refused
// without reading (a FIFO would block for ever), and so is a path holding a NUL.
std::expected<std::string, ErroLeitura> ler_arquivo_limitado(const std::filesystem::path& caminho,
                                                             std::size_t limite);

// A file's whole content: mapped read-only where that is safe, else read into memory. A mapped file
// holds a read lease while this lives, so that no other program can cut it short or write to it
// under the reader (such a program waits until the lease is released).
class ConteudoDeArquivo {
 public:
  explicit ConteudoDeArquivo(std::string lido) : lido_(std::move(lido)) {}
  ConteudoDeArquivo(int fd, const char* mapa, std::size_t tamanho) : mapa_(mapa), tamanho_(tamanho), fd_(fd) {}
  ConteudoDeArquivo(ConteudoDeArquivo&& outro) noexcept;
  ConteudoDeArquivo& operator=(ConteudoDeArquivo&&) = delete;
  ~ConteudoDeArquivo();

  std::string_view bytes() const { return mapa_ ? std::string_view(mapa_, tamanho_) : std::string_view(lido_); }
  // Lets the memory go of the whole pages of a mapped file between `de` and `ate`, which must not
  // be read again; nothing for a file read into memory or a part outside the mapping. Safe to call
  // from several threads at once.
  void dispensar(const char* de, const char* ate) const;

 private:
  std::string lido_;
  const char* mapa_ = nullptr;
  std::size_t tamanho_ = 0;
  int fd_ = -1;
};
// As ler_arquivo_limitado, with the content mapped instead of copied when the file is not empty and
// a read lease can be taken on it.
std::expected<ConteudoDeArquivo, ErroLeitura> abrir_arquivo_limitado(const std::filesystem::path& caminho,
                                                                     std::size_t limite);

// A hint that a large buffer not yet written be backed by 2 MiB pages: a buffer of tens of
// megabytes then costs a few page faults instead of thousands. Nothing happens where the system
// does not offer them.
void preferir_paginas_grandes(void* inicio, std::size_t tamanho);

// Writes the whole file (created or truncated), checks every write, flushes it to disk and closes
// it; the error is the operating system's text.
std::expected<void, std::string> gravar_arquivo_duravel(const std::filesystem::path& caminho,
                                                        std::string_view bytes);
// Renames origem over destino and flushes the folder so the rename survives a crash.
std::expected<void, std::string> substituir_arquivo(const std::filesystem::path& origem,
                                                    const std::filesystem::path& destino);

// Starts a program found on PATH with an argument vector (never a shell), does not wait for it,
// and reaps the child when it ends. The error is the operating system's text.
std::expected<void, std::string> iniciar_sem_esperar(const std::vector<std::string>& argumentos);

}  // namespace assinaturas::sistema
