// Win32Platform, the desktop services: HTML Help (hhctrl.ocx loaded on first use), the
// screen's dots per inch, clipboard bitmaps (CF_DIB), the file-open dialog, the user's decimal
// separator, message boxes and beeps.
#include <windows.h>
// After windows.h, which they build on.
#include <commdlg.h>

#include <cstring>

#include "gfx/bmp_reader.h"
#include "platform/win32/win32_platform.h"

namespace alm::win32 {
namespace {

constexpr char kMessageBoxTitle[] = "Aerolume 2000";
constexpr UINT kHelpDisplayTopic = 0x0000;  // HH_DISPLAY_TOPIC
constexpr std::size_t kFileNameCapacity = 4096;
constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kBitfieldMasksSize = 3 * sizeof(DWORD);
// LOCALE_SDECIMAL holds at most three characters and the terminator.
constexpr int kDecimalSeparatorCapacity = 4;
constexpr char kFallbackDecimalSeparator[] = ".";

using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

// "All|*.*|Pictures|*.bmp" becomes the NUL-separated, doubly terminated list the dialog wants.
std::string DialogFilter(const std::string& filter) {
  std::string result = filter;
  for (char& c : result) {
    if (c == '|') c = '\0';
  }
  result.push_back('\0');
  result.push_back('\0');
  return result;
}

std::size_t PaletteBytes(const BITMAPINFOHEADER& header) {
  std::size_t colours = header.biClrUsed;
  if (colours == 0 && header.biBitCount <= 8) colours = std::size_t{1} << header.biBitCount;
  std::size_t bytes = colours * sizeof(RGBQUAD);
  if (header.biSize == sizeof(BITMAPINFOHEADER) && header.biCompression == BI_BITFIELDS) {
    bytes += kBitfieldMasksSize;
  }
  return bytes;
}

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int width) {
  for (int i = 0; i < width; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A clipboard DIB is a BMP file without its file header; giving it one lets the picture reader decode it.
std::vector<std::uint8_t> DibAsBmpFile(const std::uint8_t* dib, std::size_t size) {
  BITMAPINFOHEADER header{};
  std::memcpy(&header, dib, sizeof(header));
  const std::size_t pixelOffset = kBitmapFileHeaderSize + header.biSize + PaletteBytes(header);
  std::vector<std::uint8_t> file(kBitmapFileHeaderSize + size, 0);
  file[0] = 'B';
  file[1] = 'M';
  PutLittleEndian(file, 2, static_cast<std::uint32_t>(file.size()), 4);
  PutLittleEndian(file, 10, static_cast<std::uint32_t>(pixelOffset), 4);
  std::memcpy(file.data() + kBitmapFileHeaderSize, dib, size);
  return file;
}

std::optional<gfx::Bitmap> ReadClipboardDib() {
  HANDLE data = GetClipboardData(CF_DIB);
  if (!data) return std::nullopt;
  const SIZE_T size = GlobalSize(data);
  const void* locked = GlobalLock(data);
  if (!locked) return std::nullopt;
  std::optional<gfx::Bitmap> bitmap;
  if (size >= sizeof(BITMAPINFOHEADER)) {
    std::vector<std::uint8_t> file = DibAsBmpFile(static_cast<const std::uint8_t*>(locked), size);
    bitmap = gfx::DecodeBmp(file);
  }
  GlobalUnlock(data);
  return bitmap;
}

}  // namespace

void Win32Platform::showHelp(const std::string& target) {
  if (!state_.htmlHelp) state_.htmlHelp = LoadLibraryA("hhctrl.ocx");
  if (!state_.htmlHelp) return;
  FARPROC entry = GetProcAddress(state_.htmlHelp, "HtmlHelpA");
  if (!entry) return;
  // Through void(*)() so the conversion between function types is explicit.
  auto htmlHelp = reinterpret_cast<HtmlHelpFunction>(reinterpret_cast<void (*)()>(entry));
  htmlHelp(GetDesktopWindow(), target.c_str(), kHelpDisplayTopic, 0);
}

// The program takes the system's dots per inch (its manifest), which Windows keeps for a process as
// they were at its start; under Wine each fetch of the screen's device context takes round trips to
// the window server, and every window asks at its load.
int Win32Platform::screenDpiX() {
  if (state_.screenDpi == 0) {
    HWND desktop = GetDesktopWindow();
    HDC dc = GetDC(desktop);
    state_.screenDpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(desktop, dc);
  }
  return state_.screenDpi;
}

bool Win32Platform::clipboardHasBitmap() { return IsClipboardFormatAvailable(CF_DIB) != 0; }

std::optional<gfx::Bitmap> Win32Platform::clipboardBitmap() {
  if (!OpenClipboard(nullptr)) return std::nullopt;
  std::optional<gfx::Bitmap> bitmap = ReadClipboardDib();
  CloseClipboard();
  return bitmap;
}

std::optional<std::string> Win32Platform::openFileDialog(const platform::FileDialogRequest& request) {
  std::string filter = DialogFilter(request.filter);
  std::string fileName = request.fileName;
  fileName.resize(kFileNameCapacity, '\0');
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof(dialog);
  dialog.hwndOwner = host_.dialogOwner();
  dialog.lpstrFilter = request.filter.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = fileName.data();
  dialog.nMaxFile = static_cast<DWORD>(fileName.size());
  dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
  // The program builds every path from its own folder, so the current folder must not wander.
  dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameA(&dialog)) return std::nullopt;
  return std::string(fileName.c_str());
}

// The user's own regional setting, read each time, so that a change in the control panel shows in
// the next number written.
std::string Win32Platform::decimalSeparator() {
  char separator[kDecimalSeparatorCapacity] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator, kDecimalSeparatorCapacity) <= 1) {
    return kFallbackDecimalSeparator;
  }
  return separator;
}

platform::MessageBoxAnswer Win32Platform::messageBox(const std::string& text, platform::MessageBoxButtons buttons) {
  const bool yesNo = buttons == platform::MessageBoxButtons::YesNo;
  const int answer = MessageBoxA(host_.dialogOwner(), text.c_str(), kMessageBoxTitle, yesNo ? MB_YESNO : MB_OK);
  if (!yesNo) return platform::MessageBoxAnswer::Ok;
  return answer == IDYES ? platform::MessageBoxAnswer::Yes : platform::MessageBoxAnswer::No;
}

void Win32Platform::beep() { MessageBeep(MB_OK); }

}  // namespace alm::win32
