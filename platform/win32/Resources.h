// What a module carries: its resources, read in place, and its exports.
#pragma once

#include <windows.h>

#include <string_view>

// The module that this code is linked into.
HINSTANCE ThisModule();

// Both are empty when the resource is missing. Neither view ends in a null character.
std::wstring_view StringResource(HMODULE module, UINT id);
std::string_view RawResource(HMODULE module, const wchar_t* type, UINT id);

// Null when the module or the export is missing.
template <class FunctionPointer>
FunctionPointer FindExport(HMODULE module, const char* nameOrOrdinal) {
    if (!module) return nullptr;
    return reinterpret_cast<FunctionPointer>(reinterpret_cast<void*>(GetProcAddress(module, nameOrOrdinal)));
}
