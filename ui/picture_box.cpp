#include "ui/picture_box.h"

#include <cmath>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "ui/form.h"
#include "ui/ui_context.h"

namespace alm::ui {

PictureBox::PictureBox(Form& form, std::string name, PictureBox* container)
    : Control(form, std::move(name), ControlKind::PictureBox, container) {
  setBackColor(gfx::Rgb(0xC0, 0xC0, 0xC0));
}

void PictureBox::setScaleMode(ScaleMode m) {
  scaleMode_ = m;
  if (m == ScaleMode::User) {
    scaleWidth_ = pixelWidth() / form().pixelsPerTwip();
    scaleHeight_ = pixelHeight() / form().pixelsPerTwip();
  }
  notify(Change::Geometry);
}

double PictureBox::scaleWidth() const {
  switch (scaleMode_) {
    case ScaleMode::User: return scaleWidth_;
    case ScaleMode::Pixel: return pixelWidth();
    case ScaleMode::Twip: break;
  }
  return pixelWidth() / form().pixelsPerTwip();
}

double PictureBox::scaleHeight() const {
  switch (scaleMode_) {
    case ScaleMode::User: return scaleHeight_;
    case ScaleMode::Pixel: return pixelHeight();
    case ScaleMode::Twip: break;
  }
  return pixelHeight() / form().pixelsPerTwip();
}

void PictureBox::setScaleWidth(double w) {
  if (scaleMode_ != ScaleMode::User) {
    scaleHeight_ = scaleHeight();
    scaleMode_ = ScaleMode::User;
  }
  scaleWidth_ = w;
  notify(Change::Geometry);
}

void PictureBox::setScaleHeight(double h) {
  if (scaleMode_ != ScaleMode::User) {
    scaleWidth_ = scaleWidth();
    scaleMode_ = ScaleMode::User;
  }
  scaleHeight_ = h;
  notify(Change::Geometry);
}

int PictureBox::pixelWidth() const { return static_cast<int>(std::lround(width() * containerPixelsPerUnitX())); }
int PictureBox::pixelHeight() const { return static_cast<int>(std::lround(height() * containerPixelsPerUnitY())); }

double PictureBox::pixelsPerUnitX() const {
  const double sw = scaleWidth();
  return sw != 0 ? pixelWidth() / sw : 0;
}

double PictureBox::pixelsPerUnitY() const {
  const double sh = scaleHeight();
  return sh != 0 ? pixelHeight() / sh : 0;
}

double PictureBox::mouseUnitsPerPixelX() const {
  const double p = pixelsPerUnitX();
  return p != 0 ? 1.0 / p : 0;
}

double PictureBox::mouseUnitsPerPixelY() const {
  const double p = pixelsPerUnitY();
  return p != 0 ? 1.0 / p : 0;
}

void PictureBox::setWidth(double v) {
  Control::setWidth(v);
  resizeImage();
}

void PictureBox::setHeight(double v) {
  Control::setHeight(v);
  resizeImage();
}

void PictureBox::resizeImage() {
  const int w = std::max(pixelWidth(), 0);
  const int h = std::max(pixelHeight(), 0);
  if (w == image_.width() && h == image_.height()) return;
  gfx::Bitmap resized(w, h, gfx::ToPixel(backColor()));
  gfx::CopyRect(image_, 0, 0, image_.width(), image_.height(), resized, 0, 0);
  image_ = std::move(resized);
}

gfx::Bitmap& PictureBox::mutableImage() {
  resizeImage();
  notify(Change::Picture);
  return image_;
}

void PictureBox::setPicture(const gfx::Bitmap& picture) { setPicture(std::make_shared<const gfx::Bitmap>(picture)); }

void PictureBox::setPicture(std::shared_ptr<const gfx::Bitmap> picture) {
  picture_ = std::move(picture);
  cls();
}

void PictureBox::pictureFromImage() {
  picture_ = std::make_shared<const gfx::Bitmap>(image_);
  notify(Change::Picture);
}

void PictureBox::cls() {
  resizeImage();
  image_.fill(gfx::ToPixel(backColor()));
  if (picture_) gfx::Blit(*picture_, image_, 0, 0);
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
  notify(Change::Picture);
}

// Drawing calls these after resizeImage(), when the bitmap has the box's pixel size: its size
// gives the scale without measuring the box again for every coordinate.
double PictureBox::drawingPixelsPerUnitX() const {
  const double sw = scaleWidth();
  return sw != 0 ? image_.width() / sw : 0;
}

double PictureBox::drawingPixelsPerUnitY() const {
  const double sh = scaleHeight();
  return sh != 0 ? image_.height() / sh : 0;
}

double PictureBox::toPixelX(double x) const { return (x - scaleLeft_) * drawingPixelsPerUnitX(); }
double PictureBox::toPixelY(double y) const { return (y - scaleTop_) * drawingPixelsPerUnitY(); }

void PictureBox::line(double x1, double y1, double x2, double y2, gfx::Color color) {
  resizeImage();
  gfx::DrawLine(image_, toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), gfx::ToPixel(color), drawWidth_);
  currentX_ = x2;
  currentY_ = y2;
  notify(Change::Picture);
}

void PictureBox::circle(double x, double y, double radius, gfx::Color color) {
  resizeImage();
  const gfx::Pixel fill = gfx::ToPixel(fillColor_);
  gfx::DrawCircle(image_, toPixelX(x), toPixelY(y), radius * drawingPixelsPerUnitX(), gfx::ToPixel(color), drawWidth_,
             fillStyle_ == FillStyle::Solid ? &fill : nullptr);
  currentX_ = x;
  currentY_ = y;
  notify(Change::Picture);
}

int PictureBox::fontPixelSize() const { return gfx::FontPixelSize(font(), form().ui().screenDpi()); }

void PictureBox::print(const std::string& text) {
  resizeImage();
  const int px = fontPixelSize();
  const int left = static_cast<int>(std::lround(toPixelX(currentX_)));
  const int top = static_cast<int>(std::lround(toPixelY(currentY_)));
  gfx::DrawText(image_, font(), px, left, top, text, gfx::ToPixel(foreColor()));
  currentX_ = scaleLeft_;
  currentY_ += textHeight(text);
  notify(Change::Picture);
}

double PictureBox::textWidth(const std::string& text) const {
  const double p = pixelsPerUnitX();
  return p != 0 ? gfx::MeasureText(font(), fontPixelSize(), text).width / p : 0;
}

double PictureBox::textHeight(const std::string& text) const {
  const double p = pixelsPerUnitY();
  return p != 0 ? gfx::MeasureText(font(), fontPixelSize(), text).height / p : 0;
}

}  // namespace alm::ui
