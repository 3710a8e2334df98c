// Wall-clock readings (COleDateTime), instants (CTime), and the time zone that lies between them.
//
// The C runtime takes no part: it follows the host's TZ variable and cannot go back before 1970.
#pragma once

#include <windows.h>

#include <compare>
#include <map>
#include <optional>

#include "platform/ui/String.h"
#include "platform/win32/Scope.h"

// A date and a time of day, in whole seconds and in no particular zone.
class COleDateTime {
public:
    enum DateTimeStatus { valid, invalid, null };

    COleDateTime() = default;
    explicit COleDateTime(const SYSTEMTIME& fields);

    // The local time now.
    static COleDateTime Now();

    // The day of `date` with the time of day of `time`. Invalid unless both are valid.
    static COleDateTime Combine(const COleDateTime& date, const COleDateTime& time);

    // Midnight of the same day, and the same time of day on OLE Automation's day zero.
    COleDateTime DateOnly() const;
    COleDateTime TimeOnly() const;

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    int GetYear() const { return m_fields.wYear; }
    const SYSTEMTIME& Fields() const { return m_fields; }

    // `flags` and `locale` are those of VarDateFromStr.
    bool ParseDateTime(const CString& text, DWORD flags, LCID locale);

    // Knows the strftime conversions %Y %m %d %H %M %S.
    CString Format(std::wstring_view format) const;

    // Only valid readings are equal to anything.
    bool operator==(const COleDateTime& other) const;

private:
    SYSTEMTIME m_fields{};
    DateTimeStatus m_status = invalid;
};

// An instant, in whole seconds since 1970-01-01 00:00:00 UTC; negative before that.
class CTime {
public:
    constexpr explicit CTime(LONGLONG seconds) : m_seconds(seconds) {}

    // Drops the fraction of a second.
    explicit CTime(const FILETIME& time);

    // The instant at which local clocks show this reading, by the zone's rule for that date.
    // A reading that the clocks skip moves forward by the length of the gap.
    // Throws COleException: E_FAIL for a year before 1970, E_INVALIDARG outside 1970 to 3000 UTC.
    static CTime FromLocal(const COleDateTime& local);

    // What local clocks show at this instant. Invalid where that cannot be told.
    COleDateTime ToLocal() const;

    LONGLONG GetTime() const { return m_seconds; }
    auto operator<=>(const CTime&) const = default;

private:
    LONGLONG m_seconds;
};

FILETIME AfxTimeToFileTime(CTime time);

// While one exists, this thread asks the system for each year's daylight-saving rule only once.
// The question costs several registry reads, which is more than stamping a file does.
class TimeZoneCache : NonCopyable {
public:
    TimeZoneCache();

    static std::optional<TIME_ZONE_INFORMATION> RuleFor(WORD year);

private:
    std::map<WORD, TIME_ZONE_INFORMATION> m_rules;
    ScopedValue<TimeZoneCache*> m_installed;
};
