// Painting a surface (a form's client area or a picture box): its background or persistent bitmap,
// then the images and labels that lie on it, in the control order, then each of its windowless
// picture boxes in the same way within the box's rectangle (those inside it, then those that lie
// above it), then the strips of the frames on it, through the off-screen band that every surface
// shares, one band of rows at a time.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "gfx/canvas.h"
#include "platform/win32/win32_host_internal.h"
#include "ui/no_border.h"

namespace alm::win32 {
namespace {

using ui::ControlKind;

constexpr std::uint8_t kTransparentAlpha = 0;

std::uint32_t Packed(gfx::Pixel p) { return (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b; }

void Fill(BackBuffer& buffer, gfx::Color color, const RECT& area) {
  const std::uint32_t packed = Packed(gfx::ToPixel(color));
  for (int y = area.top; y < area.bottom; ++y) std::fill_n(buffer.row(y) + area.left, area.right - area.left, packed);
}

// One row of pixels into the buffer's format. Whole rows of the large backgrounds go through here at
// every paint: a loop of plain stores, which the compiler turns into vector code.
void PutRow(const gfx::Pixel* in, std::uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) out[x] = Packed(in[x]);
}

void PutRowSkippingTransparent(const gfx::Pixel* in, std::uint32_t* out, int count) {
  for (int x = 0; x < count; ++x) {
    if (in[x].a != kTransparentAlpha) out[x] = Packed(in[x]);
  }
}

// Copies the part of a bitmap at (left, top) that falls in the area (which lies in the buffer);
// with skipTransparent, pixels of alpha 0 leave what is under them.
void Put(BackBuffer& buffer, const gfx::Bitmap& bitmap, int left, int top, bool skipTransparent, const RECT& area) {
  const int x0 = std::max(0, static_cast<int>(area.left) - left);
  const int x1 = std::min(bitmap.width(), static_cast<int>(area.right) - left);
  const int y1 = std::min(bitmap.height(), static_cast<int>(area.bottom) - top);
  if (x1 <= x0) return;
  const gfx::Pixel* pixels = bitmap.pixels().data();
  const auto width = static_cast<std::size_t>(bitmap.width());
  for (int y = std::max(0, static_cast<int>(area.top) - top); y < y1; ++y) {
    const gfx::Pixel* in = pixels + static_cast<std::size_t>(y) * width + x0;
    std::uint32_t* out = buffer.row(y + top) + left + x0;
    if (skipTransparent) {
      PutRowSkippingTransparent(in, out, x1 - x0);
    } else {
      PutRow(in, out, x1 - x0);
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

void DrawImage(HostState& s, BackBuffer& buffer, ui::Image& image, POINT origin, const RECT& area) {
  const std::shared_ptr<const gfx::Bitmap>& picture = image.picture();
  if (!picture || picture->empty()) return;
  const gfx::PixelRect r = image.pixelRect();
  ControlWindow* cw = FindControlWindow(s, image);
  // Without stretching an image takes its picture's own size.
  if (image.stretch() && cw) {
    if (r.width <= 0 || r.height <= 0) return;
    Put(buffer, StretchedPicture(cw->stretched, picture, r.width, r.height), r.left - origin.x, r.top - origin.y, true,
        area);
  } else {
    Put(buffer, *picture, r.left - origin.x, r.top - origin.y, true, area);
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

// The caption stays inside the label's rectangle (DrawText clips to it), so a label outside the
// area draws nothing there.
void DrawLabel(HostState& s, BackBuffer& buffer, const ui::Label& label, POINT origin, const RECT& area) {
  const gfx::PixelRect r = label.pixelRect();
  RECT rc{r.left - origin.x, r.top - origin.y, r.left - origin.x + r.width, r.top - origin.y + r.height};
  RECT inArea;
  if (!IntersectRect(&inArea, &rc, &area)) return;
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

// The box's (or the form's) images and labels; origin is the form position of the buffer's corner.
void DrawContents(HostState& s, BackBuffer& buffer, ui::Form& form, const ui::PictureBox* box, POINT origin,
                  const RECT& area) {
  buffer.clipTo(area);
  for (ui::Control* c : form.controls()) {
    if (c->container() != box || !c->visible()) continue;
    if (c->kind() == ControlKind::Image) DrawImage(s, buffer, static_cast<ui::Image&>(*c), origin, area);
    if (c->kind() == ControlKind::Label) DrawLabel(s, buffer, static_cast<const ui::Label&>(*c), origin, area);
  }
}

// Paints one at a time share one band, made anew only for a surface wider than any before: under
// Wine every page of fresh memory costs a fault, and a buffer of each window's whole size would
// cost that for every window at its first paint.
constexpr int kBandRows = 64;

BackBuffer* BandFor(HostState& s, int width) {
  if (!s.band || s.band->width() < width) {
    s.band.reset();
    s.band = std::make_unique<BackBuffer>(width, kBandRows);
  }
  return s.band->ready() ? s.band.get() : nullptr;
}

bool KnownSurface(HostState& s, ui::Form& form, ui::PictureBox* box) {
  return box ? FindControlWindow(s, *box) != nullptr : FindFormWindow(s, form) != nullptr;
}

RECT Shifted(RECT r, int dy) {
  OffsetRect(&r, 0, dy);
  return r;
}

// A box's picture of its own size covers what its back colour would show; the box's corner is at
// corner in the buffer, and the area lies inside the box.
bool PictureCovers(const ui::PictureBox* box, POINT corner, const RECT& area) {
  return box && box->image().width() >= area.right - corner.x && box->image().height() >= area.bottom - corner.y;
}

// A box or the form's own client area, composed into the part of the buffer given: its back colour,
// its persistent bitmap, then its images and labels.
void Compose(HostState& s, BackBuffer& buffer, ui::Form& form, const ui::PictureBox* box, POINT origin,
             const RECT& area) {
  const POINT boxOrigin = SurfaceOrigin(box);
  const POINT corner{boxOrigin.x - origin.x, boxOrigin.y - origin.y};
  if (!PictureCovers(box, corner, area)) Fill(buffer, box ? box->backColor() : form.backColor(), area);
  if (box) Put(buffer, box->image(), corner.x, corner.y, false, area);
  DrawContents(s, buffer, form, box, origin, area);
}

// The surface's windowless boxes that show, in the order drawn: each lies above the one before.
std::vector<const ui::PictureBox*> ShownWindowless(HostState& s, const ui::Form& form, const ui::PictureBox* surface) {
  std::vector<const ui::PictureBox*> boxes;
  for (const ui::PictureBox* box : BoxesDrawnBy(s, form, surface)) {
    if (box->visible()) boxes.push_back(box);
  }
  return boxes;
}

// A box covers all of its rectangle, so what lies under it need not be composed.
bool UnderOneBox(HostState& s, const std::vector<const ui::PictureBox*>& boxes, const RECT& area) {
  for (const ui::PictureBox* box : boxes) {
    const RECT r = RectOnSurface(s, *box);
    if (area.left >= r.left && area.top >= r.top && area.right <= r.right && area.bottom <= r.bottom) return true;
  }
  return false;
}

}  // namespace

void PrepareBand(HostState& s, HWND surface) {
  RECT client;
  if (!surface || !GetClientRect(surface, &client) || IsRectEmpty(&client)) return;
  if (s.band && s.band->width() >= client.right) return;
  if (BackBuffer* band = BandFor(s, client.right)) band->touchPages();
}

void PaintSurface(HostState& s, HWND hwnd, ui::Form& form, ui::PictureBox* box) {
  if (box) {
    if (ControlWindow* cw = FindControlWindow(s, *box)) cw->paintPending = false;
  }
  WindowlessPainted(s, form, box);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // A form whose picture box covers it has nothing of its own to show.
  if (IsRectEmpty(&ps.rcPaint)) {
    EndPaint(hwnd, &ps);
    return;
  }
  RECT client;
  GetClientRect(hwnd, &client);
  // Only what the system asks for is composed and copied: what lies outside it is on screen already.
  RECT area;
  BackBuffer* band = KnownSurface(s, form, box) && IntersectRect(&area, &ps.rcPaint, &client)
                         ? BandFor(s, client.right)
                         : nullptr;
  if (band) {
    const POINT origin = SurfaceOrigin(box);
    const std::vector<const ui::PictureBox*> boxes = ShownWindowless(s, form, box);
    std::vector<RECT> boxRects;
    boxRects.reserve(boxes.size());
    for (const ui::PictureBox* inner : boxes) boxRects.push_back(RectOnSurface(s, *inner));
    const std::vector<RECT> strips = FrameStrips(form, box);
    // Each band holds the surface's rows from top on, so all of it is composed with the surface
    // moved up by top: its corner then lies top rows further down the form.
    for (int top = area.top; top < area.bottom; top += kBandRows) {
      const RECT rows{area.left, top, area.right, std::min<LONG>(area.bottom, top + kBandRows)};
      const POINT bandOrigin{origin.x, origin.y + top};
      const RECT inBand = Shifted(rows, -top);
      if (!UnderOneBox(s, boxes, rows)) Compose(s, *band, form, box, bandOrigin, inBand);
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        RECT part;
        if (IntersectRect(&part, &rows, &boxRects[i])) {
          Compose(s, *band, form, boxes[i], bandOrigin, Shifted(part, -top));
        }
      }
      for (const RECT& strip : strips) {
        RECT part;
        if (IntersectRect(&part, &rows, &strip)) Fill(*band, ui::NoBorder::kStripColor, Shifted(part, -top));
      }
      BitBlt(dc, rows.left, rows.top, rows.right - rows.left, rows.bottom - rows.top, band->sourceDc(), rows.left, 0,
             SRCCOPY);
    }
  }
  EndPaint(hwnd, &ps);
}

}  // namespace alm::win32
