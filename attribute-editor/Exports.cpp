#include "attribute-editor/Exports.h"

#include <wincodec.h>

#include "attribute-editor/DarkMode.h"
#include "attribute-editor/FennrickApp.h"
#include "attribute-editor/MiniDateTimeDlg.h"
#include "platform/win32/Canvas.h"
#include "platform/win32/ComPtr.h"
#include "platform/win32/Resources.h"

namespace {

UniqueBitmap ToPremultipliedBitmap(HICON icon) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmap> source;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory1, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(factory.put()))) ||
        FAILED(factory->CreateBitmapFromHICON(icon, source.put())) ||
        FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(source.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                     nullptr, 0.0, WICBitmapPaletteTypeMedianCut)) ||
        FAILED(source->GetSize(&width, &height)))
        return {};

    auto [bitmap, pixels] = CreateDib({static_cast<LONG>(width), static_cast<LONG>(height)});
    const UINT stride = width * UINT{sizeof(RGBQUAD)};
    if (!bitmap || FAILED(converter->CopyPixels(nullptr, stride, stride * height,
                                                reinterpret_cast<BYTE*>(pixels.data()))))
        return {};
    return std::move(bitmap);
}

}  // namespace

int IsJapanese() {
    return theApp.m_bJapanese ? 1 : 0;
}

HBITMAP GetBitmap(UINT iconId) {
    const UniqueIcon icon(static_cast<HICON>(LoadImageW(theApp.m_hInstance, MAKEINTRESOURCEW(iconId),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR)));
    return icon ? ToPremultipliedBitmap(icon.get()).release() : nullptr;
}

int GetString(ATL::CComBSTR* out, UINT idJapanese, UINT idEnglish) {
    if (!out) return 0;
    out->Empty();
    const std::wstring_view text =
        StringResource(theApp.m_hInstance, theApp.m_bJapanese ? idJapanese : idEnglish);
    return !text.empty() && out->Assign(text) ? 1 : 0;
}

int DateTimeDlg(const std::list<std::wstring>& paths, HWND owner) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    InitDarkModeSupport();
    try {
        CMiniDateTimeDlg editor(theApp.m_bJapanese ? IDD_ATTRIBUTE_JP : IDD_ATTRIBUTE_EN, paths, owner);
        return static_cast<int>(editor.DoModal());
    } catch (...) {
        return IDCANCEL;
    }
}
