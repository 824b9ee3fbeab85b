#include "platform/headless/form_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "gfx/canvas.h"
#include "gfx/text.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/no_border.h"
#include "ui/picture_box.h"
#include "ui/ui_context.h"

namespace alm::headless {
namespace {

using gfx::Bitmap;
using gfx::Pixel;
using gfx::PixelRect;
using ui::Alignment;
using ui::Control;
using ui::ControlKind;
using ui::PictureBox;

// The classic 3D colours and the sizes of the standard controls' parts at 96 dots per inch.
constexpr Pixel kHighlight{255, 255, 255, 255};
constexpr Pixel kLight{192, 192, 192, 255};
constexpr Pixel kShadow{128, 128, 128, 255};
constexpr Pixel kDarkShadow{0, 0, 0, 255};
constexpr Pixel kButtonFace = kLight;
constexpr Pixel kGrayText = kShadow;
constexpr Pixel kSelectionBack{0, 0, 128, 255};
constexpr Pixel kSelectionText = kHighlight;
constexpr int kStandardDpi = 96;
constexpr double kCheckBoxSize = 13;
constexpr double kOptionDiameter = 12;
constexpr double kOptionDot = 2;
constexpr double kCaptionGap = 4;
constexpr double kComboButtonWidth = 16;
constexpr int kEdgeWidth = 2;
constexpr int kTextMargin = 2;

struct Painter {
  const Control& control;
  Bitmap& canvas;  // the control's own rectangle, (0, 0) at its top-left corner
  int dpi;

  int width() const { return canvas.width(); }
  int height() const { return canvas.height(); }
  int scaled(double pixelsAt96) const { return static_cast<int>(std::lround(pixelsAt96 * dpi / kStandardDpi)); }
  int fontSize() const { return FontPixelSize(control.font(), dpi); }
  int lineHeight() const { return MeasureText(control.font(), fontSize(), "").height; }
  int textWidth(const std::string& text) const { return MeasureText(control.font(), fontSize(), text).width; }
  Pixel foreColor() const { return ToPixel(control.foreColor()); }
  Pixel backColor() const { return ToPixel(control.backColor()); }
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.left, b.left);
  const int top = std::max(a.top, b.top);
  const int right = std::min(a.left + a.width, b.left + b.width);
  const int bottom = std::min(a.top + a.height, b.top + b.height);
  return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

// ---- Parts -------------------------------------------------------------------------------------

void DrawFrame(Bitmap& canvas, int inset, Pixel topLeft, Pixel bottomRight) {
  const int w = canvas.width() - 2 * inset;
  const int h = canvas.height() - 2 * inset;
  if (w <= 0 || h <= 0) return;
  FillRect(canvas, inset, inset, w, 1, topLeft);
  FillRect(canvas, inset, inset, 1, h, topLeft);
  FillRect(canvas, inset, inset + h - 1, w, 1, bottomRight);
  FillRect(canvas, inset + w - 1, inset, 1, h, bottomRight);
}

void DrawSunkenEdge(Bitmap& canvas) {
  DrawFrame(canvas, 0, kShadow, kHighlight);
  DrawFrame(canvas, 1, kDarkShadow, kLight);
}

void DrawRaisedEdge(Bitmap& canvas) {
  DrawFrame(canvas, 0, kHighlight, kDarkShadow);
  DrawFrame(canvas, 1, kLight, kShadow);
}

// "&OK" shows as "OK"; "&&" is one ampersand.
std::string WithoutMnemonics(const std::string& caption) {
  std::string shown;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    shown += caption[i];
  }
  return shown;
}

// Disabled captions are grey with a white shadow, as the system draws them.
void DrawCaptionText(const Painter& p, int left, int top, const std::string& text) {
  if (!p.control.enabled()) {
    DrawText(p.canvas, p.control.font(), p.fontSize(), left + 1, top + 1, text, kHighlight);
    DrawText(p.canvas, p.control.font(), p.fontSize(), left, top, text, kGrayText);
    return;
  }
  DrawText(p.canvas, p.control.font(), p.fontSize(), left, top, text, p.foreColor());
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      lines.back() += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.emplace_back();
  }
  return lines;
}

