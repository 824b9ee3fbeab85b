// Puts a picture into the scenario editor's frame, stretched to fill it, and saves the framed
// picture as Images\Temp-Saved.bmp for the scenario file.
#pragma once

namespace alm::scenarios {

class ScenariosContext;

// Frames the picture file named by scenarioPicturePath. A file that is missing or no picture keeps
// the previous picture, which is saved again.
void FrameScenarioPicture(ScenariosContext& program);
// Frames the clipboard's bitmap and makes Temp-Saved.bmp the scenario's picture; without a bitmap
// on the clipboard it does nothing.
void PasteScenarioPicture(ScenariosContext& program);

}  // namespace alm::scenarios
