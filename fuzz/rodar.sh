#!/usr/bin/env bash
# Runs every fuzz target for a bounded time: fuzz/rodar.sh <build dir> <seconds per target>.
# Seeds come from fuzz/sementes/<target>/ and, for the statement reader, the shared sample files.
set -euo pipefail
build=$(cd "$1" && pwd)
segundos=${2:-20}
raiz=$(cd "$(dirname "$0")/.." && pwd)
status=0
for alvo in "$build"/fuzz/*_fuzz; do
  [ -f "$alvo" ] && [ -x "$alvo" ] || continue
  nome=$(basename "$alvo")
  trabalho="$build/fuzz/trabalho/$nome"
  mkdir -p "$trabalho"
  sementes=()
  [ -d "$raiz/fuzz/sementes/$nome" ] && sementes+=("$raiz/fuzz/sementes/$nome")
  if [ "$nome" = ler_extrato_fuzz ] && [ -d "$raiz/../shared/corpus" ]; then
    sementes+=("$raiz/../shared/corpus")
  fi
  echo "fuzz: $nome for ${segundos}s"
  if ! (cd "$build/fuzz" && "$alvo" -max_total_time="$segundos" -timeout=10 -rss_limit_mb=4096 \
        -max_len=65536 -print_final_stats=0 "$trabalho" "${sementes[@]}" >"$trabalho.log" 2>&1); then
    echo "fuzz: $nome FAILED, see $trabalho.log" >&2
    tail -40 "$trabalho.log" >&2
    status=1
  fi
done
exit $status
