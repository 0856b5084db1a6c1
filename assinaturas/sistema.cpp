#include "assinaturas/sistema.h"

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <utility>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace assinaturas::sistema {

namespace {

// glibc gives a freed block of some hundreds of kilobytes back to the system, and takes fresh
// pages for the next one. The program reads the whole list file and writes a dashboard of the same
// size on every command, so it would fault all their pages in again each time, at several
// microseconds a page on some machines. Blocks up to 64 MB stay in the process for reuse instead;
// the peak of an import does not change.
[[maybe_unused]] const bool MEMORIA_REUSADA = [] {
  ::mallopt(M_MMAP_THRESHOLD, 64 << 20);
  ::mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return true;
}();

constexpr int64_t FILETIME_1970 = 116444736000000000;
constexpr int64_t SEM_RELOGIO_FIXO = INT64_MIN;
std::atomic<int64_t> relogio_fixo{SEM_RELOGIO_FIXO};

std::expected<void, std::string> falha_do_sistema(int codigo) {
  return std::unexpected(texto_erro_so(codigo));
}

class Descritor {
 public:
  explicit Descritor(int fd) : fd_(fd) {}
  Descritor(Descritor&& outro) noexcept : fd_(std::exchange(outro.fd_, -1)) {}
  Descritor(const Descritor&) = delete;
  Descritor& operator=(const Descritor&) = delete;
  ~Descritor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }
  // Hands the descriptor over, to be closed by its new holder.
  int soltar() { return std::exchange(fd_, -1); }
  // Closes now and reports the result, which matters for written files.
  int fechar() {
    int r = ::close(fd_);
    fd_ = -1;
    return r;
  }

 private:
  int fd_;
};

int escrever_tudo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

int sincronizar_pasta(const std::filesystem::path& pasta) {
  Descritor d(::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (d.fd() < 0) return errno;
  if (::fsync(d.fd()) != 0 && errno != EINVAL) return errno;
  return 0;
}

}  // namespace

int64_t relogio_filetime() {
  int64_t fixo = relogio_fixo.load(std::memory_order_relaxed);
  if (fixo != SEM_RELOGIO_FIXO) return fixo;
  timespec agora{};
  ::clock_gettime(CLOCK_REALTIME, &agora);
  return FILETIME_1970 + static_cast<int64_t>(agora.tv_sec) * 10'000'000 + agora.tv_nsec / 100;
}

void fixar_relogio_para_testes(std::optional<int64_t> filetime) {
  relogio_fixo.store(filetime.value_or(SEM_RELOGIO_FIXO), std::memory_order_relaxed);
}

std::string texto_erro_so(int codigo) {
  char buffer[256];
  // The GNU strerror_r returns the text, which may or may not live in the buffer.
  const char* texto = ::strerror_r(codigo, buffer, sizeof buffer);
  std::string resultado = texto ? texto : "";
  while (!resultado.empty() && (resultado.back() == '\n' || resultado.back() == '\r')) resultado.pop_back();
  return resultado + " (os error " + std::to_string(codigo) + ")";
}

std::optional<std::string> variavel_de_ambiente(const char* nome) {
  const char* valor = std::getenv(nome);
  if (valor == nullptr) return std::nullopt;
  return std::string(valor);
}

void preferir_paginas_grandes(void* inicio, std::size_t tamanho) {
  constexpr uintptr_t PAGINA = 2 << 20;
  const uintptr_t de = (reinterpret_cast<uintptr_t>(inicio) + PAGINA - 1) & ~(PAGINA - 1);
  const uintptr_t ate = (reinterpret_cast<uintptr_t>(inicio) + tamanho) & ~(PAGINA - 1);
  if (ate > de) ::madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);
}

