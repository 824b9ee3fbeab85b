#!/usr/bin/env bash
# A first start from a fresh program folder runs the picture package: the first-run window, then the
# main window with its pictures; afterwards images.pak is the one-line marker, images.exe is gone, and
# the next start shows no first-run window.
source "$(dirname "$0")/lib.sh"

# The first-run window (TempDisplay) has the main window's caption.
# Pictures that the main window shows: its background and its Exit button.
MAIN_PICTURES=(alm1BG.bmp cancel1_e.bmp cancel1_s.bmp)

IMAGES="$ALM_TEST_DIR/Aerolume/Images"

windows_of_size() {  # WIDTHxHEIGHT: the visible windows with the program's caption and that size
  local id
  for id in $(windows_titled "$ALM_MAIN_TITLE"); do
    if [ "$(window_size "$id")" = "$1" ]; then echo "$id"; fi
  done
}

first_run_windows() { windows_of_size "$(size_of TempDisplay)"; }

expect_fresh_folder() {
  local length names minimum
  minimum=$(alm_program_constant package_minimum_length) || fail "the layout names no package length"
  length=$(stat -c %s "$IMAGES/images.pak") || fail "no Images/images.pak in the fresh program folder"
  [ "$length" -gt "$minimum" ] ||
    fail "Images/images.pak of $ALM_FRESH_DIST is $length bytes: that folder has been started already" \
      "(assemble it anew with scripts/build.sh)"
  names=$(ls "$IMAGES")
  expect_eq "$names" images.pak "the fresh Images folder"
}

expect_first_run_done() {
  local picture
  # The marker straight from the layout: a command substitution would drop its line end.
  cmp -s "$IMAGES/images.pak" <(alm_program_constant package_marker) ||
    fail "images.pak is not the marker: $(head -c 80 "$IMAGES/images.pak" | od -c | head -n 3)"
  log "ok: images.pak is the one-line marker"
  [ ! -e "$IMAGES/images.exe" ] || fail "images.exe is still there"
  log "ok: images.exe is gone"
  for picture in "${MAIN_PICTURES[@]}"; do
    [ -s "$IMAGES/$picture" ] || fail "the first run did not unpack $picture"
  done
  # Everything the package holds, byte for byte, as the set-up's own unpacking gave it.
  diff -r "$ALM_PRISTINE_DIST/Images" "$IMAGES" >&2 || fail "the unpacked pictures differ from the package's"
  log "ok: every picture of the package is in Images"
}

# Fails when the first-run window shows before the main window does; prints the main window's id.
wait_main_window_without_first_run() {
  local tries main size
  size=$(size_of Form1)
  for tries in $(seq 1 $((ALM_WAIT_SECONDS * 4))); do
    [ -z "$(first_run_windows)" ] || fail "the first-run window showed again"
    main=$(windows_of_size "$size")
    [ -z "$main" ] || { echo "${main%%$'\n'*}"; return 0; }
    program_running || fail "alm.exe ended before showing its main window"
    sleep 0.25
  done
  fail "no main window after ${ALM_WAIT_SECONDS}s"
}

exit_program() {  # main window id
  click_control "$1" Form1 cancel1PIC
  wait_program_exit
}

[ -n "${ALM_FRESH_DIST:-}" ] || fail "run.sh gave no fresh program folder (ALM_FRESH_DIST)"
ALM_PRISTINE_DIST=$ALM_FRESH_DIST prepare_program_and_sim
expect_fresh_folder

start_program
wait_window "$ALM_MAIN_TITLE" "$ALM_WAIT_SECONDS" "$(size_of TempDisplay)" >/dev/null
log "ok: the first-run window is shown"
screenshot "$ALM_TEST_NAME-first-run"
main=$(wait_main_window 60)
[ -z "$(first_run_windows)" ] || fail "the first-run window is still shown beside the main window"
wait_painted "$main" "the main window"
screenshot "$ALM_TEST_NAME-main"
expect_first_run_done
exit_program "$main"

start_program
main=$(wait_main_window_without_first_run)
log "ok: the second start shows no first-run window"
expect_first_run_done
exit_program "$main"
