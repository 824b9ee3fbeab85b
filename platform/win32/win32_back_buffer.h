// An off-screen picture: a 32-bit top-down DIB section selected into a memory DC, so bitmaps go in
// pixel by pixel and text goes in through GDI. The surfaces compose in one such band, kept across
// paints: under Wine a fresh section costs a call into the system and the first touch of every one
// of its pages.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace alm::win32 {

class BackBuffer {
 public:
  BackBuffer(int width, int height);
  ~BackBuffer();
  BackBuffer(const BackBuffer&) = delete;
  BackBuffer& operator=(const BackBuffer&) = delete;

  bool ready() const { return pixels_ && dc_ && old_; }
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
  // The DC for drawing through GDI, clipped to the part being composed.
  HDC drawingDc() {
    gdiDrawn_ = true;
    return dc_;
  }
  // The DC as the source of a blit.
  HDC sourceDc() const { return dc_; }
  // Limits drawing through the DC to the rectangle.
  void clipTo(const RECT& r);
  // Writes every page of the pixels once, so that the system has backed them before a paint needs them.
  void touchPages();

 private:
  int width_;
  int height_;
  HBITMAP bitmap_ = nullptr;
  HDC dc_ = nullptr;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* pixels_ = nullptr;
  bool gdiDrawn_ = false;
};

}  // namespace alm::win32
