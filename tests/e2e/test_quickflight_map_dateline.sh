#!/usr/bin/env bash
# Labasa, in Fiji, lies beside the 180th meridian: set at 80 nm, the map shows its neighbours on
# both sides of the line, each where its bearing and distance put it, and none of them twice.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/lib_ui.sh"
source "$(dirname "$0")/lib_flows.sh"
source "$(dirname "$0")/lib_quickflight.sh"

# Neighbours this far inside the map's edges show their whole symbol.
EDGE_MARGIN=8

check_neighbours_on_both_sides() {
  local neighbours icao x y lon across=0 count=0
  neighbours=$(map_airports_around NFNL 80 "$EDGE_MARGIN" | tail -n +2)
  [ -n "$neighbours" ] || fail "the program's airports have no neighbour of NFNL within 80 nm"
  while read -r icao x y lon; do
    expect_airport_symbol_at "$icao" "$x" "$y"
    count=$((count + 1))
    awk -v lon="$lon" 'BEGIN {exit !(lon < 0)}' && across=$((across + 1))
  done <<<"$neighbours"
  [ "$across" -gt 0 ] || fail "none of NFNL's $count neighbours lies across the 180th meridian"
  log "ok: $count neighbours of Labasa drawn, $across of them across the 180th meridian"
}

start_at_quick_flight
wait_painted "$quick" "the quick-flight window"
set_airport "$quick" NFNL
wait_until 10 "the map around Labasa shows no airport" map_has_airports
window_shot "$quick" "$ALM_TEST_NAME-80nm"
check_neighbours_on_both_sides
