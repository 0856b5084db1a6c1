/*
 * Keeps one running copy per user with an flock on a lock file, plus a UNIX stream socket beside
 * it. tomar takes the lock and listens, or, when the lock is held, connects and sends the
 * hand-over. The running copy later calls receber, which accepts on the non-blocking listening
 * socket and accepts only the same user's connections. A hand-over is encoded as NUL-ended strings
 * by codificar_entrega and read back by decodificar_entrega.
 */
#include "app/plataforma/instancia_unica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/plataforma/trava_entre_processos.h"

namespace lumora::plataforma {

namespace {

// Reading of one hand-over stops once this many bytes (1 MiB) have arrived.
constexpr std::size_t MAIOR_ENTREGA = 1 << 20;

std::optional<sockaddr_un> endereco(const std::filesystem::path& caminho) {
  sockaddr_un e{};
  e.sun_family = AF_UNIX;
  const std::string texto = caminho.string();
  // sun_path must hold the path and its NUL. A longer path gives nothing, and tomar then runs
  // unguarded.
  if (texto.size() >= sizeof e.sun_path) return std::nullopt;
  std::memcpy(e.sun_path, texto.c_str(), texto.size() + 1);
  return e;
}

bool escrever_tudo(int fd, const std::string& bytes) {
  std::size_t feito = 0;
  while (feito < bytes.size()) {
    // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
    // process.
    const ssize_t n = ::send(fd, bytes.data() + feito, bytes.size() - feito, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    // An interrupted send is retried; a result of zero, or any other error, gives up.
    if (n <= 0) return false;
    feito += static_cast<std::size_t>(n);
  }
  return true;
}

// The running copy may still be setting up its socket: a few tries over two seconds.
void entregar(const sockaddr_un& e, const std::string& mensagem) {
  // 40 tries 50 ms apart make the two seconds.
  for (int tentativa = 0; tentativa < 40; ++tentativa) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    const bool ligado = ::connect(fd, reinterpret_cast<const sockaddr*>(&e), sizeof e) == 0;
    // What the write returns is not checked; a successful connect alone ends the tries.
    if (ligado) escrever_tudo(fd, mensagem);
    ::close(fd);
    if (ligado) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

int escutar(const sockaddr_un& e) {
  ::unlink(e.sun_path);  // left by a copy that ended without removing it; we hold the lock now
  // Non-blocking, so accept4 in receber returns at once when no connection is waiting.
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&e), sizeof e) != 0 || ::listen(fd, 8) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::string codificar_entrega(const Entrega& entrega) {
  // For example, folder "/w" with arguments {"a", ""} gives "/w\0a\0\0".
  std::string bytes = entrega.pasta_de_trabalho + '\0';
  for (const std::string& a : entrega.argumentos) bytes += a + '\0';
  return bytes;
}

std::optional<Entrega> decodificar_entrega(const std::string& bytes) {
  // Requiring a final NUL means every find below lands on a NUL and never on npos. Empty bytes, as
  // from a refused sender, give nothing.
  if (bytes.empty() || bytes.back() != '\0') return std::nullopt;
  Entrega entrega;
  std::size_t inicio = bytes.find('\0');
  entrega.pasta_de_trabalho = bytes.substr(0, inicio);
  // Tracing "/w\0a\0\0": the folder is "/w", and the arguments are "a" and "".
  for (++inicio; inicio < bytes.size();) {
    const std::size_t fim = bytes.find('\0', inicio);
    entrega.argumentos.push_back(bytes.substr(inicio, fim - inicio));
    inicio = fim + 1;
  }
  return entrega;
}

// The moved-from guard is left holding -1, so its destructor closes nothing.
GuardaDeInstancia::GuardaDeInstancia(GuardaDeInstancia&& outra) noexcept
    : trava_(std::exchange(outra.trava_, -1)), escuta_(std::exchange(outra.escuta_, -1)) {}

GuardaDeInstancia& GuardaDeInstancia::operator=(GuardaDeInstancia&& outra) noexcept {
  if (this != &outra) {
    // The destructor only closes this guard's own descriptors; the old values are then overwritten
    // by the next two lines.
    this->~GuardaDeInstancia();
    trava_ = std::exchange(outra.trava_, -1);
    escuta_ = std::exchange(outra.escuta_, -1);
  }
  return *this;
}

GuardaDeInstancia::~GuardaDeInstancia() {
  if (escuta_ >= 0) ::close(escuta_);
  // Closing the lock file releases the flock, which lets a later copy become the first.
  if (trava_ >= 0) ::close(trava_);
}

GuardaDeInstancia::Papel GuardaDeInstancia::tomar(const std::string& nome, std::span<const std::string> argumentos) {
  const std::optional<std::filesystem::path> pasta = pasta_das_travas();
  // With no lock folder, the copy runs unguarded.
  if (!pasta) return Papel::primeira;
  const auto e = endereco(*pasta / (nome + ".socket"));
  // O_NOFOLLOW refuses a symbolic link at the lock path, and mode 0600 keeps the file to the user.
  // An open failure or an unusable socket path also runs unguarded.
  trava_ = ::open((*pasta / (nome + ".instancia")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (trava_ < 0 || !e) return Papel::primeira;
  // The lock attempt does not block, and any failure to take it is treated as another copy holding
  // it.
  if (::flock(trava_, LOCK_EX | LOCK_NB) != 0) {
    std::error_code erro;
    // If the working folder cannot be read, an empty folder is sent instead.
    const std::filesystem::path aqui = std::filesystem::current_path(erro);
    // The hand-over is built with the arguments first and the folder second, matching Entrega's
    // field order.
    entregar(*e, codificar_entrega({{argumentos.begin(), argumentos.end()}, aqui.string()}));
    return Papel::entregue;
  }
  // If listening fails, escuta_ stays -1 and the copy is first without a socket.
  escuta_ = escutar(*e);
  return Papel::primeira;
}

std::optional<Entrega> GuardaDeInstancia::receber() {
  const int fd = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
  if (fd < 0) return std::nullopt;
  ucred quem{};
  socklen_t tamanho = sizeof quem;
  std::string bytes;
  // Only a peer with this process's uid is read. Any other is closed unread, so its empty bytes
  // decode to nothing.
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &quem, &tamanho) == 0 && quem.uid == ::getuid()) {
    // A one-second receive timeout keeps a stalled sender from blocking the running copy.
    timeval espera{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
    char bloco[4096];
    // Reads until the sender closes or the cap is reached. The cap is checked before each
    // 4096-byte read, so the total can pass it by less than one block.
    for (ssize_t n; bytes.size() < MAIOR_ENTREGA && (n = ::recv(fd, bloco, sizeof bloco, 0)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      // A timeout or other error stops with what has arrived; the decoding then decides.
      if (n < 0) break;
      bytes.append(bloco, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return decodificar_entrega(bytes);
}

}  // namespace lumora::plataforma
