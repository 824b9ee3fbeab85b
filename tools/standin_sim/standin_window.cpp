// Implements: the FS98MAIN window class, painting and logging of the flight summary, key stroke
// logging and the Ctrl+; reload. All window state lives in StandinState.
#include "tools/standin_sim/standin_window.h"

#include <string>
#include <vector>

#include "tools/standin_sim/flight_summary.h"
#include "tools/standin_sim/key_names.h"
#include "tools/standin_sim/standin_log.h"

namespace standin {

namespace {

constexpr const char* kWindowClass = "FS98MAIN";
constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 400;
constexpr int kTextMargin = 16;
constexpr int kLineHeight = 22;
constexpr COLORREF kSkyColour = RGB(40, 90, 160);
constexpr COLORREF kTextColour = RGB(255, 255, 255);
constexpr unsigned kReloadKey = VK_OEM_1;  // ';' on a US keyboard

struct StandinState {
  StandinSetup setup;
  FlightSummary summary;
  std::string lastKey = "(none)";
  int reloads = 0;
};

StandinState gState;

void loadFlight() {
  gState.summary = readFlightSummary(gState.setup.folder, gState.setup.configName);
}

// What the screen shows of the flight, in the log too, so that a test can read what was loaded.
void logFlight() {
  for (const std::string& line : describe(gState.summary)) logLine("flight " + line);
}

bool isDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

Modifiers currentModifiers() { return {isDown(VK_CONTROL), isDown(VK_MENU), isDown(VK_SHIFT)}; }

std::vector<std::string> screenLines() {
  std::vector<std::string> lines{gState.setup.caption, ""};
  for (std::string& line : describe(gState.summary)) lines.push_back(std::move(line));
  lines.push_back("");
  lines.push_back("Last key: " + gState.lastKey);
  lines.push_back("Reloads: " + std::to_string(gState.reloads));
  return lines;
}

void onPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  HBRUSH sky = CreateSolidBrush(kSkyColour);
  FillRect(dc, &client, sky);
  DeleteObject(sky);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, kTextColour);
  int y = kTextMargin;
  for (const std::string& line : screenLines()) {
    TextOutA(dc, kTextMargin, y, line.c_str(), static_cast<int>(line.size()));
    y += kLineHeight;
  }
  EndPaint(window, &paint);
}

void reload(HWND window) {
  loadFlight();
  ++gState.reloads;
  logLine("reloaded SITUATION=" + gState.summary.situation);
  logFlight();
  InvalidateRect(window, nullptr, TRUE);
}

void onKeyDown(HWND window, unsigned virtualKey) {
  if (isModifierKey(virtualKey)) return;
  Modifiers modifiers = currentModifiers();
  gState.lastKey = keyStrokeText(virtualKey, modifiers);
  logLine("key " + gState.lastKey);
  InvalidateRect(window, nullptr, TRUE);
  if (virtualKey == kReloadKey && modifiers.ctrl && !modifiers.alt) reload(window);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      onPaint(window);
      return 0;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      onKeyDown(window, static_cast<unsigned>(wParam));
      break;  // the default handling keeps Alt+F4 and the system keys working
    case WM_DESTROY:
      logLine("closed");
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

bool registerClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = windowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = kWindowClass;
  return RegisterClassA(&windowClass) != 0;
}

}  // namespace

HWND createStandinWindow(HINSTANCE instance, const StandinSetup& setup) {
  gState.setup = setup;
  loadFlight();
  logLine("started SITUATION=" + gState.summary.situation);
  logFlight();
  if (!registerClass(instance)) return nullptr;
  return CreateWindowExA(0, kWindowClass, setup.caption.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                         CW_USEDEFAULT, CW_USEDEFAULT, kWindowWidth, kWindowHeight, nullptr,
                         nullptr, instance, nullptr);
}

}  // namespace standin
