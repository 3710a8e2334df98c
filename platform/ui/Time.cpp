#include "platform/ui/Time.h"

#include <oleauto.h>

#include <bit>
#include <tuple>

#include "platform/ui/Exception.h"
#include "platform/win32/ThreadLocal.h"

namespace {

constexpr LONGLONG kTicksPerSecond = 10'000'000;
constexpr LONGLONG kSecondsFrom1601To1970 = 11'644'473'600;
constexpr int kFirstYear = 1970;
constexpr CTime kFirstInstant(0);
constexpr CTime kLastInstant(32'535'215'999);  // 3000-12-31 23:59:59 UTC

constexpr SYSTEMTIME kDayZeroAtMidnight{.wYear = 1899, .wMonth = 12, .wDayOfWeek = 6, .wDay = 30};

struct Conversion {
    wchar_t letter;
    WORD SYSTEMTIME::*field;
    int digits;
};

constexpr Conversion kConversions[] = {
    {L'Y', &SYSTEMTIME::wYear, 4}, {L'm', &SYSTEMTIME::wMonth, 2},  {L'd', &SYSTEMTIME::wDay, 2},
    {L'H', &SYSTEMTIME::wHour, 2}, {L'M', &SYSTEMTIME::wMinute, 2}, {L'S', &SYSTEMTIME::wSecond, 2},
};

IN_TLS_BLOCK ThreadLocal<TimeZoneCache*> t_timeZoneCache;

std::optional<SYSTEMTIME> ToLocalByRuleOf(WORD year, const SYSTEMTIME& utc) {
    const auto rule = TimeZoneCache::RuleFor(year);
    SYSTEMTIME local{};
    if (!rule || !SystemTimeToTzSpecificLocalTime(&*rule, &utc, &local)) return std::nullopt;
    return local;
}

// Rules go by the local year, which around New Year is not the UTC year.
//
// The rule of a year in which a zone changed its ways may open with a mark on 1 January 00:00 that looks like
// a change of the clocks and is none. Beside that mark either year's rule can see the new year too early, so
// it has begun only when both do.
WORD RuleYearAt(const SYSTEMTIME& utc) {
    const bool firstDay = utc.wMonth == 1 && utc.wDay == 1;
    const bool lastDay = utc.wMonth == 12 && utc.wDay == 31;
    if (!firstDay && !lastDay) return utc.wYear;

    const WORD oldYear = firstDay ? utc.wYear - 1 : utc.wYear;
    const WORD newYear = oldYear + 1;
    for (const WORD year : {oldYear, newYear})
        if (const auto local = ToLocalByRuleOf(year, utc); local && local->wYear == oldYear) return oldYear;
    return newYear;
}

// A reading as a count of seconds, for measuring the distance to another one.
LONGLONG SecondsOnClock(const SYSTEMTIME& reading) {
    FILETIME ticks{};
    SystemTimeToFileTime(&reading, &ticks);
    return CTime(ticks).GetTime();
}

}  // namespace

COleDateTime::COleDateTime(const SYSTEMTIME& fields) : m_fields(fields), m_status(valid) {
    m_fields.wMilliseconds = 0;
}

COleDateTime COleDateTime::Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return COleDateTime(now);
}

COleDateTime COleDateTime::Combine(const COleDateTime& date, const COleDateTime& time) {
    if (date.m_status != valid || time.m_status != valid) return {};
    SYSTEMTIME fields = date.m_fields;
    fields.wHour = time.m_fields.wHour;
    fields.wMinute = time.m_fields.wMinute;
    fields.wSecond = time.m_fields.wSecond;
    return COleDateTime(fields);
}

COleDateTime COleDateTime::DateOnly() const {
    return Combine(*this, COleDateTime(kDayZeroAtMidnight));
}

COleDateTime COleDateTime::TimeOnly() const {
    return Combine(COleDateTime(kDayZeroAtMidnight), *this);
}

