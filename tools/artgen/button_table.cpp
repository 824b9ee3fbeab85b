#include "tools/artgen/button_art.h"

namespace alm::artgen {
namespace {

constexpr ButtonLook kText = ButtonLook::Labelled;
constexpr ButtonLook kSign = ButtonLook::Sign;

// cancel1 serves the Cancel buttons of four windows and the main window's exit: "Close" reads
// right in both places.
constexpr ButtonBase kButtonBases[] = {
    {"selflt", 101, 27, "Select Flight", kText, true},
    {"selwx", 101, 27, "Select Weather", kText, true},
    {"modscn", 116, 42, "Modify", kText, true},
    {"newscn", 116, 42, "New", kText, true},
    {"quickflt", 120, 42, "Quick Flight", kText, true},
    {"settings", 120, 42, "Settings", kText, true},
    {"cancel1", 75, 34, "Close", kText, true},
    {"help1", 75, 34, "Help", kText, true},
    {"fly", 75, 34, "Fly", kText, true},
    {"popok", 75, 34, "OK", kText, true},
    {"selpic", 115, 42, "Select Picture", kText, false},
    {"selclip", 115, 42, "Paste Picture", kText, false},
    {"chngdir", 180, 27, "Change Folder", kText, true},
    {"zoom_in", 20, 16, "+", kSign, true},
    {"zoom_out", 20, 16, "-", kSign, true},
    {"set", 57, 19, "Set", kText, true},
    {"x", 66, 26, "Cancel", kText, true},
    {"help", 66, 26, "Help", kText, true},
    {"ok", 66, 26, "OK", kText, true},
    {"selacft", 101, 27, "Select Aircraft", kText, true},
};

}  // namespace

std::span<const ButtonBase> ButtonBases() { return kButtonBases; }

}  // namespace alm::artgen
