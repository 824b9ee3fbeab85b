// The airport search, Set and the runway choice, on a small airport and runway database of the
// tests' own, and once on the databases the build ships.
#include "quickflight/search/airport_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "common/message_window.h"
#include "quickflight/base/database_files.h"
#include "quickflight/window/quick_flight_buttons.h"
#include "quickflight/window/quick_flight_context.h"
#include "quickflight/window/quick_flight_layout.h"
#include "record_bytes.h"
#include "support/quick_flight_fixture.h"

namespace alm::quickflight {
namespace {

namespace b = quickflight::alm4_buttons;
using Bytes = std::vector<std::uint8_t>;
using quickflight::testing::PutFloat;
using quickflight::testing::PutInt;

// Each runway end record in the tests' runway file takes this many bytes, so the 1-based places
// that AirportFile writes advance in steps of 56.
constexpr std::size_t kRunwaySize = 56;

// resize both cuts and pads, so the result is always exactly width characters: "KJFK" at 4 stays
// as it is, "04L" at 5 becomes "04L  ".
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The text with its blank fill, byte by byte.
void PutPadded(Bytes& bytes, std::size_t at, std::string_view text, std::size_t width) {
  // Text longer than width is cut at width; shorter text is filled with blanks. For example, "04L"
  // in a field of width 5 is written as '0','4','L',' ',' '.
  for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
}

// One runway end as the test database describes it. The ILS frequency 0 means the end has none,
// and its list item then shows no "ILS - " part.
struct RunwayEnd {
  std::string designator;
  float trueHeading = 0;
  float magVariation = 0;
  float ils = 0;
};

// The record is laid out as the ICAO code in bytes 0 to 3 and the designator in 4 to 8, then
// floats at 9, 13, 25, 48 and 52. The latitude and longitude are the same for every end, and the
// other bytes stay zero.
Bytes RunwayEndBytes(const std::string& icao, const RunwayEnd& end) {
  Bytes b(kRunwaySize, 0);
  PutPadded(b, 0, icao, 4);
  PutPadded(b, 4, end.designator, 5);
  PutFloat(b, 9, 40.6f);
  PutFloat(b, 13, -73.8f);
  PutFloat(b, 25, end.magVariation);
  PutFloat(b, 48, end.ils);
  PutFloat(b, 52, end.trueHeading);
  return b;
}

// One airport of the test database. Its ends are written contiguously to the runway file, and its
// record points at the first of them.
struct TestAirport {
  std::string icao;
  std::string name;
  std::int32_t elevation = 0;
  std::vector<RunwayEnd> ends;
  // The record claims more ends than it has (more than the table holds, or past the file's end).
  std::int32_t claimedEnds = -1;
};

// Table order matters: the search lists in it, and the last record is the table's last.
const std::vector<TestAirport>& TestAirports() {
  // The indices into this list are the ones KeysOf uses and the ones the expected search results
  // name. For example, 1, 2 and 7 are the three keys that contain "kennedy".
  static const std::vector<TestAirport> airports = {
      {"EGLL", "London Heathrow", 83, {{"09L", 90, 358}}},
      {"KJFK", "John F Kennedy Intl", 13, {{"04L", 40, 350, 110.3f}, {"04R", 40, 10}, {"05", 5, 10}}},
      {"KASX", "John F Kennedy Memorial", 827, {}},
      {"LFPG", "Paris Charles de Gaulle", 392, {}},
      {"LSZH", "Z\xfcrich", 1417, {}},
      {"KDUP", "Duplicate Field", 100, {}},
      {"KDUP", "Duplicate Field", 200, {{"09", 90, 0, 111}, {"09", 90, 2, 109.5f}}},
      {"9NY4", "Kennedy Airfield", 500, {}},
      {"XNON", "No Runways", 10, {}},
      {"XBIG", "Many Runway Ends", 20, std::vector<RunwayEnd>(60, RunwayEnd{"18", 180, 0}), 60},
      {"YSSY", "Sydney Kingsford Smith", 21, {}},
      {"XEND", "Ends Past The File", 30, {{"10", 100, 0}, {"28", 280, 0}}, 3},
      {"NZAA", "Auckland", 23, {{"23L", 230, 19}}},
  };
  return airports;
}

// The key that the airport list shows: four ICAO characters, " - ", then the name padded to 36,
// which is 43 characters in all.
std::string KeyOf(const TestAirport& a) { return Padded(a.icao, 4) + " - " + Padded(a.name, 36); }

std::vector<std::string> KeysOf(std::initializer_list<int> indices) {
  std::vector<std::string> keys;
  for (int i : indices) keys.push_back(KeyOf(TestAirports()[static_cast<std::size_t>(i)]));
  return keys;
}

// The runway ends of every airport, in table order, except those of the airport that claims
// more than it has: its ends come last, with the first bytes of one more end, where the file ends.
std::string RunwayFileAndPlaces(std::vector<std::int32_t>& places) {
  // The places are 1-based byte offsets of each airport's first end: EGLL gets 1 and KJFK gets 57.
  // KASX gets 57 + 3 × 56 = 225, because KJFK has three ends; an airport without ends still gets
  // the offset where its ends would begin.
  const std::vector<TestAirport>& airports = TestAirports();
  places.assign(airports.size(), 0);
  Bytes runways;
  auto append = [&](std::size_t i) {
    places[i] = static_cast<std::int32_t>(runways.size()) + 1;
    for (const RunwayEnd& end : airports[i].ends) {
      const Bytes bytes = RunwayEndBytes(airports[i].icao, end);
      runways.insert(runways.end(), bytes.begin(), bytes.end());
    }
  };
  // XEND is matched by ICAO code, so its ends are appended after every other airport's ends.
  const auto pastTheEnd = [&](std::size_t i) { return airports[i].icao == "XEND"; };
  for (std::size_t i = 0; i < airports.size(); ++i) {
    if (!pastTheEnd(i)) append(i);
  }
  for (std::size_t i = 0; i < airports.size(); ++i) {
    if (pastTheEnd(i)) append(i);
  }
  // Only 20 of the 56 bytes of a third end are written. XEND claims 3 ends, so its third claimed
  // end runs past the end of the file.
  const Bytes cut = RunwayEndBytes("XEND", RunwayEnd{"05", 50, 0, 108.9f});
  runways.insert(runways.end(), cut.begin(), cut.begin() + 20);
  // The bytes are copied into a string so that put can store them as the file's contents.
  return {runways.begin(), runways.end()};
}

// The airport file has one 64-byte record per airport, in the table's order. Latitude is 40.5 plus
// the index, which is why KJFK at index 1 sets 41.5. The longitude is -73.25 and the frequency is
// 115.1 for all of them.
std::string AirportFile(const std::vector<std::int32_t>& places) {
  Bytes airports;
  for (std::size_t i = 0; i < TestAirports().size(); ++i) {
    const TestAirport& a = TestAirports()[i];
    Bytes record(64, 0);
    PutPadded(record, 0, a.icao, 4);
    PutPadded(record, 4, a.name, 36);
    PutFloat(record, 40, 40.5f + static_cast<float>(i));
    PutFloat(record, 44, -73.25f);
    PutInt(record, 48, a.elevation);
    PutFloat(record, 52, 115.1f);
    PutInt(record, 56, places[i]);
    // A negative claimedEnds, the default, makes the record claim exactly the ends it was given.
    // XBIG claims 60 and XEND claims 3.
    PutInt(record, 60, a.claimedEnds >= 0 ? a.claimedEnds : static_cast<std::int32_t>(a.ends.size()));
    airports.insert(airports.end(), record.begin(), record.end());
  }
  return {airports.begin(), airports.end()};
}

// The search box and the two lists, as the user types, sets and reads them.
class SearchFixture : public alm::testing::QuickFlightFixture {
 protected:
  // Both lists are read through their items, which are the strings the user sees.
  std::vector<std::string> listed() { return window().aptCOMBO.items(); }
  std::vector<std::string> runwayItems() { return window().rwyCOMBO.items(); }
  // The user answers the one warning that may come, with OK.
  void answerWarning() {
    // The handler is registered ahead of time and runs when the modal form named Form6 opens. It
    // clicks the form's OK picture, so a test that registers it and sees no warning leaves the
    // script unused.
    platform().onModal("Form6", [this](ui::Form& form) { platform().click(static_cast<common::Form6&>(form).MsgOKPIC); });
  }
  // Focus elsewhere and back, so that the box's focus rule selects the text to type over.
  bool typeAfresh(const std::string& text) {
    // Leaving first means the next focus applies the box's rule of selecting its text. The typed
    // text then replaces the old search instead of being appended to it.
    if (window().AptTEXT.hasFocus()) leave(window().AptTEXT);
    return type(window().AptTEXT, text);
  }
  // A newline is typed as Enter, which sets the airport that the search leaves chosen in the list.
  bool setAirport(const std::string& search) { return typeAfresh(search + "\n"); }
  // The click sounds played since the window opened (the main window's button played one).
  std::size_t clicksSince(std::size_t before) { return platform().records().sounds.size() - before; }
  // The sound count is taken before an action, so that clicksSince can count only the clicks the
  // action caused.
  std::size_t clicksSoFar() { return platform().records().sounds.size(); }
};

class AirportSearch : public SearchFixture {
 protected:
  // Both database files are written from the same places vector, so each airport record points at
  // its own ends in the runway file.
  void prepareData() override {
    std::vector<std::int32_t> places;
    const std::string runways = RunwayFileAndPlaces(places);
    put(DatabasePath(alm::testing::kProgramFolder, kRunwayDatabaseFile), runways);
    put(DatabasePath(alm::testing::kProgramFolder, kAirportDatabaseFile), AirportFile(places));
  }
  // Every test of AirportSearch starts with the window already open, over the test database.
  void SetUp() override { open(); }
};

// The six flags as digits, airport first: "110111".
std::string Digits(const ReadinessFlags& f) {
  // The order is airport, aircraft, position, altitude, airspeed, heading. "110111" is therefore
  // every flag except position, which Set leaves cleared.
  std::string digits;
  for (bool flag : {f.airport, f.aircraft, f.position, f.altitude, f.airspeed, f.heading}) digits += flag ? '1' : '0';
  return digits;
}

constexpr char kNoFlags[] = "000000";
constexpr char kFlagsAfterSet[] = "110111";
// A step of the scan long enough that a scan of the test's few airports spans several slices, as a
// scan of the real table does, so that keys typed meanwhile arrive while it runs.
constexpr std::uint64_t kSlowStepNanos = 300000;
// Every yield asks the queue.
constexpr std::uint64_t kSliceLongStepNanos = 1000000;

TEST_F(AirportSearch, KeysTypedWhileEachScanRunsLeaveExactlyTheFullTextsMatches) {
  // With 0.3 ms a yield, a scan of the 13 test airports lasts several slices, so keys scheduled
  // between yields arrive in the middle of a scan.
  platform().setYieldStepNanos(kSlowStepNanos);
  const std::string text = "kennedy";
  int arrivedDuringAScan = 0;
  std::function<void(std::size_t)> typeKey = [&](std::size_t i) {
    if (window().searchFlags.searchRunning) ++arrivedDuringAScan;
    // The next key is scheduled to come 2 yields into the scan that the current key starts. i is
    // captured by value so that each step types its own letter. typeKey is captured by reference,
    // which is why it is a std::function.
    if (i + 1 < text.size()) platform().duringEventsAfterYields(2, [&typeKey, i] { typeKey(i + 1); });
    platform().typeText(window().AptTEXT, text.substr(i, 1));
  };
  ASSERT_TRUE(platform().focus(window().AptTEXT));
  typeKey(0);
  // Every key after the first arrives while the previous key's scan is still running: 7 letters
  // give 6 such arrivals.
  EXPECT_EQ(arrivedDuringAScan, 6);
  // An empty unused script shows that each scheduled key was delivered.
  EXPECT_TRUE(platform().script().unused().empty());
  EXPECT_EQ(window().AptTEXT.text(), "kennedy");
  // Only the matches for the full text "kennedy" remain, in table order. There are none for a
  // shorter prefix left over from an interrupted scan.
  EXPECT_EQ(listed(), KeysOf({1, 2, 7}));
  EXPECT_EQ(window().aptCOMBO.text(), KeyOf(TestAirports()[1]));
  EXPECT_FALSE(window().searchFlags.searchRunning);
  EXPECT_EQ(window().mousePointer(), ui::MousePointer::Default);
  EXPECT_EQ(state(b::Set), 1);
}

TEST_F(AirportSearch, FindsTheTextAnywhereInTheKeyWithoutRegardToCase) {
  struct Case {
    std::string typed;
    std::vector<std::string> found;
  };
  // A plain "-" is found in every key, because every key holds " - " between the code and the
  // name.
  const std::vector<std::string> everyAirport = KeysOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  for (const Case& c : {Case{"-", everyAirport}, Case{"kjfk", KeysOf({1})}, Case{"KJFK", KeysOf({1})},
                        Case{"KjFk", KeysOf({1})}, Case{"john f", KeysOf({1, 2})}, Case{"JOHN F", KeysOf({1, 2})},
                        Case{"z\xfcrich", KeysOf({4})}, Case{"Z\xdcRICH", KeysOf({4})},
                        Case{"lszh - z", KeysOf({4})}, Case{"aa - auck", KeysOf({12})}}) {
    ASSERT_TRUE(typeAfresh(c.typed));
    EXPECT_EQ(listed(), c.found) << c.typed;
    EXPECT_EQ(window().aptCOMBO.text(), c.found.front()) << c.typed;
  }
}

TEST_F(AirportSearch, ASearchDisablesWhatSetEnabledAndClearsTheFlags) {
  ASSERT_TRUE(setAirport("kjfk"));
  // Typing a new search after Set undoes what Set did: the flags, the runway list and the map are
  // reset.
  ASSERT_TRUE(typeAfresh("ken"));
  EXPECT_EQ(Digits(flags()), kNoFlags);
  EXPECT_TRUE(runwayItems().empty());
  EXPECT_FALSE(window().rwyCOMBO.enabled());
  EXPECT_FALSE(window().aptmap.enabled());
  // The search empties the runway table, which now compares equal to a default record in its first
  // entry.
  EXPECT_EQ(program().search.runwayTable[0], RunwayRecord{});
  // The chosen airport's values and its chosen runway end stay until the next Set.
  EXPECT_EQ(program().airport.airportIcao, "KJFK") << "the chosen airport stays until the next Set";
  EXPECT_EQ(program().runway.selectedRunway, "04L  ");
}

TEST_F(AirportSearch, ClearingTheBoxEmptiesBothListsWithTheArrowPointerAndNoWarning) {
  ASSERT_TRUE(setAirport("kjfk"));
  // A backspace in the selected text empties the box, which is the case of a search with nothing
  // to find.
  ASSERT_TRUE(typeAfresh("\b"));
  EXPECT_EQ(window().AptTEXT.text(), "");
  EXPECT_TRUE(listed().empty());
  EXPECT_EQ(window().aptCOMBO.text(), "");
  EXPECT_TRUE(runwayItems().empty());
  EXPECT_EQ(Digits(flags()), kNoFlags);
  EXPECT_EQ(window().mousePointer(), ui::MousePointer::Arrow);
  EXPECT_EQ(state(b::Set), 0);
  // An empty box is not treated as a failed search, so the not-found flag stays clear.
  EXPECT_FALSE(program().search.airportNotFoundShown);
}

// The path Set takes when it writes the prompt back.
TEST_F(AirportSearch, ThePromptOnlyDisablesSetAndEnablesTheMap) {
  ASSERT_TRUE(setAirport("kjfk"));
  ASSERT_TRUE(platform().focus(window().aptCOMBO));
  ASSERT_EQ(state(b::Set), 1);
  // The map is disabled by hand, so that the test can show that the prompt path enables it again.
  window().aptmap.setEnabled(false);
  ASSERT_EQ(window().AptTEXT.text(), kSearchPrompt);
  // SearchAirports is run directly while the box still holds the prompt that Set wrote back. This
  // path touches only Set and the map, and leaves the lists and flags as Set left them.
  ASSERT_TRUE(platform().runEvent([&] { SearchAirports(program(), window()); }));
  EXPECT_EQ(state(b::Set), 0);
  EXPECT_TRUE(window().aptmap.enabled());
  EXPECT_EQ(listed(), KeysOf({1}));
  EXPECT_EQ(window().aptCOMBO.text(), KeyOf(TestAirports()[1]));
  EXPECT_EQ(runwayItems().size(), 3u);
  EXPECT_EQ(Digits(flags()), kFlagsAfterSet);
  EXPECT_EQ(window().mousePointer(), ui::MousePointer::Default);
}

TEST_F(AirportSearch, TwoFailedSearchesInOneFocusWarnOnceAndTheNextFocusWarnsAgain) {
  int warnings = 0;
  platform().onModal("Form6", [&](ui::Form& form) {
    ++warnings;
    platform().click(static_cast<common::Form6&>(form).MsgOKPIC);
  });
  // Each of the two keys fails to match anything. The not-found flag stops the second key from
  // warning again within the same focus.
  ASSERT_TRUE(typeAfresh("@@"));
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(window().mousePointer(), ui::MousePointer::Default);
  EXPECT_TRUE(listed().empty());
  EXPECT_TRUE(program().search.airportNotFoundShown);
  // The second handler is registered only for the new focus. typeAfresh leaves the box and comes
  // back to it, which clears the flag, so the next failure may warn again.
  answerWarning();
  ASSERT_TRUE(typeAfresh("@"));
  EXPECT_TRUE(platform().script().unused().empty()) << "a new focus may warn again";
}

TEST_F(AirportSearch, TheSearchBoxFocusSelectsItsTextAndAllowsTheWarningAgain) {
  answerWarning();
  ASSERT_TRUE(typeAfresh("@#"));
  ASSERT_TRUE(leave(window().AptTEXT));
  ASSERT_TRUE(platform().focus(window().AptTEXT));
  // Regaining focus selects the whole of the two-character text and clears the not-found flag.
  EXPECT_EQ(window().AptTEXT.selStart(), 0);
  EXPECT_EQ(window().AptTEXT.selLength(), 2);
  EXPECT_FALSE(program().search.airportNotFoundShown);
}

TEST_F(AirportSearch, TheAirportListsFocusEnablesSet) {
  ASSERT_TRUE(setAirport("kjfk"));
  ASSERT_EQ(state(b::Set), 0);
  ASSERT_TRUE(platform().focus(window().aptCOMBO));
  EXPECT_EQ(state(b::Set), 1);
}

TEST_F(AirportSearch, EnterSetsTheAirportAndOpensTheRestOfTheWindow) {
  const std::size_t clicks = clicksSoFar();
  ASSERT_TRUE(setAirport("kjfk"));
  const ChosenAirport& a = program().airport;
  EXPECT_TRUE(a.airportIsSet);
  EXPECT_EQ(a.airportIcao, "KJFK");
  EXPECT_EQ(a.airportElevation, 13);
  EXPECT_EQ(a.airportLat, 41.5f);
  // The airport values come straight from the record: latitude 40.5 + 1 for index 1, and the
  // longitude and frequency that AirportFile writes to every airport.
  EXPECT_EQ(a.airportLon, -73.25f);
  EXPECT_EQ(a.airportAtisFreq, 115.1f);
  EXPECT_EQ(a.airportRunwayCount, 3);
  EXPECT_EQ(Digits(flags()), kFlagsAfterSet);
  EXPECT_EQ(window().AptTEXT.text(), kSearchPrompt);
  EXPECT_FALSE(window().Label1.visible());
  for (ui::ComboBox* list : {&window().acftCOMBO, &window().timeCOMBO, &window().seasonCOMBO}) {
    EXPECT_TRUE(list->visible()) << list->name();
  }
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &window().rwyCOMBO, &window().acftCOMBO, &window().timeCOMBO, &window().seasonCOMBO, &window().asiTEXT,
           &window().altTEXT, &window().hdgTEXT, &window().acftLABEL, &window().aptmap, &window().altpic,
           &window().hdg, &window().asi}) {
    EXPECT_TRUE(c->enabled()) << c->name();
  }
  for (std::size_t button : {b::ZoomIn, b::ZoomOut, b::selacft}) EXPECT_EQ(state(button), 1) << button;
  EXPECT_EQ(state(b::Set), 0) << "the prompt written back disables it";
  EXPECT_EQ(state(b::Ok), 0);
  // Set plays exactly one click sound, and it is the program's click file.
  EXPECT_EQ(clicksSince(clicks), 1u);
  EXPECT_EQ(platform().records().sounds.back(), "C:\\Aerolume\\Data\\click.wav");
}

