#!/bin/sh
# Opens the window; on a machine with no display, renders the default stereogram to a PNG instead.
set -eu
build="${1:-build}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/kyrenite"
fi
out="$(pwd)/kyrenite-default.png"
QT_QPA_PLATFORM=offscreen "$build/kyrenite" render "$out"
echo "No display found: the default stereogram was rendered to $out"
