// A picture box: a container with a persistent bitmap, its own coordinate scale and drawing.
#pragma once

#include <memory>
#include <string>

#include "gfx/bitmap.h"
#include "ui/control.h"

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
  const gfx::Bitmap& image() const { return image_; }
  gfx::Bitmap& mutableImage();
  void setPicture(const gfx::Bitmap& picture);
  // The same, sharing a picture that other boxes hold too instead of copying it.
  void setPicture(std::shared_ptr<const gfx::Bitmap> picture);
  // The picture that was last loaded, at its own size (what a copy of the picture gives).
  const std::shared_ptr<const gfx::Bitmap>& picture() const { return picture_; }
  // Makes what is drawn the box's picture.
  void pictureFromImage();

  // Drawing, in scale units; the pen is the fore colour.
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  void setFillColor(gfx::Color c) { fillColor_ = c; }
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
  gfx::Bitmap image_;
  std::shared_ptr<const gfx::Bitmap> picture_;
  int drawWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::Transparent;
  gfx::Color fillColor_ = gfx::kBlack;
  double currentX_ = 0;
  double currentY_ = 0;
};

}  // namespace alm::ui
