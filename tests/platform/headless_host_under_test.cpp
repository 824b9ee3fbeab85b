// The headless host under the platform cases: a machine on a temporary folder.
#include <string>

#include "host_under_test.h"
#include "platform/headless/form_renderer.h"
#include "platform/headless/headless_keys.h"
#include "platform/headless/headless_platform.h"
#include "support/headless_fixture.h"

namespace alm::platform_cases {
namespace {

constexpr char kCasesFolder[] = "C:\\Cases";

double UnitsX(const ui::Control& control, PixelOffset at) { return at.x * control.mouseUnitsPerPixelX(); }
double UnitsY(const ui::Control& control, PixelOffset at) { return at.y * control.mouseUnitsPerPixelY(); }

class HeadlessHostUnderTest final : public HostUnderTest {
 public:
  HeadlessHostUnderTest() : platform_(folder_.path()) {}
  ~HeadlessHostUnderTest() override { platform_.detachUi(); }

  platform::Platform& platform() override { return platform_; }

  std::string freshFolder() override {
    const std::string folder = std::string(kCasesFolder) + "\\" + std::to_string(++folders_) + "\\work";
    return platform_.files().makeFolder(folder) ? folder : std::string();
  }
  bool makeFolder(const std::string& path) override { return platform_.files().makeFolder(path); }
  bool setHidden(const std::string& path) override { return platform_.setAttributes(path, true, false); }
  bool setSystem(const std::string& path) override { return platform_.setAttributes(path, false, true); }
  bool setReadOnly(const std::string& path) override { return platform_.files().setReadOnly(path, true); }
  bool isReadOnly(const std::string& path) override { return platform_.files().isReadOnly(path); }

  bool setMachineRegistryText(RegistryView view, const std::string& key, const std::string& value,
                              const std::string& text) override {
    const auto where = view == RegistryView::Bits32 ? headless::RegistryView::Bits32 : headless::RegistryView::Bits64;
    platform_.setRegistryText(key, value, text, where);
    return true;
  }
  // The tests' machine is a 64-bit Windows, as most are.
  bool hasTwoRegistryViews() override { return true; }

  std::vector<platform::KeyStroke> keyStrokes(const std::string& keys) override {
    platform_.sendKeys(keys);
    return platform_.records().keys.back().strokes;
  }

  // The headless host keeps no window of its own: a form shows what its controls hold.
  ui::UiContext& controlLayer(int dpi) override {
    platform_.setScreenDpi(dpi);
    ui_ = std::make_unique<ui::UiContext>(platform_, dpi);
    platform_.attachUi(*ui_);
    return *ui_;
  }
  bool show(ui::Form& form) override {
    form.show();
    return platform_.isShown(form);
  }
  // The middle of a drop-down list is its field: the click brings the focus and drops the list down,
  // which chooses no item.
  void click(ui::Control& control) override {
    if (control.kind() == ui::ControlKind::ComboBox) {
      platform_.focus(control);
    } else {
      platform_.click(control);
    }
  }
  // The headless platform takes the mouse by control: the drag's control is the one it began on,
  // as the platform's capture makes it.
  void moveOver(ui::Control& control, PixelOffset at) override {
    platform_.mouseMove(control, UnitsX(control, at), UnitsY(control, at), 0);
  }
  void drag(ui::Control& control, PixelOffset from, PixelOffset to) override {
    platform_.mouseDown(control, ui::kLeftButton, UnitsX(control, from), UnitsY(control, from));
    platform_.mouseMove(control, UnitsX(control, to), UnitsY(control, to), ui::kLeftButton);
    platform_.mouseUp(control, ui::kLeftButton, UnitsX(control, to), UnitsY(control, to));
  }
  gfx::Bitmap picture(ui::Form& form) override { return headless::RenderForm(form); }
  std::pair<int, int> shownSelection(ui::TextBox& box) override { return {box.selStart(), box.selLength()}; }

 private:
  testing::TemporaryFolder folder_;
  headless::HeadlessPlatform platform_;
  std::unique_ptr<ui::UiContext> ui_;
  int folders_ = 0;
};

}  // namespace

std::unique_ptr<HostUnderTest> MakeHostUnderTest() { return std::make_unique<HeadlessHostUnderTest>(); }

}  // namespace alm::platform_cases