// Adds a word too long for a line, broken between characters.
void AddBrokenWord(const Painter& p, const std::string& word, int width, std::vector<std::string>& out) {
  std::string piece;
  for (char c : word) {
    if (!piece.empty() && p.textWidth(piece + c) > width) {
      out.push_back(piece);
      piece.clear();
    }
    piece += c;
  }
  out.push_back(piece);
}

// Breaks one paragraph between words so that each line fits the width.
void WrapParagraph(const Painter& p, const std::string& paragraph, int width, std::vector<std::string>& out) {
  std::string line;
  std::size_t start = 0;
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', start);
    if (end == std::string::npos) end = paragraph.size();
    const std::string word = paragraph.substr(start, end - start);
    const std::string joined = line.empty() ? word : line + " " + word;
    if (p.textWidth(joined) <= width) {
      line = joined;
    } else {
      if (!line.empty()) out.push_back(line);
      line.clear();
      if (p.textWidth(word) <= width) {
        line = word;
      } else {
        AddBrokenWord(p, word, width, out);
        line = out.back();
        out.pop_back();
      }
    }
    start = end + 1;
  }
  out.push_back(line);
}

std::vector<std::string> LayOutLines(const Painter& p, const std::string& text, bool wrap, int width) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : SplitLines(text)) {
    if (wrap) {
      WrapParagraph(p, paragraph, width, lines);
    } else {
      lines.push_back(paragraph);
    }
  }
  return lines;
}

int AlignedLeft(Alignment alignment, int room, int textWidth) {
  switch (alignment) {
    case Alignment::Right: return room - textWidth;
    case Alignment::Center: return (room - textWidth) / 2;
    case Alignment::Left: break;
  }
  return 0;
}

void DrawTextBlock(const Painter& p, const std::string& text, Alignment alignment, bool wrap, int inset) {
  const int room = p.width() - 2 * inset;
  int top = inset;
  for (const std::string& line : LayOutLines(p, text, wrap, room)) {
    DrawCaptionText(p, inset + AlignedLeft(alignment, room, p.textWidth(line)), top, line);
    top += p.lineHeight();
  }
}

void DrawCheckMark(const Painter& p, int left, int top, Pixel color) {
  const int pen = std::max(1, p.scaled(1.5));
  const auto x = [&](double at96) { return left + at96 * p.dpi / kStandardDpi; };
  const auto y = [&](double at96) { return top + at96 * p.dpi / kStandardDpi; };
  DrawLine(p.canvas, x(3), y(6), x(5), y(8), color, pen);
  DrawLine(p.canvas, x(5), y(8), x(9), y(4), color, pen);
}

// The caption beside a check or option box, centred on the box's line.
void DrawSideCaption(const Painter& p, int boxSize, const std::string& caption) {
  const int left = boxSize + p.scaled(kCaptionGap);
  DrawCaptionText(p, left, (p.height() - p.lineHeight()) / 2, WithoutMnemonics(caption));
}

void FillUnlessTransparent(const Painter& p) {
  if (!p.control.transparent()) p.canvas.fill(p.backColor());
}

// ---- The controls -------------------------------------------------------------------------------

void PaintPictureBox(const Painter& p) {
  const auto& box = static_cast<const ui::PictureBox&>(p.control);
  p.canvas.fill(p.backColor());
  Blit(box.image(), p.canvas, 0, 0);
}

void PaintImage(const Painter& p) {
  const auto& image = static_cast<const ui::Image&>(p.control);
  if (!image.picture()) return;
  if (image.stretch()) {
    StretchBlit(*image.picture(), p.canvas, 0, 0, p.width(), p.height());
  } else {
    Blit(*image.picture(), p.canvas, 0, 0);
  }
}

void PaintLabel(const Painter& p) {
  const auto& label = static_cast<const ui::Label&>(p.control);
  FillUnlessTransparent(p);
  DrawTextBlock(p, label.caption(), label.alignment(), label.wordWrap(), 0);
}

