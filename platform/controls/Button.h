// A push button, check box or radio button with the kit's look.
// Only the painting is replaced: keyboard, mouse and accessibility stay those of the Button window.
#pragma once

#include "platform/controls/ButtonTheme.h"
#include "platform/ui/CommonControls.h"

enum class XTPButtonTheme { Default = 0, OfficeXP = 4 };

class CXTPButton : public CButton {
public:
    void SetTheme(XTPButtonTheme theme);

    // A flat push button shows its frame only while it is hot or pressed.
    void SetFlatStyle(bool flat) { m_flat = flat; }

    void SetIcon(SIZE size, UniqueIcon icon);

    static COLORREF GetButtonFaceColor();
    static COLORREF GetButtonTextColor();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnPaint();
    void OnPrintClient(HDC dc);
    LRESULT OnEraseBackground() { return TRUE; }
    LRESULT OnLookChanged();
    LRESULT OnStateChanged();
    LRESULT OnMouseMove(CPoint point);
    LRESULT OnMouseLeave();
    void OnSysColorChange();

    void Repaint();
    void SetHot(bool hot);
    void DrawButtonBackground(HDC dc);
    ButtonLook CurrentLook(const wchar_t* text) const;

    XTPButtonTheme m_theme = XTPButtonTheme::Default;
    UniqueIcon m_icon;
    SIZE m_iconSize{};
    bool m_flat = false;
    bool m_hot = false;
};
