// List boxes and drop-down lists: a list filled item by item is sent to the native control once,
// after the handler that filled it has returned (or at its yields), and only when its contents
// really changed; a closed drop-down list gets only what it shows until it takes the focus.
#include <algorithm>

#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

bool IsList(const ui::Control& c) { return c.kind() == ControlKind::ListBox || c.kind() == ControlKind::ComboBox; }

struct ListMessages {
  UINT reset;
  UINT add;
  UINT setSelection;
  UINT getSelection;
};

constexpr ListMessages kListBoxMessages{LB_RESETCONTENT, LB_ADDSTRING, LB_SETCURSEL, LB_GETCURSEL};
constexpr ListMessages kComboMessages{CB_RESETCONTENT, CB_ADDSTRING, CB_SETCURSEL, CB_GETCURSEL};

// The items from index `from` up to `to`, after emptying the control unless it keeps the ones before.
// They go straight to the control's own procedure: under Wine each message through the common
// controls' subclassing costs two calls to the Wine server (it keeps its chain in a window
// property), a quarter of a millisecond each when the machine is busy, and the host's subclass
// has nothing to do with a list's contents.
void SendItems(HWND hwnd, const ListMessages& m, const std::vector<std::string>& items, std::size_t from,
               std::size_t to) {
  const auto own = reinterpret_cast<WNDPROC>(GetClassLongPtrA(hwnd, GCLP_WNDPROC));
  const auto send = [&](UINT message, WPARAM wp, LPARAM lp) {
    return own ? CallWindowProcA(own, hwnd, message, wp, lp) : SendMessageA(hwnd, message, wp, lp);
  };
  send(WM_SETREDRAW, FALSE, 0);
  if (from == 0) send(m.reset, 0, 0);
  for (std::size_t i = from; i < to; ++i) send(m.add, 0, reinterpret_cast<LPARAM>(items[i].c_str()));
  send(WM_SETREDRAW, TRUE, 0);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// How many items the native control needs now. A drop-down list that is closed shows only its chosen
// item, so it gets the items up to that one; the rest go when it takes the focus, which comes before
// it drops down or answers a key. A search that lists thousands of airports so costs its first
// match, not one message per match.
std::size_t ItemsWanted(HWND hwnd, const ui::ListControl& list, ListFill fill) {
  const std::size_t count = list.items().size();
  if (fill == ListFill::Whole || list.kind() == ControlKind::ListBox || GetFocus() == hwnd) return count;
  return std::min(count, static_cast<std::size_t>(std::max(list.listIndex() + 1, 0)));
}

// A list that a long search fills while it runs is flushed many times on the way; when it has only
// grown at its end since the last flush, only the new items go, so the whole fill costs one message
// per item at most. The native control holds a beginning of the list's items (mirror.items).
bool SendChangedItems(HWND hwnd, const ListMessages& m, ListMirror& mirror, const ui::ListControl& list,
                      std::size_t wanted) {
  const std::vector<std::string>& items = list.items();
  const bool onlyGrown = mirror.rewrites == list.itemRewrites() && mirror.items.size() <= items.size();
  if (onlyGrown) {
    const std::size_t sent = mirror.items.size();
    if (sent >= wanted) return false;
    SendItems(hwnd, m, items, sent, wanted);
    mirror.items.insert(mirror.items.end(), items.begin() + static_cast<std::ptrdiff_t>(sent),
                        items.begin() + static_cast<std::ptrdiff_t>(wanted));
    return true;
  }
  mirror.rewrites = list.itemRewrites();
  const bool sameBeginning = mirror.items.size() >= wanted && mirror.items.size() <= items.size() &&
                             std::equal(mirror.items.begin(), mirror.items.end(), items.begin());
  if (sameBeginning) return false;
  SendItems(hwnd, m, items, 0, wanted);
  mirror.items.assign(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(wanted));
  return true;
}

}  // namespace

void MarkListPending(HostState& s, ControlWindow& cw) {
  if (!cw.hwnd || !IsList(*cw.control)) return;
  cw.list.pending = true;
  PostDeferredWork(s);
}

void FlushList(ControlWindow& cw, ListFill fill) {
  if (!cw.hwnd || !IsList(*cw.control)) return;
  const auto& list = static_cast<const ui::ListControl&>(*cw.control);
  const bool missing = fill == ListFill::Whole && cw.list.items.size() < list.items().size();
  if (!cw.list.pending && !missing) return;
  cw.list.pending = false;
  const bool isListBox = list.kind() == ControlKind::ListBox;
  const ListMessages& m = isListBox ? kListBoxMessages : kComboMessages;
  const bool rebuilt = SendChangedItems(cw.hwnd, m, cw.list, list, ItemsWanted(cw.hwnd, list, fill));
  if (rebuilt || SendMessageA(cw.hwnd, m.getSelection, 0, 0) != list.listIndex()) {
    SendMessageA(cw.hwnd, m.setSelection, static_cast<WPARAM>(list.listIndex()), 0);
  }
  if (!isListBox) return;
  // The user's own scrolling stands until the program sets a top line of its own.
  const int top = static_cast<const ui::ListBox&>(list).topIndex();
  if (rebuilt || top != cw.list.topIndex) {
    SendMessageA(cw.hwnd, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
    cw.list.topIndex = top;
  }
}

void FlushPendingLists(HostState& s) {
  for (auto& [form, fw] : s.forms) {
    for (auto& [control, cw] : fw->controls) FlushList(*cw);
  }
}

}  // namespace alm::win32
