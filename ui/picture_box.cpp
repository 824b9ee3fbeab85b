#include "ui/picture_box.h"

#include <algorithm>
#include <cmath>

#include "gfx/canvas.h"
#include "gfx/picture_decode.h"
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
  followSize();
}

void PictureBox::setHeight(double v) {
  Control::setHeight(v);
  followSize();
}

// A pending image stays pending while the box keeps its size, and a plain colour while the colour
// stays; otherwise it is made at the size it was pending at, and resized as any bitmap is.
void PictureBox::followSize() {
  const int w = std::max(pixelWidth(), 0);
  const int h = std::max(pixelHeight(), 0);
  if (pending_) {
    if (pending_->width == w && pending_->height == h) return;
    if (!pending_->holdsPicture() && pending_->backColor == backColor()) {
      pending_->width = w;
      pending_->height = h;
      return;
    }
  } else if (image_.empty()) {
    // Resizing an empty bitmap gives the back colour alone: most boxes are sized long before they
    // are shown, and many are covered by a picture before anyone looks.
    pending_ = PendingImage{std::nullopt, std::nullopt, std::nullopt, backColor(), w, h};
    return;
  }
  resizeImage();
}

void PictureBox::resizeImage() {
  decodeHeldPicture();
  const int w = std::max(pixelWidth(), 0);
  const int h = std::max(pixelHeight(), 0);
  if (w == image_.width() && h == image_.height()) return;
  keepPicture();
  gfx::Bitmap resized(w, h, gfx::ToPixel(backColor()));
  gfx::CopyRect(image_, 0, 0, image_.width(), image_.height(), resized, 0, 0);
  image_ = std::move(resized);
}

gfx::Bitmap& PictureBox::mutableImage() {
  resizeImage();
  keepPicture();
  notify(Change::Picture);
  return image_;
}

void PictureBox::setPicture(const gfx::Bitmap& picture) { setPicture(std::make_shared<const gfx::Bitmap>(picture)); }

void PictureBox::setPicture(gfx::Bitmap&& picture) {
  setPicture(std::make_shared<const gfx::Bitmap>(std::move(picture)));
}

void PictureBox::setPicture(std::shared_ptr<const gfx::Bitmap> picture) {
  pending_.reset();
  imageIsPicture_ = false;
  picture_ = std::move(picture);
  cls();
}

void PictureBox::setPictureToDecode(std::vector<std::uint8_t> bytes) {
  holdPicture(PendingImage{std::move(bytes), std::nullopt, std::nullopt, backColor(), 0, 0});
}

void PictureBox::setPictureFile(PictureFile file) {
  holdPicture(PendingImage{std::nullopt, std::move(file), std::nullopt, backColor(), 0, 0});
}

// The picture it replaces goes at once: a held picture that fails shows none.
void PictureBox::holdPicture(PendingImage pending) {
  pending.width = std::max(pixelWidth(), 0);
  pending.height = std::max(pixelHeight(), 0);
  pending_ = std::move(pending);
  imageIsPicture_ = false;
  picture_.reset();
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
  notify(Change::Picture);
}

void PictureBox::readHeldFile() { readPendingFile(); }

void PictureBox::readPendingFile() const {
  if (!pending_ || !pending_->file) return;
  pending_->decoded = DecodeOnce(pending_->file);
}

void PictureBox::makePendingImage() const {
  readPendingFile();
  PendingImage pending = std::move(*pending_);
  pending_.reset();
  std::optional<gfx::Bitmap> decoded = std::move(pending.decoded);
  if (!decoded && pending.bytes) decoded = gfx::DecodePicture(*pending.bytes);
  // Held bytes surely decode; a held file may have changed since its start was read.
  if (!decoded) {
    fillImage(pending.backColor, pending.width, pending.height);
    return;
  }
  // An opaque picture of the box's own size covers all of it: it is the bitmap, without a copy.
  const bool covers = decoded->width() == pending.width && decoded->height() == pending.height &&
                      std::all_of(decoded->pixels().begin(), decoded->pixels().end(),
                                  [](const gfx::Pixel& p) { return p.a == 255; });
  if (covers) {
    image_ = std::move(*decoded);
    picture_.reset();
    imageIsPicture_ = true;
    return;
  }
  imageIsPicture_ = false;
  picture_ = std::make_shared<const gfx::Bitmap>(std::move(*decoded));
  drawPicture(pending.backColor, pending.width, pending.height);
}

void PictureBox::keepPicture() const {
  if (!imageIsPicture_) return;
  imageIsPicture_ = false;
  picture_ = std::make_shared<const gfx::Bitmap>(image_);
}

void PictureBox::pictureFromImage() {
  decodeHeldPicture();
  imageIsPicture_ = false;
  picture_ = std::make_shared<const gfx::Bitmap>(image_);
  notify(Change::Picture);
}

void PictureBox::fillImage(gfx::Color backColor, int w, int h) const {
  if (w != image_.width() || h != image_.height()) {
    image_ = gfx::Bitmap(w, h, gfx::ToPixel(backColor));
  } else {
    image_.fill(gfx::ToPixel(backColor));
  }
}

// The box's bitmap: the back colour, the picture over it.
void PictureBox::drawPicture(gfx::Color backColor, int w, int h) const {
  keepPicture();
  fillImage(backColor, w, h);
  if (picture_) gfx::Blit(*picture_, image_, 0, 0);
}

// A pending image stays pending: making it later gives what clearing now would.
void PictureBox::cls() {
  const int w = std::max(pixelWidth(), 0);
  const int h = std::max(pixelHeight(), 0);
  if (pending_ && pending_->holdsPicture()) {
    pending_->backColor = backColor();
    pending_->width = w;
    pending_->height = h;
  } else if (!hasPicture()) {
    pending_ = PendingImage{std::nullopt, std::nullopt, std::nullopt, backColor(), w, h};
  } else {
    pending_.reset();
    drawPicture(backColor(), w, h);
  }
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
  keepPicture();
  gfx::DrawLine(image_, toPixelX(x1), toPixelY(y1), toPixelX(x2), toPixelY(y2), gfx::ToPixel(color), drawWidth_);
  currentX_ = x2;
  currentY_ = y2;
  notify(Change::Picture);
}

void PictureBox::circle(double x, double y, double radius, gfx::Color color) {
  resizeImage();
  keepPicture();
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
  keepPicture();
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
