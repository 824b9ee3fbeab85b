// The Win32 host under the platform cases: the real platform on a folder under the user's temporary
// folder, the real registry and Windows' own profile reads.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "common/text_rules.h"
#include "host_under_test.h"
#include "platform_cases.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_send_keys.h"

namespace alm::platform_cases {
namespace {

// The buffer and default of the program's INI string read.
constexpr DWORD kProfileBufferSize = 255;
constexpr char kProfileDefault[] = " ";
constexpr REGSAM kView32 = KEY_WOW64_32KEY;
constexpr REGSAM kView64 = KEY_WOW64_64KEY;
// Where the case's form shows on the screen, in pixels; and how long input and painting may take
// to arrive, and how long the queue must stay quiet before they count as done.
constexpr int kFormScreenLeft = 20;
constexpr int kFormScreenTop = 20;
constexpr DWORD kSettleLimitMillis = 3000;
constexpr DWORD kQuietMillis = 150;

bool IsDotEntry(const char* name) {
  return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// Removes a folder with everything in it, hidden and read-only files included.
void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found{};
  HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (IsDotEntry(found.cFileName)) continue;
      const std::string path = folder + "\\" + found.cFileName;
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileA(path.c_str());
      }
    } while (FindNextFileA(find, &found));
    FindClose(find);
  }
  RemoveDirectoryA(folder.c_str());
}

bool AddAttribute(const std::string& path, DWORD attribute) {
  const DWORD now = GetFileAttributesA(path.c_str());
  if (now == INVALID_FILE_ATTRIBUTES) return false;
  if (!SetFileAttributesA(path.c_str(), now | attribute)) return false;
  // A file system that cannot keep the attribute would make the case meaningless.
  return (GetFileAttributesA(path.c_str()) & attribute) != 0;
}