TEST_F(AirportSearch, SetListsTheRunwayEndsAndChoosesTheFirst) {
  ASSERT_TRUE(setAirport("kjfk"));
  // Each item is "Rwy - ", then the five-character designator, then " ILS - " and the frequency
  // only when it is not zero.
  EXPECT_EQ(runwayItems(), (std::vector<std::string>{"Rwy - 04L   ILS - 110.3", "Rwy - 04R  ", "Rwy - 05   "}));
  EXPECT_EQ(window().rwyCOMBO.listIndex(), 0);
  const ChosenRunway& r = program().runway;
  EXPECT_EQ(r.selectedRunway, "04L  ");
  EXPECT_EQ(r.ilsFreq, 110.3f);
  // The course is the true heading minus the variation, brought back into 0 to 360: 40 − 350 =
  // −310, and −310 + 360 = 50.
  EXPECT_EQ(r.ilsCourse, 50.0f);
  EXPECT_EQ(r.runwayMagVariation, 350.0f);
  EXPECT_EQ(program().navigation.mapMagVariation, 350.0);
}

TEST_F(AirportSearch, TheRunwayChoiceTakesTheEndsCourseAndVariation) {
  struct Case {
    int item;
    float ils;
    float course;
    float variation;
  };
  ASSERT_TRUE(setAirport("kjfk"));
  // For 04R, 40 − 10 = 30, and for 05, 5 − 10 = −5, which becomes 355. Going back to item 0
  // restores the ILS values.
  for (const Case& c : {Case{1, 0, 30, 10}, Case{2, 0, 355, 10}, Case{0, 110.3f, 50, 350}}) {
    ASSERT_TRUE(platform().click(window().rwyCOMBO, c.item));
    // Characters 6 to 10 of the item, right after "Rwy - ", are the padded designator.
    EXPECT_EQ(program().runway.selectedRunway, runwayItems()[static_cast<std::size_t>(c.item)].substr(6, 5));
    EXPECT_EQ(program().runway.ilsFreq, c.ils) << c.item;
    EXPECT_EQ(program().runway.ilsCourse, c.course) << c.item;
    EXPECT_EQ(program().runway.runwayMagVariation, c.variation) << c.item;
  }
}

