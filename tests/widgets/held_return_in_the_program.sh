#!/usr/bin/env bash
# The real program on a real X server, driven as a user's keyboard drives it:
# a held Return on the document window's Save presses it once, and the X
# server's repeats of the key do not reach the save dialog that Save opened,
# so no file is written under a name the user never saw. A new press after
# the key is let go saves. The repeats are real: the same held key in the
# text makes new lines, which the saved document shows.
#
# Usage: held_return_in_the_program.sh PROGRAM
# Exits 77 (skipped) without an X display, as on the offscreen test run.
set -euo pipefail

program=$1
if [ "${QT_QPA_PLATFORM:-}" != xcb ] || [ -z "${DISPLAY:-}" ]; then
  echo "Skipped: needs a real X display (QT_QPA_PLATFORM=xcb)"
  exit 77
fi
command -v xdotool >/dev/null || { echo "xdotool is missing"; exit 1; }

home=$(mktemp -d)
mkdir -m 700 "$home/runtime"
pid=
cleanup() {
  local status=$?
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$home"
  exit "$status"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  exit 1
}

# Waits up to 15 s for a visible window whose title is $1; prints its id.
window_named() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Holds a key down for $2 seconds: the X server sends its repeats meanwhile.
hold() {
  xdotool keydown "$1"
  sleep "$2"
  xdotool keyup "$1"
}

mkdir -p "$home/.config/Orvalin"
cat >"$home/.config/Orvalin/Orvalin.ini" <<'EOF'
{
    "Language": "en",
    "FirstStart": false,
    "SettingsSaveAtExit": false,
    "Metric": true,
    "UpdateCheckPeriod": 99999,
    "WindowLeft": 20,
    "WindowTop": 20
}
EOF

# Repeats of a held key: on, whatever the display was left with.
xset r on 2>/dev/null || true

env -u QT_QPA_PLATFORMTHEME HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
  XDG_RUNTIME_DIR="$home/runtime" \
  LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 "$program" &
pid=$!

main=$(window_named 'Orvalin - .*') || fail "the main window did not appear"
xdotool windowfocus --sync "$main"
xdotool key ctrl+d
document=$(window_named 'Save as document') || fail "Ctrl+D opened no document window"
xdotool windowfocus --sync "$document"
sleep 0.3

xdotool type --delay 20 'Checked by R.'
hold Return 1.2
xdotool key shift+Tab  # Save
sleep 0.3
hold Return 1.2
sleep 0.5

window_named 'Save a Flexure Hinge' >/dev/null || fail "the save dialog is not open after the held Return"
written=$(find "$home" -name '*.doc' -print)
[ -z "$written" ] || fail "a held Return wrote $written"
xdotool search --onlyvisible --name '^Save as document$' >/dev/null || fail "the document window closed"

# Let go and pressed again: the suggested name is taken.
xdotool key Return
for _ in $(seq 100); do
  written=$(find "$home" -name '*.doc' -print)
  [ -n "$written" ] && break
  sleep 0.1
done
[ -n "$written" ] || fail "Return in the save dialog wrote no document"
[ "$(printf '%s\n' "$written" | wc -l)" -eq 1 ] || fail "more than one document: $written"
grep -q 'Checked by R\.' "$written" || fail "the note is not in $written"
# The key held in the text made new lines after the note: the X server did
# repeat it.
blank=$(awk '/Checked by R\./ { after = 1; next } after && $0 == "\\par" { n++; next } after { exit } END { print n + 0 }' "$written")
[ "$blank" -ge 5 ] || fail "$blank new lines after the note: the held key was not repeated"
echo "Saved $(basename "$written") once; the held key made $blank new lines in the text"
