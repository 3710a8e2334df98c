// An open editor, and what a user can see and do in it.
#pragma once

#include "attribute-editor/resources/resource.h"
#include "tests/support/Libraries.h"
#include "tests/support/Ui.h"

// The editor runs on a thread of its own: never the one that loaded the library.
class Editor : public UiThread {
public:
    Editor(const Fennrick& library, const Texts& paths);
    ~Editor() { CloseDialogs(); }

    HWND Window() const { return m_window; }
    HWND Control(int id) const { return GetDlgItem(m_window, id); }
    void Click(int id) { UiThread::Click(m_window, id); }

    // What DateTimeDlg returned; nothing while the editor is open.
    std::optional<int> Result() const { return m_result; }

    // "2024-03-05" and "14:07:09"; null clears the picker.
    void Pick(const char* date, const char* time);

    // Switches to history mode and types the line over the one that is there, character by character.
    void Type(const std::wstring& line);
    HWND HistoryField() const;

    // "2024-03-05 14:07:09", with "none" for a picker that has no value.
    std::string Pickers() const;

    // Read only, Hidden, System, Archive and Normal: "x" checked, "-" unchecked, "~" indeterminate.
    std::string Boxes() const;

    HWND OpenAboutBox();

private:
    HWND m_window = nullptr;
    std::optional<int> m_result;
};
