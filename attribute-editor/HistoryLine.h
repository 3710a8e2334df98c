// A date and a time as one line of text, such as "2024/03/05 14:07:09" or "----/--/-- 14:07:09".
// A half that is not valid, or whose text holds a hyphen, is one that stays unchanged.
#pragma once

#include "platform/ui/Time.h"

CString FormatHistoryLine(const COleDateTime& date, const COleDateTime& time);

// Reads a typed line in the user's locale. When it refuses the line, it has told the user why.
bool ParseDateTimeText(const CString& text, COleDateTime& date, COleDateTime& time);
