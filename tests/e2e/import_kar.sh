#!/usr/bin/env bash
# Imports a KAR file into an empty library the way a user does, with the real player on a display
# of its own: Xvfb with openbox, keys and clicks from xdotool, the texts of the windows read from
# the accessibility bus (ui_text.py), the words area checked on screenshots.
#
#   tests/e2e/import_kar.sh PATH/TO/zelto-player
#
# Every wait is bounded (ZELTO_E2E_WAIT seconds, 30 unless set) and the whole run too
# (ZELTO_E2E_TOTAL, 240), so the processes it started are ended by the script itself, before any
# harness would kill it. A failure names its step and keeps the screenshots, the player's output
# and the windows it could read in a folder it prints (ZELTO_E2E_KEEP=1 keeps it after a pass too).
set -euo pipefail

player=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
ui_text=$here/ui_text.py
bound=${ZELTO_E2E_WAIT:-30}
total=${ZELTO_E2E_TOTAL:-240}

work=$(mktemp -d "${TMPDIR:-/tmp}/zelto-e2e.XXXXXX")
shots=$work/screenshots
songs=$work/songs
mkdir -p "$shots" "$songs" "$work/home" "$work/config" "$work/data" "$work/runtime"
chmod 700 "$work/runtime"
database=$work/data/zelto-player/Karaoke
index=$database/zelto.zix
main_title='Zelto Player 98 4.1 beta'
box_title='Zelto Karaoke Player'

step="setting up"
pids=()
watchdog=""
player_pid=""
shot_count=0

cleanup() {
  local status=$?
  trap - EXIT INT TERM
  [ -n "$watchdog" ] && kill "$watchdog" 2>/dev/null || true
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  if [ "$status" -eq 0 ] && [ -z "${ZELTO_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "import_kar: screenshots, the player's output and the windows read are in $work" >&2
  fi
  exit "$status"
}
trap cleanup EXIT
trap 'fail "interrupted, or past the bound of $total s on the whole run"' INT TERM
# The watchdog ends its own sleep when it is ended, so nothing of it outlives the run.
(
  trap 'kill "$nap" 2>/dev/null; exit 0' TERM
  sleep "$total" &
  nap=$!
  wait "$nap" && kill -TERM $$
) 2>/dev/null &
watchdog=$!
disown "$watchdog"

shot() {
  shot_count=$((shot_count + 1))
  import -window root "$shots/$(printf %02d "$shot_count")-$1.png" 2>/dev/null || true
}

fail() {
  echo "import_kar FAILED at step \"$step\": $*" >&2
  shot failed
  if [ -n "$player_pid" ] && ! kill -0 "$player_pid" 2>/dev/null; then
    echo "import_kar: the player is no longer running; the end of its output:" >&2
    tail -n 20 "$work/player.log" >&2 || true
  fi
  if [ -n "${DISPLAY:-}" ]; then
    echo "import_kar: windows on the display: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null |
      sort -u | tr '\n' '|')" >&2
    "$ui_text" dump >"$work/windows.txt" 2>&1 || true
  fi
  exit 1
}

begin() {
  step=$1
  echo "import_kar: $step"
}

deadline() { echo $(($(date +%s) + bound)); }

# The newest visible window whose name matches the extended regular expression; empty when none.
# xdotool gives up on a window that closes while it looks, so a failed search just reads as none.
find_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true
}

wait_window() {
  local until id
  until=$(deadline)
  while :; do
    id=$(find_window "$1")
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ "$(date +%s)" -ge "$until" ] && return 1
    sleep 0.2
  done
}

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

wait_gone() {
  local until
  until=$(deadline)
  while is_viewable "$1"; do
    [ "$(date +%s)" -ge "$until" ] && return 1
    sleep 0.2
  done
}

# Runs a command until it succeeds (its output goes to stdout), within the bound.
retry() {
  local until
  until=$(deadline)
  until "$@" 2>/dev/null; do
    [ "$(date +%s)" -ge "$until" ] && return 1
    sleep 0.2
  done
}

texts_of() { "$ui_text" texts "$1"; }

# Clicks the push button named $2 of the window named $1 at its centre on screen.
click_button() {
  local where
  where=$(retry "$ui_text" centre "$1" "push button" "$2") || fail "no button \"$2\" in \"$1\""
  # shellcheck disable=SC2086  # "x y"
  xdotool mousemove $where click 1
}

# Waits for a message box, checks that its text begins with $1, answers it with button $2 and
# waits for it to close.
answer_box() {
  local id text
  id=$(wait_window "^$box_title\$") || fail "no message box appeared (expected one beginning \"$1\")"
  text=$(retry texts_of "$box_title") || fail "the message box shows no text"
  shot "$(echo "$step" | tr -c 'a-zA-Z0-9\n' - | head -c 40)"
  case "$text" in
    "$1"*) ;;
    *) fail "expected a box beginning \"$1\", got \"$text\"" ;;
  esac
  click_button "$box_title" "$2"
  wait_gone "$id" || fail "the box \"$1...\" did not close after $2"
}