TEST_F(AirportSearch, OfEqualKeysAndOfEqualDesignatorsTheLastWins) {
  ASSERT_TRUE(typeAfresh("kdup"));
  // Both records with the same key are listed. Enter then sets the second, whose elevation is 200,
  // and of its two "09" ends the later one supplies the ILS frequency and the variation.
  EXPECT_EQ(listed(), KeysOf({5, 6}));
  ASSERT_TRUE(type(window().AptTEXT, "\n"));
  EXPECT_EQ(program().airport.airportElevation, 200);
  EXPECT_EQ(runwayItems(), (std::vector<std::string>{"Rwy - 09    ILS - 111", "Rwy - 09    ILS - 109.5"}));
  EXPECT_EQ(program().runway.ilsFreq, 109.5f);
  EXPECT_EQ(program().runway.runwayMagVariation, 2.0f);
}

TEST_F(AirportSearch, TheLastAirportOfTheTableCanBeFoundAndSet) {
  ASSERT_TRUE(setAirport("nzaa"));
  EXPECT_EQ(program().airport.airportIcao, "NZAA");
  EXPECT_EQ(runwayItems(), std::vector<std::string>{"Rwy - 23L  "});
  // The last record of the table is reached: 230 − 19 gives the course 211.
  EXPECT_EQ(program().runway.ilsCourse, 211.0f);
}