// Wine names itself through an export of its ntdll.
bool IsWine() {
  HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Whether a read-only file here can still be opened for writing: Wine run by root can.
bool ReadOnlyFilesAreWritable(const std::string& folder) {
  const std::string probe = folder + "\\read-only probe";
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_READONLY, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  const bool writable = file != INVALID_HANDLE_VALUE;
  if (writable) CloseHandle(file);
  SetFileAttributesA(probe.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileA(probe.c_str());
  return writable;
}

// 64-bit Windows: this program is either 64-bit itself or runs in its 32-bit subsystem.
bool IsSixtyFourBitWindows() {
  if constexpr (sizeof(void*) == 8) return true;
  BOOL wow64 = FALSE;
  return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

void DeleteCaseKey(REGSAM view) {
  HKEY software = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE", 0, KEY_ALL_ACCESS | view, &software) != ERROR_SUCCESS) return;
  const std::string key(kRegistryKey);
  RegDeleteKeyA(software, key.substr(key.find('\\') + 1).c_str());
  RegCloseKey(software);
}

// Handles what arrives until the queue has been quiet for a while: the host's own messages, the
// window system's answers and input sent to the program.
void Settle() {
  const DWORD start = GetTickCount();
  DWORD quietSince = start;
  while (GetTickCount() - start < kSettleLimitMillis) {
    MSG message;
    bool handled = false;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
      handled = true;
    }
    if (handled) quietSince = GetTickCount();
    if (GetTickCount() - quietSince >= kQuietMillis) return;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, kQuietMillis / 3, QS_ALLINPUT);
  }
}

// The top-level window of a shown form, by its caption.
HWND FormWindowOf(const ui::Form& form) { return FindWindowA(nullptr, form.caption().c_str()); }

// The middle of the control on the screen.
POINT ScreenCentreOf(const ui::Control& control) {
  const gfx::PixelRect r = control.pixelRect();
  POINT at{r.left + r.width / 2, r.top + r.height / 2};
  ClientToScreen(FormWindowOf(control.form()), &at);
  return at;
}

// A point of the control, in pixels from its top-left corner, on the screen.
POINT ScreenPointOf(const ui::Control& control, PixelOffset offset) {
  const gfx::PixelRect r = control.pixelRect();
  POINT at{r.left + offset.x, r.top + offset.y};
  ClientToScreen(FormWindowOf(control.form()), &at);
  return at;
}

// The pointer goes there, and the move arrives as the mouse's own input, with the buttons held.
void MovePointer(POINT at) {
  SetCursorPos(at.x, at.y);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = MOUSEEVENTF_MOVE;
  SendInput(1, &input, sizeof(input));
}

void SendButton(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

class Win32HostUnderTest final : public HostUnderTest {
 public:
  Win32HostUnderTest() {
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    std::string base(temp);
    if (!base.empty() && base.back() == '\\') base.pop_back();
    root_ = base + "\\alm-platform-cases-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(root_.c_str(), nullptr);
  }

  ~Win32HostUnderTest() override {
    RemoveTree(root_);
    DeleteCaseKey(kView32);
    DeleteCaseKey(kView64);
  }

  platform::Platform& platform() override { return platform_; }

  std::string freshFolder() override {
    const std::string parent = root_ + "\\" + std::to_string(++folders_);
    const std::string folder = parent + "\\work";
    if (!CreateDirectoryA(parent.c_str(), nullptr) || !CreateDirectoryA(folder.c_str(), nullptr)) return {};
    return folder;
  }
  bool makeFolder(const std::string& path) override { return CreateDirectoryA(path.c_str(), nullptr) != 0; }
  bool setHidden(const std::string& path) override { return AddAttribute(path, FILE_ATTRIBUTE_HIDDEN); }
  bool setSystem(const std::string& path) override { return AddAttribute(path, FILE_ATTRIBUTE_SYSTEM); }
  bool setReadOnly(const std::string& path) override { return AddAttribute(path, FILE_ATTRIBUTE_READONLY); }
  bool isReadOnly(const std::string& path) override {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  }

  bool setMachineRegistryText(RegistryView view, const std::string& key, const std::string& value,
                              const std::string& text) override {
    HKEY opened = nullptr;
    const REGSAM access = KEY_SET_VALUE | (view == RegistryView::Bits32 ? kView32 : kView64);
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, access, nullptr, &opened, nullptr) !=
        ERROR_SUCCESS) {
      return false;
    }
    const LONG done = RegSetValueExA(opened, value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                     static_cast<DWORD>(text.size() + 1));
    RegCloseKey(opened);
    return done == ERROR_SUCCESS;
  }
  bool hasTwoRegistryViews() override { return IsSixtyFourBitWindows(); }

  bool departs(WineDeparture departure) override {
    if (departure == WineDeparture::None || !IsWine()) return false;
    return departure != WineDeparture::AsRootIgnoresReadOnly || ReadOnlyFilesAreWritable(root_);
  }

  std::vector<platform::KeyStroke> keyStrokes(const std::string& keys) override {
    return win32::ParseKeyStrokes(keys);
  }

  // The program's INI string read, on Windows' own profile read: a buffer of blanks, the blank
  // default, zero characters as blanks, blanks around the result removed.
  std::optional<std::string> windowsProfileString(const std::string& file, const std::string& section,
                                                  const std::string& key) override {
    std::string buffer(kProfileBufferSize, ' ');
    const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), kProfileDefault, buffer.data(),
                                                  kProfileBufferSize, file.c_str());
    if (length == 0) return std::string();
    std::replace(buffer.begin(), buffer.end(), '\0', ' ');
    return common::TrimBlanks(buffer);
  }
  std::optional<int> windowsProfileInt(const std::string& file, const std::string& section,
                                       const std::string& key) override {
    return static_cast<int>(GetPrivateProfileIntA(section.c_str(), key.c_str(), 0, file.c_str()));
  }

  ui::UiContext& controlLayer(int dpi) override {
    ui_ = std::make_unique<ui::UiContext>(platform_.host(), dpi);
    return *ui_;
  }

  // The form stands where the case's clicks and pictures expect it, and is painted through.
  bool show(ui::Form& form) override {
    form.setStartPosition(ui::StartPosition::Manual);
    const double twipsPerPixel = 1 / form.pixelsPerTwip();
    form.move(kFormScreenLeft * twipsPerPixel, kFormScreenTop * twipsPerPixel);
    form.show();
    HWND window = FormWindowOf(form);
    if (!window) return false;
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    return true;
  }

  // As the user's mouse does it: the pointer goes there, the button goes down and up.
  void click(ui::Control& control) override {
    const POINT at = ScreenCentreOf(control);
    SetCursorPos(at.x, at.y);
    Settle();
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendButton(MOUSEEVENTF_LEFTUP);
    Settle();
  }

  void moveOver(ui::Control& control, PixelOffset at) override {
    MovePointer(ScreenPointOf(control, at));
    Settle();
  }

  void drag(ui::Control& control, PixelOffset from, PixelOffset to) override {
    MovePointer(ScreenPointOf(control, from));
    Settle();
    SendButton(MOUSEEVENTF_LEFTDOWN);
    Settle();
    MovePointer(ScreenPointOf(control, to));
    Settle();
    SendButton(MOUSEEVENTF_LEFTUP);
    Settle();
  }

  // The window's own pixels, its child windows included.
  gfx::Bitmap picture(ui::Form& form) override {
    HWND window = FormWindowOf(form);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Settle();
    const int width = form.pixelWidth();
    const int height = form.pixelHeight();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, section);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    gfx::Bitmap out(width, height);
    const auto* quads = static_cast<const RGBQUAD*>(bits);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const RGBQUAD& q = quads[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
        out.set(x, y, gfx::Pixel{q.rgbRed, q.rgbGreen, q.rgbBlue, 255});
      }
    }
    SelectObject(memory, old);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return out;
  }

  bool placesWindows() override { return true; }
  void idle() override { Settle(); }

  // The native box under the middle of the control.
  std::pair<int, int> shownSelection(ui::TextBox& box) override {
    HWND edit = WindowFromPoint(ScreenCentreOf(box));
    DWORD start = 0;
    DWORD end = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end - start)};
  }

 private:
  win32::Win32Platform platform_;
  std::unique_ptr<ui::UiContext> ui_;
  std::string root_;
  int folders_ = 0;
};

}  // namespace

std::unique_ptr<HostUnderTest> MakeHostUnderTest() { return std::make_unique<Win32HostUnderTest>(); }

}  // namespace alm::platform_cases
