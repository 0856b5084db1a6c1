#pragma once
// A small pool of worker threads for the jobs that must not run on the thread that answers the
// page (the import). Threads start on first use; every queued job runs before the pool ends.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace lumora {

class ExecutorDeTarefas {
 public:
  using Tarefa = std::move_only_function<void()>;

  explicit ExecutorDeTarefas(std::size_t trabalhadores = 2) : quantos_(trabalhadores ? trabalhadores : 1) {}
  ~ExecutorDeTarefas();
  ExecutorDeTarefas(const ExecutorDeTarefas&) = delete;
  ExecutorDeTarefas& operator=(const ExecutorDeTarefas&) = delete;

  // Queues the job. A job that throws ends quietly: jobs answer their own failures. Throws
  // std::system_error when no worker thread can be started.
  void enviar(Tarefa tarefa);

 private:
  void trabalhar();

  std::size_t quantos_;
  std::mutex mutex_;
  std::condition_variable sinal_;
  std::deque<Tarefa> fila_;
  std::vector<std::thread> threads_;
  bool parar_ = false;
};

}  // namespace lumora
