#!/usr/bin/env bash
# The real program on a real X server, driven as a user's keyboard drives it,
# with every core kept busy, as on a desktop where a build or an update runs:
# there the X server's repeats of a held key often reach the program without
# Qt's repeat mark. A held key acts once, and its repeats reach nothing:
#  - Return on the document window's Save presses it once; the save dialog
#    it opened stays open, and no file is written under a name the user never
#    saw. A new press after the key is let go saves.
#  - The space bar on Save clicks once; its repeats type nothing into the
#    save dialog's name field.
#  - Return on File > Save Flexure Hinge chooses it once; its save dialog
#    stays open.
#  - Return on Help > About opens the box, which stays open to be read.
# The repeats are real: the same held key in the document text makes new
# lines, which the saved document shows.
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
busy=()
cleanup() {
  local status=$?
  [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null || true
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

# Every core busy from here on.
for _ in $(seq "$(nproc)"); do
  (while :; do :; done) &
  busy+=($!)
done

# The documents in the home folder, one a line.
documents() { find "$home" -name '*.doc' -print; }
# Waits up to 10 s for a document to be written; prints them.
wait_for_document() {
  local written
  for _ in $(seq 100); do
    written=$(documents)
    [ -n "$written" ] && break
    sleep 0.1
  done
  printf '%s\n' "$written"
}
# Waits up to 5 s for no visible window titled $1.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# The main window active again, as a click on it makes it without a window
# manager.
to_main() {
  xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
  sleep 0.3
}

# 1. Return held in the document text, then on Save.
to_main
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
written=$(documents)
[ -z "$written" ] || fail "a held Return wrote $written"
xdotool search --onlyvisible --name '^Save as document$' >/dev/null || fail "the document window closed"

# Let go and pressed again: the suggested name is taken.
xdotool key Return
written=$(wait_for_document)
[ -n "$written" ] || fail "Return in the save dialog wrote no document"
[ "$(printf '%s\n' "$written" | wc -l)" -eq 1 ] || fail "more than one document: $written"
grep -q 'Checked by R\.' "$written" || fail "the note is not in $written"
# The key held in the text made new lines after the note: the X server did
# repeat it.
blank=$(awk '/Checked by R\./ { after = 1; next } after && $0 == "\\par" { n++; next } after { exit } END { print n + 0 }' "$written")
[ "$blank" -ge 5 ] || fail "$blank new lines after the note: the held key was not repeated"
echo "Held Return: saved $(basename "$written") once; the held key made $blank new lines in the text"
rm -f "$written"
wait_gone 'Save as document' || fail "the document window stayed open after saving"

# 2. The space bar held on Save: one click, and no space typed into the name.
to_main
xdotool key ctrl+d
document=$(window_named 'Save as document') || fail "Ctrl+D opened no document window the second time"
xdotool windowfocus --sync "$document"
sleep 0.3
xdotool type --delay 20 'Space bar.'
xdotool key shift+Tab  # Save
sleep 0.3
hold space 1.2
sleep 0.5
window_named 'Save a Flexure Hinge' >/dev/null || fail "the save dialog is not open after the held space bar"
[ -z "$(documents)" ] || fail "a held space bar wrote $(documents)"
xdotool key Return
written=$(wait_for_document)
[ -n "$written" ] || fail "Return after the held space bar wrote no document"
[[ "$(basename "$written")" =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}\ -\ \.\.\.doc$ ]] ||
  fail "the held space bar changed the suggested name: $(basename "$written")"
grep -q 'Space bar\.' "$written" || fail "the note is not in $written"
echo "Held space bar: saved $(basename "$written") once, under the suggested name"
wait_gone 'Save as document' || fail "the document window stayed open after saving"

# 3. Return held on File > Save Flexure Hinge, the menu's first item.
to_main
xdotool key alt+f
sleep 0.5
hold Return 1.2
sleep 0.5
window_named 'Save a Flexure Hinge' >/dev/null || fail "the save dialog is not open after Return held on the menu item"
written=$(find "$home" -name '*.json' -print)
[ -z "$written" ] || fail "Return held on the menu item wrote $written"
xdotool key Escape
wait_gone 'Save a Flexure Hinge' || fail "Escape did not close the save dialog"
echo "Held Return on File > Save Flexure Hinge: its save dialog stayed open"
# The note that nothing was saved, if one shows.
sleep 0.5
if xdotool search --onlyvisible --name '^Orvalin$' >/dev/null 2>&1; then
  xdotool key Return
  wait_gone 'Orvalin' || fail "Return did not close the note after the save dialog"
fi

# 4. Return held on Help > About: the box stays open to be read.
to_main
xdotool key alt+h
sleep 0.5
xdotool key Up  # the last item, About
sleep 0.3
hold Return 1.2
sleep 0.5
window_named 'Orvalin' >/dev/null || fail "the About box is not open after the held Return"
xdotool key Return
wait_gone 'Orvalin' || fail "a new Return did not close the About box"
echo "Held Return on Help > About: the box stayed open until a new press"
