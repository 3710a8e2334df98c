#include "attribute-editor/MenuBitmap.h"

#include <wincodec.h>

#include "attribute-editor/FennrickApp.h"
#include "platform/win32/Canvas.h"
#include "platform/win32/ComPtr.h"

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

UniqueBitmap LoadMenuBitmap(UINT iconId) {
    const UniqueIcon icon(static_cast<HICON>(LoadImageW(theApp.m_hInstance, MAKEINTRESOURCEW(iconId),
                                                        IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                        GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR)));
    return icon ? ToPremultipliedBitmap(icon.get()) : UniqueBitmap();
}