// More ends than the table holds, and ends claimed past the file's end: the list shows the ends
// that the table holds whole, and the count says how many.
TEST_F(AirportSearch, TheRunwayListHoldsOnlyEndsReadWhole) {
  struct Case {
    const char* search;
    std::size_t listed;
  };
  // XBIG claims 60 ends, which is more than kRunwayTableSize holds. XEND claims 3, but its third
  // end is cut off by the end of the file, so only 2 are listed.
  for (const Case& c : {Case{"xbig", kRunwayTableSize}, Case{"xend", 2}}) {
    ASSERT_TRUE(setAirport(c.search));
    EXPECT_EQ(runwayItems().size(), c.listed) << c.search;
    EXPECT_EQ(program().airport.airportRunwayCount, static_cast<int>(c.listed)) << c.search;
  }
  EXPECT_EQ(runwayItems(), (std::vector<std::string>{"Rwy - 10   ", "Rwy - 28   "}));
}

TEST_F(AirportSearch, AnAirportWithoutRunwayEndsKeepsTheChosenEndAndTakesNoVariation) {
  ASSERT_TRUE(setAirport("kjfk"));
  ASSERT_TRUE(setAirport("xnon"));
  EXPECT_TRUE(runwayItems().empty());
  // With no ends, nothing is chosen in the list and the map variation is 0. The earlier runway
  // values from KJFK remain.
  EXPECT_EQ(window().rwyCOMBO.listIndex(), -1);
  EXPECT_EQ(program().navigation.mapMagVariation, 0.0);
  EXPECT_EQ(program().runway.selectedRunway, "04L  ");
  EXPECT_EQ(program().runway.ilsFreq, 110.3f);
}

