#pragma once
// The shared state of the list commands and the import: the list lock and the last import's
// candidates. Created once at start and living as long as the program.

#include <atomic>
#include <exception>
#include <mutex>
#include <vector>

#include "assinaturas/encontrada.h"

namespace assinaturas {

// A mutual-exclusion lock that records when a holder stopped on an unexpected failure (an
// exception leaving the holder's scope). A marked lock still works; the mark only tells later
// holders that the data it guards may be half-changed.
class TravaComMarca {
 public:
  class Posse {
   public:
    explicit Posse(TravaComMarca& trava)
        : trava_(trava), guarda_(trava.mutex_), excecoes_(std::uncaught_exceptions()) {}
    Posse(const Posse&) = delete;
    Posse& operator=(const Posse&) = delete;
    ~Posse() {
      if (std::uncaught_exceptions() > excecoes_) trava_.marcada_.store(true);
    }
    bool marcada() const { return trava_.marcada_.load(); }
    // Marks the lock by hand, for a holder that stops on a failure it caught itself.
    void marcar() { trava_.marcada_.store(true); }

   private:
    TravaComMarca& trava_;
    std::lock_guard<std::mutex> guarda_;
    int excecoes_;
  };

  Posse tomar() { return Posse(*this); }
  bool marcada() const { return marcada_.load(); }

 private:
  std::mutex mutex_;
  std::atomic<bool> marcada_{false};
};

struct Estado {
  // Lock order: trava_lista, then trava_encontradas.
  TravaComMarca trava_lista;
  TravaComMarca trava_encontradas;
  std::vector<Encontrada> encontradas;  // guarded by trava_encontradas
};

}  // namespace assinaturas
