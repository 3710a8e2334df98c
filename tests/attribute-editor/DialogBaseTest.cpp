// What XTDialog does for a dialog that has no handlers of its own.

#include "attribute-editor/DarkMode.h"
#include "attribute-editor/XTDialog.h"
#include "attribute-editor/resources/resource.h"
#include "tests/support/DarkWindows.h"
#include "tests/support/Settings.h"
#include "tests/support/Ui.h"

namespace {

struct PlainDialog : XTDialog {
    explicit PlainDialog(LPCTSTR module = nullptr) : XTDialog(IDD_VERSION_EN, nullptr, module) {}

    void OnDpiChanged(WPARAM, LPARAM) override { announcedDpi = m_nDpi; }

    int announcedDpi = 0;
};

}  // namespace

TEST_CASE_FIXTURE(FreshSettings, "a plain dialog follows the colour scheme and the DPI") {
    DarkWindows windows(GetModuleHandleW(nullptr));
    InitDarkModeSupport();
    const ScopeExit forgetStandIns([] { g_bDarkModeSupported = false; });
    PlainDialog dialog;
    UiThread ui;
    ui.Act([&] { dialog.DoModal(); });
    CHECK(windows.TakeCalls() == "133(0) dwm20(0) ");

    dialog.SendMessage(WM_SETTINGCHANGE, 0, L"Environment");
    CHECK(windows.TakeCalls() == "106(1) 106(1) ");
    SetDarkSetting(true);
    dialog.SendMessage(WM_SETTINGCHANGE, 0, L"immersivecolorset");
    CHECK(windows.TakeCalls() == "104 106(1) 104 106(1) 133(1) dwm20(1) ");

    RECT suggested{0, 0, 300, 200};
    dialog.SendMessage(WM_DPICHANGED, MAKEWPARAM(144, 144), &suggested);
    CHECK(dialog.announcedDpi == 144);
}

TEST_CASE("a template is taken from the named module, and only for that dialog") {
    UiThread ui;
    INT_PTR result = 0;
    ui.Act([&] { result = PlainDialog(L"kernel32.dll").DoModal(); });
    CHECK(result == -1);

    ui.Act([] { PlainDialog().DoModal(); });
    CHECK(TextOf(ui.TopDialog()) == L"Version");
}
