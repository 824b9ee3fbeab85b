// A picture box: a container with a persistent bitmap, its own coordinate scale and drawing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/bitmap.h"
#include "ui/control.h"
#include "ui/picture_file.h"

namespace alm::ui {

enum class FillStyle { Solid, Transparent };

class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, PictureBox* container);

  // The drawing extent: in twip and pixel scale it follows the box's size; setting it makes the scale
  // a user scale, as the platform does.
  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode m);
  double scaleWidth() const;
  double scaleHeight() const;
  void setScaleWidth(double w);
  void setScaleHeight(double h);
  double scaleLeft() const { return scaleLeft_; }
  double scaleTop() const { return scaleTop_; }

  int pixelWidth() const;
  int pixelHeight() const;
  double pixelsPerUnitX() const;
  double pixelsPerUnitY() const;
  double mouseUnitsPerPixelX() const override;
  double mouseUnitsPerPixelY() const override;

  void setWidth(double v) override;
  void setHeight(double v) override;

  bool border() const { return border_; }
  void setBorder(bool b) { border_ = b; }

  // The persistent bitmap, the size of the box in pixels. Loading a picture replaces everything drawn.
  const gfx::Bitmap& image() const {
    decodeHeldPicture();
    return image_;
  }
  gfx::Bitmap& mutableImage();
  void setPicture(const gfx::Bitmap& picture);
  void setPicture(gfx::Bitmap&& picture);
  // The same, sharing a picture that other boxes hold too instead of copying it.
  void setPicture(std::shared_ptr<const gfx::Bitmap> picture);
  // The same for a picture file's bytes that gfx::PictureSurelyDecodes: they are decoded when the
  // box's pixels or picture are first asked for, so that a window loaded long before it is shown
  // costs only the read. What the box then holds is what setPicture would have given.
  void setPictureToDecode(std::vector<std::uint8_t> bytes);
  // The same for the file itself, which is read and decoded when the bytes would be decoded, or
  // before when readHeldFile asks. Should it no longer decode then, the box shows no picture.
  void setPictureFile(PictureFile file);
  void readHeldFile() override;
  // The picture that was last loaded, at its own size (what a copy of the picture gives).
  const std::shared_ptr<const gfx::Bitmap>& picture() const {
    decodeHeldPicture();
    keepPicture();
    return picture_;
  }
  // Makes what is drawn the box's picture.
  void pictureFromImage();

  // Drawing, in scale units; the pen is the fore colour.
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  void setFillColor(gfx::Color c) { fillColor_ = c; }
  double currentX() const { return currentX_; }
  void setCurrentX(double x) { currentX_ = x; }
  void setCurrentY(double y) { currentY_ = y; }

  void cls();
  void line(double x1, double y1, double x2, double y2, gfx::Color color);
  void circle(double x, double y, double radius, gfx::Color color);
  // Prints text at the current position, which then moves to the start of the next line.
  void print(const std::string& text);
  double textWidth(const std::string& text) const;
  double textHeight(const std::string& text) const;

 private:
  // What the bitmap is to be once it is first needed: the back colour at the box's pixel size as
  // it was when the picture came (or the box was last cleared), with the picture decoded from the
  // bytes (or the file) over it; without either, a box nobody has drawn on or given a picture: the
  // colour alone.
  struct PendingImage {
    std::optional<std::vector<std::uint8_t>> bytes;
    std::optional<PictureFile> file;
    std::optional<gfx::Bitmap> decoded;  // the file's picture, once it is read
    gfx::Color backColor;
    int width = 0;
    int height = 0;
    bool holdsPicture() const { return bytes || file || decoded; }
  };
  void holdPicture(PendingImage pending);
  void readPendingFile() const;
  void decodeHeldPicture() const {
    if (pending_) makePendingImage();
  }
  void makePendingImage() const;
  void keepPicture() const;
  bool hasPicture() const { return picture_ || imageIsPicture_; }
  void fillImage(gfx::Color backColor, int width, int height) const;
  void drawPicture(gfx::Color backColor, int width, int height) const;
  void followSize();
  void resizeImage();
  double drawingPixelsPerUnitX() const;
  double drawingPixelsPerUnitY() const;
  double toPixelX(double x) const;
  double toPixelY(double y) const;
  int fontPixelSize() const;

  ScaleMode scaleMode_ = ScaleMode::Twip;
  double scaleWidth_ = 0;
  double scaleHeight_ = 0;
  double scaleLeft_ = 0;
  double scaleTop_ = 0;
  bool border_ = false;
  // Making the pending image changes nothing a reader of the box sees but when the work is done.
  mutable std::optional<PendingImage> pending_;
  mutable gfx::Bitmap image_;
  mutable std::shared_ptr<const gfx::Bitmap> picture_;
  // A picture that filled the whole box was decoded straight into the bitmap, which is the picture
  // until anything changes it: a copy is kept only before that, or should the picture be asked for.
  mutable bool imageIsPicture_ = false;
  int drawWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::Transparent;
  gfx::Color fillColor_ = gfx::kBlack;
  double currentX_ = 0;
  double currentY_ = 0;
};

}  // namespace alm::ui
