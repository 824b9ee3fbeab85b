#include "scenarios/picture_framing.h"

#include <cmath>
#include <memory>
#include <new>

#include "common/picture_files.h"
#include "gfx/bmp_writer.h"
#include "gfx/canvas.h"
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

void SaveFramedPicture(ScenariosContext& program, Form3& editor) {
  if (editor.Picture2.image().empty()) return;
  const auto bytes = gfx::EncodeBmp24(editor.Picture2.image());
  WriteBytes(program, SavedPicturePath(program), bytes);
}

// A picture too large for the memory there is counts as no picture: the frame keeps the one it had.
void Frame(ScenariosContext& program, std::optional<gfx::Bitmap> source) {
  Form3& editor = program.form3();
  PlaceInsideFrame(program, editor);
  try {
    if (source) ShowInFrame(editor, std::move(*source));
  } catch (const std::bad_alloc&) {
  }
  SaveFramedPicture(program, editor);
}

std::optional<gfx::Bitmap> LoadSource(ScenariosContext& program) {
  try {
    return common::LoadPictureFile(program.platform(), program.editor.scenarioPicturePath);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace

void FrameScenarioPicture(ScenariosContext& program) {
  Frame(program, LoadSource(program));
}

void PasteScenarioPicture(ScenariosContext& program) {
  if (!program.platform().clipboardHasBitmap()) return;
  Frame(program, program.platform().clipboardBitmap());
  program.editor.scenarioPicturePath = SavedPicturePath(program);
}

}  // namespace alm::scenarios
