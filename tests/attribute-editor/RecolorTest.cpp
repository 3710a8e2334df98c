#include "attribute-editor/MyDateTimeCtrl.h"
#include "platform/win32/Canvas.h"
#include "tests/support/Ui.h"

namespace {

// Prints a row of pixels around the default window and text colours, and leaves the last one unpainted.
class Swatch : public CWnd {
    LRESULT WindowProc(UINT message, WPARAM dc, LPARAM) override {
        if (message != WM_PRINT) return Default();
        int x = 0;
        for (const COLORREF color : {RGB(236, 236, 236), RGB(255, 235, 255), RGB(19, 19, 19), RGB(0, 0, 20)})
            SetPixel(reinterpret_cast<HDC>(dc), x++, 0, color);
        return 0;
    }
};

std::vector<COLORREF> Recolored(DWORD style) {
    constexpr int kWidth = 5;
    const UniqueWindow window(CreateWindowExW(0, L"Static", L"", WS_POPUP | style, 0, 0, kWidth, 1, nullptr,
                                              nullptr, nullptr, nullptr));
    Swatch swatch;
    swatch.SubclassWindow(window.get());
    const Canvas canvas(nullptr, {kWidth, 1});
    RecolorDarkControl(window.get(), canvas.Dc());

    std::vector<COLORREF> row;
    for (int x = 0; x < kWidth; ++x) row.push_back(GetPixel(canvas.Dc(), x, 0));
    return row;
}

}  // namespace

TEST_CASE("only colours less than 20 from the window or text colour are replaced") {
    const std::vector<COLORREF> dark{0x282828, RGB(255, 235, 255), 0xFFFFFF, RGB(0, 0, 20), 0x282828};
    CHECK(Recolored(WS_VISIBLE) == dark);
    CHECK(Recolored(WS_DISABLED) == dark);
    CHECK(Recolored(0) == std::vector<COLORREF>(dark.size(), 0));
}
