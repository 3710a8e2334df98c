#include "attribute-editor/DarkPalette.h"

#include <array>

#include "attribute-editor/DarkMode.h"
#include "platform/controls/ColorManager.h"

namespace {

constexpr auto kPalette = [] {
    std::array<std::optional<COLORREF>, CXTPColorManager::kEntryCount> palette{};
    const auto paint = [&palette](COLORREF color, std::initializer_list<UINT> indexes) {
        for (const UINT index : indexes) palette[index] = color;
    };
    paint(0x000000, {COLOR_WINDOWFRAME, COLOR_3DDKSHADOW, 59});
    paint(0x080808, {COLOR_WINDOW, 31, 36});
    paint(kDarkField, {XPCOLOR_HOT_FACE});
    paint(kDarkFace, {COLOR_BTNFACE, 30, 51, 55, 56});
    paint(0x505050,
          {COLOR_BTNSHADOW, XPCOLOR_PRESSED_FACE, 35, 38, 39, 40, 42, 43, 48, 52, 54, 57, 58, 60, 61});
    paint(0x808080, {COLOR_HIGHLIGHT, COLOR_BTNHIGHLIGHT, XPCOLOR_DISABLED});
    paint(0xB4B4B4, {32, 33, 37, XPCOLOR_FRAME});
    paint(0xC8C8C8, {47, 49});
    paint(kDarkText, {COLOR_WINDOWTEXT, COLOR_HIGHLIGHTTEXT, COLOR_BTNTEXT, XPCOLOR_HOT_BORDER, 45, 46});
    return palette;
}();

}  // namespace

std::optional<COLORREF> DarkColor(UINT index) {
    return g_bDarkMode && index < kPalette.size() ? kPalette[index] : std::nullopt;
}
