// Shows the menu of the registered context-menu handlers for some files or folders, as Explorer would,
// and invokes the choice. A development tool: Wine's own shell never loads such handlers.

#include <windows.h>

#include <shlobj.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/win32/Canvas.h"
#include "platform/win32/ComPtr.h"
#include "platform/win32/DeviceContext.h"
#include "platform/win32/GlobalMemory.h"
#include "platform/win32/Path.h"
#include "platform/win32/Registry.h"
#include "platform/win32/Scope.h"
#include "platform/win32/Strings.h"
#include "tools/DropData.h"

namespace {

constexpr UINT kFirstCommand = 1;
constexpr UINT kLastCommand = 0x7FFF;

using UniqueIdList = UniqueHandle<PIDLIST_ABSOLUTE, CoTaskMemFree>;

struct Handler {
    ComPtr<IContextMenu> menu;
    UINT firstCommand;
    UINT commandCount;
};

void Require(bool succeeded, const std::wstring& complaint) {
    if (!succeeded) throw std::runtime_error(ToNarrow(complaint, CP_UTF8));
}

std::wstring FullPath(const wchar_t* item) {
    std::wstring path(GetFullPathNameW(item, 0, nullptr, nullptr), L'\0');
    path.resize(GetFullPathNameW(item, static_cast<DWORD>(path.size()), path.data(), nullptr));
    Require(GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES, L"cannot find " + path);
    return path;
}

// The data object of the items' folder. Empty when the shell knows no one folder that holds them all.
ComPtr<IDataObject> ShellSelection(const std::vector<std::wstring>& items) {
    std::vector<UniqueIdList> idLists;
    std::vector<PCUITEMID_CHILD> children;
    for (const std::wstring& item : items) {
        PIDLIST_ABSOLUTE idList = nullptr;
        if (FAILED(SHParseDisplayName(item.c_str(), nullptr, &idList, 0, nullptr))) return {};
        children.push_back(ILFindLastID(idLists.emplace_back(idList).get()));

        const PathPieces first = SplitPath(items.front());
        const PathPieces own = SplitPath(item);
        if (own.drive != first.drive || own.folder != first.folder) return {};
    }

    ComPtr<IShellFolder> folder;
    ComPtr<IDataObject> selection;
    if (SUCCEEDED(SHBindToParent(idLists.front().get(), IID_PPV_ARGS(folder.put()), nullptr)))
        folder->GetUIObjectOf(nullptr, static_cast<UINT>(children.size()), children.data(), IID_IDataObject,
                              nullptr, reinterpret_cast<void**>(selection.put()));
    return selection;
}

std::vector<CLSID> RegisteredHandlers(const std::wstring& itemClass) {
    std::vector<CLSID> classes;
    const UniqueKey key =
        OpenKey(HKEY_CLASSES_ROOT, (itemClass + L"\\ShellEx\\ContextMenuHandlers").c_str(), KEY_READ);
    wchar_t name[MAX_PATH];
    for (DWORD index = 0; key && RegEnumKeyW(key.get(), index, name, ARRAYSIZE(name)) == ERROR_SUCCESS;
         ++index) {
        // The class is named by the key's default value, or else by the key itself.
        wchar_t value[MAX_PATH];
        DWORD size = sizeof(value);
        const bool hasValue =
            RegGetValueW(key.get(), name, nullptr, RRF_RT_REG_SZ, nullptr, value, &size) == ERROR_SUCCESS;
        CLSID clsid;
        if ((hasValue && SUCCEEDED(IIDFromString(value, &clsid))) || SUCCEEDED(IIDFromString(name, &clsid)))
            classes.push_back(clsid);
    }
    return classes;
}

std::vector<Handler> FillMenu(HMENU menu, const std::vector<CLSID>& classes, IDataObject* selection) {
    std::vector<Handler> handlers;
    UINT nextCommand = kFirstCommand;
    for (const CLSID& clsid : classes) {
        ComPtr<IShellExtInit> extension;
        ComPtr<IContextMenu> contextMenu;
        if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(extension.put()))) ||
            FAILED(extension->Initialize(nullptr, selection, nullptr)) ||
            FAILED(extension->QueryInterface(IID_PPV_ARGS(contextMenu.put()))))
            continue;
        const HRESULT result = contextMenu->QueryContextMenu(menu, GetMenuItemCount(menu), nextCommand,
                                                             kLastCommand, CMF_NORMAL);
        if (FAILED(result)) continue;
        handlers.push_back({std::move(contextMenu), nextCommand, static_cast<UINT>(HRESULT_CODE(result))});
        nextCommand += handlers.back().commandCount;
    }
    return handlers;
}

