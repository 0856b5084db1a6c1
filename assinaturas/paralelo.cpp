#include "assinaturas/paralelo.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>

namespace assinaturas::detalhe {

namespace {

// One call's parts, claimed one at a time by whoever is free.
struct Trabalho {
  std::size_t partes;
  void (*parte)(void*, std::size_t);
  void* contexto;
  std::atomic<std::size_t> proxima = 0;
  std::size_t ocupantes = 0;  // team threads working on it; under the team's lock

  void fazer() {
    for (std::size_t t; (t = proxima.fetch_add(1, std::memory_order_relaxed)) < partes;) parte(contexto, t);
  }
};

// Threads that wait for calls' parts. The calls waiting for help stand in a queue; a call leaves it
// once every part is claimed, and returns once no team thread is still on it.
class Equipe {
 public:
  // Never destroyed: its threads wait for work until the process ends.
  static Equipe& da_aplicacao() {
    static Equipe* equipe = new Equipe(linhas_disponiveis() - 1);
    return *equipe;
  }

  void repartir(Trabalho& trabalho) {
    {
      std::lock_guard trava(mutex_);
      fila_.push_back(&trabalho);
    }
    for (std::size_t k = 1; k < trabalho.partes && k <= membros_; ++k) ha_trabalho_.notify_one();
    trabalho.fazer();
    std::unique_lock trava(mutex_);
    retirar(trabalho);
    terminou_.wait(trava, [&] { return trabalho.ocupantes == 0; });
  }

 private:
  explicit Equipe(std::size_t membros) {
    for (std::size_t k = 0; k < membros; ++k) {
      try {
        std::thread([this] { servir(); }).detach();
        ++membros_;
      } catch (const std::system_error&) {
        break;  // fewer helpers: the callers do the rest themselves
      }
    }
  }

  [[noreturn]] void servir() {
    std::unique_lock trava(mutex_);
    while (true) {
      ha_trabalho_.wait(trava, [&] { return !fila_.empty(); });
      Trabalho& trabalho = *fila_.front();
      ++trabalho.ocupantes;
      trava.unlock();
      trabalho.fazer();
      trava.lock();
      retirar(trabalho);  // every part is claimed
      if (--trabalho.ocupantes == 0) terminou_.notify_all();
    }
  }

  void retirar(Trabalho& trabalho) {
    for (std::size_t k = 0; k < fila_.size(); ++k)
      if (fila_[k] == &trabalho) {
        fila_.erase(fila_.begin() + static_cast<std::ptrdiff_t>(k));
        return;
      }
  }

  std::mutex mutex_;
  std::condition_variable ha_trabalho_, terminou_;
  std::vector<Trabalho*> fila_;
  std::size_t membros_ = 0;
};

}  // namespace

void repartir(std::size_t partes, void (*parte)(void*, std::size_t), void* contexto) {
  Trabalho trabalho{partes, parte, contexto};
  Equipe::da_aplicacao().repartir(trabalho);
}

}  // namespace assinaturas::detalhe
