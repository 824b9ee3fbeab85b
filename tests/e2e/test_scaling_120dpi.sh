#!/usr/bin/env bash
# On a screen of 120 dots per inch the scaled windows keep the pixel geometry of their design at 96:
# the splash is 320 x 290, the main and settings windows 640 x 480, their buttons sit where they do
# at 96 and show their pictures, and the main window looks as it does at 96. The first-run window
# is not scaled, so its size shows that the program ran at 120.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

BACKGROUND_SPOT=(20 20)
SETTINGS_BUTTON=(185 431 120 42)
EXIT_BUTTON=(401 435 75 34)
# The settings window.
SETTINGS_BACKGROUND_SPOT=(10 70)
OK4=(549 436 75 34)
PUF2000=(460 92 140 140)
# The first-run window's design size, 5115 x 1320 twips, in pixels at 120 dots per inch.
FIRST_RUN_SIZE_AT_120=426x110
# Text drawn at another resolution might round a glyph edge differently; a moved or resized
# control differs in thousands of pixels.
WINDOW_SLACK=200

# main_window_picture DPI: the whole main window with the pointer on the background, saved as a
# screenshot; prints the window's id.
main_window_picture() {
  local main
  main=$(wait_main_window)
  move_pointer "$main" "${BACKGROUND_SPOT[@]}"
  wait_picture "$main" "${SETTINGS_BUTTON[@]}" settings_e.bmp "Settings at $1 dpi"
  crop_window "$main" 0 0 "$ALM_MAIN_WIDTH" "$ALM_MAIN_HEIGHT" "$ALM_E2E_SHOTS/$ALM_TEST_NAME-main-$1.png"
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
  local sizes
  sizes=$(startup_window_sizes | tr '\n' ' ')
  log "windows seen during start-up: $sizes"
  case " $sizes" in
    *" $FIRST_RUN_SIZE_AT_120 "*) log "ok: the first-run window is $FIRST_RUN_SIZE_AT_120: 120 dpi" ;;
    *) fail "no first-run window of $FIRST_RUN_SIZE_AT_120: not at 120 dpi?" ;;
  esac
  case " $sizes" in
    *" $ALM_SPLASH_SIZE "*) log "ok: the splash is $ALM_SPLASH_SIZE" ;;
    *) fail "no splash of $ALM_SPLASH_SIZE" ;;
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
expect_eq "$(window_size "$main")" "${ALM_MAIN_WIDTH}x$ALM_MAIN_HEIGHT" "main window size at 120 dpi"
move_pointer_into "$main" "${EXIT_BUTTON[@]}"
wait_picture "$main" "${EXIT_BUTTON[@]}" cancel1_s.bmp "Exit under the pointer at 120 dpi"
click_rect "$main" "${SETTINGS_BUTTON[@]}"
form5=$(wait_other_window "$ALM_MAIN_TITLE" "$ALM_SETTINGS_SIZE" "$main" 15)
move_pointer "$form5" "${SETTINGS_BACKGROUND_SPOT[@]}"
wait_picture "$form5" "${OK4[@]}" popok_e.bmp "settings OK at 120 dpi"
wait_picture "$form5" "${PUF2000[@]}" puf2000_d.bmp "3D set 4 at 120 dpi"
screenshot_window "$form5" "$ALM_TEST_NAME-settings-120"

kill_wine
restore_screen_dpi "$saved_dpi"
start_program
main_window_picture 96 >/dev/null
shots="$ALM_E2E_SHOTS/$ALM_TEST_NAME"
difference=$(picture_difference "$shots-main-96.png" "$shots-main-120.png")
log "the main window at 120 dpi differs from 96 dpi in $difference pixels"
[ "$difference" -le "$WINDOW_SLACK" ] || fail "the main window at 120 dpi does not look as at 96 dpi"
