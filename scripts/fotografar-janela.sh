#!/usr/bin/env bash
# Photographs the program's window in the light and the dark theme into docs/, on a virtual
# display of its own: scripts/fotografar-janela.sh <build folder>.
# The window is driven by WebKitWebDriver through the test build, with a sample list.
set -euo pipefail
# The tools it drives, each with the Debian package that brings it (`make deps` installs them all).
faltando=()
for par in Xvfb:xvfb dbus-daemon:dbus WebKitWebDriver:webkit2gtk-driver xwininfo:x11-utils import:imagemagick curl:curl; do
  command -v "${par%%:*}" >/dev/null 2>&1 || faltando+=("${par%%:*} (package ${par##*:})")
done
if [ ${#faltando[@]} -gt 0 ]; then
  echo "missing: ${faltando[*]}; run 'make deps' first" >&2
  exit 1
fi
build=$(cd "${1:-build}" && pwd)
raiz=$(cd "$(dirname "$0")/.." && pwd)
trabalho=$(mktemp -d)
pids=()
terminar() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$trabalho"
}
trap terminar EXIT

export HOME=$trabalho/home XDG_CONFIG_HOME=$trabalho/config XDG_DATA_HOME=$trabalho/dados
export XDG_CACHE_HOME=$trabalho/cache XDG_RUNTIME_DIR=$trabalho/run NO_AT_BRIDGE=1
# Without a GPU the web view's default renderer leaves Xvfb's copy of the window stale.
export WEBKIT_DISABLE_DMABUF_RENDERER=1
export LUMORA_SUBSCRIPTIONS_IDIOMA=${IDIOMA:-pt-BR}
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Lumora System/Lumora Subscriptions" && chmod 700 "$XDG_RUNTIME_DIR"
[ -f "$raiz/docs/carteira-exemplo.json" ] &&
  cp "$raiz/docs/carteira-exemplo.json" "$XDG_CONFIG_HOME/Lumora System/Lumora Subscriptions/carteira.json"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 2>/dev/null & pids+=($!)
read -r -t 10 tela <&3
export DISPLAY=:$tela
barramento=$(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS=${barramento%%$'\n'*}
pids+=("${barramento##*$'\n'}")
porta=$((20000 + RANDOM % 20000))
WebKitWebDriver --port=$porta >/dev/null 2>&1 & pids+=($!)
sleep 1

wd=http://127.0.0.1:$porta/session
sessao=$(curl -s -X POST $wd -d "{\"capabilities\":{\"alwaysMatch\":{\"webkitgtk:browserOptions\":{\"binary\":\"$build/app/lumora-subscriptions-teste\",\"args\":[]}}}}" |
  sed -n 's/.*"sessionId":"\([^"]*\)".*/\1/p')
[ -n "$sessao" ] || { echo "no WebDriver session" >&2; exit 1; }
script() { curl -s -X POST "$wd/$sessao/execute/sync" -d "{\"script\":\"$1\",\"args\":[]}" >/dev/null; }

for tema in claro escuro; do
  script "localStorage.setItem('tema','$tema'); localStorage.setItem('idioma','${IDIOMA_DA_PAGINA:-en}'); location.reload()"
  sleep 4
  geometria=$(xwininfo -root -tree | sed -n 's/.*"Lumora Subscriptions": ([^)]*)  \([0-9]*x[0-9]*+[0-9]*+[0-9]*\).*/\1/p' | head -1)
  [ "$tema" = claro ] && nome=janela-clara || nome=janela-escura
  import -window root -crop "$geometria" +repage "$raiz/docs/$nome.png"
  echo "docs/$nome.png ($geometria)"
done
curl -s -X DELETE "$wd/$sessao" >/dev/null
