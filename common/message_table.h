// The program's numbered messages: kind, number, text and text size.
#pragma once

#include <optional>
#include <string>

namespace alm::common {

class ProgramContext;

// FolderQuestion is the question that asks for the simulator's folder.
enum class MessageKind { Information, Warning, Question, FolderQuestion };

// The messages by their number, which the table below and every caller share.
inline constexpr short kMessageScenarioSaved = 0;
inline constexpr short kMessageStationChosen = 1;  // names MessageState::chosenStation()
inline constexpr short kMessageSelectFlightInSimulator = 2;
inline constexpr short kMessageCloudsReplaced = 3;
inline constexpr short kMessageSelectFlightAndWeather = 4;
inline constexpr short kMessageAirportNotFound = 5;
inline constexpr short kMessageOutOfMemory = 6;
inline constexpr short kMessageSimulatorFolder = 7;  // shown as the folder question
inline constexpr short kMessageDeleteScenario = 8;
inline constexpr short kMessageNoWeather = 9;

struct MessageEntry {
  MessageKind kind;
  short number;
  double fontFactor;  // points at 96 dots per inch
};

// The entry of a pair of kind and number; nothing for a pair the program never shows.
std::optional<MessageEntry> FindMessage(MessageKind kind, short number);
// The text of a message, which for some numbers depends on the product or the map.
std::string MessageText(const ProgramContext& program, short number);

}  // namespace alm::common
