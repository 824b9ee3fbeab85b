# Helpers for the end-to-end tests of the quick-flight window. Source after lib.sh and lib_ui.sh
# (set_airport also needs lib_flows.sh); its controls' rectangles come from the program's layout
# file (rect NAME).

# A spot of the background that no control covers, between the altitude bar and the dials: the
# pointer there changes no button, and a click there takes the focus from a box.
read_spot BACKGROUND_SPOT alm4
# A scan yields once per airport, 22001 of them, for the search and again for Set's lookup.
SEARCH_SECONDS=90

# open_quick_flight MAIN: clicks the main window's Quick Flight and prints the window's id.
open_quick_flight() {
  click_control "$1" Form1 quickfltPIC
  wait_window "$(caption_of alm4)" 15 "$(size_of alm4)"
}

# start_at_quick_flight [SECONDS]: fresh copies of the program and the simulator, the program
# started (its main window given SECONDS to show) and its quick-flight window opened; sets main
# and quick to the two windows' ids.
start_at_quick_flight() {
  prepare_program_and_sim
  start_program
  main=$(wait_main_window "${1:-}")
  quick=$(open_quick_flight "$main")
}

# set_airport ID TEXT: the search for TEXT typed into the search box, then Set by Enter there;
# returns once Set has enabled the zoom buttons.
set_airport() {
  local id=$1
  type_into "$id" alm4 AptTEXT "$2"
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect SetPIC) set_e.bmp "Set after the search" "$SEARCH_SECONDS"
  # Each key started a search of its own; Enter acts only once the last one has ended.
  sleep 2
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect SetPIC) set_e.bmp "Set once the search has ended"
  xdotool key --clearmodifiers Return
  # Set enables the zoom buttons as its last step but the drags and the saved numbers.
  # shellcheck disable=SC2046
  wait_picture "$id" $(rect ZoomInPIC) zoom_in_e.bmp "ZoomIn after Set" "$SEARCH_SECONDS"
  sleep 1
}

# quick_flight_controls_in_order NAME...: those of the window's controls, in the order the window
# holds them, which is the order Tab goes.
quick_flight_controls_in_order() {
  alm_layout_built || fail "the native build wrote no layout ($ALM_LAYOUT)"
  awk -v wanted=" $* " '$1 == "control" && $2 == "alm4" && index(wanted, " " $3 " ") {print $3}' "$ALM_LAYOUT"
}

# --- Places on the airport map

# map_colour COLOUR [LEFT TOP WIDTH HEIGHT]: pixels of that colour in the map, or in a part of it
# given in map pixels. Needs quick, the quick-flight window's id.
map_colour() {
  local left top width height
  read -r left top width height <<<"$(rect aptmap)"
  if [ $# -gt 1 ]; then
    colour_count "$quick" $((left + $2)) $((top + $3)) "$4" "$5" "$1"
  else
    colour_count "$quick" "$left" "$top" "$width" "$height" "$1"
  fi
}

# map_airports_around ICAO RANGE MARGIN: "ICAO X Y" of every airport of the program's database
# (its own Data\ALM_APT.bin) that the map around ICAO at RANGE nm draws at least MARGIN pixels
# inside its edges, X and Y in map pixels: each at its bearing and great-circle distance from the
# airport, half the map's width being the range, as the rings stand for. The airport itself first.
map_airports_around() {
  local size
  read -r _ _ size _ <<<"$(rect aptmap)"
  perl -e '
    use strict;
    my ($file, $centre, $range, $side, $margin) = @ARGV;
    my $rad = atan2(1, 1) / 45;
    open(my $db, "<:raw", $file) or die "no $file";
    my (@all, $c);
    while (read($db, my $record, 64) == 64) {
      my ($icao, $lat, $lon) = unpack("a4 x36 f< f<", $record);
      $icao =~ s/ +$//;
      push @all, [$icao, $lat, $lon];
      $c = $all[-1] if $icao eq $centre;
    }
    die "no $centre in $file" unless $c;
    my ($p0, $l0) = ($c->[1] * $rad, $c->[2] * $rad);
    my @up = (cos($p0) * cos($l0), cos($p0) * sin($l0), sin($p0));
    my @north = (-sin($p0) * cos($l0), -sin($p0) * sin($l0), cos($p0));
    my @east = (-sin($l0), cos($l0), 0);
    for my $a ($c, grep { $_ != $c } @all) {
      my ($p, $l) = ($a->[1] * $rad, $a->[2] * $rad);
      my @v = (cos($p) * cos($l), cos($p) * sin($l), sin($p));
      my ($u, $n, $e) = map { my $w = $_; $v[0] * $w->[0] + $v[1] * $w->[1] + $v[2] * $w->[2] } (\@up, \@north, \@east);
      my $across = sqrt($n * $n + $e * $e);
      my $miles = atan2($across, $u) / $rad * 60;
      my ($x, $y) = ($side / 2, $side / 2);
      if ($across > 0) {
        $x += $side / 2 / $range * $miles * $e / $across;
        $y -= $side / 2 / $range * $miles * $n / $across;
      }
      next if $a != $c && ($x < $margin || $x > $side - $margin || $y < $margin || $y > $side - $margin);
      printf "%s %.1f %.1f %.4f\n", $a->[0], $x, $y, $a->[2];
    }' "$ALM_PROGRAM_DIR/Data/ALM_APT.bin" "$1" "$2" "$size" "$3"
}

# map_airport_at ICAO CENTRE RANGE: "X Y" where the map around CENTRE at RANGE nm draws ICAO.
map_airport_at() {
  map_airports_around "$2" "$3" 0 | awk -v icao="$1" '$1 == icao {print $2, $3; found = 1} END {exit !found}'
}

# expect_airport_symbol_at WHAT X Y: the map shows an airport's symbol centred on map pixel X, Y:
# its four ticks, left, up, right and down, 4 to 6 pixels out.
expect_airport_symbol_at() {
  local what=$1 x y dx dy
  x=$(printf '%.0f' "$2")
  y=$(printf '%.0f' "$3")
  for offset in "-5 0" "0 -5" "5 0" "0 5"; do
    read -r dx dy <<<"$offset"
    [ "$(map_colour "#800080" $((x + dx - 2)) $((y + dy - 2)) 5 5)" -gt 0 ] ||
      fail "no tick of $what's symbol at $((x + dx)),$((y + dy)) of the map (its centre $x,$y)"
  done
  log "ok: $what is drawn at $x,$y of the map"
}
map_has_airports() { [ "$(map_colour "#800080")" -gt 0 ]; }
