/*
 * Moves scenarios between the packed .scn form and the loose files the editor works on. Opening
 * reads the chosen scenario and writes its flight and weather copies into the simulator's Pilots
 * folder and its picture into Images\temp.bmp. It then fills the editor's state and shows it.
 * Saving frames the editor's picture and writes the description to temp.bin. It then reads the
 * flight, weather and picture and appends them after a header into the scenario's .scn file. Only
 * a complete write removes temp.bin and Temp-Saved.bmp; a failed one keeps the framed picture in
 * Temp-Saved.bmp.
 */
#include "scenarios/scenario_editing.h"

#include <new>

#include "common/message_table.h"
#include "common/message_window.h"
#include "scenarios/picture_framing.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenario_names.h"
#include "scenarios/scenarios_context.h"
#include "scenarios/set_aside.h"

namespace alm::scenarios {
namespace {

std::string PilotsPath(const ScenariosContext& program, const std::string& name) {
  return program.simulator.simFolder + "\\Pilots\\" + name;
}

std::string TempPicturePath(const ScenariosContext& program) { return program.programPath("Images\\temp.bmp"); }
std::string SavedPicturePath(const ScenariosContext& program) { return program.programPath("Images\\Temp-Saved.bmp"); }
std::string DescriptionWorkFile(const ScenariosContext& program) { return program.programPath("temp.bin"); }

// The flight and weather copies, and the picture; on a failure the copies already written go again
// and the user's files are back in place.
bool ExtractParts(ScenariosContext& program, const std::string& item, const ScenarioParts& parts) {
  // The && chain stops at the first failed write, so later parts are not written once an earlier
  // one fails.
  if (WriteExtractedCopy(program, PilotsPath(program, item + ".FLT"), parts.flight) &&
      WriteExtractedCopy(program, PilotsPath(program, item + ".WX"), parts.weather) &&
      WriteBytes(program, TempPicturePath(program), parts.picture)) {
    return true;
  }
  RemoveExtractedCopies(program);
  return false;
}

// Views the string's characters as bytes without copying; the span is valid only while s lives
// unchanged.
std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A part that exists must be read; a name with no file in Pilots packs as an empty part.
std::optional<std::vector<std::uint8_t>> ReadPart(ScenariosContext& program, const std::string& path) {
  // A missing file gives an empty vector, not nullopt, so only a file that exists but cannot be
  // read fails the save.
  if (!program.platform().fileExists(path)) return std::vector<std::uint8_t>{};
  return program.platform().readFile(path);
}

struct PackedParts {
  std::vector<std::uint8_t> flight;
  std::vector<std::uint8_t> weather;
  std::vector<std::uint8_t> picture;
};

// The framed picture comes as its bytes; without a picture, Temp-Saved.bmp is packed as it is.
std::optional<PackedParts> ReadParts(ScenariosContext& program, const std::vector<std::uint8_t>& framed) {
  auto flight = ReadPart(program, PilotsPath(program, program.currentFile));
  auto weather = ReadPart(program, PilotsPath(program, program.editor.scenarioWeatherFile));
  // A non-empty framed picture is used as given; an empty one falls back to Temp-Saved.bmp, which
  // itself packs as empty when absent.
  auto picture = framed.empty() ? ReadPart(program, SavedPicturePath(program)) : framed;
  if (!flight || !weather || !picture) return std::nullopt;
  return PackedParts{std::move(*flight), std::move(*weather), std::move(*picture)};
}

// Built by appending, so the file's bytes are written once, not zeroed first.
std::vector<std::uint8_t> Pack(const std::string& description, const PackedParts& parts) {
  // The header's offsets come from the description, flight and weather sizes; the picture ends the
  // file, and the reserve takes scnBmpOffset as its start.
  const ScenarioHeader h = HeaderFor(description.size(), parts.flight.size(), parts.weather.size());
  std::vector<std::uint8_t> file(kScenarioHeaderSize);
  file.reserve(static_cast<std::size_t>(h.scnBmpOffset) + parts.picture.size());
  WriteHeader(h, std::span(file).first(kScenarioHeaderSize));
  file.insert(file.end(), description.begin(), description.end());
  file.insert(file.end(), parts.flight.begin(), parts.flight.end());
  file.insert(file.end(), parts.weather.begin(), parts.weather.end());
  file.insert(file.end(), parts.picture.begin(), parts.picture.end());
  return file;
}

void RemoveWorkFiles(ScenariosContext& program) {
  program.platform().deleteFile(DescriptionWorkFile(program));
  program.platform().deleteFile(SavedPicturePath(program));
}

// The description through temp.bin, the parts and the framed picture into the scenario file.
bool PackAndWrite(ScenariosContext& program, const std::string& description, const std::vector<std::uint8_t>& picture) {
  // temp.bin is written before anything is read; if that fails, the scenario file is never
  // touched.
  if (!program.platform().overwriteFileStart(DescriptionWorkFile(program), Bytes(description))) return false;
  try {
    auto parts = ReadParts(program, picture);
    if (!parts) return false;
    const std::vector<std::uint8_t> file = Pack(description, *parts);
    // The name is checked after packing but before any write, so an invalid name fails the save
    // without creating a file.
    if (!IsValidScenarioName(program.editor.scenarioName)) return false;
    return WriteBytes(program, ScenarioPath(program, program.editor.scenarioName + ".scn"), file);
  } catch (const std::bad_alloc&) {
    common::ShowMessage(program, common::MessageKind::Warning, common::kMessageOutOfMemory);
    return false;
  }
}

}  // namespace

bool OpenScenarioForEditing(ScenariosContext& program) {
  RemoveExtractedCopies(program);
  const std::string item = program.mainWindow.chosenScenario;
  ScenarioRead read = ReadScenarioFile(program, item + ".SCN");
  // Out of memory is the only read failure reported here; any other failure just returns false.
  if (read.status == ScenarioReadStatus::OutOfMemory) {
    common::ShowMessage(program, common::MessageKind::Warning, common::kMessageOutOfMemory);
    return false;
  }
  if (!read.scenario || !ExtractParts(program, item, read.scenario->parts)) return false;

  // For item Alpha: flight Alpha.FLT, weather Alpha.WX, picture Images\temp.bmp, name Alpha; set
  // only after extraction succeeded.
  program.currentFile = item + ".FLT";
  program.editor.scenarioWeatherFile = item + ".WX";
  program.editor.scenarioPicturePath = TempPicturePath(program);
  program.editor.scenarioName = item;
  program.form3().showOpenedScenario();
  return true;
}

bool SaveScenario(ScenariosContext& program, Form3& editor, ScenarioSave save) {
  const std::string description = editor.Text1.text();
  // The framed bytes go straight into the pack, so Temp-Saved.bmp is written only by
  // KeepFramedPicture when the save fails.
  const std::vector<std::uint8_t> picture = FramedScenarioPicture(program, editor);
  if (!PackAndWrite(program, description, picture)) {
    KeepFramedPicture(program, picture);
    return false;
  }
  // This removes Temp-Saved.bmp, which is why only the failure path keeps the picture there.
  RemoveWorkFiles(program);
  if (save == ScenarioSave::Modified) RemoveExtractedCopies(program);
  return true;
}

}  // namespace alm::scenarios
