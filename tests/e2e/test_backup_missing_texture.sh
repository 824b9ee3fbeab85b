#!/usr/bin/env bash
# A first start whose simulator lacks CUMULUS_FEW.bmp backs up the 14 textures before it, tells the
# user in a plain message box and, after OK, goes on to the main window; the backup counts as not
# made, so the next start tries it again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

# The catalogue's textures before CUMULUS_FEW.
BACKED_UP=(CIRRUS_BROKEN CIRRUS_FEW CIRRUS_OVERCAST CIRRUS_SCATTERED
  CUMULONIMBUS_BROKEN CUMULONIMBUS_BROKEN_ABOVE CUMULONIMBUS_FEW CUMULONIMBUS_FEW_ABOVE
  CUMULONIMBUS_OVERCAST CUMULONIMBUS_OVERCAST_ABOVE CUMULONIMBUS_SCATTERED CUMULONIMBUS_SCATTERED_ABOVE
  CUMULUS_BROKEN CUMULUS_BROKEN_ABOVE)

CLOUDS="$ALM_PROGRAM_DIR/Clouds"

check_partial_backup() {
  local name
  expect_eq "$(count_files "$CLOUDS" '*_4.bmp')" "${#BACKED_UP[@]}" "backed-up textures in Clouds"
  for name in "${BACKED_UP[@]}"; do
    cmp -s "$ALM_SIM_DIR/Texture/$name.bmp" "$CLOUDS/${name}_4.bmp" || fail "no backup Clouds\\${name}_4.bmp"
  done
  log "ok: the backups are the textures before CUMULUS_FEW"
  case $(ini_value "$ALM_SETTINGS" MAIN CloudBackUp) in
    '(missing)' | 0) log "ok: CloudBackUp is not set" ;;
    *) fail "CloudBackUp is '$(ini_value "$ALM_SETTINGS" MAIN CloudBackUp)' after a failed backup" ;;
  esac
}

main_windows_shown() {
  local id count=0 main
  main=$(size_of Form1)
  for id in $(windows_titled "$ALM_MAIN_TITLE"); do
    [ "$(window_size "$id")" != "$main" ] || count=$((count + 1))
  done
  echo "$count"
}

# answer_message_box ID: Return on the box's default button, OK, once the box has the keyboard.
answer_message_box() {
  wait_active "$1" "the message box"
  xdotool key --clearmodifiers Return
  log "pressed Return in message box $1"
}

prepare_program_and_sim
remove_settings_file
rm "$ALM_SIM_DIR/Texture/CUMULUS_FEW.bmp"

start_program
box=$(wait_message_box "$ALM_MAIN_TITLE")
screenshot "$ALM_TEST_NAME-box"
screenshot_window "$box" "$ALM_TEST_NAME-box-only"
expect_eq "$(main_windows_shown)" 0 "main windows while the box shows"
answer_message_box "$box"
wait_window_gone "$box" "the message box" 10
wait_main_window >/dev/null
check_partial_backup
expect_eq "$(ini_value "$ALM_SETTINGS" MAIN PathVerified)" 1 "PathVerified"
