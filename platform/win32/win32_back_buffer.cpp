// BackBuffer: the DIB section and its memory DC, made once for a surface's size.
#include "platform/win32/win32_back_buffer.h"

namespace alm::win32 {

BackBuffer::BackBuffer(int width, int height) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top row first, as gfx::Bitmap
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // A DIB section's format is its own: no device needed, so the buffer outlives any paint's DC.
  bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  dc_ = CreateCompatibleDC(nullptr);
  if (bitmap_ && dc_) old_ = SelectObject(dc_, bitmap_);
  pixels_ = static_cast<std::uint32_t*>(bits);
}

BackBuffer::~BackBuffer() {
  if (dc_) {
    if (old_) SelectObject(dc_, old_);
    DeleteDC(dc_);
  }
  if (bitmap_) DeleteObject(bitmap_);
}

void BackBuffer::clipTo(const RECT& r) {
  SelectClipRgn(dc_, nullptr);
  IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom);
}

void BackBuffer::touchPages() {
  constexpr std::size_t kPixelsPerPage = 4096 / sizeof(std::uint32_t);
  const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  // A new section reads as zeros: writing zeros changes nothing.
  for (std::size_t i = 0; i < count; i += kPixelsPerPage) pixels_[i] = 0;
}

}  // namespace alm::win32
