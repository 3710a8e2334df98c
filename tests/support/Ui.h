// A user-interface thread like one of Explorer's, and ways to look at its windows from the test's thread.
#pragma once

#include <functional>

#include "platform/win32/Handles.h"
#include "platform/win32/Scope.h"
#include "tests/support/Test.h"

using UniqueWindow = UniqueHandle<HWND, DestroyWindow>;
using UniqueMenu = UniqueHandle<HMENU, DestroyMenu>;

struct MessageReport {
    std::wstring caption;
    std::wstring text;
    std::wstring icon;  // "stop", "exclamation", "question" or "information"
};

class UiThread : NonCopyable {
public:
    UiThread();
    ~UiThread();

    // A visible top-level window of the thread.
    HWND Owner() const { return m_owner; }

    // Runs the action on the thread, and returns when it has either finished or opened a modal window.
    void Act(std::function<void()> action);

    // The two halves of Act, for making several threads work at the same time.
    void Post(std::function<void()> action);
    void Settle();

    // The dialog or message box that takes input now; null when there is none.
    HWND TopDialog() const;

    void CloseDialogs();
    void Click(HWND dialog, int id);
    void Press(UINT virtualKey);
    HWND Focus();

    // Reads the message box that must be open, and closes it with the button.
    MessageReport Answer(int button = IDOK);

private:
    static DWORD WINAPI Run(void* self);

    DWORD m_id = 0;
    HWND m_owner = nullptr;
    UniqueKernelHandle m_settled{CreateEventW(nullptr, FALSE, FALSE, nullptr)};
    UniqueKernelHandle m_thread;
};

std::vector<HWND> TopLevelWindows(DWORD thread, const std::wstring& windowClass);
std::wstring TextOf(HWND window);
Texts ListOf(HWND combo);
Texts ItemsOf(HMENU menu);
bool HasItemBitmap(HMENU menu, UINT command);

// The tooltip window that serves the control, and its text for it.
HWND TooltipOf(HWND control);
std::wstring TooltipText(HWND control);

// The window's client area as it is on the screen, row after row. Call it on the window's thread.
std::vector<COLORREF> PixelsOf(HWND window);
COLORREF MostCommon(const std::vector<COLORREF>& pixels);

// The system's text for an error code.
std::wstring SystemText(DWORD code, const wchar_t* module = nullptr);
