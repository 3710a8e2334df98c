// Runs in New York's time zone.

#include "platform/ui/Time.h"

#include "tests/support/Files.h"

TEST_CASE("a local reading is converted by the rule for its own date") {
    const std::pair<const char*, std::string> cases[] = {
        {"2024-01-15 12:00:00", "2024-01-15 17:00:00"},
        {"2024-07-15 12:00:00", "2024-07-15 16:00:00"},
        {"2024-12-31 23:59:59", "2025-01-01 04:59:59"},
        {"2006-03-20 12:00:00", "2006-03-20 17:00:00"},  // before summer time moved from April to March
        {"2007-03-20 12:00:00", "2007-03-20 16:00:00"},
    };
    const TimeZoneCache cache;
    for (const auto& [local, utc] : cases) {
        CAPTURE(utc);
        const COleDateTime reading(ParseStamp(local));
        const CTime instant = CTime::FromLocal(reading);
        CHECK(FormatStamp(AfxTimeToFileTime(instant)) == utc);
        CHECK(instant.ToLocal() == reading);
    }
}

TEST_CASE("around a change of the clocks, every reading that occurs comes back as it went in") {
    for (const char* start : {"2024-03-09 20:00:00", "2024-11-02 20:00:00"}) {
        const LONGLONG first = CTime::FromLocal(COleDateTime(ParseStamp(start))).GetTime();
        for (LONGLONG second = first; second < first + 14 * 3600; second += 900) {
            const COleDateTime reading = CTime(second).ToLocal();
            CAPTURE(reading.Format(L"%Y-%m-%d %H:%M:%S"));
            CHECK(CTime::FromLocal(reading).ToLocal() == reading);
        }
    }
}