# Non-black pixels of the main window below its toolbar and logo panel (the words area), from a
# capture of the window alone.
words_pixels() {
  local capture=$work/words.png
  import -window "$1" "$capture" 2>/dev/null || { echo 0; return; }
  convert "$capture" -crop +0+110 +repage -colorspace Gray -threshold 15% -format '%[fx:round(mean*w*h)]' info:
}

# The value of key "song" in section [Songs] of the index (lines end in CR LF; blanks around names
# allowed).
index_entry() {
  tr -d '\r' <"$index" | awk '
    /^[ \t]*\[/ { section = tolower($0); gsub(/^[ \t]*\[[ \t]*|[ \t]*\][ \t]*$/, "", section); next }
    section == "songs" && index($0, "=") > 0 {
      key = substr($0, 1, index($0, "=") - 1); gsub(/^[ \t]+|[ \t]+$/, "", key)
      if (key == "song") { print substr($0, index($0, "=") + 1); exit }
    }'
}

# The index's entry for the song must become $1 (the player writes it as the window closes).
expect_entry() {
  entry_is() { [ -f "$index" ] && [ "$(index_entry)" = "$1" ]; }
  retry entry_is "$1" ||
    fail "the index's entry \"song\" in [Songs] is \"$(index_entry 2>/dev/null)\", not \"$1\""
}

# The chooser must count one song and list it as $1, selected.
expect_chooser() {
  listed() { [ "$("$ui_text" items "Song selection - 1 songs")" = "$1"$'\tselected' ]; }
  wait_window '^Song selection - 1 songs$' >/dev/null || fail "the chooser's caption does not count 1 song"
  retry listed "$1" || fail "the chooser's list is not \"$1\", selected: \"$("$ui_text" items \
    "Song selection - 1 songs" 2>&1)\""
}

begin "checking the tools"
for tool in Xvfb xauth mcookie openbox xdotool xwininfo xprop import convert dbus-daemon /usr/bin/python3 \
  /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing: scripts/install-deps installs it"
done
/usr/bin/python3 -c 'import dbus' 2>/dev/null || fail "python3-dbus is missing: scripts/install-deps installs it"

begin "writing the KAR file"
python3 "$here/make_kar.py" "$songs/song.kar" || fail "make_kar.py failed"

begin "starting the display"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work/runtime
export XAUTHORITY=$work/Xauthority
# One cookie for whichever display number the server takes.
touch "$XAUTHORITY"
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $(mcookie)" | xauth -q -f "$XAUTHORITY" nmerge -
# The server picks a free display number and writes it when it is ready for clients.
mkfifo "$work/display-number"
Xvfb -displayfd 3 -auth "$XAUTHORITY" -nolisten tcp -screen 0 1024x768x24 3>"$work/display-number" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t "$bound" display_number <"$work/display-number" || fail "Xvfb did not start"
export DISPLAY=:$display_number
echo "import_kar: display $DISPLAY, files in $work"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
retry wm_ready || fail "openbox did not start"

begin "starting the accessibility bus"
dbus-daemon --session --nofork --address="unix:path=$work/session-bus" >"$work/dbus.log" 2>&1 &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
retry "$ui_text" enable || fail "the accessibility bus did not start"

begin "starting the player"
export QT_QPA_PLATFORM=xcb
(cd "$songs" && exec "$player") >"$work/player.log" 2>&1 &
pids+=($!)
player_pid=$!
main=$(wait_window "^$main_title\$") || fail "the main window did not appear"
"$ui_text" wait-app "$bound" || fail "the player did not join the accessibility bus"

# A first run may warn that no sound can be heard and offers the calibration test; the missing
# index of an empty database is the last box of the start-up.
begin "answering the start-up boxes"
while :; do
  id=$(wait_window "^$box_title\$") || fail "the box about the missing index did not appear"
  text=$(retry texts_of "$box_title") || fail "a start-up box shows no text"
  shot startup-box
  case "$text" in
    "No sound device could be opened"*) click_button "$box_title" OK ;;
    "Zelto will now perform the video calibration test."*) click_button "$box_title" Cancel ;;
    "The karaoke index file does not exist"*) click_button "$box_title" OK ;;
    *) fail "unexpected box at start-up: \"$text\"" ;;
  esac
  wait_gone "$id" || fail "the start-up box \"$text\" did not close"
  case "$text" in "The karaoke index file does not exist"*) break ;; esac
