// Wrappers of the system's controls.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "platform/ui/Wnd.h"
#include "platform/win32/Handles.h"

class CButton : public CWnd {
public:
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int state) { SendMessage(BM_SETCHECK, state); }
};

class CComboBox : public CWnd {
public:
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    CString GetLBText(int index) const;
    void AddString(const CString& text) { SendMessage(CB_ADDSTRING, 0, text.c_str()); }
    void InsertString(int index, const CString& text) { SendMessage(CB_INSERTSTRING, index, text.c_str()); }
    void DeleteString(int index) { SendMessage(CB_DELETESTRING, index); }

    // Ignores letter case, and goes on from the top when it reaches the end. CB_ERR when nothing matches.
    int FindStringExact(int after, const CString& text) const {
        return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, after, text.c_str()));
    }
};

class CDateTimeCtrl : public CWnd {
public:
    DECLARE_DYNAMIC(CDateTimeCtrl, CWnd)

    bool HasValue() const;
    void ClearValue();

    // Makes a field that is only partly typed count towards the value. The focus ends up where it was.
    void CommitTyping();
};

class CToolTipCtrl : public CWnd {
public:
    DECLARE_DYNAMIC(CToolTipCtrl, CWnd)

    ~CToolTipCtrl() override;

    virtual BOOL Create(CWnd* parent, DWORD style);

    // The tooltip watches the control's mouse messages by itself, and keeps its own copy of the text.
    void AddTool(const CWnd& control, const wchar_t* text);
};

class CImageList {
public:
    bool Create(SIZE imageSize, UINT flags, int initialCount, int growth);

    // Gives the new image's index, or -1.
    int Add(HBITMAP image, COLORREF transparent) {
        return ImageList_AddMasked(m_list.get(), image, transparent);
    }

    // Empty when there is no such image.
    UniqueIcon ExtractIcon(int index) const;

private:
    UniqueHandle<HIMAGELIST, ImageList_Destroy> m_list;
};
