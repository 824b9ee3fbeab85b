// The host's parts, each in its own file, as free functions over the one HostState.
#pragma once

#include <windows.h>

#include "platform/win32/win32_host_state.h"

namespace alm::win32 {

// Private messages to the anchor window.
constexpr UINT kDeferredWorkMessage = WM_APP + 1;

// --- Finding the native side (win32_lookup.cpp).
FormWindow* FindFormWindow(HostState& s, const ui::Form& form);
ControlWindow* FindControlWindow(HostState& s, const ui::Control& control);
ControlWindow* ControlByHwnd(HostState& s, HWND hwnd);
FormWindow* FormByHwnd(HostState& s, HWND hwnd);
// The window that holds a control's pixels: its picture box's, or the form's (a windowless box's
// surface holds the box and what lies in it).
HWND SurfaceWindow(HostState& s, const ui::Control& control);
std::string WindowText(HWND hwnd);
// The form-client pixel position of a surface's client origin.
POINT SurfaceOrigin(const ui::PictureBox* box);

// --- Top-level windows (win32_form_window.cpp).
FormWindow& CreateFormWindow(HostState& s, ui::Form& form);
void PlaceOnFirstShow(HostState& s, FormWindow& fw);
// Puts the hidden window where its first show would, ahead of that show.
void PlaceAhead(HostState& s, FormWindow& fw);
void ApplyFormGeometry(HostState& s, FormWindow& fw);
void ApplyOwner(HostState& s, FormWindow& fw);
// Forgets a form's windows at once; with destroy, they are hidden and destroyed later.
void DropFormWindow(HostState& s, const ui::Form& form, bool destroy);
void ReportUserMove(HostState& s, HWND hwnd);

// --- Child windows (win32_control_windows.cpp).
// Builds what is still missing of a form's control windows.
void CreateControlWindows(HostState& s, FormWindow& fw);
// One step of that; true once everything is built.
bool BuildControlWindowsStep(HostState& s, FormWindow& fw);

// --- Windows built ahead of a form's first show (win32_prepare.cpp).
constexpr UINT_PTR kPrepareTimerId = 0xFFFF;  // far above the ids of the program's timers
void PrepareFormWindows(HostState& s, ui::Form& form);
void RunWhenIdle(HostState& s, std::function<void()> work);
void PrepareStep(HostState& s);
void ForgetPreparing(HostState& s, const ui::Form& form);

// --- Picture boxes drawn by their surface (win32_windowless.cpp).
void ChooseWindowlessBoxes(FormWindow& fw);
// The control's record when it is a picture box drawn by its surface.
ControlWindow* WindowlessBox(HostState& s, const ui::Control& control);
// The picture box whose window holds the control's pixels; none for the form's own surface.
ui::PictureBox* SurfaceBox(HostState& s, const ui::Control& control);
// The windowless boxes the surface draws, in the order it draws them: those inside it, then those
// above it, each in the control order.
std::vector<ui::PictureBox*> BoxesDrawnBy(HostState& s, const ui::Form& form, const ui::PictureBox* surface);
// The control's rectangle on the client area of its surface's window.
RECT RectOnSurface(HostState& s, const ui::Control& control);
void MirrorWindowless(HostState& s, ControlWindow& cw, ui::Change what);
// The surface has painted: its windowless boxes' drawing asks for a paint again.
void WindowlessPainted(HostState& s, const ui::Form& form, const ui::PictureBox* surface);
// The windowless box that holds the focus the surface's window has, if any.
ui::Control* WindowlessFocus(HostState& s, HWND surface, const ui::Form& form);
// The windowless box the surface's window is taking the focus for, if any.
ui::Control* FocusComing(HostState& s, HWND surface);

// --- NoBorder's strips, drawn by the surface the frame lies on (win32_frames.cpp).
void MirrorFrame(HostState& s, ControlWindow& cw, ui::Change what);
// A control's window gives up, by its window region, the parts of the shown frames' strips that lie
// above it, to the surface under it.
void LeaveStripsToSurface(ControlWindow& cw);
// The strips of the frames that lie on the surface and show, in its client area, in the control order.
std::vector<RECT> FrameStrips(const ui::Form& form, const ui::PictureBox* surface);
// The topmost shown frame on the surface with a strip at the point of its client area, if any.
const ui::Control* FrameAt(const ui::Form& form, const ui::PictureBox* surface, POINT at);

// --- Tool tips (win32_tooltips.cpp).
void AddToolTips(HostState& s, FormWindow& fw);
// Hands the form's tip window a mouse message of a window that one of its tools names.
void RelayToTips(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// A windowless box's tool follows its place, and is empty while the box is hidden or switched off.
void UpdateToolRect(HostState& s, const ControlWindow& cw);

// --- The form's mouse pointer (win32_pointer.cpp).
// WM_SETCURSOR over a form's window: true when the form's own pointer was set.
bool SetFormPointer(const ui::Form& form);
// The form's pointer shows at once when the mouse is over one of its windows.
void ApplyFormPointer(HostState& s, FormWindow& fw);

// --- Mirroring ui::Change (win32_mirror.cpp).
void MirrorAll(HostState& s, ControlWindow& cw);
void MirrorChange(HostState& s, ControlWindow& cw, ui::Change what);
void InvalidateDrawn(HostState& s, const ui::Control& control);

// --- Lists (win32_lists.cpp).
void MarkListPending(HostState& s, ControlWindow& cw);
enum class ListFill {
  AsShown,  // what the control shows as it stands
  Whole,    // every item: the control is about to drop down or answer the user
};
void FlushList(ControlWindow& cw, ListFill fill = ListFill::AsShown);
void FlushPendingLists(HostState& s);

// --- Deferred work on the anchor window (win32_window_procs.cpp).
void PostDeferredWork(HostState& s);
void RunDeferredWork(HostState& s);
// Plays a WAV file on the host's sound thread once the running handler has returned.
void PlaySoundSoon(HostState& s, const std::string& wavPath);
void RegisterWindowClasses(HINSTANCE instance);
HWND CreateAnchorWindow(HostState& s);
void SubclassNativeControl(HostState& s, HWND hwnd);
// The native control's own handling of a message, under the host's subclass.
LRESULT NativeDefault(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
extern const char kFormClass[];
extern const char kPictureClass[];

// --- Painting (win32_paint.cpp).
void PaintSurface(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box);
// The shared off-screen band made wide enough for the surface window, ready before its first paint.
void PrepareBand(HostState& s, HWND surface);

// --- Input (win32_mouse.cpp, win32_keys.cpp).
bool SurfaceMouse(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box, UINT msg, WPARAM wp, LPARAM lp);
void ControlMouse(ui::Control& control, UINT msg, WPARAM wp, LPARAM lp);
bool IsMouseMessage(UINT msg);
// Raises KeyDown or KeyPress; true when the handler discarded the key. A changed character is
// written back into wp.
bool KeyDiscarded(HWND hwnd, ui::Control& control, UINT msg, WPARAM& wp);
bool TabMoved(HostState& s, HWND hwnd, ui::Control& control, UINT msg, WPARAM wp);
// The control that takes the focus when the form becomes active; none leaves it to the form's window.
ui::Control* FocusTarget(HostState& s, ui::Form& form);
bool CanTakeFocus(HostState& s, const ControlWindow* cw);
// The native focus for the control: to its window, or for a windowless box to its surface's window
// on its behalf.
void FocusControl(HostState& s, ui::Control& control);
void FocusArrived(ui::Control& control);
// What a surface's window hands its keys and focus changes to: the windowless box that holds its
// focus, else its own box (none for a form's window).
ui::Control* FocusHolder(HostState& s, HWND surface, ui::Form& form, ui::PictureBox* own);

// --- Selection made when a text box gets the focus (win32_text_focus.cpp).
// The focus handlers of a native control, noting the selection they make.
void NativeFocusArrived(HostState& s, HWND hwnd, ui::Control& control);
// A left button press or release on a native control, with the default handling: a click that
// brought the focus keeps what the focus handler selected, where the control would put the caret.
LRESULT ClickFocusMessage(HostState& s, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
void MirrorSelection(ControlWindow& cw);
void FocusLeft(HostState& s, ui::Control& control, HWND next);

// --- Notifications from native controls (win32_commands.cpp).
void ControlCommand(HostState& s, HWND child, UINT code);
bool ControlColors(HostState& s, HWND child, HDC dc, LRESULT& brush);
bool ControlColorsFor(HostState& s, ui::Control& control, HDC dc, LRESULT& brush);

// --- Modal loops and timers (win32_modal.cpp, win32_timers.cpp).
void RunModalLoop(HostState& s, ui::Form& form);
void EndModalFor(HostState& s, const ui::Form& form);
void SyncTimer(HostState& s, ui::Timer& timer);
void SyncFormTimers(HostState& s, ui::Form& form);
void KillFormTimers(HostState& s, const ui::Form& form);
void TimerFired(HostState& s, UINT_PTR id);

}  // namespace alm::win32
