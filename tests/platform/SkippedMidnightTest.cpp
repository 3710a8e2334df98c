// Runs in Santiago's time zone, where the clocks go forward at midnight.

#include "platform/ui/Time.h"
#include "tests/support/Files.h"

TEST_CASE("a midnight that the clocks skip stays on its own day") {
    const CTime instant = CTime::FromLocal(COleDateTime(ParseStamp("2024-09-08 00:00:00")));
    CHECK(FormatStamp(AfxTimeToFileTime(instant)) == "2024-09-08 04:00:00");
    CHECK(instant.ToLocal().Format(L"%Y-%m-%d %H:%M:%S") == CString(L"2024-09-08 01:00:00"));
}
