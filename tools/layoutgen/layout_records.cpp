#include "tools/layoutgen/layout_records.h"

#include <stdexcept>
#include <utility>

#include "gfx/pixel_rect.h"
#include "ui/control.h"
#include "ui/no_border.h"
#include "ui/picture_box.h"

namespace alm::layoutgen {
namespace {

// Records are built by appends, which the optimised build's string-copy warning accepts.
void AppendNumbers(std::string& out, std::initializer_list<int> numbers) {
  for (int n : numbers) {
    out += ' ';
    out += std::to_string(n);
  }
}

// A value stays on its line, and its ends are kept.
std::string Escaped(std::string_view value) {
  std::string out;
  for (char c : value) {
    switch (c) {
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ControlRecord(const ui::Form& form, const std::string& name, const gfx::PixelRect& r) {
  std::string record = "control ";
  record += form.name();
  record += ' ';
  record += name;
  AppendNumbers(record, {r.left, r.top, r.width, r.height});
  return record;
}

// A control covers a point inside its rectangle and inside every picture box it lies in, which clips
// it (the altitude bar's sky reaches far beyond the bar).
bool Covers(const ui::Control& c, int x, int y) {
  for (const ui::Control* at = &c; at; at = at->container()) {
    if (!at->pixelRect().contains(x, y)) return false;
  }
  return true;
}

}  // namespace

std::vector<std::string> WindowRecords(const ui::Form& form) {
  std::vector<std::string> records;
  std::string window = "window ";
  window += form.name();
  AppendNumbers(window, {form.pixelWidth(), form.pixelHeight()});
  window += ' ';
  window += Escaped(form.caption());
  records.push_back(std::move(window));
  for (const ui::Control* c : form.controls()) {
    if (!c->hasSize()) continue;
    const gfx::PixelRect r = c->pixelRect();
    records.push_back(ControlRecord(form, c->name(), r));
    if (const auto* frame = dynamic_cast<const ui::NoBorder*>(c)) {
      for (std::size_t i = 0; i < ui::NoBorder::kStripCount; ++i) {
        records.push_back(ControlRecord(form, c->name() + "." + std::string(frame->strips()[i].name),
                                        frame->stripPixelRect(i)));
      }
    }
  }
  return records;
}

std::string SpotRecord(const ui::Form& form, const BackgroundSpot& spot) {
  const std::string where = form.name() + " at " + std::to_string(spot.x) + "," + std::to_string(spot.y);
  const ui::Control* background = form.find(std::string(spot.background));
  if (!background || !background->pixelRect().contains(spot.x, spot.y)) {
    throw std::logic_error("the spot of " + where + " is off the background " + std::string(spot.background));
  }
  for (const ui::Control* c : form.controls()) {
    if (c == background || !c->hasSize()) continue;
    if (Covers(*c, spot.x, spot.y)) throw std::logic_error("the spot of " + where + " lies on " + c->name());
  }
  std::string record = "spot ";
  record += form.name();
  AppendNumbers(record, {spot.x, spot.y});
  return record;
}

std::string ConstantRecord(std::string_view name, std::string_view value) {
  std::string record = "constant ";
  record += name;
  record += ' ';
  record += Escaped(value);
  return record;
}

}  // namespace alm::layoutgen
