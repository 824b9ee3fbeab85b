#include "common/button_families.h"

namespace alm::common {
namespace {

constexpr ButtonSpec kForm1[] = {
    {"selfltPIC", "selflt"},     {"selwxPIC", "selwx"},       {"modscnPIC", "modscn"},
    {"newscnPIC", "newscn"},     {"quickfltPIC", "quickflt"}, {"settingsPIC", "settings"},
    {"cancel1PIC", "cancel1"},   {"help1PIC", "help1"},       {"flyPIC", "fly"},
};

constexpr ButtonSpec kForm2[] = {
    {"ok2PIC", "popok"},
    {"help2PIC", "help1"},
    {"cancel2PIC", "cancel1"},
};

constexpr ButtonSpec kForm3[] = {
    {"ok3PIC", "popok"},
    {"help3PIC", "help1"},
    {"cancel3PIC", "cancel1"},
    {"selpicPIC", "selpic", false},
    {"selclipPIC", "selclip", false},
    {"selflt1PIC", "selflt"},
    {"selwx1PIC", "selwx"},
};

constexpr ButtonSpec kForm5[] = {
    {"ok4PIC", "popok"},     {"help4PIC", "help1"},   {"cancel4PIC", "cancel1"},
    {"chngdirPIC", "chngdir"}, {"puf1PIC", "puf1"},   {"puf2PIC", "puf2"},
    {"puf3PIC", "puf3"},     {"puf2000PIC", "puf2000"}, {"reg1PIC", "reg1"},
    {"reg2PIC", "reg2"},     {"reg3PIC", "reg3"},     {"reg2000PIC", "reg2000"},
};

constexpr ButtonSpec kForm6[] = {
    {"MsgCancelPIC", "cancel1"},
    {"MsgOKPIC", "popok"},
};

constexpr ButtonSpec kAlm4[] = {
    {"ZoomInPIC", "zoom_in"}, {"ZoomOutPIC", "zoom_out"}, {"SetPIC", "set"}, {"CancelPIC", "x"},
    {"HelpPIC", "help"},      {"OkPIC", "ok"},            {"selacftPIC", "selacft"},
};

}  // namespace

ButtonFamilies::ButtonFamilies(const std::string& programFolder)
    : form1Buttons(kForm1, programFolder),
      form2Buttons(kForm2, programFolder),
      form3Buttons(kForm3, programFolder),
      form5Buttons(kForm5, programFolder),
      form6Buttons(kForm6, programFolder, MissingPicture::ShowNone),
      alm4Buttons(kAlm4, programFolder) {}

}  // namespace alm::common
