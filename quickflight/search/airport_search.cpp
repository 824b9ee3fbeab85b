// The incremental search of the search box and the small handlers around it. Set and the runway
// choice are in airport_set.cpp.
#include "quickflight/search/airport_search.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <string>

#include "common/message_table.h"
#include "common/message_window.h"
#include "quickflight/base/airport_keys.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_layout.h"
#include "quickflight/window/quick_flight_window.h"

namespace alm::quickflight {
namespace {

namespace b = alm4_buttons;

void ShowSetAs(QuickFlightContext& program, Alm4& window, short state) {
  common::SetButtonState(program.alm4Buttons[b::Set], state);
  PaintAlm4Buttons(program, window);
}

// What every search that has a text to look for starts with. Clearing searchRunning tells a search
// that still runs further out, in a yield, to stop adding.
void ClearForNewSearch(QuickFlightContext& program, Alm4& window) {
  program.search.runwayTable.fill(RunwayRecord{});
  window.aptCOMBO.setEnabled(false);
  window.setMousePointer(ui::MousePointer::Hourglass);
  program.quickFlight.readiness = ReadinessFlags{};
  window.rwyCOMBO.clear();
  window.rwyCOMBO.setEnabled(false);
  window.searchFlags.searchRunning = false;
  window.aptCOMBO.clear();
  window.searchFlags.firstMatchTaken = false;
}

void AddMatch(Alm4& window, const AirportRecord& airport) {
  window.aptCOMBO.setEnabled(true);
  window.aptCOMBO.addItem(DisplayKeyOf(airport));
  if (!window.searchFlags.firstMatchTaken) {
    window.aptCOMBO.setListIndex(0);
    window.searchFlags.firstMatchTaken = true;
  }
}

// Every airport in table order, with a yield before each: a keystroke handled in a yield runs its
// own search to its end in there, and this one then adds nothing more.
void ScanAirports(QuickFlightContext& program, Alm4& window, const std::string& text) {
  window.searchFlags.searchRunning = true;
  const KeySearch search(text);
  const DatabaseState& tables = program.databases;
  const std::int32_t last = std::min<std::int32_t>(tables.airportLast, static_cast<std::int32_t>(tables.airportTable.size()) - 1);
  platform::Platform& platform = program.platform();
  for (std::int32_t i = 0; i <= last; ++i) {
    platform.yieldToEvents();
    if (!window.searchFlags.searchRunning) return;
    const AirportRecord& airport = tables.airportTable[static_cast<std::size_t>(i)];
    if (search.foundIn(airport)) AddMatch(window, airport);
  }
}

// Also after a newer search ran inside this one's scan: the outcome is then that search's again.
void EndSearch(QuickFlightContext& program, Alm4& window) {
  window.searchFlags.searchRunning = false;
  if (!window.aptCOMBO.text().empty()) {
    window.setMousePointer(ui::MousePointer::Default);
    common::SetButtonState(program.alm4Buttons[b::Set], common::kButtonEnabled);
    window.aptCOMBO.setEnabled(true);
  } else if (!window.AptTEXT.text().empty()) {
    window.setMousePointer(ui::MousePointer::Default);
    if (!program.search.airportNotFoundShown) {
      common::ShowMessage(program, common::MessageKind::Warning, common::kMessageAirportNotFound);
      program.search.airportNotFoundShown = true;
    }
  } else {
    window.setMousePointer(ui::MousePointer::Arrow);
  }
  PaintAlm4Buttons(program, window);
}

}  // namespace

void SearchAirports(QuickFlightContext& program, Alm4& window) {
  ShowSetAs(program, window, common::kButtonDisabled);
  window.aptmap.setEnabled(false);
  const std::string text = window.AptTEXT.text();
  // Set writes the prompt back: the list keeps the airport just set.
  if (text == kSearchPrompt) {
    window.aptmap.setEnabled(true);
    return;
  }
  ClearForNewSearch(program, window);
  if (!text.empty()) {
    try {
      ScanAirports(program, window, text);
    } catch (const std::bad_alloc&) {
      // Out of memory for the list: it keeps the matches found so far.
    }
  }
  EndSearch(program, window);
}

void SearchBoxGotFocus(QuickFlightContext& program, Alm4& window) {
  window.AptTEXT.setSelection(0, static_cast<int>(window.AptTEXT.text().size()));
  program.search.airportNotFoundShown = false;
}

void SearchBoxKeyPress(QuickFlightContext& program, Alm4& window, ui::KeyPressEvent& e) {
  if (e.keyAscii != ui::kKeyReturn) return;
  if (window.aptCOMBO.text().empty() || window.mousePointer() == ui::MousePointer::Hourglass) return;
  SetAirport(program, window);
  e.keyAscii = 0;
}

void AirportListGotFocus(QuickFlightContext& program, Alm4& window) {
  ShowSetAs(program, window, common::kButtonEnabled);
}

}  // namespace alm::quickflight