void PaintTextBox(const Painter& p) {
  const auto& box = static_cast<const ui::TextBox&>(p.control);
  p.canvas.fill(p.backColor());
  const int inset = (box.border() ? kEdgeWidth : 0) + kTextMargin;
  if (box.border()) DrawSunkenEdge(p.canvas);
  DrawTextBlock(p, box.text(), box.alignment(), box.multiLine(), inset);
}

void PaintListBox(const Painter& p) {
  const auto& list = static_cast<const ui::ListBox&>(p.control);
  p.canvas.fill(p.backColor());
  const int inset = kEdgeWidth;
  const int row = std::max(p.lineHeight(), 1);
  const Pixel text = p.control.enabled() ? p.foreColor() : kGrayText;
  for (int i = list.topIndex(), top = inset; i < list.listCount() && top < p.height(); ++i, top += row) {
    const bool selected = i == list.listIndex();
    if (selected) FillRect(p.canvas, inset, top, p.width() - 2 * inset, row, kSelectionBack);
    DrawText(p.canvas, p.control.font(), p.fontSize(), inset + kTextMargin, top, list.item(i),
             selected ? kSelectionText : text);
  }
  DrawSunkenEdge(p.canvas);
}

void DrawDropArrow(const Painter& p, int left, int width) {
  Bitmap button(width, p.height() - 2 * kEdgeWidth, kButtonFace);
  DrawRaisedEdge(button);
  const int rows = std::max(p.scaled(4), 1);
  const int top = (button.height() - rows) / 2;
  for (int r = 0; r < rows; ++r) {
    const int span = 2 * (rows - r) - 1;
    FillRect(button, (button.width() - span) / 2, top + r, span, 1, p.control.enabled() ? kDarkShadow : kGrayText);
  }
  Blit(button, p.canvas, left, kEdgeWidth);
}

void PaintComboBox(const Painter& p) {
  const auto& combo = static_cast<const ui::ComboBox&>(p.control);
  p.canvas.fill(p.backColor());
  const int buttonWidth = p.scaled(kComboButtonWidth);
  DrawDropArrow(p, p.width() - kEdgeWidth - buttonWidth, buttonWidth);
  const Pixel text = p.control.enabled() ? p.foreColor() : kGrayText;
  DrawText(p.canvas, p.control.font(), p.fontSize(), kEdgeWidth + kTextMargin, (p.height() - p.lineHeight()) / 2,
           combo.text(), text);
  DrawSunkenEdge(p.canvas);
}

void PaintCheckBox(const Painter& p) {
  const auto& check = static_cast<const ui::CheckBox&>(p.control);
  FillUnlessTransparent(p);
  const int size = p.scaled(kCheckBoxSize);
  const int top = (p.height() - size) / 2;
  Bitmap box(size, size, p.control.enabled() ? kHighlight : kButtonFace);
  DrawSunkenEdge(box);
  Blit(box, p.canvas, 0, top);
  if (check.value() != 0) DrawCheckMark(p, 0, top, check.value() == 1 && p.control.enabled() ? kDarkShadow : kShadow);
  DrawSideCaption(p, size, check.caption());
}

void PaintOptionButton(const Painter& p) {
  const auto& option = static_cast<const ui::OptionButton&>(p.control);
  FillUnlessTransparent(p);
  const int size = p.scaled(kOptionDiameter);
  const double radius = (size - 1) / 2.0;
  const double cy = (p.height() - size) / 2 + radius;
  const Pixel inside = p.control.enabled() ? kHighlight : kButtonFace;
  DrawCircle(p.canvas, radius, cy, radius, kShadow, 1, &inside);
  if (option.value()) {
    const Pixel dot = p.control.enabled() ? kDarkShadow : kShadow;
    DrawCircle(p.canvas, radius, cy, p.scaled(kOptionDot), dot, 1, &dot);
  }
  DrawSideCaption(p, size, option.caption());
}

