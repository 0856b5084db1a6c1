// libFuzzer learns from coverage counters. g++ cannot emit libFuzzer's own counters, but it can
// call __sanitizer_cov_trace_pc at every edge; the link redirects those calls here (--wrap), where
// each caller's address is hashed into a table of 8-bit counters that libFuzzer watches.
// Comparisons (-fsanitize-coverage=trace-cmp) go to libFuzzer directly.
#include <cstddef>
#include <cstdint>

extern "C" void __sanitizer_cov_8bit_counters_init(uint8_t* inicio, uint8_t* fim);

namespace {
alignas(64) uint8_t contadores[1 << 16];

__attribute__((constructor)) void registrar_contadores() {
  __sanitizer_cov_8bit_counters_init(contadores, contadores + sizeof contadores);
}
}  // namespace

extern "C" __attribute__((no_sanitize_address, no_sanitize_coverage)) void __wrap___sanitizer_cov_trace_pc() {
  auto pc = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  contadores[(pc ^ (pc >> 16)) & 0xffff]++;
}

// g++ also traces floating-point comparisons, which libFuzzer does not take: they carry no hint
// worth learning from here, so they are dropped.
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpf(float, float) {}
extern "C" __attribute__((no_sanitize_coverage)) void __sanitizer_cov_trace_cmpd(double, double) {}
