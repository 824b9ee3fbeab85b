/*
 * Holds the numbered messages in two tables: one pairs each message's kind and number with its
 * text size, the other holds texts indexed by number. FindMessage answers from the first table.
 * MessageText answers from the second, and builds the two texts that depend on program state on
 * each call.
 */
#include "common/message_table.h"

#include "common/program_context.h"

namespace alm::common {
namespace {

// Text sizes for MessageEntry::fontFactor, where the longest texts use the smaller size.
// ShowMessage multiplies them by the screen scale factor.
constexpr double kNormalText = 10;
constexpr double kLongText = 8;

// A pair is found only when both kind and number match, so for example (Warning, 0) finds nothing,
// because message 0 is listed as information.
constexpr MessageEntry kMessages[] = {
    {MessageKind::Information, kMessageScenarioSaved, kNormalText},
    {MessageKind::Information, kMessageStationChosen, kNormalText},
    {MessageKind::Information, kMessageSelectFlightInSimulator, kLongText},
    {MessageKind::Information, kMessageCloudsReplaced, kNormalText},
    {MessageKind::Information, kMessageSelectFlightAndWeather, kNormalText},
    {MessageKind::Warning, kMessageAirportNotFound, kNormalText},
    {MessageKind::Warning, kMessageOutOfMemory, kLongText},
    {MessageKind::Question, kMessageSimulatorFolder, kLongText},
    {MessageKind::Question, kMessageDeleteScenario, kNormalText},
    {MessageKind::Question, kMessageNoWeather, kNormalText},
};

// Indexed by message number, so the order must follow the kMessage constants 0 to 9. The null
// entries are numbers 1 and 7, whose text MessageText builds instead.
constexpr const char* kTexts[] = {
    "Aerolume 2000 has written and saved your Scenario File",
    nullptr,  // names the picked VOR station
    "Aerolume 2000 is unable to automatically start your flight.  Please select the Aerolume Flight from your "
    "Flight Simulator 2000 Select Flight menu.",
    "Aerolume 2000 has replaced the existing clouds in Flight Simulator 2000 with your selection",
    "Please select both a Flight and Weather file before continuing",
    "Aerolume 2000 was unable to find an airport that matched your search criteria",
    "Aerolume 2000 was unable to allocate memory.  Please try closing other open programs or restarting your "
    "computer to free system memory",
    nullptr,  // depends on the product
    "You are about to permanently delete a Scenario file.  Do you wish to continue?",
    "There is no weather file selected for this Quick Flight. You can select weather in the main screen. Do you "
    "wish to continue?",
};

constexpr char kFolderQuestionFs2000[] =
    "Aerolume 2000 was unable to find your Flight Simulator 2000 directory.  Please browse to your FS2000 "
    "directory and click on the FS2000 executable";
constexpr char kFolderQuestionCfs2[] =
    "Aerolume 2000 was unable to find your Combat Flight Simulator 2 directory.  Please browse to your CFS2 "
    "directory and click on the CFS2 executable";

}  // namespace

std::optional<MessageEntry> FindMessage(MessageKind kind, short number) {
  for (const MessageEntry& m : kMessages) {
    if (m.kind == kind && m.number == number) return m;
  }
  return std::nullopt;
}

std::string MessageText(const ProgramContext& program, short number) {
  // Number 1 is built on each call from the station held in the message state. Number 7 picks one
  // of the two folder questions by the product flag.
  if (number == kMessageStationChosen) return "You have selected the " + program.messages.chosenStation() + " VOR";
  if (number == kMessageSimulatorFolder) return program.product.useCfs2 ? kFolderQuestionCfs2 : kFolderQuestionFs2000;
  // Numbers outside 0..9 get an empty string, as do the null entries. For example, 10 is rejected
  // because 10 >= std::size(kTexts).
  if (number < 0 || number >= static_cast<short>(std::size(kTexts)) || !kTexts[number]) return {};
  return kTexts[number];
}

}  // namespace alm::common
