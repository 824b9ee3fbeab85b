#!/usr/bin/env bash
# The user's own flight and weather files of a scenario's name in Pilots come through the editor's
# Modify byte for byte: Modify then Exit, Modify then a killed program and a new start, and Modify
# then Cancel each leave the Pilots folder as it was.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"

PILOTS="$ALM_SIM_DIR/Pilots"
NAME="Kept"

le32() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $((($1 >> 8) & 255)))\\x$(printf %02x $((($1 >> 16) & 255)))\\x$(printf %02x $((($1 >> 24) & 255)))"; }

# A scenario file of the four parts, the picture being the program's own test picture.
write_scenario() {  # file description flight weather picture
  local d=${#2} f=${#3} w=${#4}
  {
    le32 $((12 + d))
    le32 $((12 + d + f))
    le32 $((12 + d + f + w))
    printf '%s%s%s' "$2" "$3" "$4"
    cat "$5"
  } >"$1"
}

modify() {  # main; prints the editor
  local editor
  click_list_line "$1" Form1 scnLIST 0
  sleep 0.5
  click_control "$1" Form1 modscnPIC
  editor=$(wait_window_sized "$(size_of Form3)" 15)
  sleep 1
  expect_eq "$(cat "$PILOTS/$NAME.FLT")" "scenario flight" "the flight copy while modifying"
  echo "$editor"
}

expect_pilots_as_before() {  # what
  [ "$(folder_fingerprint "$PILOTS")" = "$BEFORE" ] || {
    diff <(echo "$BEFORE") <(folder_fingerprint "$PILOTS") | sed 's/^/    /' >&2
    fail "the Pilots folder changed: $1"
  }
  log "ok: the Pilots folder is as it was after $1"
}

prepare_program_and_sim
write_scenario "$ALM_PROGRAM_DIR/Scenarios/$NAME.scn" "kept scenario" "scenario flight" "scenario weather" \
  "$(file_any_case "$ALM_PROGRAM_DIR/Images" test.bmp)"
printf 'the user'"'"'s own flight\r\n' >"$PILOTS/$NAME.FLT"
printf 'the user'"'"'s own weather\r\n' >"$PILOTS/$NAME.WX"
BEFORE=$(folder_fingerprint "$PILOTS")

start_program
main=$(wait_main_window 60)
modify "$main" >/dev/null
click_control "$main" Form1 cancel1PIC
wait_program_exit
expect_pilots_as_before "Modify, Exit"

start_program
main=$(wait_main_window 60)
modify "$main" >/dev/null
screenshot "$ALM_TEST_NAME-before-kill"
kill_wine
[ "$(folder_fingerprint "$PILOTS")" != "$BEFORE" ] || fail "the kill came after the files were put back"
start_program
main=$(wait_main_window 60)
expect_pilots_as_before "a kill during Modify and a new start"

editor=$(modify "$main")
click_control "$editor" Form3 cancel3PIC
wait_window_gone "$editor" "the editor" 10
expect_pilots_as_before "Modify, Cancel"
click_control "$main" Form1 cancel1PIC
wait_program_exit