TEST_F(AirportSearch, TheFrequencyShowsWithTheUsersDecimalSeparator) {
  platform().setDecimalSeparator(",");
  ASSERT_TRUE(setAirport("kjfk"));
  // The frequency in the item follows the platform's decimal separator, and not a fixed '.'.
  EXPECT_EQ(runwayItems().front(), "Rwy - 04L   ILS - 110,3");
}

TEST_F(AirportSearch, SetActsWhileItsButtonShowsDisabled) {
  ASSERT_TRUE(setAirport("kjfk"));
  ASSERT_EQ(state(b::Set), 0);
  // The elevation is set to -1 and the flags cleared as markers, so that the click can be seen to
  // run Set again.
  program().airport.airportElevation = -1;
  program().quickFlight.readiness = ReadinessFlags{};
  const std::size_t clicks = clicksSoFar();
  ASSERT_TRUE(click(window().SetPIC));
  EXPECT_EQ(program().airport.airportElevation, 13);
  EXPECT_EQ(Digits(flags()), kFlagsAfterSet);
  EXPECT_EQ(clicksSince(clicks), 1u);
}

TEST_F(AirportSearch, WhileTheHourglassShowsNeitherSetNorEnterActs) {
  ASSERT_TRUE(typeAfresh("kjfk"));
  // With 1 ms a yield, every yield looks at the queue, so the click and the Enter are handled
  // while the scan runs.
  platform().setYieldStepNanos(kSliceLongStepNanos);
  const std::size_t clicks = clicksSoFar();
  bool tried = false;
  platform().duringEventsAfterYields(4, [&] {
    ASSERT_EQ(window().mousePointer(), ui::MousePointer::Hourglass);
    ASSERT_FALSE(window().aptCOMBO.text().empty()) << "the scan has found a match already";
    EXPECT_TRUE(click(window().SetPIC));
    // Key code 13 is Enter. Like the click on Set, it must do nothing while the hourglass shows.
    EXPECT_TRUE(platform().pressKey(window().AptTEXT, 13, 13));
    tried = true;
  });
  ASSERT_TRUE(typeAfresh("k"));
  EXPECT_TRUE(tried);
  EXPECT_FALSE(program().airport.airportIsSet);
  EXPECT_EQ(clicksSince(clicks), 0u);
  // The click and the Enter during the scan leave no airport set, play no click and do not write
  // the prompt back.
  EXPECT_EQ(window().AptTEXT.text(), "k");
}