done
kill -0 "$player_pid" 2>/dev/null || fail "the player ended during its start-up"
blank=$(words_pixels "$main")
[ "$blank" -lt 50 ] || fail "the words area is not blank before any song ($blank lit pixels)"

begin "opening the song chooser (Ctrl+O)"
xdotool windowactivate --sync "$main" key ctrl+o
chooser=$(wait_window '^Song selection - 0 songs$') || fail "the chooser did not open on an empty library"
shot chooser-empty

begin "starting the conversion (F3)"
xdotool windowactivate --sync "$chooser" key F3
dialog=$(wait_window '^Select KAR file to be converted$') || fail "the file dialog did not open"
shot file-dialog
# Its combo boxes show the folder and the file type chosen, which is the KAR filter.
combos=$(retry "$ui_text" names "Select KAR file to be converted" "combo box") || fail "the file dialog cannot be read"
grep -qxF "MIDI Karaoke file (*.kar)" <<<"$combos" ||
  fail "the file dialog does not start on the KAR filter: $(tr '\n' '|' <<<"$combos")"

begin "choosing the KAR file in the file dialog"
xdotool windowactivate --sync "$dialog" key ctrl+a
xdotool type --delay 10 "$songs/song.kar"
typed() { "$ui_text" fields "Select KAR file to be converted" | grep -qxF "$songs/song.kar"; }
retry typed || fail "the file name box does not hold the path typed: $(tr '\n' '|' <<<"$("$ui_text" fields \
  "Select KAR file to be converted" 2>&1)")"
shot path-typed
xdotool key Return
wait_gone "$dialog" || fail "the file dialog did not close after the path was typed and Return pressed"

begin "answering the completion message"
answer_box "Conversion completed. both the ZLT and MID files have been stored in the same directory" OK
[ -f "$songs/song.zlt" ] && [ -f "$songs/song.mid" ] || fail "the ZLT and MID files are not beside the KAR file"

begin "answering Yes to the import question"
answer_box "Do you want to add the converted song to the current database?" Yes

begin "answering Yes to the removal question"
answer_box "The song has been imported. Do you want to remove the old KAR file?" Yes

[ ! -e "$songs/song.kar" ] || fail "the KAR file is still beside the song after Yes to its removal"
for f in song.zlt song.mid; do
  [ ! -e "$songs/$f" ] || fail "$f is still in the source folder after the import"
  [ -s "$database/$f" ] || fail "$f is not in the database folder after the import"
done
# The import enters the song without an album; the chooser lists it, selected, under the editor.
expect_entry "Imported Song|Zelto Tests|?"

# The editor opens on the new song; its OK waits for an album, which the user gives here: a name
# typed into the album box, then New.
begin "giving the song an album in the properties editor"
editor_title="Edit song properties"
editor=$(wait_window "^$editor_title\$") || fail "the properties editor did not open after the import"
expect_chooser "Imported Song (Zelto Tests) - <None>"
fields=$(retry "$ui_text" fields "$editor_title") || fail "the properties editor cannot be read"
grep -qxF "Imported Song" <<<"$fields" && grep -qxF "Zelto Tests" <<<"$fields" ||
  fail "the properties editor does not show the imported song's title and author: $(tr '\n' '|' <<<"$fields")"
where=$(retry "$ui_text" centre "$editor_title" "combo box" Album) || fail "the editor has no album box"
# shellcheck disable=SC2086  # "x y"
xdotool mousemove $where click 1
xdotool type --delay 10 "Test Album"
click_button "$editor_title" New
shot properties-editor

begin "closing the properties editor with OK"
click_button "$editor_title" Ok
wait_gone "$editor" || fail "the properties editor did not close after OK"

begin "checking the index and the chooser after the editor"
expect_entry "Imported Song|Zelto Tests|Test Album"
expect_chooser "Imported Song (Zelto Tests) - Test Album"
shot chooser-with-song

begin "loading the song with OK in the chooser"
chooser=$(find_window '^Song selection - 1 songs$')
click_button "Song selection - 1 songs" Ok
wait_gone "$chooser" || fail "the chooser did not close after OK"
wait_window "^$main_title - Imported Song\$" >/dev/null ||
  fail "the main window's caption does not name the song: \"$(xdotool getwindowname "$main" 2>/dev/null)\""

begin "checking the song plays with its first page drawn"
position_moved() {
  local texts
  texts=$("$ui_text" texts "$main_title - Imported Song") || return 1
  [ "$(echo "$texts" | head -n 1)" != "0' 00\"" ]
}
retry position_moved || fail "the position does not move: the song does not play"
lit_enough() { [ "$(words_pixels "$main")" -ge 200 ]; }
retry lit_enough || fail "no words drawn in the words area (lit pixels: $(words_pixels "$main"))"
shot song-playing

echo "import_kar: passed"
