#include "platform/ui/DataExchange.h"

#include <commctrl.h>

#include "platform/ui/Exception.h"

namespace {

HWND FindControl(const CDataExchange* exchange, int id) {
    const HWND control = GetDlgItem(exchange->dialog, id);
    if (!control) throw COleException(HRESULT_FROM_WIN32(ERROR_CONTROL_ID_NOT_FOUND));
    return control;
}

HWND NextInGroup(HWND control) {
    const HWND next = GetWindow(control, GW_HWNDNEXT);
    return next && !(GetWindowLongW(next, GWL_STYLE) & WS_GROUP) ? next : nullptr;
}

}  // namespace

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    if (!control.m_hWnd) control.SubclassWindow(FindControl(exchange, id));
}

void DDX_Check(CDataExchange* exchange, int id, BOOL& checked) {
    const HWND box = FindControl(exchange, id);
    if (exchange->saving)
        checked = static_cast<BOOL>(SendMessageW(box, BM_GETCHECK, 0, 0));
    else
        SendMessageW(box, BM_SETCHECK, checked, 0);
}

void DDX_Radio(CDataExchange* exchange, int firstId, int& index) {
    if (exchange->saving) index = -1;
    int position = 0;
    for (HWND button = FindControl(exchange, firstId); button; button = NextInGroup(button), ++position) {
        if (!exchange->saving)
            SendMessageW(button, BM_SETCHECK, position == index, 0);
        else if (SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
            index = position;
    }
}

void DDX_CBString(CDataExchange* exchange, int id, CString& text) {
    CWnd::Temporary window = CWnd::FromHandle(FindControl(exchange, id));
    CWnd* combo = window;
    constexpr auto kFromTheTop = static_cast<WPARAM>(-1);
    if (exchange->saving)
        text = combo->GetWindowText();
    else if (combo->SendMessage(CB_SELECTSTRING, kFromTheTop, text.c_str()) == CB_ERR)
        combo->SetWindowText(text);
}

void DDX_DateTimeCtrl(CDataExchange* exchange, int id, COleDateTime& value) {
    const HWND picker = FindControl(exchange, id);
    if (exchange->saving) {
        SYSTEMTIME time{};
        if (DateTime_GetSystemtime(picker, &time) == GDT_VALID)
            value = COleDateTime(time);
        else
            value.SetStatus(COleDateTime::null);
    } else {
        const bool valid = value.GetStatus() == COleDateTime::valid;
        DateTime_SetSystemtime(picker, valid ? GDT_VALID : GDT_NONE, &value.Fields());
    }
}