TEST_F(AirportSearch, TheScanOfTheTableAsksTheQueueOnlyOnceASlice) {
  platform().setYieldStepNanos(kSlowStepNanos);
  const std::uint64_t looks = platform().queueLooks();
  ASSERT_TRUE(typeAfresh("-"));
  // 13 yields of 0.3 ms: about one look a millisecond.
  EXPECT_GE(platform().queueLooks() - looks, 3u);
  // 13 yields of 0.3 ms make about 3.9 ms. At one look per millisecond-long slice, that gives
  // between 3 and 5 looks.
  EXPECT_LE(platform().queueLooks() - looks, 5u);
}

// The databases the build ships, typed into as a user types: each key while the scan of the
// previous one runs.
class ShippedAirportSearch : public SearchFixture {
 protected:
  void prepareData() override {
    for (const char* file : {kAirportDatabaseFile, kVorDatabaseFile, kRunwayDatabaseFile}) {
      // The part of the database's file name after its first backslash names the file inside the
      // generated Data folder.
      const std::filesystem::path name = std::string(file).substr(std::string(file).find('\\') + 1);
      std::ifstream in(std::filesystem::path(ALM_GENERATED_DIR) / "Data" / name, std::ios::binary);
      ASSERT_TRUE(in) << name;
      std::stringstream bytes;
      bytes << in.rdbuf();
      put(DatabasePath(alm::testing::kProgramFolder, file), bytes.str());
    }
  }
};

