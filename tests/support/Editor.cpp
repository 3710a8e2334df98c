#include "tests/support/Editor.h"

#include <commctrl.h>

Editor::Editor(const Fennrick& library, const Texts& paths) {
    Act([&, list = std::list(paths.begin(), paths.end())] { m_result = library.DateTimeDlg(list, Owner()); });
    m_window = TopDialog();
    REQUIRE_MESSAGE(Control(IDC_HISTORY), "the editor did not open");
}

void Editor::Pick(const char* date, const char* time) {
    const SYSTEMTIME value =
        ParseStamp((std::string(date ? date : "2000-01-01") + " " + (time ? time : "00:00:00")).c_str());
    for (const auto& [id, given] : {std::pair{IDC_DATE, date}, {IDC_TIME, time}})
        REQUIRE(DateTime_SetSystemtime(Control(id), given ? GDT_VALID : GDT_NONE, &value));
}

void Editor::Type(const std::wstring& line) {
    if (!IsDlgButtonChecked(m_window, IDC_HISTORY)) Click(IDC_HISTORY);
    const HWND field = HistoryField();
    Act([&] {
        SetFocus(field);
        SendMessageW(field, EM_SETSEL, 0, -1);
        for (const wchar_t character : L'\b' + line) SendMessageW(field, WM_CHAR, character, 1);
    });
}

HWND Editor::HistoryField() const {
    return FindWindowExW(Control(IDC_HISTORY_TEXT), nullptr, WC_EDITW, nullptr);
}

std::string Editor::Pickers() const {
    const auto read = [this](int id, size_t start, size_t length) -> std::string {
        SYSTEMTIME value{};
        FILETIME stamp{};
        if (DateTime_GetSystemtime(Control(id), &value) != GDT_VALID) return "none";
        SystemTimeToFileTime(&value, &stamp);
        return FormatStamp(stamp).substr(start, length);
    };
    return read(IDC_DATE, 0, 10) + " " + read(IDC_TIME, 11, 8);
}

std::string Editor::Boxes() const {
    std::string states;
    for (const int id : {IDC_READONLY, IDC_HIDDEN, IDC_SYSTEM, IDC_ARCHIVE, IDC_NORMAL})
        states += "-x~"[IsDlgButtonChecked(m_window, id)];
    return states;
}

HWND Editor::OpenAboutBox() {
    Act([this] { SendMessageW(m_window, WM_SYSCOMMAND, IDM_VERSIONINFO, 0); });
    REQUIRE_MESSAGE(GetDlgItem(TopDialog(), IDC_MAIL_LINK), "the About box did not open");
    return TopDialog();
}
