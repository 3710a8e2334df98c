// A date-time picker that can be dark, which the system's control cannot, with a coloured calendar.
#pragma once

#include "platform/ui/CommonControls.h"

class MyDateTimeCtrl : public CDateTimeCtrl {
public:
    DECLARE_DYNAMIC(MyDateTimeCtrl, CDateTimeCtrl)

protected:
    DECLARE_MESSAGE_MAP()

private:
    void OnPaint();
    void OnChar(UINT character, LPARAM flags);
    void OnLButtonDown();
    void OnDropDown(NMHDR* header, LRESULT* result);
};

// Draws the window once more into `dc`, a device context of its client area, with dark colours in place of
// the system's window and text colours.
void RecolorDarkControl(HWND window, HDC dc);
