#include "tests/support/StandIn.h"

#include <cstring>
#include <stdexcept>
#include <string>

void* SwapImport(HMODULE module, const char* function, void* replacement) {
    BYTE* const base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;

    for (auto* library = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); library->Name;
         ++library) {
        auto* entry = reinterpret_cast<void**>(base + library->FirstThunk);
        for (auto* name = reinterpret_cast<ULONG_PTR*>(base + library->OriginalFirstThunk); *name;
             ++name, ++entry) {
            if (IMAGE_SNAP_BY_ORDINAL(*name) ||
                std::strcmp(reinterpret_cast<char*>(base + *name + sizeof(WORD)), function) != 0)
                continue;
            DWORD protection = 0;
            VirtualProtect(entry, sizeof(*entry), PAGE_READWRITE, &protection);
            const ScopeExit protect([&] { VirtualProtect(entry, sizeof(*entry), protection, &protection); });
            return std::exchange(*entry, replacement);
        }
    }
    throw std::runtime_error(std::string("not imported: ") + function);
}
