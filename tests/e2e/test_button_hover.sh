#!/usr/bin/env bash
# Every picture button of the main window shows its enabled (or disabled) picture, its hover picture
# while the pointer is over it and its first picture again once the pointer is back on the
# background; Modify and Fly start disabled and do not react. A click on Settings plays the click
# sound, which Wine's winmm trace names.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

# A spot of the background alm1BG that no control covers.
BACKGROUND_SPOT=(20 20)

# control: base, first picture ending, left, top, width, height (client pixels). Help's last two
# columns lie under Fly, so only the part that shows is compared.
BUTTONS=(
  "selflt e 7 300 101 27"
  "selwx e 7 338 101 27"
  "modscn d 106 377 116 42"
  "newscn e 222 377 116 42"
  "quickflt e 47 431 120 42"
  "settings e 185 431 120 42"
  "cancel1 e 401 435 75 34"
  "help1 e 476 435 73 34"
  "fly d 549 435 75 34"
)

# A disabled button keeps its disabled picture under the pointer.
hover_picture() {  # base ending
  if [ "$2" = d ]; then echo "${1}_d.bmp"; else echo "${1}_s.bmp"; fi
}

check_first_pictures() {
  local line base ending left top width height
  for line in "${BUTTONS[@]}"; do
    read -r base ending left top width height <<<"$line"
    wait_picture "$main" "$left" "$top" "$width" "$height" "${base}_$ending.bmp" "$base at start"
  done
}

check_hover_and_leave() {
  local line base ending rect
  for line in "${BUTTONS[@]}"; do
    read -r base ending _ <<<"$line"
    read -r -a rect <<<"${line#* * }"
    move_pointer_into "$main" "${rect[@]}"
    wait_picture "$main" "${rect[@]}" "$(hover_picture "$base" "$ending")" "$base under the pointer"
    move_pointer "$main" "${BACKGROUND_SPOT[@]}"
    wait_picture "$main" "${rect[@]}" "${base}_$ending.bmp" "$base after the pointer left"
  done
}

# The click sound goes through PlaySoundA; winmm's trace names the file it plays, with its
# backslashes doubled.
sounds_played() {
  grep -c -E 'proc_PlaySound SoundName=.*\\Aerolume\\+Data\\+click\.wav' "$ALM_TEST_DIR/wine.log" || true
}

check_click_sound() {
  local settings=(185 431 120 42)
  expect_eq "$(sounds_played)" 0 "click sounds played by pointer moves alone"
  click_rect "$main" "${settings[@]}"
  wait_other_window "$ALM_MAIN_TITLE" "$ALM_SETTINGS_SIZE" "$main" 15 >/dev/null
  for _ in $(seq 1 20); do
    [ "$(sounds_played)" -gt 0 ] && break
    sleep 0.25
  done
  expect_eq "$(sounds_played)" 1 "click sounds of Data\\click.wav after a click on Settings"
}

prepare_program_and_sim
export WINEDEBUG=+winmm
start_program
export WINEDEBUG=-all
main=$(wait_main_window)
move_pointer "$main" "${BACKGROUND_SPOT[@]}"
check_first_pictures
check_hover_and_leave
screenshot "$ALM_TEST_NAME-main"
check_click_sound
