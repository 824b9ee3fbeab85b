#!/usr/bin/env bash
# On a screen of 120 dots per inch the scaled windows keep the pixel geometry of their design at 96:
# the splash is 320 x 290, the main and settings windows 640 x 480, their buttons sit where they do
# at 96 and show their pictures, and the main window looks as it does at 96. The first-run window
# is not scaled, so its size shows that the program ran at 120.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

# Spots of the main and the settings window's backgrounds that no control covers.
read_spot BACKGROUND_SPOT Form1
read_spot SETTINGS_BACKGROUND_SPOT Form5
# Text drawn at another resolution might round a glyph edge differently; a moved or resized
# control differs in thousands of pixels.
WINDOW_SLACK=200

# at_dpi WIDTHxHEIGHT DPI: a size of the layout's 96 dots per inch at another resolution, as an
# unscaled window shows it.
at_dpi() {
  local width=${1%x*} height=${1#*x}
  echo "$(((width * $2 + 48) / 96))x$(((height * $2 + 48) / 96))"
}

# main_window_picture DPI: the whole main window with the pointer on the background, saved as a
# screenshot; prints the window's id.
main_window_picture() {
  local main whole
  main=$(wait_main_window)
  move_pointer "$main" "${BACKGROUND_SPOT[@]}"
  wait_control_picture "$main" Form1 settingsPIC settings_e.bmp "Settings at $1 dpi"
  whole=$(client_rect Form1)
  # shellcheck disable=SC2086
  crop_window "$main" $whole "$ALM_E2E_SHOTS/$ALM_TEST_NAME-main-$1.png"
  echo "$main"
}

# The first start unpacks the pictures itself, so that the first-run window shows.
use_picture_package() {
  [ -f "${ALM_FRESH_DIST:-}/Images/images.pak" ] || fail "no fresh program folder with the picture package"
  rm -rf "$ALM_IMAGES_DIR"
  cp -R "$ALM_FRESH_DIST/Images" "$ALM_IMAGES_DIR"
  log "the pictures come from the package at the first start"
}

check_startup_windows() {
  local sizes first_run splash
  first_run=$(at_dpi "$(size_of TempDisplay)" 120)
  splash=$(size_of Splash)
  sizes=$(startup_window_sizes | tr '\n' ' ')
  log "windows seen during start-up: $sizes"
  case " $sizes" in
    *" $first_run "*) log "ok: the first-run window is $first_run: 120 dpi" ;;
    *) fail "no first-run window of $first_run: not at 120 dpi?" ;;
  esac
  case " $sizes" in
    *" $splash "*) log "ok: the splash is $splash" ;;
    *) fail "no splash of $splash" ;;
  esac
}

saved_dpi=$(screen_dpi_setting)
trap 'restore_screen_dpi "$saved_dpi"' EXIT
log "LogPixels before the test: $saved_dpi"

prepare_program_and_sim
use_picture_package
set_screen_dpi 120
start_program
check_startup_windows
main=$(main_window_picture 120)
expect_eq "$(window_size "$main")" "$(size_of Form1)" "main window size at 120 dpi"
move_pointer_onto "$main" Form1 cancel1PIC
wait_control_picture "$main" Form1 cancel1PIC cancel1_s.bmp "Exit under the pointer at 120 dpi"
click_control "$main" Form1 settingsPIC
form5=$(wait_other_window "$ALM_MAIN_TITLE" "$(size_of Form5)" "$main" 15)
move_pointer "$form5" "${SETTINGS_BACKGROUND_SPOT[@]}"
wait_control_picture "$form5" Form5 ok4PIC popok_e.bmp "settings OK at 120 dpi"
wait_control_picture "$form5" Form5 puf2000PIC puf2000_d.bmp "3D set 4 at 120 dpi"
screenshot_window "$form5" "$ALM_TEST_NAME-settings-120"

kill_wine
restore_screen_dpi "$saved_dpi"
start_program
main_window_picture 96 >/dev/null
shots="$ALM_E2E_SHOTS/$ALM_TEST_NAME"
difference=$(picture_difference "$shots-main-96.png" "$shots-main-120.png")
log "the main window at 120 dpi differs from 96 dpi in $difference pixels"
[ "$difference" -le "$WINDOW_SLACK" ] || fail "the main window at 120 dpi does not look as at 96 dpi"
