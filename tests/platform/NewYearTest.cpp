// New Year in zones whose rule for a year opens with a mark that is no change of the clocks.

#include "platform/ui/Time.h"
#include "tests/support/Files.h"
#include "tests/support/StandIn.h"

TEST_CASE("a reading beside New Year is written and shown as the zone's clocks had it") {
    const struct {
        std::wstring zone;
        std::string local;
        std::string utc;
        const char* shown = nullptr;  // where the clocks skipped the reading
    } cases[] = {
        {L"E. South America Standard Time", "2018-12-31 23:59:59", "2019-01-01 01:59:59"},
        {L"E. South America Standard Time", "2019-01-01 00:00:00", "2019-01-01 02:00:00"},
        {L"Russian Standard Time", "2013-12-31 23:59:59", "2013-12-31 19:59:59"},
        {L"Russian Standard Time", "2014-01-01 00:00:00", "2013-12-31 20:00:00"},
        {L"Russian Standard Time", "2014-01-01 01:00:00", "2013-12-31 21:00:00"},
        {L"Argentina Standard Time", "2006-12-31 23:00:00", "2007-01-01 02:00:00"},
        {L"Argentina Standard Time", "2007-01-01 00:00:00", "2007-01-01 03:00:00"},
        {L"Magadan Standard Time", "2014-01-01 01:30:00", "2013-12-31 13:30:00"},  // a mark of two hours
        {L"Sao Tome Standard Time", "2018-01-01 01:30:00", "2018-01-01 01:30:00", "2018-01-01 02:30:00"},
    };
    DYNAMIC_TIME_ZONE_INFORMATION zone{};
    STAND_IN(GetModuleHandleW(nullptr), GetTimeZoneInformationForYear,
             [&](auto real, USHORT year, auto, auto rule) { return real(year, &zone, rule); });
    for (const auto& c : cases) {
        INFO(c.zone, " at ", c.local);
        lstrcpyW(zone.TimeZoneKeyName, c.zone.c_str());

        const CTime written = CTime::FromLocal(COleDateTime(ParseStamp(c.local.c_str())));
        CHECK(FormatStamp(AfxTimeToFileTime(written)) == c.utc);

        const SYSTEMTIME utc = ParseStamp(c.utc.c_str());
        FILETIME stamp{};
        REQUIRE(SystemTimeToFileTime(&utc, &stamp));
        const CString shown = CTime(stamp).ToLocal().Format(L"%Y-%m-%d %H:%M:%S");
        CHECK(ToNarrow(shown, CP_UTF8) == (c.shown ? c.shown : c.local));
    }
}
