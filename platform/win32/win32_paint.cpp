// Painting a surface (a form's client area or a picture box): its background or persistent bitmap,
// then the images and labels that lie on it, in the control order, through one off-screen buffer.
#include <algorithm>
#include <cstdint>

#include "gfx/canvas.h"
#include "platform/win32/win32_host_internal.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

constexpr std::uint8_t kTransparentAlpha = 0;

std::uint32_t Packed(gfx::Pixel p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }

// A 32-bit top-down DIB section selected into a memory DC, so bitmaps go in pixel by pixel and text
// goes in through GDI.
class BackBuffer {
 public:
  BackBuffer(HDC target, int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top row first, as gfx::Bitmap
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(target, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    dc_ = CreateCompatibleDC(target);
    if (bitmap_ && dc_) old_ = SelectObject(dc_, bitmap_);
    pixels_ = static_cast<std::uint32_t*>(bits);
  }
  ~BackBuffer() {
    if (dc_) {
      if (old_) SelectObject(dc_, old_);
      DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
  }
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  bool ready() const { return pixels_ && dc_ && old_; }
  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Direct pixel access; GDI's queued drawing is finished first. Under Wine each flush is a call
  // into the system, so only drawing through the DC since the last one asks for it.
  std::uint32_t* row(int y) {
    if (gdiDrawn_) {
      GdiFlush();
      gdiDrawn_ = false;
    }
    return pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  HDC drawingDc() {
    gdiDrawn_ = true;
    return dc_;
  }

 private:
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  bool gdiDrawn_ = false;
};

void Fill(BackBuffer& buffer, gfx::Color color) {
  const std::uint32_t packed = Packed(gfx::ToPixel(color));
  for (int y = 0; y < buffer.height(); ++y) std::fill_n(buffer.row(y), buffer.width(), packed);
}

// Copies a bitmap at (left, top), clipped; with skipTransparent, pixels of alpha 0 leave what is under them.
void Put(BackBuffer& buffer, const gfx::Bitmap& bitmap, int left, int top, bool skipTransparent) {
  const int x0 = std::max(0, -left);
  const int x1 = std::min(bitmap.width(), buffer.width() - left);
  for (int y = std::max(0, -top); y < bitmap.height() && y + top < buffer.height(); ++y) {
    std::uint32_t* out = buffer.row(y + top) + left;
    for (int x = x0; x < x1; ++x) {
      const gfx::Pixel p = bitmap.at(x, y);
      if (!skipTransparent || p.a != kTransparentAlpha) out[x] = Packed(p);
    }
  }
}

const gfx::Bitmap& StretchedPicture(StretchCache& cache, const std::shared_ptr<const gfx::Bitmap>& picture, int width,
                                   int height) {
  if (cache.source != picture || cache.width != width || cache.height != height) {
    cache.source = picture;
    cache.width = width;
    cache.height = height;
    cache.result = gfx::Stretch(*picture, width, height);
  }
  return cache.result;
}

void DrawImage(HostState& s, BackBuffer& buffer, ui::Image& image, POINT origin) {
  const std::shared_ptr<const gfx::Bitmap>& picture = image.picture();
  if (!picture || picture->empty()) return;
  const gfx::PixelRect r = image.pixelRect();
  ControlWindow* cw = FindControlWindow(s, image);
  // Without stretching an image takes its picture's own size.
  if (image.stretch() && cw) {
    if (r.width <= 0 || r.height <= 0) return;
    Put(buffer, StretchedPicture(cw->stretched, picture, r.width, r.height), r.left - origin.x, r.top - origin.y, true);
  } else {
    Put(buffer, *picture, r.left - origin.x, r.top - origin.y, true);
  }
}

UINT AlignmentFormat(ui::Alignment a) {
  switch (a) {
    case ui::Alignment::Center: return DT_CENTER;
    case ui::Alignment::Right: return DT_RIGHT;
    case ui::Alignment::Left: break;
  }
  return DT_LEFT;
}

void DrawCaption(HDC dc, const std::string& caption, RECT rc, UINT format, COLORREF color) {
  SetTextColor(dc, color);
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &rc, format);
}

void DrawLabel(HostState& s, BackBuffer& buffer, const ui::Label& label, POINT origin) {
  const gfx::PixelRect r = label.pixelRect();
  RECT rc{r.left - origin.x, r.top - origin.y, r.left - origin.x + r.width, r.top - origin.y + r.height};
  HDC dc = buffer.drawingDc();
  if (!label.transparent()) FillRect(dc, &rc, s.gdi.brush(label.backColor()));
  HGDIOBJ oldFont = SelectObject(dc, s.gdi.font(label.font(), label.form().ui().screenDpi()));
  SetBkMode(dc, TRANSPARENT);
  const UINT format = DT_NOPREFIX | AlignmentFormat(label.alignment()) | (label.wordWrap() ? DT_WORDBREAK : 0);
  if (label.enabled()) {
    DrawCaption(dc, label.caption(), rc, format, ToColorRef(label.foreColor()));
  } else {
    // The system's grey text; its embossed highlight would glare on the windows' dark panels.
    DrawCaption(dc, label.caption(), rc, format, GetSysColor(COLOR_GRAYTEXT));
  }
  SelectObject(dc, oldFont);
}

void DrawContents(HostState& s, BackBuffer& buffer, ui::Form& form, const ui::PictureBox* box) {
  const POINT origin = SurfaceOrigin(box);
  for (ui::Control* c : form.controls()) {
    if (c->container() != box || !c->visible()) continue;
    if (c->kind() == ControlKind::Image) DrawImage(s, buffer, static_cast<ui::Image&>(*c), origin);
    if (c->kind() == ControlKind::Label) DrawLabel(s, buffer, static_cast<const ui::Label&>(*c), origin);
  }
}

}  // namespace

void PaintSurface(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box) {
  if (box) {
    if (ControlWindow* cw = FindControlWindow(s, *box)) cw->paintPending = false;
  }
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // A form whose picture box covers it has nothing of its own to show.
  if (IsRectEmpty(&ps.rcPaint)) {
    EndPaint(hwnd, &ps);
    return;
  }
  RECT client;
  GetClientRect(hwnd, &client);
  BackBuffer buffer(dc, client.right, client.bottom);
  if (buffer.ready()) {
    Fill(buffer, box ? box->backColor() : form.backColor());
    if (box) Put(buffer, box->image(), 0, 0, false);
    DrawContents(s, buffer, form, box);
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer.dc(), 0, 0, SRCCOPY);
  }
  EndPaint(hwnd, &ps);
}

}  // namespace alm::win32
