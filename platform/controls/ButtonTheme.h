// How the kit's buttons are drawn. Themes keep no state: each colour is looked up when it is needed.
#pragma once

#include "platform/win32/Canvas.h"

enum class ButtonKind { Push, CheckBox, Radio };

// All that a theme needs to know about a button.
struct ButtonLook {
    ButtonKind kind;
    const wchar_t* text;
    HICON icon;
    SIZE iconSize;
    COLORREF faceColor;
    COLORREF textColor;
    int check;  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    bool enabled;
    bool hot;
    bool pressed;
    bool isDefault;
    bool flat;
    bool showFocus;
    bool showMnemonic;
};

// Push buttons have a raised edge that sinks when they are pressed.
class CXTPButtonTheme {
public:
    // The canvas has the button's size, and holds its background and its font.
    void Draw(Canvas& canvas, const ButtonLook& look) const;

protected:
    virtual void DrawPushFrame(HDC dc, const RECT& bounds, const ButtonLook& look) const;
};

// Push buttons have a thin frame and light up under the mouse.
class CXTPButtonOfficeXPTheme : public CXTPButtonTheme {
protected:
    void DrawPushFrame(HDC dc, const RECT& bounds, const ButtonLook& look) const override;
};

void FillSolid(HDC dc, const RECT& rect, COLORREF color);
