#include "attribute-editor/HistoryLine.h"

#include <oleauto.h>

#include "attribute-editor/FennrickApp.h"
#include "attribute-editor/resources/resource.h"
#include "platform/ui/Exception.h"

namespace {

bool IsGiven(const CString& half) {
    return !half.Find(L"-");
}

// Gives the id of the message that refuses the line, or nothing for a good one.
std::optional<UINT> ParseHalves(const CString& text, COleDateTime& date, COleDateTime& time) try {
    date.SetStatus(COleDateTime::null);
    time.SetStatus(COleDateTime::null);

    const auto blank = text.Find(L" ");
    if (!blank) return IDS_ERR_DATETIME;
    const CString dateHalf = text.substr(0, *blank);
    const CString timeHalf = text.substr(*blank + 1);
    const bool hasDate = IsGiven(dateHalf);
    const bool hasTime = IsGiven(timeHalf);

    if (!hasDate && !hasTime) return IDS_ERR_DATETIME;
    if (hasDate && hasTime && !date.ParseDateTime(text, 0, LANG_USER_DEFAULT)) return IDS_ERR_DATETIME;
    if (hasDate && !date.ParseDateTime(dateHalf, VAR_DATEVALUEONLY, LANG_USER_DEFAULT)) return IDS_ERR_DATE;
    if (hasTime && !time.ParseDateTime(timeHalf, VAR_TIMEVALUEONLY, LANG_USER_DEFAULT)) return IDS_ERR_TIME;
    return std::nullopt;
} catch (const CMemoryException&) {
    return IDS_ERR_DATETIME;
}

}  // namespace

CString FormatHistoryLine(const COleDateTime& date, const COleDateTime& time) {
    return (date.GetStatus() == COleDateTime::valid ? date.Format(L"%Y/%m/%d ") : L"----/--/-- ") +
           (time.GetStatus() == COleDateTime::valid ? time.Format(L"%H:%M:%S") : L"--:--:--");
}

bool ParseDateTimeText(const CString& text, COleDateTime& date, COleDateTime& time) {
    const auto refusal = ParseHalves(text, date, time);
    if (refusal) AfxMessageBox(theApp.Text(*refusal).c_str(), MB_OK);
    return !refusal;
}