bool COleDateTime::ParseDateTime(const CString& text, DWORD flags, LCID locale) {
    DATE date = 0;
    SYSTEMTIME fields{};
    const bool parsed = SUCCEEDED(VarDateFromStr(const_cast<wchar_t*>(text.c_str()), locale, flags, &date)) &&
                        VariantTimeToSystemTime(date, &fields);
    *this = parsed ? COleDateTime(fields) : COleDateTime();
    return parsed;
}

CString COleDateTime::Format(std::wstring_view format) const {
    CString text(format);
    for (const auto& [letter, field, digits] : kConversions) {
        const wchar_t code[] = {L'%', letter, L'\0'};
        while (const auto index = text.Find(code))
            text.replace(*index, wcslen(code), CString::Format(L"%0*d", digits, m_fields.*field));
    }
    return text;
}

bool COleDateTime::operator==(const COleDateTime& other) const {
    const auto reading = [](const SYSTEMTIME& t) {
        return std::tie(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    };
    return m_status == valid && other.m_status == valid && reading(m_fields) == reading(other.m_fields);
}

CTime::CTime(const FILETIME& time)
    : m_seconds(static_cast<LONGLONG>(std::bit_cast<ULONGLONG>(time) / kTicksPerSecond) -
                kSecondsFrom1601To1970) {}

CTime CTime::FromLocal(const COleDateTime& local) {
    if (local.GetStatus() != COleDateTime::valid || local.GetYear() < kFirstYear) throw COleException(E_FAIL);

    const auto rule = TimeZoneCache::RuleFor(local.Fields().wYear);
    SYSTEMTIME utc{};
    SYSTEMTIME readBack{};
    FILETIME ticks{};
    if (!rule || !TzSpecificLocalTimeToSystemTime(&*rule, &local.Fields(), &utc) ||
        !SystemTimeToTzSpecificLocalTime(&*rule, &utc, &readBack) || !SystemTimeToFileTime(&utc, &ticks))
        throw COleException(E_INVALIDARG);

    // For a reading that the clocks skip, the system may answer with an instant before the gap. That one
    // reads back too early by the length of the gap. One that reads back in the old year has only met the
    // mark that opens the rule.
    const LONGLONG gap = SecondsOnClock(local.Fields()) - SecondsOnClock(readBack);
    const bool skipped = gap > 0 && readBack.wYear == local.GetYear();
    const CTime instant(CTime(ticks).GetTime() + (skipped ? gap : 0));
    if (instant < kFirstInstant || instant > kLastInstant) throw COleException(E_INVALIDARG);
    return instant;
}

COleDateTime CTime::ToLocal() const {
    const FILETIME ticks = AfxTimeToFileTime(*this);
    SYSTEMTIME utc{};
    if (!FileTimeToSystemTime(&ticks, &utc)) return {};

    const auto local = ToLocalByRuleOf(RuleYearAt(utc), utc);
    return local ? COleDateTime(*local) : COleDateTime();
}

FILETIME AfxTimeToFileTime(CTime time) {
    const auto seconds = static_cast<ULONGLONG>(time.GetTime() + kSecondsFrom1601To1970);
    return std::bit_cast<FILETIME>(seconds * kTicksPerSecond);
}

TimeZoneCache::TimeZoneCache() : m_installed(t_timeZoneCache.Get(), this) {}

std::optional<TIME_ZONE_INFORMATION> TimeZoneCache::RuleFor(WORD year) {
    TimeZoneCache* cache = t_timeZoneCache.Get();
    if (cache && cache->m_rules.contains(year)) return cache->m_rules[year];

    // A zone that the registry does not know by name has no history: its present rule is all there is.
    TIME_ZONE_INFORMATION rule{};
    if (!GetTimeZoneInformationForYear(year, nullptr, &rule) &&
        GetTimeZoneInformation(&rule) == TIME_ZONE_ID_INVALID)
        return std::nullopt;

    if (cache) cache->m_rules[year] = rule;
    return rule;
}
