// artgen: draws the program's button pictures (every picture base in its states), its window
// backgrounds and the quick-flight window's instruments and aircraft icons into the Images folder,
// and fails when any file does not read back as drawn.
//
// Usage: artgen OUTPUT_FOLDER REGULAR.ttf BOLD.ttf

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/artgen/backgrounds.h"
#include "tools/artgen/button_art.h"
#include "tools/artgen/gif_output.h"
#include "tools/artgen/instrument_art.h"
#include "tools/artgen/lettering.h"
#include "tools/artgen/palette.h"
#include "tools/artgen/picture_output.h"

namespace {

using namespace alm::artgen;

constexpr int kExpectedArguments = 4;

struct Run {
  std::filesystem::path folder;
  int written = 0;
  int failed = 0;

  void Write(const std::string& file, const alm::gfx::Bitmap& picture) {
    const std::string problem = WritePicture(folder, file, picture);
    if (problem.empty()) {
      ++written;
    } else {
      std::cerr << "artgen: " << problem << "\n";
      ++failed;
    }
  }

  void WriteGif(const std::string& file, const alm::gfx::Bitmap& picture) { Count(WriteGifPicture(folder, file, picture)); }

  void Count(const std::string& problem) {
    if (problem.empty()) {
      ++written;
    } else {
      std::cerr << "artgen: " << problem << "\n";
      ++failed;
    }
  }
};

void WriteButtons(Run& run, const Lettering& lettering) {
  for (const ButtonBase& base : ButtonBases()) {
    for (const FaceFile& face : kFaceFiles) {
      if (face.face == ButtonFace::Disabled && !base.hasDisabled) continue;
      run.Write(std::string(base.name) + face.suffix + ".bmp", PaintButton(base, face.face, lettering));
    }
  }
}

void WriteBackgrounds(Run& run, const Lettering& lettering) {
  for (const Background& background : Backgrounds()) {
    alm::gfx::Bitmap picture(background.width, background.height, palette::kBlack);
    background.paint(picture, lettering);
    run.Write(background.file, picture);
  }
}

void WriteInstruments(Run& run, const Lettering& lettering) {
  for (const Background& instrument : InstrumentPictures()) {
    alm::gfx::Bitmap picture(instrument.width, instrument.height, palette::kBlack);
    instrument.paint(picture, lettering);
    run.Write(instrument.file, picture);
  }
  for (const IconPicture& icon : IconPictures()) run.WriteGif(icon.file, icon.picture);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != kExpectedArguments) {
    std::cerr << "usage: artgen OUTPUT_FOLDER REGULAR.ttf BOLD.ttf\n";
    return 2;
  }
  try {
    const Lettering lettering(argv[2], argv[3]);
    Run run{argv[1]};
    WriteButtons(run, lettering);
    WriteBackgrounds(run, lettering);
    WriteInstruments(run, lettering);
    std::cout << "artgen: " << run.written << " pictures in " << run.folder.string() << "\n";
    return run.failed == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << "\n";
    return 1;
  }
}
