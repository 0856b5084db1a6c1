#pragma once
// A lock that every process of the same user shares for one data folder, so that two running
// copies of the program never interleave their changes to the list file. The lock file lives
// outside the data folder: taking the lock creates nothing there.

#include <filesystem>
#include <optional>

namespace lumora::plataforma {

// $XDG_RUNTIME_DIR/lumora-subscriptions, else <temp>/lumora-subscriptions-<uid>: the first
// that is a folder of the user's alone (0700, owned by the user, not a link). Nothing when
// neither can be had.
std::optional<std::filesystem::path> pasta_das_travas();

// The lock file of one data folder: named after a hash of the folder's absolute path.
std::optional<std::filesystem::path> arquivo_da_trava(const std::filesystem::path& pasta_de_dados);

class TravaEntreProcessos {
 public:
  // Waits until no other holder has the lock of this data folder. When the lock file cannot be
  // opened the program still works, guarded by its own locks only: `tomada` then says false.
  explicit TravaEntreProcessos(const std::filesystem::path& pasta_de_dados);
  ~TravaEntreProcessos();
  TravaEntreProcessos(const TravaEntreProcessos&) = delete;
  TravaEntreProcessos& operator=(const TravaEntreProcessos&) = delete;

  bool tomada() const { return descritor_ >= 0; }

 private:
  int descritor_ = -1;
};

}  // namespace lumora::plataforma
