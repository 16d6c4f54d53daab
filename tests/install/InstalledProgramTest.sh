#!/usr/bin/env bash
# Starts the installed program from an installed tree (as InstalledTreeTest.sh
# leaves it) the way a desktop menu does: a fresh home folder that is also the
# current directory, under a display of its own. Plays a one-question quiz
# from the sample bank with the mouse, closes the program, and checks that
# the settings went to ~/.config/trivolo/trivolo.ini (starting from the
# administrator's values), the log to ~/.local/share/trivolo/, and that
# nothing under the install tree changed.
# Usage: InstalledProgramTest.sh ROOT WORK_DIR
set -euo pipefail
root=$1
work=$2
program=$root/usr/bin/trivolo
fail() { echo "FAILED: $*" >&2; [ -f "$work/program.out" ] && sed 's/^/  program: /' "$work/program.out" >&2; exit 1; }
[ -x "$program" ] || fail "no installed program at $program"

rm -rf "$work"
mkdir -p "$work/home" "$work/xdg/trivolo" "$work/runtime"
chmod 700 "$work/runtime"
home=$work/home
# The administrator's starting values: one question, shown at once, with
# sounds on, so the start-up cue opens the installed sound module.
printf '[quiz]\nNumber_Questions_To_Ask_SpinEdit=1\nQuestion_Letter_Delay_Millisec_SpinEdit=0\nPlay_Sounds_CheckBox=1\n' \
  >"$work/xdg/trivolo/trivolo.ini"
snapshot() { (cd "$root" && find . -printf '%p %y %s %m %T@\n' | sort); }
before=$(snapshot)

run() {
  (cd "$home" && env -i PATH=/usr/bin:/bin HOME="$home" XDG_CONFIG_DIRS="$work/xdg" XDG_RUNTIME_DIR="$work/runtime" \
    LANG=C.UTF-8 "$@")
}

# The command line needs no display.
help=$(run "$program" --help) || fail "--help exit status $?"
case $help in *"Usage: trivolo"*"--version"*"--check"*"--convert"*) ;; *) fail "--help printed: $help" ;; esac
[ "$(run "$program" --version)" = "trivolo 1.0" ] || fail "--version"
status=0
run "$program" --no-such-option 2>"$work/unknown.err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option gave exit status $status"
grep -q "no-such-option" "$work/unknown.err" || fail "the unknown option is not named: $(cat "$work/unknown.err")"
status=0
run "$program" --to gift 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "--to without --convert gave exit status $status"

# In the desktop's language, from the installed translations: the bank
# checker and the help speak it; the C locale keeps English.
printf 'Q::Which?\nA::yes::no\n' >"$work/language.txt"
check=$(run env LANGUAGE=pt_BR LANG=pt_BR.UTF-8 "$program" --check "$work/language.txt") \
  || fail "--check in Portuguese: exit status $?"
case $check in *"banco trivolo, 1 pergunta"*) ;; *) fail "--check did not speak Portuguese: $check" ;; esac
help=$(run env LANG=pt_BR.UTF-8 "$program" --help)
case $help in *"Mostra o programa"*) ;; *) fail "--help did not speak Portuguese: $help" ;; esac
check=$(run env LANGUAGE=pt_BR LC_ALL=C "$program" --check "$work/language.txt")
case $check in *"trivolo bank, 1 question"*) ;; *) fail "--check in the C locale: $check" ;; esac

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
program_pid=
cleanup() {
  [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

run env DISPLAY="$DISPLAY" "$program" >"$work/program.out" 2>&1 &
program_pid=$!

# Waits for a visible window of that exact title; prints its id.
window() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$program_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Clicks at a point of the main window's client area in its design
# coordinates (550 x 418 below the menu bar, the first run's size).
menu_height=0
click() { xdotool mousemove --window "$1" "$2" $(($3 + menu_height)) click 1; sleep 0.5; }

main=$(window "Trivolo v1.0") || fail "the main window did not show"
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
[ "$WIDTH" -eq 550 ] || fail "the main window is $WIDTH wide, not its design width"
menu_height=$((HEIGHT - 418))
[ -f "$home/.local/share/trivolo/quizqst.txt" ] || fail "no copy of the sample bank in the user's data folder"
click "$main" 332 260 && xdotool type --delay 20 Smith  # Surname
# By the first click the window has been activated, and the start-up cue
# has opened the sound module from the installed program's library folder (a
# missing module would have shown an error box instead).
window_pid=$(xdotool getwindowpid "$main")
grep -q " $root/usr/.*/trivolo/libtrivolo_sound\.so\$" "/proc/$window_pid/maps" \
  || fail "the start-up cue did not open the installed sound module"
if xdotool search --onlyvisible --name "^Error\$" >/dev/null 2>&1; then fail "an error box at start-up"; fi
click "$main" 332 296 && xdotool type --delay 20 Anna   # First Name
click "$main" 68 396   # Start Quiz
click "$main" 276 396  # Go to the First Question
sleep 0.5
click "$main" 276 396  # scores the unanswered question: the quiz is over
verdict=$(window "Information") || fail "no verdict box"
xdotool windowfocus --sync "$verdict" key Return
sleep 0.5
click "$main" 484 396  # Exit
for _ in $(seq 100); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program did not end at Exit"; fi
wait "$program_pid" || fail "the program's exit status was $?"
program_pid=

ini=$home/.config/trivolo/trivolo.ini
log=$home/.local/share/trivolo/trivolo.log
[ -f "$ini" ] || fail "no settings file at $ini"
grep -qx "Number_Questions_To_Ask_SpinEdit=1" "$ini" || fail "the administrator's starting values were not used"
grep -qx "Quiz_Q_and_A_File_Edit=quizqst.txt" "$ini" || fail "the bank's name is not the default"
[ -f "$log" ] || fail "no results log at $log"
grep -q "^Smith,Anna," "$log" || fail "the log has no line of the quiz: $(cat "$log")"
# Nothing of the program's in the current directory (the home folder) or
# anywhere else in it but the user's two folders. (The desktop's own services
# keep hidden folders of theirs there, such as ~/.dbus.)
stray=$(cd "$home" && find . -mindepth 1 -maxdepth 1 ! -name '.*')
[ -z "$stray" ] || fail "files written into the home folder itself: $stray"
stray=$(cd "$home" && find . \( -path ./.config/trivolo -o -path ./.local/share/trivolo \) -prune \
  -o \( -name '*trivolo*' -o -name '*.ini' -o -name '*.log' -o -name 'quizqst*' \) -print)
[ -z "$stray" ] || fail "the program's files outside the user's folders: $stray"
after=$(snapshot)
[ "$before" = "$after" ] || fail "the install tree changed:
$(diff <(echo "$before") <(echo "$after") || true)"
echo "installed program: OK"
