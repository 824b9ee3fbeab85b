#!/usr/bin/env bash
# Every picture button of the main window shows its enabled (or disabled) picture, its hover picture
# while the pointer is over it and its first picture again once the pointer is back on the
# background; Modify and Fly start disabled and do not react. A click on Settings plays the click
# sound, which Wine's winmm trace names.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"

# A spot of the background alm1BG that no control covers.
read_spot BACKGROUND_SPOT Form1

# Each button by its pictures' base name (its control is that name with PIC) and its first picture's
# ending.
BUTTONS=("selflt e" "selwx e" "modscn d" "newscn e" "quickflt e" "settings e" "cancel1 e" "help1 e" "fly d")

# A disabled button keeps its disabled picture under the pointer.
hover_picture() {  # base ending
  if [ "$2" = d ]; then echo "${1}_d.bmp"; else echo "${1}_s.bmp"; fi
}

# The part of a button that shows: Help's right edge lies under Fly, which comes later in the
# window's control order.
shown_rect() {  # base
  local r left top width height fly_left
  r=$(rect Form1 "${1}PIC")
  read -r left top width height <<<"$r"
  if [ "$1" = help1 ]; then
    r=$(rect Form1 flyPIC)
    read -r fly_left _ <<<"$r"
    width=$((fly_left - left))
  fi
  echo "$left $top $width $height"
}

check_first_pictures() {
  local line base ending rect
  for line in "${BUTTONS[@]}"; do
    read -r base ending <<<"$line"
    read -r -a rect <<<"$(shown_rect "$base")"
    wait_picture "$main" "${rect[@]}" "${base}_$ending.bmp" "$base at start"
  done
}

check_hover_and_leave() {
  local line base ending rect
  for line in "${BUTTONS[@]}"; do
    read -r base ending <<<"$line"
    read -r -a rect <<<"$(shown_rect "$base")"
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
  expect_eq "$(sounds_played)" 0 "click sounds played by pointer moves alone"
  click_control "$main" Form1 settingsPIC
  wait_other_window "$ALM_MAIN_TITLE" "$(size_of Form5)" "$main" 15 >/dev/null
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
