#include "tools/layoutgen/layout_records.h"

#include "gfx/pixel_rect.h"
#include "ui/control.h"

namespace alm::layoutgen {
namespace {

std::string Fields(std::initializer_list<int> numbers) {
  std::string out;
  for (int n : numbers) out += " " + std::to_string(n);
  return out;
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

}  // namespace

std::vector<std::string> WindowRecords(const ui::Form& form) {
  std::vector<std::string> records;
  records.push_back("window " + form.name() + Fields({form.pixelWidth(), form.pixelHeight()}) + " " +
                    Escaped(form.caption()));
  for (const ui::Control* c : form.controls()) {
    if (!c->hasSize()) continue;
    const gfx::PixelRect r = c->pixelRect();
    records.push_back("control " + form.name() + " " + c->name() + Fields({r.left, r.top, r.width, r.height}));
  }
  return records;
}

std::string ConstantRecord(std::string_view name, std::string_view value) {
  return "constant " + std::string(name) + " " + Escaped(value);
}

}  // namespace alm::layoutgen
