/*
 * A worker pool whose threads all start on the first enviar. Each worker takes jobs off the shared
 * deque under the mutex, and the destructor sets parar_ and joins every worker.
 */
#include "app/tarefas.h"

namespace lumora {

ExecutorDeTarefas::~ExecutorDeTarefas() {
  {
    std::lock_guard guarda(mutex_);
    parar_ = true;
  }
  sinal_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void ExecutorDeTarefas::enviar(Tarefa tarefa) {
  std::unique_lock guarda(mutex_);
  if (threads_.empty()) {
    for (std::size_t i = 0; i < quantos_; ++i) threads_.emplace_back([this] { trabalhar(); });
  }
  fila_.push_back(std::move(tarefa));
  guarda.unlock();
  sinal_.notify_one();
}

void ExecutorDeTarefas::trabalhar() {
  for (;;) {
    Tarefa tarefa;
    {
      std::unique_lock guarda(mutex_);
      sinal_.wait(guarda, [this] { return parar_ || !fila_.empty(); });
      // This is reached only with parar_ set and the queue empty, so queued jobs drain before
      // shutdown.
      if (fila_.empty()) return;
      tarefa = std::move(fila_.front());
      fila_.pop_front();
    }
    try {
      tarefa();
    } catch (...) {
    }
  }
}

}  // namespace lumora
