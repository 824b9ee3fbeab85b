#include "scenarios/scenario_editing.h"

#include <new>

#include "app/application.h"
#include "common/message_table.h"
#include "common/message_window.h"
#include "scenarios/main_window.h"
#include "scenarios/picture_framing.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenario_names.h"

namespace alm::scenarios {
namespace {

constexpr char kSetAsideSuffix[] = ".aerolume-kept";

std::string PilotsPath(const Application& app, const std::string& name) {
  return app.simulator.simFolder + "\\Pilots\\" + name;
}

std::string TempPicturePath(const Application& app) { return app.programPath("Images\\temp.bmp"); }
std::string SavedPicturePath(const Application& app) { return app.programPath("Images\\Temp-Saved.bmp"); }
std::string DescriptionWorkFile(const Application& app) { return app.programPath("temp.bin"); }

// A user's own file of the copy's name goes aside; returns where it went, or empty.
std::string SetAside(Application& app, const std::string& path) {
  if (!app.platform().fileExists(path)) return {};
  const std::string kept = path + kSetAsideSuffix;
  return app.platform().renameFile(path, kept, true) ? kept : std::string();
}

// When the copy cannot be replaced, the user's file stays safe under its set-aside name.
void PutBack(Application& app, const std::string& copy, const std::string& kept) {
  if (!kept.empty()) app.platform().renameFile(kept, copy, true);
}

bool Extract(Application& app, const std::string& path, std::span<const std::uint8_t> part, std::string& kept) {
  kept = SetAside(app, path);
  return WriteBytes(app, path, part);
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// A part that exists must be read; a name with no file in Pilots packs as an empty part.
std::optional<std::vector<std::uint8_t>> ReadPart(Application& app, const std::string& path) {
  if (!app.platform().fileExists(path)) return std::vector<std::uint8_t>{};
  return app.platform().readFile(path);
}

struct PackedParts {
  std::vector<std::uint8_t> flight;
  std::vector<std::uint8_t> weather;
  std::vector<std::uint8_t> picture;
};

std::optional<PackedParts> ReadParts(Application& app) {
  auto flight = ReadPart(app, PilotsPath(app, app.currentFile));
  auto weather = ReadPart(app, PilotsPath(app, app.editor.ScenarioWeatherFile));
  auto picture = ReadPart(app, SavedPicturePath(app));
  if (!flight || !weather || !picture) return std::nullopt;
  return PackedParts{std::move(*flight), std::move(*weather), std::move(*picture)};
}

std::vector<std::uint8_t> Pack(const std::string& description, const PackedParts& parts) {
  const ScenarioHeader h = HeaderFor(description.size(), parts.flight.size(), parts.weather.size());
  std::vector<std::uint8_t> file(static_cast<std::size_t>(h.ScnBmpOffset) + parts.picture.size());
  WriteHeader(h, std::span(file).first(kScenarioHeaderSize));
  std::copy(description.begin(), description.end(), file.begin() + kScenarioHeaderSize);
  std::copy(parts.flight.begin(), parts.flight.end(), file.begin() + h.ScnFltOffset);
  std::copy(parts.weather.begin(), parts.weather.end(), file.begin() + h.ScnWxOffset);
  std::copy(parts.picture.begin(), parts.picture.end(), file.begin() + h.ScnBmpOffset);
  return file;
}

void RemoveWorkFiles(Application& app) {
  app.platform().deleteFile(DescriptionWorkFile(app));
  app.platform().deleteFile(SavedPicturePath(app));
}

}  // namespace

void OpenScenarioForEditing(Application& app) {
  const std::string item = app.form1().scnLIST.text();
  ScenarioRead read = ReadScenarioFile(app, item + ".SCN");
  if (read.status == ScenarioReadStatus::OutOfMemory) {
    core::ShowMessage(app, core::kMessageWarning, 6);
    return;
  }
  if (!read.scenario) return;
  const ScenarioParts& parts = read.scenario->parts;
  ExtractedCopies& copies = app.editor.extracted;
  copies.flight = PilotsPath(app, item + ".FLT");
  copies.weather = PilotsPath(app, item + ".WX");
  if (!Extract(app, copies.flight, parts.flight, copies.keptFlight)) return;
  if (!Extract(app, copies.weather, parts.weather, copies.keptWeather)) return;
  if (!WriteBytes(app, TempPicturePath(app), parts.picture)) return;

  app.currentFile = item + ".FLT";
  app.editor.ScenarioWeatherFile = item + ".WX";
  app.editor.ScenarioPicturePath = TempPicturePath(app);
  Form3& editor = app.form3();
  editor.Label1.setEnabled(true);
  editor.Label1.setCaption(app.currentFile);
  editor.Label2.setEnabled(true);
  editor.Label2.setCaption(app.editor.ScenarioWeatherFile);
  FrameScenarioPicture(app);
  app.editor.ScenarioName = item;
  editor.Text2.setText(app.editor.ScenarioName);
  editor.Text1.setText(app.form1().scninfoLABEL.caption());
}

bool SaveScenario(Application& app, short flag) {
  Form3& editor = app.form3();
  const std::string description = editor.Text1.text();
  FrameScenarioPicture(app);
  if (!app.platform().overwriteFileStart(DescriptionWorkFile(app), Bytes(description))) return false;
  try {
    auto parts = ReadParts(app);
    if (!parts) return false;
    const std::vector<std::uint8_t> file = Pack(description, *parts);
    if (!IsValidScenarioName(app.editor.ScenarioName)) return false;
    if (!WriteBytes(app, ScenarioPath(app, app.editor.ScenarioName + ".scn"), file)) return false;
  } catch (const std::bad_alloc&) {
    core::ShowMessage(app, core::kMessageWarning, 6);
    return false;
  }
  RemoveWorkFiles(app);
  if (flag == kSaveModified) RemoveExtractedCopies(app);
  return true;
}

void RemoveExtractedCopies(Application& app) {
  ExtractedCopies& copies = app.editor.extracted;
  for (const auto& [copy, kept] : {std::pair{copies.flight, copies.keptFlight}, std::pair{copies.weather, copies.keptWeather}}) {
    if (copy.empty()) continue;
    app.platform().deleteFile(copy);
    PutBack(app, copy, kept);
  }
  copies = ExtractedCopies{};
}

}  // namespace alm::scenarios