TEST_F(ShippedAirportSearch, KennedyTypedAsAUserTypesListsKjfkFirstAndEnterSetsIt) {
  open();
  // A key every two thousand airports: several keys arrive while one scan runs.
  constexpr std::uint64_t kYieldsBetweenKeys = 2000;
  const std::string text = "kennedy";
  int arrivedDuringAScan = 0;
  std::function<void(std::size_t)> typeKey = [&](std::size_t i) {
    if (window().searchFlags.searchRunning) ++arrivedDuringAScan;
    if (i + 1 < text.size()) platform().duringEventsAfterYields(kYieldsBetweenKeys, [&typeKey, i] { typeKey(i + 1); });
    platform().typeText(window().AptTEXT, text.substr(i, 1));
  };
  ASSERT_TRUE(platform().focus(window().AptTEXT));
  typeKey(0);
  EXPECT_EQ(arrivedDuringAScan, 6);
  EXPECT_TRUE(platform().script().unused().empty());
  ASSERT_FALSE(listed().empty());
  ASSERT_TRUE(type(window().AptTEXT, "\n"));
  // The first listed key is cut to 43 characters: 4 for the code, 3 for " - " and 36 for the name.
  EXPECT_EQ(listed().front(), "KJFK - John F. Kennedy International Airpor");
  for (const std::string& key : listed()) {
    std::string lowered = key;
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_NE(lowered.find("kennedy"), std::string::npos) << key;
  }
  EXPECT_EQ(program().airport.airportIcao, "KJFK");
  std::vector<std::string> ends = runwayItems();
  // The ends are sorted before the comparison, so that only the set of ends is checked and not
  // their order in the shipped file.
  std::sort(ends.begin(), ends.end());
  EXPECT_EQ(ends, (std::vector<std::string>{"Rwy - 04L  ", "Rwy - 04R  ", "Rwy - 13L  ", "Rwy - 13R  ", "Rwy - 22L  ",
                                            "Rwy - 22R  ", "Rwy - 31L  ", "Rwy - 31R  "}));
  EXPECT_EQ(window().rwyCOMBO.listIndex(), 0);
}

}  // namespace
}  // namespace alm::quickflight
