#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, only when some are missing.
# This is the one place that lists them.
set -euo pipefail

PACOTES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libicu-dev libbrotli-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev
  xdg-utils
  clang libclang-rt-14-dev
  chromium fonts-noto-cjk
  webkit2gtk-driver dbus
  xvfb xauth x11-utils metacity
  imagemagick
)

# One query for every package keeps this step quick when nothing is missing.
instalados=" $(dpkg-query -W -f='${Status} ${Package}\n' "${PACOTES[@]}" 2>/dev/null |
  awk '$1 == "install" && $2 == "ok" && $3 == "installed" { printf "%s ", $4 }' || true)"
faltando=()
for p in "${PACOTES[@]}"; do
  [[ "$instalados" == *" $p "* ]] || faltando+=("$p")
done

# Node.js may come from another source that already bundles npm; only ask Debian for it when absent.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  faltando+=(nodejs npm)
fi

if [ ${#faltando[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${faltando[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "Missing packages (${faltando[*]}) and neither root nor sudo is available." >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${faltando[@]}"
