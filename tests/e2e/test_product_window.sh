#!/usr/bin/env bash
# Without sim.cfg the product window asks which simulator the program is used with; OK and Yes write
# "0" for Flight Simulator 2000, the splash shows the version while start-up goes on, and the main
# window follows. The next start-up asks nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"

# The splash's version label (Label1), right-aligned, white on the picture.
read_rect SPLASH_VERSION_LABEL Splash Label1
WHITE="#FFFFFF"
SPLASH_WATCH="$ALM_TEST_DIR/splash-watch"
SPLASH_SHOTS=5

# Flight Simulator 2000 is "0" with a line break.
expect_sim_cfg() {  # what
  printf '0\r\n' >"$ALM_TEST_DIR/sim.cfg.expected"
  [ -f "$ALM_PROGRAM_DIR/sim.cfg" ] || fail "$1: no sim.cfg"
  expect_same_file "$ALM_PROGRAM_DIR/sim.cfg" "$ALM_TEST_DIR/sim.cfg.expected" "$1"
}

# Watches for the splash in the background and takes pictures of it for as long as it shows; the
# splash is up only while start-up runs, so the test cannot wait for it in turn. Under a window
# manager the first picture may come before the splash has been painted.
watch_for_splash() {  # shot name
  local id size shots=0 splash
  splash=$(size_of Splash)
  rm -f "$SPLASH_WATCH"
  for _ in $(seq 1 3000); do
    while read -r id size; do
      [ "$size" = "$splash" ] || continue
      echo "seen $id" >>"$SPLASH_WATCH"
      while window_visible "$id" && [ "$shots" -lt "$SPLASH_SHOTS" ]; do
        shots=$((shots + 1))
        timeout 10 import -window "$id" "$ALM_E2E_SHOTS/$1-$shots.png" 2>/dev/null &&
          echo "shot $ALM_E2E_SHOTS/$1-$shots.png" >>"$SPLASH_WATCH"
      done
      return 0
    done < <(visible_window_sizes "$ALM_MAIN_TITLE")
    sleep 0.01
  done
}

version_label_white_pixels() {  # picture
  convert "$1" -crop "${SPLASH_VERSION_LABEL[2]}x${SPLASH_VERSION_LABEL[3]}+${SPLASH_VERSION_LABEL[0]}+${SPLASH_VERSION_LABEL[1]}" \
    +repage txt:- | grep -c -i "$WHITE" || true
}

# The splash was seen; once painted (a picture of more than one colour), its version label holds
# white text.
check_splash() {
  local shot pixels painted=0
  grep -q '^seen' "$SPLASH_WATCH" 2>/dev/null || fail "no splash window ($(size_of Splash)) was seen during start-up"
  log "ok: the splash showed"
  for shot in $(awk '$1 == "shot" {print $2}' "$SPLASH_WATCH"); do
    [ "$(convert "$shot" -format '%k' info:)" -gt 1 ] || continue
    painted=$((painted + 1))
    pixels=$(version_label_white_pixels "$shot")
    if [ "$pixels" -gt 10 ]; then
      log "ok: the splash's version label has text ($pixels white pixels in $shot)"
      return 0
    fi
  done
  [ "$painted" = 0 ] || fail "the splash's version label shows no white text in $painted painted pictures"
  log "the splash closed before a painted picture of it could be taken"
}

prepare_program_and_sim
rm -f "$ALM_PROGRAM_DIR/sim.cfg"

start_program
# The first start unpacks the program's pictures first.
product=$(wait_window "$ALM_PRODUCT_TITLE" 60)
wait_painted "$product" "the product window"
window_shot "$product" "$ALM_TEST_NAME-product"
click_framed "$product" Form4 Command1
# The question is a plain message box: the only window of that caption at this point.
question=$(wait_window "$ALM_MAIN_TITLE" 15)
wait_painted "$question" "the question"
screenshot "$ALM_TEST_NAME-question"
[ ! -e "$ALM_PROGRAM_DIR/sim.cfg" ] || fail "sim.cfg written before the question was answered"
log "ok: no sim.cfg while the question is open"

# Return answers the box that has the keyboard.
wait_active "$question" "the question"
watch_for_splash "$ALM_TEST_NAME-splash" &
watcher=$!
xdotool key --clearmodifiers Return
wait_window_gone "$question" "the question" 10
main=$(wait_main_window)
wait "$watcher" || true
expect_sim_cfg "sim.cfg"
window_visible "$product" && fail "the product window is still open"
check_splash
screenshot "$ALM_TEST_NAME-main"
click_control "$main" Form1 cancel1PIC
wait_program_exit

# The second start-up knows the product: the main window comes without a product window first.
wait_main_without_product() {
  local tries size
  size=$(size_of Form1)
  for tries in $(seq 1 240); do
    [ -z "$(windows_titled "$ALM_PRODUCT_TITLE")" ] || fail "the product window showed on the second start"
    main=$(first_window_sized "$size")
    [ -n "$main" ] && return 0
    program_running || fail "alm.exe ended on the second start"
    sleep 0.25
  done
  fail "no main window on the second start"
}

start_program
wait_main_without_product
for _ in $(seq 1 12); do
  [ -z "$(windows_titled "$ALM_PRODUCT_TITLE")" ] || fail "the product window showed on the second start"
  sleep 0.25
done
log "ok: the second start asked nothing"
expect_sim_cfg "sim.cfg after the second start"
click_control "$main" Form1 cancel1PIC
wait_program_exit