void Invoke(const std::vector<Handler>& handlers, UINT command, HWND owner) {
    for (const Handler& handler : handlers) {
        const UINT offset = command - handler.firstCommand;
        if (offset >= handler.commandCount) continue;
        CMINVOKECOMMANDINFO invocation{.cbSize = sizeof(invocation),
                                       .hwnd = owner,
                                       .lpVerb = MAKEINTRESOURCEA(offset),
                                       .nShow = SW_SHOWNORMAL};
        Require(SUCCEEDED(handler.menu->InvokeCommand(&invocation)), L"the command failed");
    }
}

// Wine's clipboard ends with its last program, so what a command copied is shown before it is lost.
void PrintClipboard(HWND owner) {
    if (!OpenClipboard(owner)) return;
    const ScopeExit close([] { CloseClipboard(); });
    const LockedGlobal text(GetClipboardData(CF_UNICODETEXT));
    if (!text) return;
    const std::wstring lines =
        ReplaceAll(reinterpret_cast<const wchar_t*>(text.Bytes().data()), L"\r\n", L"\n");
    std::printf("On the clipboard:\n%s", ToNarrow(lines, CP_UTF8).c_str());
}

// Windows shows an item's check-mark bitmap whole and with its alpha. Wine crops it and paints the
// see-through pixels black, so it is laid over the menu's colour and becomes the item's picture instead.
UniqueBitmap ShowBitmapAsWindowsDoes(HMENU menu, UINT position) {
    MENUITEMINFOW item{.cbSize = sizeof(item), .fMask = MIIM_CHECKMARKS};
    BITMAP source{};
    if (!GetMenuItemInfoW(menu, position, TRUE, &item) ||
        !GetObjectW(item.hbmpUnchecked, sizeof(source), &source))
        return {};

    constexpr LONG kGapBeforeText = 6;
    auto [bitmap, pixels] = CreateDib({source.bmWidth + kGapBeforeText, source.bmHeight});
    std::ranges::fill(pixels, ToPixel(GetSysColor(COLOR_MENU)));
    {
        const UniqueMemoryDC from(CreateCompatibleDC(nullptr)), to(CreateCompatibleDC(nullptr));
        const Selection selectedFrom(from.get(), item.hbmpUnchecked), selectedTo(to.get(), bitmap.get());
        GdiAlphaBlend(to.get(), 0, 0, source.bmWidth, source.bmHeight, from.get(), 0, 0, source.bmWidth,
                      source.bmHeight, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
    }
    item = {.cbSize = sizeof(item), .fMask = MIIM_CHECKMARKS | MIIM_BITMAP, .hbmpItem = bitmap.get()};
    SetMenuItemInfoW(menu, position, TRUE, &item);
    return std::move(bitmap);
}

void ShowMenu(const std::vector<std::wstring>& items) {
    const ComPtr<IDataObject> fromShell = ShellSelection(items);
    DropData fromSeveralFolders(DropBlock(items));
    const bool isFolder = GetFileAttributesW(items.front().c_str()) & FILE_ATTRIBUTE_DIRECTORY;

    const UniqueHandle<HMENU, DestroyMenu> menu(CreatePopupMenu());
    const std::vector<Handler> handlers =
        FillMenu(menu.get(), RegisteredHandlers(isFolder ? L"Folder" : L"*"),
                 fromShell ? fromShell.get() : &fromSeveralFolders);
    Require(GetMenuItemCount(menu.get()) > 0, L"no handler offers a command for these items");

    std::vector<UniqueBitmap> pictures;
    for (int position = 0; position < GetMenuItemCount(menu.get()); ++position)
        pictures.push_back(ShowBitmapAsWindowsDoes(menu.get(), position));

    // A menu gets the keyboard only through a window in the foreground.
    POINT cursor{};
    GetCursorPos(&cursor);
    const UniqueHandle<HWND, DestroyWindow> owner(
        CreateWindowExW(0, L"Static", L"Menu host", WS_POPUP | WS_VISIBLE | WS_SYSMENU, cursor.x, cursor.y, 1,
                        1, nullptr, nullptr, nullptr, nullptr));
    SetForegroundWindow(owner.get());
    const UINT command =
        TrackPopupMenuEx(menu.get(), TPM_RETURNCMD, cursor.x, cursor.y, owner.get(), nullptr);
    if (command == 0) return;

    const DWORD clipboardBefore = GetClipboardSequenceNumber();
    Invoke(handlers, command, owner.get());
    if (GetClipboardSequenceNumber() != clipboardBefore && GetClipboardOwner() == owner.get())
        PrintClipboard(owner.get());
}

}  // namespace

int wmain(int argc, wchar_t** argv) try {
    Require(argc > 1, L"usage: menu-host FILE-OR-FOLDER...");
    Require(SUCCEEDED(OleInitialize(nullptr)), L"cannot start OLE");
    const ScopeExit uninitialize([] { OleUninitialize(); });

    std::vector<std::wstring> items;
    for (int i = 1; i < argc; ++i) items.push_back(FullPath(argv[i]));
    ShowMenu(items);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "menu-host: %s\n", failure.what());
    return 1;
}
