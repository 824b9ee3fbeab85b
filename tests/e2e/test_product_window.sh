#!/usr/bin/env bash
# Without sim.cfg the product window asks which simulator the program is used with; OK and Yes write
# "0" for Flight Simulator 2000, the splash shows the version while start-up goes on, and the main
# window follows. The next start-up asks nothing.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_flows.sh"

PRODUCT_CLIENT=(365 107)
PRODUCT_OK=(153 76 62 25)
# The splash's version label, right-aligned, white on the picture.
SPLASH_VERSION_LABEL=(16 265 281 12)
WHITE="#FFFFFF"
SPLASH_WATCH="$ALM_TEST_DIR/splash-watch"

# Flight Simulator 2000 is "0" with a line break.
expect_sim_cfg() {  # what
  printf '0\r\n' >"$ALM_TEST_DIR/sim.cfg.expected"
  [ -f "$ALM_PROGRAM_DIR/sim.cfg" ] || fail "$1: no sim.cfg"
  expect_same_file "$ALM_PROGRAM_DIR/sim.cfg" "$ALM_TEST_DIR/sim.cfg.expected" "$1"
}

# Watches for the splash in the background and takes its picture the moment it shows; the splash is
# up only while start-up runs, so the test cannot wait for it in turn.
watch_for_splash() {  # shot name
  local id tries
  rm -f "$SPLASH_WATCH"
  for tries in $(seq 1 1200); do
    for id in $(xdotool search --onlyvisible --name "^$ALM_MAIN_TITLE\$" 2>/dev/null); do
      [ "$(window_size "$id" 2>/dev/null)" = "$ALM_SPLASH_SIZE" ] || continue
      echo "$id" >"$SPLASH_WATCH"
      if timeout 10 import -window "$id" "$ALM_E2E_SHOTS/$1.png" 2>/dev/null; then
        echo "$id shot" >"$SPLASH_WATCH"
      fi
      return 0
    done
    sleep 0.02
  done
}

# The splash was seen; when its picture was caught, the version label holds white text.
check_splash() {  # shot name
  local pixels
  [ -f "$SPLASH_WATCH" ] || fail "no splash window ($ALM_SPLASH_SIZE) was seen during start-up"
  log "ok: the splash showed"
  if ! grep -q shot "$SPLASH_WATCH"; then
    log "the splash closed before its picture could be taken"
    return 0
  fi
  log "screenshot $ALM_E2E_SHOTS/$1.png"
  pixels=$(convert "$ALM_E2E_SHOTS/$1.png" -crop "${SPLASH_VERSION_LABEL[2]}x${SPLASH_VERSION_LABEL[3]}+${SPLASH_VERSION_LABEL[0]}+${SPLASH_VERSION_LABEL[1]}" \
    +repage txt:- | grep -c -i "$WHITE" || true)
  [ "$pixels" -gt 10 ] || fail "the splash's version label shows no white text ($pixels white pixels)"
  log "ok: the splash's version label has text ($pixels white pixels)"
}

prepare_program_and_sim
rm -f "$ALM_PROGRAM_DIR/sim.cfg"

start_program
# The first start unpacks the program's pictures first.
product=$(wait_window "$ALM_PRODUCT_TITLE" 60)
sleep 0.5
window_shot "$product" "$ALM_TEST_NAME-product"
click_framed "$product" "${PRODUCT_CLIENT[@]}" "${PRODUCT_OK[@]}"
# The question is a plain message box: the only window of that caption at this point.
question=$(wait_window "$ALM_MAIN_TITLE" 15)
sleep 0.5
screenshot "$ALM_TEST_NAME-question"
[ ! -e "$ALM_PROGRAM_DIR/sim.cfg" ] || fail "sim.cfg written before the question was answered"
log "ok: no sim.cfg while the question is open"

watch_for_splash "$ALM_TEST_NAME-splash" &
watcher=$!
xdotool key --clearmodifiers Return
wait_window_gone "$question" "the question" 10
main=$(wait_main_window)
wait "$watcher" || true
expect_sim_cfg "sim.cfg"
window_visible "$product" && fail "the product window is still open"
check_splash "$ALM_TEST_NAME-splash"
screenshot "$ALM_TEST_NAME-main"
click_rect "$main" "${MAIN_EXIT[@]}"
wait_program_exit

# The second start-up knows the product: the main window comes without a product window first.
wait_main_without_product() {
  local tries
  for tries in $(seq 1 240); do
    [ -z "$(windows_titled "$ALM_PRODUCT_TITLE")" ] || fail "the product window showed on the second start"
    main=$(windows_sized "${ALM_MAIN_WIDTH}x$ALM_MAIN_HEIGHT" | head -n 1)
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
click_rect "$main" "${MAIN_EXIT[@]}"
wait_program_exit