void PaintCommandButton(const Painter& p) {
  const auto& button = static_cast<const ui::CommandButton&>(p.control);
  p.canvas.fill(kButtonFace);
  DrawRaisedEdge(p.canvas);
  const std::string caption = WithoutMnemonics(button.caption());
  DrawCaptionText(p, (p.width() - p.textWidth(caption)) / 2, (p.height() - p.lineHeight()) / 2, caption);
}

// Only the four strips: what lies inside the frame shows through.
void PaintNoBorder(const Painter& p) {
  const auto& frame = static_cast<const ui::NoBorder&>(p.control);
  const PixelRect outer = frame.pixelRect();
  for (std::size_t i = 0; i < ui::NoBorder::kStripCount; ++i) {
    const PixelRect strip = frame.stripPixelRect(i);
    FillRect(p.canvas, strip.left - outer.left, strip.top - outer.top, strip.width, strip.height,
             ToPixel(ui::NoBorder::kStripColor));
  }
}

void PaintNothing(const Painter&) {}

using PaintFunction = void (*)(const Painter&);

struct KindPainter {
  ControlKind kind;
  PaintFunction paint;
};

constexpr std::array<KindPainter, 11> kPainters = {{
    {ControlKind::PictureBox, PaintPictureBox},
    {ControlKind::Label, PaintLabel},
    {ControlKind::TextBox, PaintTextBox},
    {ControlKind::ListBox, PaintListBox},
    {ControlKind::ComboBox, PaintComboBox},
    {ControlKind::CheckBox, PaintCheckBox},
    {ControlKind::OptionButton, PaintOptionButton},
    {ControlKind::CommandButton, PaintCommandButton},
    {ControlKind::Image, PaintImage},
    {ControlKind::Timer, PaintNothing},
    {ControlKind::Frame, PaintNoBorder},
}};

PaintFunction PainterFor(ControlKind kind) {
  for (const KindPainter& entry : kPainters) {
    if (entry.kind == kind) return entry.paint;
  }
  return PaintNothing;
}

// ---- The form -----------------------------------------------------------------------------------

// An image that does not stretch its picture shows the whole picture, as it sizes itself to it.
PixelRect PaintedRect(const Control& control) {
  PixelRect rect = control.pixelRect();
  if (control.kind() != ControlKind::Image) return rect;
  const auto& image = static_cast<const ui::Image&>(control);
  if (image.picture() && !image.stretch()) {
    rect.width = image.picture()->width();
    rect.height = image.picture()->height();
  }
  return rect;
}

// Paints on a copy of what lies under the control, so text blends with it, then puts back the
// part inside the clip.
void PaintControl(const Control& control, const PixelRect& rect, const PixelRect& clip, Bitmap& form) {
  const PixelRect shown = Intersect(rect, clip);
  if (shown.width == 0 || shown.height == 0) return;
  Bitmap canvas(rect.width, rect.height);
  CopyRect(form, rect.left, rect.top, rect.width, rect.height, canvas, 0, 0);
  PainterFor(control.kind())(Painter{control, canvas, control.form().ui().screenDpi()});
  CopyRect(canvas, shown.left - rect.left, shown.top - rect.top, shown.width, shown.height, form, shown.left,
           shown.top);
}

void PaintContents(const std::vector<Control*>& all, const PictureBox* container, const PixelRect& clip,
                   Bitmap& form) {
  for (const Control* control : all) {
    if (control->container() != container || !control->visible()) continue;
    const PixelRect rect = PaintedRect(*control);
    PaintControl(*control, rect, clip, form);
    if (control->kind() == ControlKind::PictureBox) {
      PaintContents(all, static_cast<const PictureBox*>(control), Intersect(rect, clip), form);
    }
  }
}

}  // namespace

Bitmap RenderForm(const ui::Form& form) {
  Bitmap picture(form.pixelWidth(), form.pixelHeight(), ToPixel(form.backColor()));
  PaintContents(form.controls(), nullptr, PixelRect{0, 0, picture.width(), picture.height()}, picture);
  return picture;
}

}  // namespace alm::headless
