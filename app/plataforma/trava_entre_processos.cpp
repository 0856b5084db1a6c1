#include "app/plataforma/trava_entre_processos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <system_error>

#include "assinaturas/sistema.h"

namespace lumora::plataforma {

namespace {

// A folder that only this user can reach: created 0700 when missing, and refused when it is a
// link, not a folder, someone else's, or open to others.
bool pasta_propria(const std::filesystem::path& pasta) {
  if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(pasta.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}

std::string hash_hex(const std::string& texto) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : texto) {
    h ^= c;
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::filesystem::path caminho_absoluto(const std::filesystem::path& pasta) {
  std::error_code erro;
  std::filesystem::path absoluta = std::filesystem::absolute(pasta, erro);
  if (erro) absoluta = pasta;
  absoluta = absoluta.lexically_normal();
  return absoluta.has_filename() ? absoluta : absoluta.parent_path();
}

// The lock file, created when missing: a link, a folder or someone else's file is refused, since
// whoever owns it could hold the lock for ever or swap it under us. -1 with errno set on failure.
int abrir_arquivo_proprio(const std::filesystem::path& arquivo) {
  const int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

}  // namespace

std::optional<std::filesystem::path> pasta_das_travas() {
  if (auto runtime = assinaturas::sistema::variavel_de_ambiente("XDG_RUNTIME_DIR");
      runtime && !runtime->empty() && runtime->front() == '/') {
    const std::filesystem::path pasta = std::filesystem::path(*runtime) / "lumora-subscriptions";
    if (pasta_propria(pasta)) return pasta;
  }
  std::error_code erro;
  std::filesystem::path temporaria = std::filesystem::temp_directory_path(erro);
  if (erro) temporaria = "/tmp";
  const std::filesystem::path pasta = temporaria / ("lumora-subscriptions-" + std::to_string(::getuid()));
  if (pasta_propria(pasta)) return pasta;
  return std::nullopt;
}

std::expected<std::filesystem::path, int> arquivo_da_trava(const std::filesystem::path& pasta_de_dados) {
  const std::filesystem::path absoluta = caminho_absoluto(pasta_de_dados);
  if (auto pasta = pasta_das_travas()) return *pasta / ("lista-" + hash_hex(absoluta.string()) + ".lock");
  // The data folder's parent is the user's own place, where the list is saved: the last place
  // that can hold the lock.
  std::error_code erro;
  std::filesystem::create_directories(absoluta.parent_path(), erro);
  if (erro) return std::unexpected(erro.value());
  return absoluta.parent_path() / (absoluta.filename().string() + ".lock");
}

TravaEntreProcessos::TravaEntreProcessos(const std::filesystem::path& pasta_de_dados) {
  auto arquivo = arquivo_da_trava(pasta_de_dados);
  if (!arquivo) {
    erro_ = arquivo.error();
    return;
  }
  const int fd = abrir_arquivo_proprio(*arquivo);
  if (fd < 0) {
    erro_ = errno;
    return;
  }
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno != EINTR) {
      erro_ = errno;
      ::close(fd);
      return;
    }
  }
  descritor_ = fd;
}

TravaEntreProcessos::~TravaEntreProcessos() {
  if (descritor_ >= 0) ::close(descritor_);  // closing releases the lock
}

std::string TravaEntreProcessos::falha() const { return assinaturas::sistema::texto_erro_so(erro_); }

}  // namespace lumora::plataforma
