// The platform cases: what Windows does, as tables that both hosts must satisfy. The Win32 host runs
// them under Windows or Wine, which makes each table's values Windows' own; the headless host runs
// the same tables, so the tests' machine behaves as the real one.
#pragma once

#include <array>
#include <string_view>

namespace alm::platform_cases {

// --- Files. Every file case starts from the same folder (FileSetUp) and does one operation.

enum class Attribute { None, Hidden, System, ReadOnly };

struct FileSetUp {
  std::string_view path;  // relative to the case's folder
  std::string_view content;
  Attribute attribute;
};

inline constexpr std::string_view kCaseFiles = "Pilots";
inline constexpr std::string_view kCaseEmptyFolder = "Sub";
inline constexpr std::array kFileSetUp = {
    FileSetUp{"Pilots\\a.flt", "A", Attribute::None},
    FileSetUp{"Pilots\\abc", "C", Attribute::None},
    FileSetUp{"Pilots\\b.WX", "B", Attribute::None},
    FileSetUp{"Pilots\\Hidden.flt", "H", Attribute::Hidden},
    FileSetUp{"Pilots\\System.flt", "S", Attribute::System},
    FileSetUp{"Pilots\\Locked.flt", "L", Attribute::ReadOnly},
};

// Pilots after the set-up, as FolderListing prints it: name=content, [h] hidden, [s] system,
// [r] read-only, sorted without regard to case.
inline constexpr std::string_view kUnchanged = "a.flt=A abc=C b.WX=B Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]";

// Where Wine, on which the Win32 host's cases run here, departs from Windows: such a case is left
// out under Wine (the headless host is held to Windows all the same).
enum class WineDeparture {
  None,
  // Wine 8 replaces a hidden or system file where Windows refuses: CreateFile with CREATE_ALWAYS
  // and CopyFile fail with access denied on such a target.
  ReplacesHiddenFiles,
  // Wine keeps read-only as the file's Unix write permission, which root does not need.
  AsRootIgnoresReadOnly,
  // On a Linux file system Wine keeps the old spelling when a rename changes only the case of a
  // name, or replaces a file whose name differs in case; Windows takes the new spelling.
  KeepsTheOldSpelling,
};

enum class FileOperation {
  FileExists,          // path -> "yes" or "no"
  FolderExists,        // path -> "yes" or "no"
  FileLength,          // path -> the length, or "none"
  ReadFile,            // path -> the content, or "none"
  ReadFileHead,        // path into a block of "other" bytes -> "what was read/the file's size", or "none"
  WriteFile,           // path with "N" -> "yes" or "no"
  OverwriteFileStart,  // path with "N" -> "yes" or "no"
  CopyFile,            // path onto other -> "yes" or "no"
  Rename,              // path to other, no replace -> "yes" or "no"
  RenameReplacing,     // path to other, replacing -> "yes" or "no"
  DeleteFile,          // path -> "yes" or "no"
};

struct FileCase {
  std::string_view name;
  FileOperation operation;
  std::string_view path;  // relative to the case's folder
  std::string_view other;
  std::string_view result;
  std::string_view pilotsAfter;  // Pilots afterwards, as in kUnchanged
  WineDeparture wine = WineDeparture::None;
};

inline constexpr std::array kFileCases = {
    // Names without regard to case: an existing file keeps its spelling when written through another.
    FileCase{"ExistsInAnyCase", FileOperation::FileExists, "PILOTS\\A.FLT", "", "yes", kUnchanged},
    FileCase{"FolderInAnyCase", FileOperation::FolderExists, "pilots", "", "yes", kUnchanged},
    FileCase{"LengthInAnyCase", FileOperation::FileLength, "Pilots\\B.wx", "", "1", kUnchanged},
    FileCase{"ReadInAnyCase", FileOperation::ReadFile, "pilots\\a.FLT", "", "A", kUnchanged},
    FileCase{"HeadInAnyCase", FileOperation::ReadFileHead, "pilots\\B.wx", "4", "B/1", kUnchanged},
    FileCase{"HeadCutToItsBlock", FileOperation::ReadFileHead, "Pilots\\a.flt", "0", "/1", kUnchanged},
    FileCase{"HeadOfAMissingFile", FileOperation::ReadFileHead, "Pilots\\c.flt", "4", "none", kUnchanged},
    FileCase{"HeadOfAFolder", FileOperation::ReadFileHead, "Pilots", "4", "none", kUnchanged},
    FileCase{"MissingFile", FileOperation::FileExists, "Pilots\\c.flt", "", "no", kUnchanged},
    FileCase{"AFolderIsNoFile", FileOperation::FileExists, "Pilots", "", "no", kUnchanged},
    FileCase{"AFileIsNoFolder", FileOperation::FolderExists, "Pilots\\a.flt", "", "no", kUnchanged},
    FileCase{"WriteKeepsTheSpelling", FileOperation::WriteFile, "Pilots\\A.FLT", "", "yes",
             "a.flt=N abc=C b.WX=B Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"CopyKeepsTheTargetsSpelling", FileOperation::CopyFile, "Pilots\\b.wx", "PILOTS\\A.Flt", "yes",
             "a.flt=B abc=C b.WX=B Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"RenameChangesOnlyTheCase", FileOperation::Rename, "Pilots\\a.flt", "Pilots\\A.FLT", "yes",
             "A.FLT=A abc=C b.WX=B Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]", WineDeparture::KeepsTheOldSpelling},
    FileCase{"RenameOntoAnExistingFileRefused", FileOperation::Rename, "Pilots\\a.flt", "Pilots\\B.WX", "no",
             kUnchanged},
    FileCase{"RenameReplacingInAnyCase", FileOperation::RenameReplacing, "Pilots\\B.WX", "pilots\\A.flt", "yes",
             "A.flt=B abc=C Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]", WineDeparture::KeepsTheOldSpelling},
    FileCase{"DeleteInAnyCase", FileOperation::DeleteFile, "PILOTS\\B.wx", "", "yes",
             "a.flt=A abc=C Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"CopyOntoItselfRefused", FileOperation::CopyFile, "Pilots\\a.flt", "PILOTS\\A.FLT", "no", kUnchanged},

    // ".." and "." in a path: Windows resolves them in the text of the path, before it looks at the disk.
    FileCase{"DotDotBackIntoTheFolder", FileOperation::ReadFile, "Pilots\\..\\Pilots\\a.flt", "", "A", kUnchanged},
    FileCase{"DotDotThroughAnotherFolder", FileOperation::ReadFile, "Sub\\..\\Pilots\\a.flt", "", "A", kUnchanged},
    FileCase{"DotDotThroughAMissingFolder", FileOperation::ReadFile, "Nowhere\\..\\Pilots\\a.flt", "", "A",
             kUnchanged},
    FileCase{"DotDotAboveTheFolderAndBack", FileOperation::ReadFile, "..\\work\\Pilots\\a.flt", "", "A", kUnchanged},
    FileCase{"DotInThePath", FileOperation::FileExists, "Pilots\\.\\a.flt", "", "yes", kUnchanged},
    FileCase{"DotDotInAWrite", FileOperation::WriteFile, "Sub\\..\\Pilots\\new.flt", "", "yes",
             "a.flt=A abc=C b.WX=B Hidden.flt=H[h] Locked.flt=L[r] new.flt=N System.flt=S[s]"},
    FileCase{"DotDotInARename", FileOperation::Rename, "Pilots\\a.flt", "Sub\\..\\Pilots\\moved.flt", "yes",
             "abc=C b.WX=B Hidden.flt=H[h] Locked.flt=L[r] moved.flt=A System.flt=S[s]"},

    // Hidden, system and read-only files: read freely, but not replaced by a write or a copy; a rename
    // replaces a hidden file (the new file is not hidden), not a read-only one.
    FileCase{"HiddenFileExists", FileOperation::FileExists, "Pilots\\Hidden.flt", "", "yes", kUnchanged},
    FileCase{"HiddenFileIsRead", FileOperation::ReadFile, "Pilots\\Hidden.flt", "", "H", kUnchanged},
    FileCase{"HiddenFileHeadIsRead", FileOperation::ReadFileHead, "Pilots\\Hidden.flt", "4", "H/1", kUnchanged},
    FileCase{"WriteOntoHiddenRefused", FileOperation::WriteFile, "Pilots\\Hidden.flt", "", "no", kUnchanged,
             WineDeparture::ReplacesHiddenFiles},
    FileCase{"WriteOntoSystemRefused", FileOperation::WriteFile, "Pilots\\System.flt", "", "no", kUnchanged,
             WineDeparture::ReplacesHiddenFiles},
    FileCase{"WriteOntoReadOnlyRefused", FileOperation::WriteFile, "Pilots\\Locked.flt", "", "no", kUnchanged,
             WineDeparture::AsRootIgnoresReadOnly},
    FileCase{"OverwriteStartOfHidden", FileOperation::OverwriteFileStart, "Pilots\\Hidden.flt", "", "yes",
             "a.flt=A abc=C b.WX=B Hidden.flt=N[h] Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"OverwriteStartOfReadOnlyRefused", FileOperation::OverwriteFileStart, "Pilots\\Locked.flt", "", "no",
             kUnchanged,
             WineDeparture::AsRootIgnoresReadOnly},
    FileCase{"CopyOntoHiddenRefused", FileOperation::CopyFile, "Pilots\\a.flt", "Pilots\\Hidden.flt", "no",
             kUnchanged,
             WineDeparture::ReplacesHiddenFiles},
    FileCase{"CopyOntoSystemRefused", FileOperation::CopyFile, "Pilots\\a.flt", "Pilots\\System.flt", "no",
             kUnchanged,
             WineDeparture::ReplacesHiddenFiles},
    FileCase{"CopyOntoReadOnlyRefused", FileOperation::CopyFile, "Pilots\\a.flt", "Pilots\\Locked.flt", "no",
             kUnchanged,
             WineDeparture::AsRootIgnoresReadOnly},
    FileCase{"RenameReplacingHidden", FileOperation::RenameReplacing, "Pilots\\a.flt", "Pilots\\Hidden.flt", "yes",
             "abc=C b.WX=B Hidden.flt=A Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"RenameReplacingReadOnlyRefused", FileOperation::RenameReplacing, "Pilots\\a.flt",
             "Pilots\\Locked.flt", "no", kUnchanged,
             WineDeparture::AsRootIgnoresReadOnly},
    FileCase{"DeleteHidden", FileOperation::DeleteFile, "Pilots\\Hidden.flt", "", "yes",
             "a.flt=A abc=C b.WX=B Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"DeleteReadOnlyRefused", FileOperation::DeleteFile, "Pilots\\Locked.flt", "", "no", kUnchanged},
    FileCase{"CopyOfHiddenIsHidden", FileOperation::CopyFile, "Pilots\\Hidden.flt", "Pilots\\copy.flt", "yes",
             "a.flt=A abc=C b.WX=B copy.flt=H[h] Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"CopyOfReadOnlyIsReadOnly", FileOperation::CopyFile, "Pilots\\Locked.flt", "Pilots\\copy.flt", "yes",
             "a.flt=A abc=C b.WX=B copy.flt=L[r] Hidden.flt=H[h] Locked.flt=L[r] System.flt=S[s]"},
    FileCase{"RenamedHiddenStaysHidden", FileOperation::Rename, "Pilots\\Hidden.flt", "Pilots\\moved.flt", "yes",
             "a.flt=A abc=C b.WX=B Locked.flt=L[r] moved.flt=H[h] System.flt=S[s]"},

    // Writes that have nowhere to go.
    FileCase{"WriteOntoAFolderRefused", FileOperation::WriteFile, "Sub", "", "no", kUnchanged},
    FileCase{"WriteIntoAMissingFolderRefused", FileOperation::WriteFile, "Nowhere\\x.flt", "", "no", kUnchanged},
    FileCase{"CopyOfAMissingFileRefused", FileOperation::CopyFile, "Pilots\\c.flt", "Pilots\\d.flt", "no",
             kUnchanged},
};

// --- Folder listings: a pattern in the case's folder after the same set-up, and the names it
// lists (sorted without regard to case; folders end in a backslash).

struct PatternCase {
  std::string_view name;
  std::string_view pattern;  // relative to the case's folder
  std::string_view names;
};

inline constexpr std::array kPatternCases = {
    PatternCase{"Star", "Pilots\\*", "a.flt abc b.WX Hidden.flt Locked.flt System.flt"},
    PatternCase{"StarDotStarMatchesNamesWithoutADot", "Pilots\\*.*", "a.flt abc b.WX Hidden.flt Locked.flt System.flt"},
    PatternCase{"Extension", "Pilots\\*.flt", "a.flt Hidden.flt Locked.flt System.flt"},
    PatternCase{"ExtensionInAnyCase", "Pilots\\*.FLT", "a.flt Hidden.flt Locked.flt System.flt"},
    PatternCase{"OtherExtensionInAnyCase", "Pilots\\*.wx", "b.WX"},
    PatternCase{"QuestionMarkIsOneCharacter", "Pilots\\?.flt", "a.flt"},
    PatternCase{"QuestionMarkInTheExtension", "Pilots\\*.fl?", "a.flt Hidden.flt Locked.flt System.flt"},
    PatternCase{"Prefix", "Pilots\\A*", "a.flt abc"},
    PatternCase{"NameDotStarMatchesTheNameWithoutADot", "Pilots\\abc.*", "abc"},
    PatternCase{"NoMatch", "Pilots\\x*", ""},
    PatternCase{"ExactName", "Pilots\\B.wx", "b.WX"},
    PatternCase{"Folders", "*", "Pilots\\ Sub\\"},
    PatternCase{"MissingFolder", "Nowhere\\*", ""},
    PatternCase{"DotDotInThePattern", "Sub\\..\\Pilots\\*.wx", "b.WX"},
};

// --- INI reads: the program's INI helpers against Windows' own profile reads. Each case is one file
// (CR LF line ends) and one key; the string is ReadIniString's result, the number ReadIniInt's.

struct IniCase {
  std::string_view name;
  std::string_view text;
  std::string_view section;
  std::string_view key;
  std::string_view string;
  int number;
  // Why the program's helpers read this case otherwise than Windows, when they do; such a case
  // checks Windows only, until the helpers follow.
  std::string_view programDeparts = {};
};

inline constexpr std::string_view kDecimalOnly =
    "the program's INI integer read takes decimal digits only; Windows' reads 0x10 as 16";

inline constexpr std::array kIniCases = {
    IniCase{"Plain", "[MAIN]\r\nkey=value\r\n", "MAIN", "key", "value", 0},
    IniCase{"SectionAndKeyInAnyCase", "[Main]\r\nKEY=value\r\n", "MAIN", "key", "value", 0},
    IniCase{"BlanksAroundKeyAndValue", "[MAIN]\r\n  key  =   two words  \r\n", "MAIN", "key", "two words", 0},
    IniCase{"TabsAroundTheValue", "[MAIN]\r\nkey=\tvalue\t\r\n", "MAIN", "key", "value", 0},
    IniCase{"BlanksInTheSectionLine", "[ MAIN ]\r\nkey=value\r\n", "MAIN", "key", "value", 0},
    IniCase{"DoubleQuotesAroundTheValue", "[MAIN]\r\nkey=\"quoted value\"\r\n", "MAIN", "key", "quoted value", 0},
    IniCase{"SingleQuotesAroundTheValue", "[MAIN]\r\nkey='quoted'\r\n", "MAIN", "key", "quoted", 0},
    IniCase{"AnOpeningQuoteAlone", "[MAIN]\r\nkey=\"open\r\n", "MAIN", "key", "\"open", 0},
    IniCase{"QuotesInsideTheValue", "[MAIN]\r\nkey=a \"b\" c\r\n", "MAIN", "key", "a \"b\" c", 0},
    IniCase{"ACommentLineIsNoKey", "[MAIN]\r\n;key=old\r\nkey=new\r\n", "MAIN", "key", "new", 0},
    IniCase{"ACommentAfterTheValueBelongsToIt", "[MAIN]\r\nkey=value ; note\r\n", "MAIN", "key", "value ; note", 0},
    IniCase{"AnEqualsSignInTheValue", "[MAIN]\r\nkey=a=b\r\n", "MAIN", "key", "a=b", 0},
    IniCase{"EmptyValue", "[MAIN]\r\nkey=\r\n", "MAIN", "key", "", 0},
    IniCase{"BlankValue", "[MAIN]\r\nkey=   \r\n", "MAIN", "key", "", 0},
    IniCase{"MissingKey", "[MAIN]\r\nother=1\r\n", "MAIN", "key", "", 0},
    IniCase{"MissingSection", "[OTHER]\r\nkey=1\r\n", "MAIN", "key", "", 0},
    IniCase{"KeyBeforeAnySection", "key=1\r\n[MAIN]\r\nother=2\r\n", "MAIN", "key", "", 0},
    IniCase{"KeyInTheNextSection", "[MAIN]\r\n[NEXT]\r\nkey=1\r\n", "MAIN", "key", "", 0},
    IniCase{"FirstOfTwoKeys", "[MAIN]\r\nkey=1\r\nkey=2\r\n", "MAIN", "key", "1", 1},
    IniCase{"FirstOfTwoSections", "[MAIN]\r\nkey=1\r\n[MAIN]\r\nkey=2\r\n", "MAIN", "key", "1", 1},
    IniCase{"OnlyTheFirstOfTwoSectionsCounts", "[MAIN]\r\nother=1\r\n[MAIN]\r\nkey=2\r\n", "MAIN", "key", "", 0},
    IniCase{"ALineWithoutAnEqualsSign", "[MAIN]\r\nkey\r\n", "MAIN", "key", "", 0},
    IniCase{"LineFeedsOnly", "[MAIN]\nkey=value\nnext=1\n", "MAIN", "key", "value", 0},
    IniCase{"NoLineBreakAtTheEnd", "[MAIN]\r\nkey=value", "MAIN", "key", "value", 0},
    IniCase{"BlankLinesBetween", "[MAIN]\r\n\r\n\r\nkey=value\r\n", "MAIN", "key", "value", 0},
    IniCase{"Number", "[MAIN]\r\nkey=3\r\n", "MAIN", "key", "3", 3},
    IniCase{"NumberWithBlanks", "[MAIN]\r\nkey=  42  \r\n", "MAIN", "key", "42", 42},
    IniCase{"NegativeNumber", "[MAIN]\r\nkey=-5\r\n", "MAIN", "key", "-5", -5},
    IniCase{"NumberBeforeText", "[MAIN]\r\nkey=12abc\r\n", "MAIN", "key", "12abc", 12},
    IniCase{"TextIsNoNumber", "[MAIN]\r\nkey=abc\r\n", "MAIN", "key", "abc", 0},
    IniCase{"HexadecimalNumber", "[MAIN]\r\nkey=0x10\r\n", "MAIN", "key", "0x10", 16, kDecimalOnly},
};

// A value longer than the helpers' buffer: they read its first 254 characters.
inline constexpr std::size_t kLongValueLength = 300;
inline constexpr std::size_t kReadLimit = 254;

// --- Key-stroke texts of Platform::sendKeys and the strokes Windows plays for them with a US
// keyboard: one stroke a space-separated word, the modifiers before the key's virtual-key code in
// hexadecimal ("Ctrl+Alt+Shift+BA").

struct KeyCase {
  std::string_view name;
  std::string_view keys;
  std::string_view strokes;
};

inline constexpr std::array kKeyCases = {
    KeyCase{"ReloadTheFlight", "^;", "Ctrl+BA"},
    KeyCase{"SelectFlightFromTheMenu", "%ff", "Alt+46 46"},
    KeyCase{"PlainLetters", "abc", "41 42 43"},
    KeyCase{"ACapitalIsItsKeyWithoutShift", "%F", "Alt+46"},
    KeyCase{"ShiftBeforeALetter", "+a", "Shift+41"},
    KeyCase{"TwoModifiers", "^%1", "Ctrl+Alt+31"},
    KeyCase{"ModifiersApplyToOneKeyOnly", "^ab", "Ctrl+41 42"},
    KeyCase{"ShiftedSign", "!", "Shift+31"},
    KeyCase{"Colon", ":", "Shift+BA"},
    KeyCase{"OtherSign", "/", "BF"},
    KeyCase{"Space", " ", "20"},
    KeyCase{"Tab", "\t", "9"},
    KeyCase{"CarriageReturn", "\r", "D"},
    KeyCase{"AModifierAtTheEndIsDropped", "a^", "41"},
    KeyCase{"NothingAtAll", "", ""},
};

// --- Registry: the program reads HKEY_LOCAL_MACHINE in the 32-bit view, where the simulators'
// 32-bit installers write, also on 64-bit Windows.

inline constexpr std::string_view kRegistryKey = "SOFTWARE\\Aerolume Platform Cases";
inline constexpr std::string_view kRegistryValue = "Path";
inline constexpr std::string_view kRegistryText = "C:\\Sims\\FS2000";

// --- Controls on screen: what the window host shows of the control layer's controls. Each case
// shows a borderless form of this size in twips, with one picture box filling it as the quick
// flight's background does, and its controls in that box. (The form's mouse pointer is no case:
// the headless host shows no pointer, so it has nothing to hold to what Windows shows.)

inline constexpr double kCaseFormWidth = 9600;
inline constexpr double kCaseFormHeight = 2400;
inline constexpr std::string_view kCaseFormCaption = "Aerolume platform case";
// A window centred on the case's form when first shown, after its windows were built ahead.
inline constexpr double kOwnedFormWidth = 4800;
inline constexpr double kOwnedFormHeight = 1200;
inline constexpr std::string_view kOwnedFormCaption = "Aerolume platform case, owned";

struct TwipsPlace {
  double left;
  double top;
  double width;
  double height;
};

// A text box whose focus handler selects part of its text, as the airport search box selects it
// all: a click that brings the focus keeps that selection, where Windows' own box would put the
// caret where the click went once the handler has run. (Wine's box puts the caret first and takes
// the focus after, so under Wine the case holds even without the host's help.)
struct FocusSelectionCase {
  std::string_view name;
  std::string_view text;
  int start;  // what the focus handler selects
  int length;
};

inline constexpr TwipsPlace kSelectionBox{1065, 135, 2115, 285};
inline constexpr std::array kFocusSelectionCases = {
    FocusSelectionCase{"AllOfTheText", "Airport Name or ICAO", 0, 20},
    FocusSelectionCase{"TheFirstWord", "Airport Name or ICAO", 0, 7},
    FocusSelectionCase{"AWordInTheMiddle", "Airport Name or ICAO", 8, 4},
};

// NoBorder over a drop-down list of the same place: at any resolution its four strips are black
// and lie on the list's edges, above the list's sunken border; the list shows inside them and the
// background outside.
struct FrameCase {
  std::string_view name;
  int dpi;
  TwipsPlace list;
};

inline constexpr std::array kFrameCases = {
    FrameCase{"AircraftTypeList", 96, {6015, 630, 1305, 315}},
    FrameCase{"AirportList", 96, {3300, 120, 2790, 315}},
    FrameCase{"AircraftTypeListAt120Dpi", 120, {6015, 630, 1305, 315}},
    FrameCase{"AirportListAt144Dpi", 144, {3300, 120, 2790, 315}},
};

// A picture button on the background box, as the windows' buttons lie on theirs, with the search
// box beside it; the pointer cases place the pointer in pixels from a control's top-left corner.
struct PixelOffset {
  int x;
  int y;
};

inline constexpr TwipsPlace kButtonPlace{6165, 135, 855, 285};
inline constexpr PixelOffset kInButton{20, 9};
// Below the button, on the background: a drag that started on the button and a hover that left it.
inline constexpr PixelOffset kBelowButton{20, 45};

// Where the button lies: in the background box, or on the form above it (as the quick flight's zoom
// button lies above its background box).
struct ButtonSeat {
  std::string_view name;
  bool onTheForm;
};

inline constexpr std::array kButtonSeats = {
    ButtonSeat{"InTheBackground", false},
    ButtonSeat{"OnTheFormAboveTheBackground", true},
};

}  // namespace alm::platform_cases
