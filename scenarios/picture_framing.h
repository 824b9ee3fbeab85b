// Puts a picture into the scenario editor's frame, stretched to fill it, and saves the framed
// picture as Images\Temp-Saved.bmp for the scenario file. The editor hands in its own window.
#pragma once

#include <cstdint>
#include <vector>

namespace alm::scenarios {

class Form3;
class ScenariosContext;

// Frames the picture file named by scenarioPicturePath. A file that is missing or no picture keeps
// the previous picture, which is saved again.
void FrameScenarioPicture(ScenariosContext& program, Form3& editor);
// The same framing, giving the framed picture as a BMP file's bytes (none without a picture) and
// leaving Temp-Saved.bmp alone: the save packs these bytes, and keeps them in Temp-Saved.bmp
// (KeepFramedPicture) only when it fails, as a successful save removes that file.
std::vector<std::uint8_t> FramedScenarioPicture(ScenariosContext& program, Form3& editor);
void KeepFramedPicture(ScenariosContext& program, const std::vector<std::uint8_t>& bmp);
// Frames the clipboard's bitmap and makes Temp-Saved.bmp the scenario's picture; without a bitmap
// on the clipboard it does nothing.
void PasteScenarioPicture(ScenariosContext& program, Form3& editor);

}  // namespace alm::scenarios
