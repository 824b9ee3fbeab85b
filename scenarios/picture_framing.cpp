#include "scenarios/picture_framing.h"

#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "gfx/bmp_writer.h"
#include "gfx/canvas.h"
#include "gfx/picture_decode.h"
#include "platform/platform.h"
#include "scenarios/scenario_editor.h"
#include "scenarios/scenario_file.h"
#include "scenarios/scenarios_context.h"

namespace alm::scenarios {
namespace {

std::string SavedPicturePath(const ScenariosContext& program) { return program.programPath("Images\\Temp-Saved.bmp"); }

// Image1 and Picture2 cover the frame from its top-left corner; on a screen that is not 96 dots per
// inch the scale factor shrinks them inside the frame.
void PlaceInsideFrame(ScenariosContext& program, Form3& editor) {
  const double factor = program.scaling.scaleFactor;
  const double left = editor.Picture1.scaleLeft() * factor;
  const double top = editor.Picture1.scaleTop() * factor;
  const double width = editor.Picture1.width() * factor;
  const double height = editor.Picture1.height() * factor;
  editor.Image1.setBounds(left, top, width, height);
  editor.Picture2.setBounds(left, top, width, height);
}

// What the frame shows, the source at its natural size with Image1's stretched copy above it,
// becomes Picture2's picture. The three controls share one copy of the source: a large picture is
// held once, not three times.
void ShowInFrame(Form3& editor, gfx::Bitmap source) {
  const auto shared = std::make_shared<const gfx::Bitmap>(std::move(source));
  editor.Image1.setPicture(shared);
  editor.Picture1.setPicture(shared);
  editor.Picture2.setPicture(shared);
  gfx::Bitmap shown = editor.Picture1.image();
  const gfx::PixelRect image = editor.Image1.pixelRect();
  const gfx::PixelRect frame = editor.Picture1.pixelRect();
  gfx::StretchBlit(*shared, shown, image.left - frame.left, image.top - frame.top, image.width, image.height);
  gfx::Bitmap& framed = editor.Picture2.mutableImage();
  gfx::CopyRect(shown, 0, 0, framed.width(), framed.height(), framed, 0, 0);
  editor.Picture2.pictureFromImage();
}

std::array<gfx::PixelRect, 3> PlacesOf(const Form3& editor) {
  return {editor.Picture1.pixelRect(), editor.Image1.pixelRect(), editor.Picture2.pixelRect()};
}

// Picture2 as a BMP file; the one last encoded while the frame has not moved since.
std::vector<std::uint8_t> FramedBmp(const Form3& editor) {
  if (editor.framed && editor.framed->places == PlacesOf(editor)) return editor.framed->bmp;
  if (editor.Picture2.image().empty()) return {};
  return gfx::EncodeBmp24(editor.Picture2.image());
}

bool HoldsBytes(platform::Platform& platform, const std::string& path, const std::vector<std::uint8_t>& bytes) {
  if (platform.fileLength(path) != bytes.size()) return false;
  const auto held = platform.readFile(path);
  return held && *held == bytes;
}

// A file that already holds the picture is left as it is: reading it is cheap, writing it safely
// is not.
void SaveFramedPicture(ScenariosContext& program, const std::vector<std::uint8_t>& bmp) {
  if (bmp.empty()) return;
  const std::string path = SavedPicturePath(program);
  if (HoldsBytes(program.platform(), path, bmp)) return;
  WriteBytes(program, path, bmp);
}

// A picture too large for the memory there is counts as no picture: the frame keeps the one it had.
bool TryShowInFrame(Form3& editor, gfx::Bitmap source) {
  editor.framed.reset();
  try {
    ShowInFrame(editor, std::move(source));
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

std::vector<std::uint8_t> TryFramedBmp(const Form3& editor) {
  try {
    return FramedBmp(editor);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

std::optional<std::vector<std::uint8_t>> ReadSource(ScenariosContext& program) {
  try {
    return program.platform().readFile(program.editor.scenarioPicturePath);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

std::optional<gfx::Bitmap> Decoded(const std::vector<std::uint8_t>& bytes) {
  try {
    return gfx::DecodePicture(bytes);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

std::vector<std::uint8_t> FramedScenarioPicture(ScenariosContext& program, Form3& editor) {
  PlaceInsideFrame(program, editor);
  std::optional<std::vector<std::uint8_t>> source = ReadSource(program);
  if (source && editor.framed && editor.framed->places == PlacesOf(editor) && editor.framed->source == *source) {
    return editor.framed->bmp;
  }
  std::optional<gfx::Bitmap> picture = source ? Decoded(*source) : std::nullopt;
  const bool shown = picture && TryShowInFrame(editor, std::move(*picture));
  std::vector<std::uint8_t> bmp = TryFramedBmp(editor);
  if (shown && !bmp.empty()) {
    try {
      editor.framed = FramedPicture{std::move(*source), PlacesOf(editor), bmp};
    } catch (const std::bad_alloc&) {
      editor.framed.reset();
    }
  }
  return bmp;
}

void KeepFramedPicture(ScenariosContext& program, const std::vector<std::uint8_t>& bmp) {
  SaveFramedPicture(program, bmp);
}

void FrameScenarioPicture(ScenariosContext& program, Form3& editor) {
  SaveFramedPicture(program, FramedScenarioPicture(program, editor));
}

void PasteScenarioPicture(ScenariosContext& program, Form3& editor) {
  if (!program.platform().clipboardHasBitmap()) return;
  std::optional<gfx::Bitmap> picture = program.platform().clipboardBitmap();
  PlaceInsideFrame(program, editor);
  if (picture) TryShowInFrame(editor, std::move(*picture));
  SaveFramedPicture(program, TryFramedBmp(editor));
  program.editor.scenarioPicturePath = SavedPicturePath(program);
}

}  // namespace alm::scenarios