namespace {

std::unexpected<ErroLeitura> falha_de_leitura(int codigo) {
  return std::unexpected(ErroLeitura{false, texto_erro_so(codigo), codigo});
}

std::unexpected<ErroLeitura> grande_demais() { return std::unexpected(ErroLeitura{true, {}}); }

// Opens a regular file of at most `limite` bytes by its metadata, without blocking.
std::expected<Descritor, ErroLeitura> abrir_regular(const std::filesystem::path& caminho, std::size_t limite,
                                                     struct stat& info) {
  auto recusar_tipo = [&](mode_t modo) { return falha_de_leitura(S_ISDIR(modo) ? EISDIR : EINVAL); };
  // The system reads a path only up to a NUL: such a path would name another file.
  if (caminho.native().find('\0') != std::string::npos) return falha_de_leitura(EINVAL);
  if (::stat(caminho.c_str(), &info) == 0) {
    if (static_cast<uintmax_t>(info.st_size) > limite) return grande_demais();
    if (!S_ISREG(info.st_mode)) return recusar_tipo(info.st_mode);
  }
  // Non-blocking, so that a file swapped for a FIFO after the check cannot hang the open.
  Descritor d(::open(caminho.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (d.fd() < 0) return falha_de_leitura(errno);
  if (::fstat(d.fd(), &info) != 0) return falha_de_leitura(errno);
  if (!S_ISREG(info.st_mode)) return recusar_tipo(info.st_mode);
  return d;
}

// Reads an open file to its end. One byte past the limit is enough to know the file is too large,
// whatever it grows to. The buffer grows without being cleared first: read() fills it.
std::expected<std::string, ErroLeitura> ler_ate_o_fim(int fd, std::size_t previsto, std::size_t limite) {
  std::string dados;
  auto crescer = [&](std::size_t tamanho) {
    dados.resize_and_overwrite(tamanho, [](char* inicio, std::size_t n) {
      preferir_paginas_grandes(inicio, n);
      return n;
    });
  };
  crescer(std::min(previsto, limite) + 1);
  std::size_t lidos = 0;
  while (true) {
    if (lidos == dados.size()) {
      if (lidos > limite) return grande_demais();
      crescer(std::min(limite + 1, std::max<std::size_t>(dados.size() * 2, 4096)));
    }
    ssize_t n = ::read(fd, dados.data() + lidos, dados.size() - lidos);
    if (n < 0) {
      if (errno == EINTR) continue;
      return falha_de_leitura(errno);
    }
    if (n == 0) break;
    lidos += static_cast<std::size_t>(n);
  }
  dados.resize(lidos);
  return dados;
}

// The whole file mapped under a read lease, or nothing when either cannot be had. The lease is
// taken before the size is read again, so the mapping covers the whole file as it stays. Its break
// notice (another program asking to write) is a signal ignored by default.
const char* mapear_com_concessao(int fd, std::size_t tamanho) {
  if (tamanho == 0 || ::fcntl(fd, F_SETSIG, SIGURG) != 0 || ::fcntl(fd, F_SETLEASE, F_RDLCK) != 0) return nullptr;
  struct stat info {};
  void* mapa = MAP_FAILED;
  if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) == tamanho)
    mapa = ::mmap(nullptr, tamanho, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
  if (mapa != MAP_FAILED) return static_cast<const char*>(mapa);
  (void)::fcntl(fd, F_SETLEASE, F_UNLCK);
  return nullptr;
}

}  // namespace

std::expected<std::string, ErroLeitura> ler_arquivo_limitado(const std::filesystem::path& caminho,
                                                             std::size_t limite) {
  struct stat info {};
  auto aberto = abrir_regular(caminho, limite, info);
  if (!aberto) return std::unexpected(std::move(aberto.error()));
  return ler_ate_o_fim(aberto->fd(), static_cast<std::size_t>(info.st_size), limite);
}

std::expected<ConteudoDeArquivo, ErroLeitura> abrir_arquivo_limitado(const std::filesystem::path& caminho,
                                                                     std::size_t limite) {
  struct stat info {};
  auto aberto = abrir_regular(caminho, limite, info);
  if (!aberto) return std::unexpected(std::move(aberto.error()));
  const auto tamanho = static_cast<std::size_t>(info.st_size);
  if (const char* mapa = tamanho <= limite ? mapear_com_concessao(aberto->fd(), tamanho) : nullptr)
    return ConteudoDeArquivo(aberto->soltar(), mapa, tamanho);
  auto lido = ler_ate_o_fim(aberto->fd(), tamanho, limite);
  if (!lido) return std::unexpected(std::move(lido.error()));
  return ConteudoDeArquivo(std::move(*lido));
}

ConteudoDeArquivo::ConteudoDeArquivo(ConteudoDeArquivo&& outro) noexcept
    : lido_(std::move(outro.lido_)), mapa_(std::exchange(outro.mapa_, nullptr)), tamanho_(outro.tamanho_),
      fd_(std::exchange(outro.fd_, -1)) {}

void ConteudoDeArquivo::dispensar(const char* de, const char* ate) const {
  if (!mapa_ || de < mapa_ || ate > mapa_ + tamanho_ || de >= ate) return;
  const auto pagina = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t inicio = (static_cast<std::size_t>(de - mapa_) + pagina - 1) / pagina * pagina;
  const std::size_t fim = static_cast<std::size_t>(ate - mapa_) / pagina * pagina;
  if (fim <= inicio) return;
  // The mapping is private and never written: its pages come back from the file if read again.
  (void)::madvise(const_cast<char*>(mapa_) + inicio, fim - inicio, MADV_DONTNEED);
}

ConteudoDeArquivo::~ConteudoDeArquivo() {
  if (mapa_) ::munmap(const_cast<char*>(mapa_), tamanho_);
  if (fd_ >= 0) {
    (void)::fcntl(fd_, F_SETLEASE, F_UNLCK);
    ::close(fd_);
  }
}

std::expected<void, std::string> gravar_arquivo_duravel(const std::filesystem::path& caminho,
                                                        std::string_view bytes) {
  Descritor d(::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (d.fd() < 0) return falha_do_sistema(errno);
  if (int erro = escrever_tudo(d.fd(), bytes)) return falha_do_sistema(erro);
  if (::fsync(d.fd()) != 0) return falha_do_sistema(errno);
  if (d.fechar() != 0) return falha_do_sistema(errno);
  return {};
}

std::expected<void, std::string> substituir_arquivo(const std::filesystem::path& origem,
                                                    const std::filesystem::path& destino) {
  if (::rename(origem.c_str(), destino.c_str()) != 0) return falha_do_sistema(errno);
  if (int erro = sincronizar_pasta(destino.parent_path())) return falha_do_sistema(erro);
  return {};
}

std::expected<void, std::string> iniciar_sem_esperar(const std::vector<std::string>& argumentos) {
  if (argumentos.empty()) return falha_do_sistema(EINVAL);
  std::vector<char*> argv;
  argv.reserve(argumentos.size() + 1);
  for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  // The child gets no terminal: its output must not mix with ours (the command driver speaks
  // JSON lines on standard output).
  posix_spawn_file_actions_t acoes;
  posix_spawn_file_actions_init(&acoes);
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&acoes, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  pid_t pid = 0;
  int erro = ::posix_spawnp(&pid, argv[0], &acoes, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&acoes);
  if (erro != 0) return falha_do_sistema(erro);

  // The program has started: that is the result, whatever happens to the reaper. Without a
  // thread to reap it, the ended child stays a zombie until this process ends, which is harmless.
  try {
    std::thread([pid] {
      int estado = 0;
      while (::waitpid(pid, &estado, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error&) {
  }
  return {};
}

}  // namespace assinaturas::sistema
