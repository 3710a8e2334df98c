#include "tests/support/Ui.h"

#include <commctrl.h>
#include <ole2.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/win32/Canvas.h"
#include "platform/win32/DeviceContext.h"

namespace {

constexpr UINT kRunAction = WM_APP;
constexpr DWORD kDeadline = 60'000;
constexpr wchar_t kOwnerClass[] = L"TestOwner";

using Action = std::function<void()>;

LRESULT CALLBACK OwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunAction) return DefWindowProcW(window, message, wParam, lParam);
    const std::unique_ptr<Action> action(reinterpret_cast<Action*>(lParam));
    (*action)();
    return 0;
}

std::wstring IconName(HWND control) {
    const auto icon = reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    for (const auto& [id, name] : {std::pair{IDI_HAND, L"stop"},
                                   {IDI_EXCLAMATION, L"exclamation"},
                                   {IDI_QUESTION, L"question"},
                                   {IDI_ASTERISK, L"information"}})
        if (icon == LoadIconW(nullptr, id)) return name;
    return L"none";
}

}  // namespace

UiThread::UiThread() {
    const WNDCLASSW ownerClass{.lpfnWndProc = OwnerProc, .lpszClassName = kOwnerClass};
    RegisterClassW(&ownerClass);
    m_thread.reset(CreateThread(nullptr, 0, Run, this, 0, &m_id));
    REQUIRE(WaitForSingleObject(m_settled.get(), kDeadline) == WAIT_OBJECT_0);
}

UiThread::~UiThread() {
    CloseDialogs();
    Post([] { PostQuitMessage(0); });
    CHECK(WaitForSingleObject(m_thread.get(), kDeadline) == WAIT_OBJECT_0);
}

DWORD WINAPI UiThread::Run(void* parameter) {
    UiThread& self = *static_cast<UiThread*>(parameter);
    OleInitialize(nullptr);
    const ScopeExit uninitialize([] { OleUninitialize(); });
    const UniqueWindow owner(CreateWindowExW(0, kOwnerClass, L"Owner", WS_POPUP | WS_VISIBLE, 0, 0, 10, 10,
                                             nullptr, nullptr, nullptr, nullptr));
    self.m_owner = owner.get();
    SetEvent(self.m_settled.get());
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
    return 0;
}

void UiThread::Post(Action action) {
    PostMessageW(m_owner, kRunAction, 0, reinterpret_cast<LPARAM>(new Action(std::move(action))));
}

// Posted messages keep their order, so this one is taken only when the thread is back in a message loop.
void UiThread::Settle() {
    Post([this] { SetEvent(m_settled.get()); });
    REQUIRE(WaitForSingleObject(m_settled.get(), kDeadline) == WAIT_OBJECT_0);
}

void UiThread::Act(Action action) {
    Post(std::move(action));
    Settle();
}

HWND UiThread::TopDialog() const {
    for (const HWND dialog : TopLevelWindows(m_id, L"#32770"))
        if (IsWindowEnabled(dialog)) return dialog;
    return nullptr;
}

void UiThread::CloseDialogs() {
    while (const HWND dialog = TopDialog()) Act([dialog] { EndDialog(dialog, IDCANCEL); });
}

void UiThread::Click(HWND dialog, int id) {
    REQUIRE(GetDlgItem(dialog, id));
    Act([=] { SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0); });
}

void UiThread::Press(UINT virtualKey) {
    const HWND focus = Focus();
    PostMessageW(focus, WM_KEYDOWN, virtualKey, 1);
    Settle();
    PostMessageW(focus, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001));
    Settle();
}

HWND UiThread::Focus() {
    HWND focus = nullptr;
    Act([&] { focus = GetFocus(); });
    return focus;
}

MessageReport UiThread::Answer(int button) {
    constexpr int kTextId = 0xFFFF;
    const HWND box = TopDialog();
    REQUIRE_MESSAGE(GetDlgItem(box, kTextId), "no message box is open");
    CHECK_FALSE(IsWindowEnabled(GetWindow(box, GW_OWNER)));
    const MessageReport report{TextOf(box), TextOf(GetDlgItem(box, kTextId)),
                               IconName(FindWindowExW(box, nullptr, L"Static", nullptr))};
    Act([=] { SendMessageW(box, WM_COMMAND, button, 0); });
    return report;
}

std::vector<HWND> TopLevelWindows(DWORD thread, const std::wstring& windowClass) {
    std::vector<HWND> windows;
    for (HWND window = nullptr; (window = FindWindowExW(nullptr, window, windowClass.c_str(), nullptr));)
        if (GetWindowThreadProcessId(window, nullptr) == thread) windows.push_back(window);
    return windows;
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = L"";
    SendMessageW(window, WM_GETTEXT, ARRAYSIZE(text), reinterpret_cast<LPARAM>(text));
    return text;
}

Texts ListOf(HWND combo) {
    Texts lines(SendMessageW(combo, CB_GETCOUNT, 0, 0));
    for (size_t index = 0; index < lines.size(); ++index) {
        lines[index].resize(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0));
        SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(lines[index].data()));
    }
    return lines;
}

Texts ItemsOf(HMENU menu) {
    Texts items;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[256] = L"";
        GetMenuStringW(menu, position, text, ARRAYSIZE(text), MF_BYPOSITION);
        items.push_back(text);
    }
    return items;
}

bool HasItemBitmap(HMENU menu, UINT command) {
    MENUITEMINFOW item{.cbSize = sizeof(item), .fMask = MIIM_BITMAP};
    BITMAP bitmap{};
    return GetMenuItemInfoW(menu, command, FALSE, &item) &&
           GetObjectW(item.hbmpItem, sizeof(bitmap), &bitmap);
}

HWND TooltipOf(HWND control) {
    for (const HWND tooltip : TopLevelWindows(GetWindowThreadProcessId(control, nullptr), TOOLTIPS_CLASSW))
        if (GetWindow(tooltip, GW_OWNER) == GetParent(control)) return tooltip;
    return nullptr;
}

std::wstring TooltipText(HWND control) {
    wchar_t text[256] = L"";
    TTTOOLINFOW tool{.cbSize = sizeof(tool),
                     .hwnd = GetParent(control),
                     .uId = reinterpret_cast<UINT_PTR>(control),
                     .lpszText = text};
    SendMessageW(TooltipOf(control), TTM_GETTEXTW, ARRAYSIZE(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

std::vector<COLORREF> PixelsOf(HWND window) {
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT client{};
    GetClientRect(window, &client);
    const ClientDC dc(window);
    Canvas canvas(dc.get(), SizeOf(client));
    BitBlt(canvas.Dc(), 0, 0, client.right, client.bottom, dc.get(), 0, 0, SRCCOPY);

    std::vector<COLORREF> pixels;
    for (const RGBQUAD& pixel : canvas.Pixels())
        pixels.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    return pixels;
}

COLORREF MostCommon(const std::vector<COLORREF>& pixels) {
    std::map<COLORREF, int> counts{{CLR_INVALID, 0}};
    for (const COLORREF pixel : pixels) ++counts[pixel];
    return std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
}

std::wstring SystemText(DWORD code, const wchar_t* module) {
    wchar_t text[512] = L"";
    FormatMessageW(module ? FORMAT_MESSAGE_FROM_HMODULE : FORMAT_MESSAGE_FROM_SYSTEM,
                   module ? GetModuleHandleW(module) : nullptr, code, 0, text, ARRAYSIZE(text), nullptr);
    return text;
}
