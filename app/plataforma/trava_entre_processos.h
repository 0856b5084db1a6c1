#pragma once
// A lock that every process of the same user shares for one data folder, so that two running
// copies of the program never interleave their changes to the list file. The lock file lives
// outside the data folder: taking the lock creates nothing there.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>

namespace lumora::plataforma {

// $XDG_RUNTIME_DIR/lumora-subscriptions, else <temp>/lumora-subscriptions-<uid>: the first
// that is a folder of the user's alone (0700, owned by the user, not a link). Nothing when
// neither can be had.
std::optional<std::filesystem::path> pasta_das_travas();

// The lock file of one data folder: in the lock folder, named after a hash of the folder's
// absolute path; when there is no lock folder, "<data folder's name>.lock" beside the data
// folder, whose parent is then created. The operating system's error code when that fails.
std::expected<std::filesystem::path, int> arquivo_da_trava(const std::filesystem::path& pasta_de_dados);

class TravaEntreProcessos {
 public:
  // Waits until no other holder has the lock of this data folder. When the lock cannot be had
  // (no place for its file, or a file there that is not the user's own), `tomada` says false:
  // the list must then not be written.
  explicit TravaEntreProcessos(const std::filesystem::path& pasta_de_dados);
  ~TravaEntreProcessos();
  TravaEntreProcessos(const TravaEntreProcessos&) = delete;
  TravaEntreProcessos& operator=(const TravaEntreProcessos&) = delete;

  bool tomada() const { return descritor_ >= 0; }
  // Why the lock was not taken: the operating system's error text with its code.
  std::string falha() const;

 private:
  int descritor_ = -1;
  int erro_ = 0;
};

}  // namespace lumora::plataforma
