// Dialog data exchange: each function copies one value out of a control or into it.
#pragma once

#include "platform/ui/Time.h"
#include "platform/ui/Wnd.h"

struct CDataExchange {
    HWND dialog;
    bool saving;  // out of the controls
};

// Binds the object to the control at the first exchange.
void DDX_Control(CDataExchange* exchange, int id, CWnd& control);

void DDX_Check(CDataExchange* exchange, int id, BOOL& checked);

// The position of the checked button in the group that starts at `firstId`; -1 for none.
void DDX_Radio(CDataExchange* exchange, int firstId, int& index);

// Going in, the text selects the first entry that begins with it, or else fills the edit field.
void DDX_CBString(CDataExchange* exchange, int id, CString& text);

// A picker without a value stands for a null `value`.
void DDX_DateTimeCtrl(CDataExchange* exchange, int id, COleDateTime& value);
