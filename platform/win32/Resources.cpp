#include "platform/win32/Resources.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

HINSTANCE ThisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::wstring_view StringResource(HMODULE module, UINT id) {
    // With a buffer size of 0, LoadStringW stores a pointer into the string table instead of a copy.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

std::string_view RawResource(HMODULE module, const wchar_t* type, UINT id) {
    const HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), type);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes) return {};
    return {static_cast<const char*>(bytes), SizeofResource(module, resource)};
}
