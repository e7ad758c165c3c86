/*
 * Converts list items to iCalendar text and back with libical. Export skips timers, writes notes
 * as VTODO and the rest as VEVENT with a display alarm, and builds a recurring item's RRULE as
 * text for libical to parse. Import walks the parsed components, maps each event or to-do to a
 * CAlarmInfo, moves a past series on to now and notes what it had to simplify. Day, weekday mask
 * and ordinal mean the same in both directions, so a change in RuleFor needs its counterpart in
 * MapRule and MapRuleDay.
 */
#include "calendar/ICalendar.h"

#include <libical/ical.h>
#include <QCoreApplication>

#include <QCryptographicHash>
#include <QTimeZone>
#include <QUuid>
#include <algorithm>
#include <memory>

// Our rules and RFC 5545's, side by side:
// - minutes and hours are exact elapsed steps: written with a UTC DTSTART,
//   so every reader computes the same moments across daylight saving.
// - days, weekly, monthly and yearly steps keep the local time of day:
//   DTSTART with TZID and the zone's VTIMEZONE.
// - monthly on day D every N months moves a series on a month when a month
//   lacks the day; RFC skips such months. The same for N = 1, not for N > 1
//   with D above 28: that one is written with the skip and named.
// - yearly on a day the month never has (31 April) always lands in the next
//   month: BYMONTH is that month. 29 February lands on 29 March in common
//   years: BYMONTH=2,3;BYMONTHDAY=29;BYSETPOS=1 says exactly that.

namespace {

// Freeing a component frees its children and properties too, so the root alone is held this way;
// whatever was added to it must not be freed separately.
struct ComponentDeleter {
  void operator()(icalcomponent* p) const { icalcomponent_free(p); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

constexpr std::int64_t kDay = 86400;
const char* const kDayNames[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};  // bit order

QString Text(const char* psz)
{
  return psz ? QString::fromUtf8(psz) : QString();
}

QByteArray Utf8(const QString& str)
{
  return str.toUtf8();
}

QString FirstLine(const QString& str)
{
  return str.section(QLatin1Char('\n'), 0, 0).trimmed();
}

icaltimezone* Utc()
{
  return icaltimezone_get_utc_timezone();
}

// The 0 marks a date with a time of day; a 1 would make it a plain date.
icaltimetype AsUtc(CTime t)
{
  return icaltime_from_timet_with_zone(static_cast<time_t>(t.GetTime()), 0, Utc());
}

// The item's weekday mask, with the step's meaning of an empty one.
std::uint8_t WeekMask(const CAlarmInfo& item)
{
  // Bits above Saturday are dropped. GetDayOfWeek counts Sunday as 1, so for an empty mask a
  // Wednesday, 4, gives bit 3.
  const std::uint8_t mask = item.m_byDays & 0x7F;
  return mask ? mask : static_cast<std::uint8_t>(1u << (item.m_timeOccurrence.GetDayOfWeek() - 1));
}

// The ordinal form's weekday: first bit in the order Monday .. Saturday, Sunday.
int OrdinalWeekdayIndex(const CAlarmInfo& item)
{
  const std::uint8_t mask = WeekMask(item);
  // i % 7 visits bits 1 to 6 and then 0, so Sunday comes last: a mask of Sunday and Friday, 0x21,
  // gives 5, the Friday.
  for (int i = 1; i <= 7; ++i)
    if (mask & (1u << (i % 7)))
      return i % 7;
  return 0;
}

QString OrdinalByDay(const CAlarmInfo& item)
{
  // Ordinals are stored from 0: with a Tuesday, 1 gives "2TU" and WEEK_LAST gives "-1TU".
  const int nOrdinal = std::clamp(item.m_nWeekOrdinal, 0, WEEK_LAST);
  const QString strPos =
      nOrdinal == WEEK_LAST ? QStringLiteral("-1") : QString::number(nOrdinal + 1);
  return strPos + QLatin1String(kDayNames[OrdinalWeekdayIndex(item)]);
}

// A rule as text, with what the exporter must know about it: bUtc asks for DTSTART in UTC, and
// strApprox, when not empty, tells the user where the rule differs from the item's own. strRule
// stays empty for an unknown recurrence type, which ExportICalendar keeps away from RuleFor.
struct RuleForm {
  QString strRule;  // without UNTIL
  bool bUtc = false;
  QString strApprox;
};

RuleForm RuleFor(const CAlarmInfo& item)
{
  RuleForm f;
  // A step below 1 counts as 1, since RFC 5545 allows no INTERVAL of 0.
  const int n = std::max(item.m_nEvery, 1);
  const QString strInterval = QStringLiteral(";INTERVAL=%1").arg(n);
  switch (item.m_nRecurType) {
    case RECUR_MINUTES:
      f.strRule = QStringLiteral("FREQ=MINUTELY") + strInterval;
      f.bUtc = true;
      break;
    case RECUR_HOURS:
      f.strRule = QStringLiteral("FREQ=HOURLY") + strInterval;
      f.bUtc = true;
      break;
    case RECUR_DAYS:
      f.strRule = QStringLiteral("FREQ=DAILY") + strInterval;
      break;
    case RECUR_WEEKLY: {
      const std::uint8_t mask = WeekMask(item);
      QStringList days;
      // Bit i is kDayNames[i], so a mask of 0x22 gives "MO,FR".
      for (int i = 0; i < 7; ++i)
        if (mask & (1u << i))
          days << QLatin1String(kDayNames[i]);
      // RFC 5545 starts the week on Monday when WKST is absent. With INTERVAL=2 and BYDAY=SU,MO
      // that would put the Sunday at the other end of the week, and the series would ring on
      // different dates.
      f.strRule = QStringLiteral("FREQ=WEEKLY") + strInterval + QStringLiteral(";BYDAY=") +
                  days.join(QLatin1Char(',')) + QStringLiteral(";WKST=") +
                  QLatin1String(kDayNames[0]);
      break;
    }
    case RECUR_MONTHLY:
      // m_nDay 0 marks the ordinal form, such as the second Tuesday; otherwise it is the day of
      // the month.
      if (item.m_nDay != 0) {
        const int nDay = std::min(item.m_nDay, 31);
        f.strRule = QStringLiteral("FREQ=MONTHLY") + strInterval +
                    QStringLiteral(";BYMONTHDAY=%1").arg(nDay);
        // Days up to 28 exist in each month, so nothing is skipped for them. From 31 July every 2
        // months, the written rule passes over September and November and comes next on 31
        // January.
        if (n > 1 && nDay > 28)
          f.strApprox = QCoreApplication::translate(
                            "ICalendar",
                            "monthly on day %1 every %2 months is written as BYMONTHDAY=%1: a "
                            "month without day %1 is skipped here, while Ringlox moves on to the "
                            "next month")
                            .arg(nDay)
                            .arg(n);
      } else {
        f.strRule = QStringLiteral("FREQ=MONTHLY") + strInterval + QStringLiteral(";BYDAY=") +
                    OrdinalByDay(item);
      }
      break;
    case RECUR_YEARLY: {
      // For a yearly item m_nEvery holds the month and not a step, so neither n nor strInterval is
      // used here.
      const int nMonth = std::clamp(item.m_nEvery, 1, 12);
      if (item.m_nDay == 0) {
        f.strRule =
            QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYDAY=").arg(nMonth) + OrdinalByDay(item);
        break;
      }
      const int nDay = std::min(item.m_nDay, 31);
      // Tested first, because the next test measures against 2004, a leap year, in which February
      // has a 29th. There 31 April, with 31 above 30, is written as 31 May. nMonth + 1 stays
      // within the year, since December has 31 days.
      if (nMonth == 2 && nDay == 29)
        f.strRule = QStringLiteral("FREQ=YEARLY;BYMONTH=2,3;BYMONTHDAY=29;BYSETPOS=1");
      else if (nDay > CDate::DaysInMonth(nMonth, 2004))
        f.strRule =
            QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2").arg(nMonth + 1).arg(nDay);
      else
        f.strRule = QStringLiteral("FREQ=YEARLY;BYMONTH=%1;BYMONTHDAY=%2").arg(nMonth).arg(nDay);
      break;
    }
    default:
      break;
  }
  return f;
}

// The last moment a series rings: the first occurrence on the end date, or
// the end date's last second when none falls on it (so the end date reads
// back the same).
CTime LastOccurrence(const CAlarmInfo& item)
{
  const CTime t0 = item.m_timeOccurrence;
  const CDate end = item.GetEndDate();
  CTime midnight, endOfDay;
  try {
    midnight = end.GetMidnight();
    // Taken from the next day's midnight and not by adding 86400 seconds, so a day of 23 or 25
    // hours also ends at the right moment.
    endOfDay = CTime(CDate(end.m_lJulian + 1).GetMidnight().GetTime() - 1);
  } catch (const CTimeError&) {
    // When one of the two midnights has no CTime, the current occurrence serves as the last.
    return t0;
  }
  if (t0 >= midnight)
    return t0;
  CTime first;  // the first occurrence at or after the end date's midnight
  if (item.m_nRecurType <= RECUR_DAYS) {
    // Indexed by m_nRecurType, so the order has to stay minutes, hours, days.
    static const std::int64_t kUnit[] = {60, 3600, kDay};
    const std::int64_t s = kUnit[item.m_nRecurType] * std::max(item.m_nEvery, 1);
    // Rounded up to the first step at or after midnight. With 5 hours left and a step of 2 hours,
    // (18000 + 7199) / 7200 gives 3, which is one hour past midnight. The check above makes the
    // distance positive.
    const std::int64_t k = (midnight.GetTime() - t0.GetTime() + s - 1) / s;
    first = CTime(t0.GetTime() + k * s);
  } else {
    // ScheduleNext changes the item it is called on, so the walk needs a copy. When no further
    // occurrence can be scheduled, the end of the day is used.
    CAlarmInfo copy(item);
    // At most one occurrence a day: a bounded walk.
    for (int i = 0; i < 200000 && copy.m_timeOccurrence < midnight; ++i)
      if (!copy.ScheduleNext())
        return endOfDay;
    first = copy.m_timeOccurrence;
  }
  return first <= endOfDay ? first : endOfDay;
}

icalproperty* DateTimeProperty(icalproperty* (*make)(icaltimetype), CTime t, icaltimezone* pZone,
                               const QByteArray& tzid)
{
  // No zone means UTC, either because the rule asks for it or because no zone was found.
  if (!pZone)
    return make(AsUtc(t));
  // Wall-clock time in the zone, written with TZID rather than as UTC.
  icaltimetype tt = AsUtc(t);
  // The conversion turns the value into the zone's clock time, and clearing the zone then leaves
  // the bare numbers. 12:00 UTC in a zone two hours ahead is written as 14:00 without a Z, and the
  // TZID parameter says where that clock hangs.
  icaltimezone_convert_time(&tt, Utc(), pZone);
  tt.zone = nullptr;
  icalproperty* p = make(tt);
  icalproperty_add_parameter(p, icalparameter_new_tzid(tzid.constData()));
  return p;
}

// "Call\nroom 4" gives the summary "Call" and a description with the whole text, first line
// included. ItemText relies on that to read the same text back. One line of text gets no
// description.
void AddText(icalcomponent* pComp, const QString& strText)
{
  const QString strSummary = FirstLine(strText);
  icalcomponent_add_property(pComp, icalproperty_new_summary(Utf8(strSummary).constData()));
  if (strText.trimmed() != strSummary)
    icalcomponent_add_property(pComp, icalproperty_new_description(Utf8(strText).constData()));
}

}  // namespace

QString SystemZoneId()
{
  const QByteArray id = QTimeZone::systemTimeZoneId();
  return QString::fromLatin1(id);
}

CExportResult ExportICalendar(const std::vector<const CAlarmInfo*>& items, const QString& strZoneId)
{
  CExportResult r;
  const QString strZone = strZoneId.isEmpty() ? SystemZoneId() : strZoneId;
  const QByteArray tzid = strZone.toUtf8();
  icaltimezone* pZone = nullptr;
  // pZone stays null for UTC, and is null for a name libical does not know; times are then written
  // in UTC.
  if (!strZone.isEmpty() && strZone != QLatin1String("UTC"))
    pZone = icaltimezone_get_builtin_timezone(tzid.constData());

  ComponentPtr cal(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(cal.get(), icalproperty_new_prodid("-//Tarnwick//Ringlox Pro//EN"));
  icalcomponent_add_property(cal.get(), icalproperty_new_version("2.0"));
  bool bZoneUsed = false;
  // One stamp serves the whole export. It moves with the clock, so two exports of an unchanged
  // item can differ in their bytes, and comparisons have to go through CalDavHash.
  const icaltimetype stamp = AsUtc(CTime::GetCurrentTime());

  for (const CAlarmInfo* pItem : items) {
    if (pItem->GetType() == TYPE_TIMER) {
      ++r.nTimers;
      // The empty entry holds the timer's place, so listUids has one entry for each input item, in
      // the same order.
      r.listUids << QString();
      continue;
    }
    // A UID made here is not written to the item, which is const. It reaches the caller through
    // listUids; unless it is stored from there, the next export makes another.
    const QString strUid =
        pItem->m_strUid.isEmpty()
            ? QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@ringlox")
            : pItem->m_strUid;
    r.listUids << strUid;
    ++r.nExported;

    if (pItem->GetType() == TYPE_NOTE) {
      icalcomponent* pTodo = icalcomponent_new(ICAL_VTODO_COMPONENT);
      icalcomponent_add_property(pTodo, icalproperty_new_uid(Utf8(strUid).constData()));
      icalcomponent_add_property(pTodo, icalproperty_new_dtstamp(stamp));
      // A note's m_timeAlarm travels as CREATED and, for a finished note, m_timeOccurrence as
      // COMPLETED. ImportTodo reads them back into the same fields.
      icalcomponent_add_property(pTodo, icalproperty_new_created(AsUtc(pItem->m_timeAlarm)));
      AddText(pTodo, pItem->GetDescription());
      if (pItem->IsComplete()) {
        icalcomponent_add_property(pTodo, icalproperty_new_status(ICAL_STATUS_COMPLETED));
        icalcomponent_add_property(pTodo,
                                   icalproperty_new_completed(AsUtc(pItem->m_timeOccurrence)));
      } else {
        icalcomponent_add_property(pTodo, icalproperty_new_status(ICAL_STATUS_NEEDSACTION));
      }
      icalcomponent_add_component(cal.get(), pTodo);
      continue;
    }

    // A finished series goes out as a single event. So does a monthly or yearly item with a
    // negative m_nDay, for which RuleFor has no form.
    const bool bRecurring =
        (pItem->GetType() == TYPE_RECURRING || pItem->GetType() == TYPE_REMINDER) &&
        !pItem->IsComplete() && pItem->m_nRecurType >= RECUR_MINUTES &&
        pItem->m_nRecurType <= RECUR_YEARLY &&
        !(pItem->m_nRecurType >= RECUR_MONTHLY && pItem->m_nDay < 0);
    const QString strText = bRecurring ? pItem->GetOrigDescription() : pItem->GetDescription();
    // For a reminder m_timeAlarm is the reminder's own time. The series has to start at its
    // occurrence, or the rule would count its steps from the wrong moment.
    const CTime start = bRecurring ? pItem->m_timeOccurrence : pItem->m_timeAlarm;

    icalcomponent* pEvent = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(pEvent, icalproperty_new_uid(Utf8(strUid).constData()));
    icalcomponent_add_property(pEvent, icalproperty_new_dtstamp(stamp));
    AddText(pEvent, strText);
    if (bRecurring) {
      const RuleForm form = RuleFor(*pItem);
      icalcomponent_add_property(pEvent, DateTimeProperty(icalproperty_new_dtstart, start,
                                                          form.bUtc ? nullptr : pZone, tzid));
      // Remembered so that the VTIMEZONE is written when at least one DTSTART refers to it, and
      // left out otherwise.
      bZoneUsed = bZoneUsed || (!form.bUtc && pZone);
      QString strRule = form.strRule;
      if (pItem->GetEndDate().m_lJulian != DATE_NEVER) {
        // RFC 5545 wants UNTIL in UTC when DTSTART has a zone or is itself in UTC, so it is not
        // converted to the zone.
        const icaltimetype until = AsUtc(LastOccurrence(*pItem));
        strRule += QStringLiteral(";UNTIL=") + QString::fromLatin1(icaltime_as_ical_string(until));
      }
      const icalrecurrencetype recur =
          icalrecurrencetype_from_string(strRule.toLatin1().constData());
      icalcomponent_add_property(pEvent, icalproperty_new_rrule(recur));
      QStringList approx;
      if (!form.strApprox.isEmpty())
        approx << form.strApprox;
      // Minute and hour steps are written in UTC anyway and lose nothing here. Steps of a day or
      // more need the zone to keep their clock time.
      if (!form.bUtc && !pZone && !strZone.isEmpty() && strZone != QLatin1String("UTC"))
        approx << QCoreApplication::translate(
                      "ICalendar",
                      "written in UTC, the time zone %1 being unknown to the "
                      "calendar library: its clock time moves at daylight-saving "
                      "changes")
                      .arg(strZone);
      if (pItem->GetType() == TYPE_REMINDER)
        approx << QCoreApplication::translate(
            "ICalendar",
            "its pending reminder is not written; the series starts at the "
            "occurrence it belongs to");
      if (!approx.isEmpty())
        r.listApprox << FirstLine(strText) + QStringLiteral(": ") +
                            approx.join(QStringLiteral("; "));
    } else {
      icalcomponent_add_property(pEvent,
                                 DateTimeProperty(icalproperty_new_dtstart, start, pZone, tzid));
      bZoneUsed = bZoneUsed || pZone;
    }

    icalcomponent* pAlarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(pAlarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // A duration of 0 from the start makes the alarm ring at DTSTART, which already is the time
    // the item rings or, for a series, occurs.
    icalproperty* pTrigger = icalproperty_new_trigger(icaltriggertype_from_int(0));
    icalproperty_add_parameter(pTrigger, icalparameter_new_related(ICAL_RELATED_START));
    icalcomponent_add_property(pAlarm, pTrigger);
    icalcomponent_add_property(pAlarm,
                               icalproperty_new_description(Utf8(FirstLine(strText)).constData()));
    icalcomponent_add_component(pEvent, pAlarm);
    icalcomponent_add_component(cal.get(), pEvent);
  }

  if (bZoneUsed) {
    // Plain IANA name as TZID: other readers look the zone up by it.
    icalcomponent* pTz = icalcomponent_new_clone(icaltimezone_get_component(pZone));
    // The zone's component belongs to libical, so the name is changed on a clone. It must equal
    // the TZID parameter that DateTimeProperty writes, or a reader cannot connect the two.
    if (icalproperty* p = icalcomponent_get_first_property(pTz, ICAL_TZID_PROPERTY))
      icalproperty_set_tzid(p, tzid.constData());
    // VTIMEZONE comes first, so a streaming reader knows it before any DTSTART.
    icalcomponent* pFirst = icalcomponent_get_first_component(cal.get(), ICAL_ANY_COMPONENT);
    if (pFirst) {
      // libical keeps its place in an iteration inside the parent component, so the children are
      // gathered first and removed afterwards. Removing hands them back to this code, and adding
      // them again returns them to the calendar in their old order.
      std::vector<icalcomponent*> rest;
      for (icalcomponent* c = pFirst; c;
           c = icalcomponent_get_next_component(cal.get(), ICAL_ANY_COMPONENT))
        rest.push_back(c);
      for (icalcomponent* c : rest) icalcomponent_remove_component(cal.get(), c);
      icalcomponent_add_component(cal.get(), pTz);
      for (icalcomponent* c : rest) icalcomponent_add_component(cal.get(), c);
    } else {
      icalcomponent_add_component(cal.get(), pTz);
    }
  }
  // The string belongs to libical, which reuses its buffers, so its bytes are copied into the
  // result.
  r.data = QByteArray(icalcomponent_as_ical_string(cal.get()));
  return r;
}

// ---------------------------------------------------------------------------
// Import

namespace {

// now is the same for the whole import, so each series is moved on to the same moment, however
// long the import takes.
struct ImportContext {
  CTime now;
  QStringList notes;  // what was simplified for the current item
};

// A DATE-TIME or DATE as a moment: zoned and UTC values exactly, floating
// ones (and dates) in local time.
bool ToTime(icaltimetype tt, CTime& out)
{
  // A null time is how libical reports a property that is absent, so callers learn here that there
  // was no value. out is then left unchanged.
  if (icaltime_is_null_time(tt))
    return false;
  try {
    if (tt.is_date) {
      out = CTime(tt.year, tt.month, tt.day, 0, 0, 0);
    } else if (icaltime_is_utc(tt) || tt.zone) {
      out = CTime(
          static_cast<std::int64_t>(icaltime_as_timet_with_zone(tt, tt.zone ? tt.zone : Utc())));
    } else {
      // iCalendar allows second 60 for a leap second; it is brought down to 59.
      out = CTime(tt.year, tt.month, tt.day, tt.hour, tt.minute, std::min(tt.second, 59));
    }
  } catch (const CTimeError&) {
    return false;
  }
  return true;
}

// libical ends its BY arrays with a marker value. The size is checked first, so an array without
// the marker is not read past its end.
int Count(const short* pArray, int nSize)
{
  int n = 0;
  while (n < nSize && pArray[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
  return n;
}

// Weekday of libical (1 Sunday .. 7 Saturday) to our bit.
std::uint8_t BitOf(icalrecurrencetype_weekday day)
{
  // Friday, 6, gives bit 5. The day must not be ICAL_NO_WEEKDAY, which is 0 and would shift by -1.
  return static_cast<std::uint8_t>(1u << (static_cast<int>(day) - 1));
}

// Recognises the rule RuleFor writes for 29 February, BYMONTH=2,3;BYMONTHDAY=29;BYSETPOS=1, so
// that reading our own export back adds no notes. It has to change together with RuleFor.
bool IsLeapDayForm(const icalrecurrencetype& rr)
{
  return Count(rr.by_month, ICAL_BY_MONTH_SIZE) == 2 && rr.by_month[0] == 2 &&
         rr.by_month[1] == 3 && Count(rr.by_month_day, ICAL_BY_MONTHDAY_SIZE) == 1 &&
         rr.by_month_day[0] == 29 && Count(rr.by_set_pos, ICAL_BY_SETPOS_SIZE) == 1 &&
         rr.by_set_pos[0] == 1;
}

// The monthly and yearly rules' day: BYMONTHDAY or an ordinal BYDAY.
void MapRuleDay(const icalrecurrencetype& rr, CAlarmInfo& info, ImportContext& ctx)
{
  const int nMonthDays = Count(rr.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  const int nDays = Count(rr.by_day, ICAL_BY_DAY_SIZE);
  // Stands when the rule names no day. It comes from the time the item rings, which an alarm ahead
  // of the event can put on an earlier date than the start.
  info.m_nDay = info.m_timeAlarm.GetDay();
  if (nMonthDays > 0) {
    if (nMonthDays > 1)
      ctx.notes << QCoreApplication::translate("ICalendar", "only the first day of the month kept");
    if (rr.by_month_day[0] > 0)
      info.m_nDay = rr.by_month_day[0];
    else
      ctx.notes << QCoreApplication::translate(
          "ICalendar", "a day counted from the month's end taken as the start's day");
  } else if (nDays > 0) {
    if (nDays > 1)
      ctx.notes << QCoreApplication::translate("ICalendar", "only the first weekday kept");
    const int nPos = icalrecurrencetype_day_position(rr.by_day[0]);
    // 0 selects the ordinal form, as in RuleFor, which then reads m_byDays and m_nWeekOrdinal.
    info.m_nDay = 0;
    info.m_byDays = BitOf(icalrecurrencetype_day_day_of_week(rr.by_day[0]));
    // Positions 1 to 4 become the ordinals 0 to 3, so "2TU" is stored as 1.
    if (nPos >= 1 && nPos <= 4) {
      info.m_nWeekOrdinal = nPos - 1;
    } else if (nPos == -1) {
      info.m_nWeekOrdinal = WEEK_LAST;
    } else {
      // A fifth weekday, where a month has one, is its last. Position 0, meaning each such weekday
      // of the month, and positions such as -2 have no counterpart here and become the first.
      info.m_nWeekOrdinal = nPos >= 5 ? WEEK_LAST : WEEK_FIRST;
      ctx.notes << QCoreApplication::translate("ICalendar", "weekday position %1 taken as %2")
                       .arg(nPos)
                       .arg(nPos >= 5 ? QCoreApplication::translate("ICalendar", "the last")
                                      : QCoreApplication::translate("ICalendar", "the first"));
    }
  }
  if (Count(rr.by_set_pos, ICAL_BY_SETPOS_SIZE) > 0 && !IsLeapDayForm(rr))
    ctx.notes << QCoreApplication::translate("ICalendar", "BYSETPOS ignored");
}

void MapRule(const icalrecurrencetype& rr, icaltimetype dtstart, CAlarmInfo& info,
             ImportContext& ctx)
{
  const int nInterval = std::max<int>(rr.interval, 1);
  // A start value: the cases for seconds and for years replace it.
  info.m_nEvery = nInterval;
  const bool bByTime = Count(rr.by_second, ICAL_BY_SECOND_SIZE) ||
                       Count(rr.by_minute, ICAL_BY_MINUTE_SIZE) ||
                       Count(rr.by_hour, ICAL_BY_HOUR_SIZE);
  const bool bByYear =
      Count(rr.by_year_day, ICAL_BY_YEARDAY_SIZE) || Count(rr.by_week_no, ICAL_BY_WEEKNO_SIZE);
  if (bByTime)
    ctx.notes << QCoreApplication::translate("ICalendar", "BYHOUR/BYMINUTE/BYSECOND ignored");
  if (bByYear)
    ctx.notes << QCoreApplication::translate("ICalendar", "BYYEARDAY/BYWEEKNO ignored");
  switch (rr.freq) {
    case ICAL_SECONDLY_RECURRENCE:
      info.m_nRecurType = RECUR_MINUTES;
      // Rounded up, so the item rings less often than asked and not more: 90 seconds give (90 +
      // 59) / 60 = 2 minutes, 60 seconds give 1.
      info.m_nEvery = std::max(1, (nInterval + 59) / 60);
      ctx.notes << QCoreApplication::translate("ICalendar",
                                               "every %1 seconds taken as every %2 minutes")
                       .arg(nInterval)
                       .arg(info.m_nEvery);
      break;
    case ICAL_MINUTELY_RECURRENCE:
    case ICAL_HOURLY_RECURRENCE:
    case ICAL_DAILY_RECURRENCE:
      info.m_nRecurType = rr.freq == ICAL_MINUTELY_RECURRENCE ? RECUR_MINUTES
                          : rr.freq == ICAL_HOURLY_RECURRENCE ? RECUR_HOURS
                                                              : RECUR_DAYS;
      // The item's step has no filter for these, so FREQ=DAILY;BYDAY=MO,TU comes in as each day,
      // with a note.
      if (Count(rr.by_day, ICAL_BY_DAY_SIZE) || Count(rr.by_month_day, ICAL_BY_MONTHDAY_SIZE) ||
          Count(rr.by_month, ICAL_BY_MONTH_SIZE) || Count(rr.by_set_pos, ICAL_BY_SETPOS_SIZE))
        ctx.notes << QCoreApplication::translate("ICalendar", "BYDAY/BYMONTHDAY/BYMONTH ignored");
      break;
    case ICAL_WEEKLY_RECURRENCE: {
      info.m_nRecurType = RECUR_WEEKLY;
      std::uint8_t mask = 0;
      const int nDays = Count(rr.by_day, ICAL_BY_DAY_SIZE);
      for (int i = 0; i < nDays; ++i) {
        if (icalrecurrencetype_day_position(rr.by_day[i]) != 0)
          ctx.notes << QCoreApplication::translate("ICalendar", "weekday positions ignored");
        mask |= BitOf(icalrecurrencetype_day_day_of_week(rr.by_day[i]));
      }
      // Without BYDAY the series falls on the weekday of its start, as RFC 5545 has it.
      info.m_byDays =
          mask ? mask : static_cast<std::uint8_t>(1u << (info.m_timeAlarm.GetDayOfWeek() - 1));
      // Weeks run Sunday to Saturday here; another start only matters when
      // weeks are skipped and several days are chosen.
      if (nInterval > 1 && nDays > 1 && rr.week_start != ICAL_NO_WEEKDAY &&
          rr.week_start != ICAL_SUNDAY_WEEKDAY)
        ctx.notes << QCoreApplication::translate("ICalendar", "weeks counted from Sunday");
      if (Count(rr.by_month, ICAL_BY_MONTH_SIZE) || Count(rr.by_set_pos, ICAL_BY_SETPOS_SIZE))
        ctx.notes << QCoreApplication::translate("ICalendar", "BYMONTH/BYSETPOS ignored");
      break;
    }
    case ICAL_MONTHLY_RECURRENCE:
      info.m_nRecurType = RECUR_MONTHLY;
      MapRuleDay(rr, info, ctx);
      if (Count(rr.by_month, ICAL_BY_MONTH_SIZE))
        ctx.notes << QCoreApplication::translate("ICalendar", "BYMONTH ignored");
      break;
    case ICAL_YEARLY_RECURRENCE: {
      info.m_nRecurType = RECUR_YEARLY;
      if (nInterval > 1)
        ctx.notes << QCoreApplication::translate("ICalendar", "every %1 years taken as every year")
                         .arg(nInterval);
      const int nMonths = Count(rr.by_month, ICAL_BY_MONTH_SIZE);
      // A yearly item keeps its month in m_nEvery, so the interval stored above is overwritten.
      // For our leap-day rule the first month, 2, together with day 29 from MapRuleDay gives 29
      // February back.
      info.m_nEvery =
          nMonths ? icalrecurrencetype_month_month(rr.by_month[0]) : info.m_timeAlarm.GetMonth();
      if (nMonths > 1 && !IsLeapDayForm(rr))
        ctx.notes << QCoreApplication::translate("ICalendar", "only the first month kept");
      MapRuleDay(rr, info, ctx);
      break;
    }
    default:
      // The item becomes a one-time alarm, and UNTIL and COUNT are not looked at. ImportEvent
      // therefore tests the type again after this call.
      info.m_nType = TYPE_ALARM;
      ctx.notes << QCoreApplication::translate("ICalendar", "unknown rule: one time only");
      return;
  }

  if (!icaltime_is_null_time(rr.until)) {
    CTime until;
    icaltimetype u = rr.until;
    if (!u.is_date && !icaltime_is_utc(u) && !u.zone)
      u.zone = dtstart.zone;  // RFC: UNTIL in the start's zone when not UTC
    // The end is stored as a date. A plain date is taken as written; a date-time gives its local
    // date, which LastOccurrence makes sure to hit when it writes UNTIL. A value that cannot be
    // converted sets no end.
    if (ToTime(u, until))
      info.SetEndDate(u.is_date ? CDate(CDate::JulianOf(u.month, u.day, u.year))
                                : CDate::FromTime(until));
  } else if (rr.count > 0) {
    // The date of the COUNT-th occurrence ends the series.
    icalrecur_iterator* it = icalrecur_iterator_new(rr, dtstart);
    icaltimetype last = icaltime_null_time();
    if (it) {
      // The start counts as the first occurrence: a daily rule with COUNT=3 from a Monday ends on
      // Wednesday. When the rule runs out early, last keeps the final real occurrence. The second
      // bound limits the work for a huge COUNT.
      for (int i = 0; i < rr.count && i < 100000; ++i) {
        const icaltimetype next = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(next))
          break;
        last = next;
      }
      icalrecur_iterator_free(it);
    }
    CTime tLast;
    if (!icaltime_is_null_time(last) && ToTime(last, tLast))
      info.SetEndDate(CDate::FromTime(tLast));
    // With these steps several occurrences share a date, so the date cannot tell which was the
    // last. An hourly rule with COUNT=3 from 09:00 ends at 11:00, and just the day of that is
    // kept.
    if (info.m_nRecurType <= RECUR_HOURS)
      ctx.notes << QCoreApplication::translate("ICalendar", "COUNT=%1 taken as an end date")
                       .arg(rr.count);
  }
}

// Whether our rule keeps the series' local clock time until it ends. Days and
// weekly steps of exact seconds do not across a daylight-saving change, while
// an RFC 5545 DAILY or WEEKLY rule in a zone does.
bool KeepsClockTime(CAlarmInfo item)
{
  std::tm first{};
  if (!item.m_timeOccurrence.GetLocalTm(first))
    return true;
  // 800 daily steps cover more than two years and weekly ones far longer, so a zone's yearly clock
  // changes fall within the walk. The item was passed by value, so the caller's series does not
  // move.
  for (int i = 0; i < 800 && !item.IsComplete(); ++i) {
    item.EndOccurrence(item.m_timeAlarm);
    std::tm tm{};
    if (item.IsComplete() || !item.m_timeOccurrence.GetLocalTm(tm))
      break;
    if (tm.tm_hour != first.tm_hour || tm.tm_min != first.tm_min)
      return false;
  }
  return true;
}

// A series that started before now moves on to its first occurrence at or
// after now, by our own rule, the way a start-up catch-up would.
void CatchUp(CAlarmInfo& info, CTime now)
{
  // A one-time item whose time is past comes in as complete; one due at exactly now does not.
  if (info.GetType() != TYPE_RECURRING) {
    if (info.m_timeAlarm < now)
      info.SetComplete(true);
    return;
  }
  // For fixed steps most of the way is jumped by arithmetic, since a series of minutes that began
  // years ago would take far more steps than the loop below allows.
  if (info.m_nRecurType <= RECUR_DAYS && info.m_timeOccurrence < now) {
    static const std::int64_t kUnit[] = {60, 3600, kDay};
    const std::int64_t s = kUnit[info.m_nRecurType] * std::max(info.m_nEvery, 1);
    std::int64_t limit = now.GetTime();
    // The jump must not pass the end date, so that the loop still meets the end of the series. An
    // end date without a CTime leaves the limit at now.
    try {
      limit = std::min(limit, info.GetEndDate().GetMidnight().GetTime());
    } catch (const CTimeError&) {
    }
    // Stops one step short and leaves the rest to EndOccurrence. A start 10 hours back with a step
    // of 3 hours gives 36000 / 10800 - 1 = 2, so the series jumps 6 hours and the loop goes on
    // from there. Zero or less means there is nothing to jump.
    const std::int64_t k = (limit - info.m_timeOccurrence.GetTime()) / s - 1;
    if (k > 0) {
      info.m_timeOccurrence = CTime(info.m_timeOccurrence.GetTime() + k * s);
      info.m_timeAlarm = info.m_timeOccurrence;
    }
  }
  for (int i = 0; i < 200000 && !info.IsComplete() && info.IsDue(now); ++i)
    info.EndOccurrence(info.m_timeAlarm);
  // Reached when the loop used up its bound: the series is closed and not left due at a past
  // moment.
  if (!info.IsComplete() && info.IsDue(now))
    info.SetComplete(true);
}

QString StableUid(icalcomponent* pComp)
{
  // Without a UID, the same component gives the same one, so a second
  // import still updates.
  const QByteArray hash = QCryptographicHash::hash(QByteArray(icalcomponent_as_ical_string(pComp)),
                                                   QCryptographicHash::Sha1)
                              .toHex();
  // The hash covers the component's whole text, so an edited component without a UID gets another
  // one and comes in as a new item.
  return QString::fromLatin1(hash) + QStringLiteral("@import.ringlox");
}

QString ItemText(icalcomponent* pComp)
{
  const QString strSummary = Text(icalcomponent_get_summary(pComp)).trimmed();
  const QString strDescription = Text(icalcomponent_get_description(pComp)).trimmed();
  if (strDescription.isEmpty() || strDescription == strSummary)
    return strSummary;
  // A description that begins with the summary, as AddText writes it, is already the full text.
  // Otherwise the two are joined: "Call" and "room 4" give "Call\nroom 4".
  if (strSummary.isEmpty() || strDescription.startsWith(strSummary))
    return strDescription;
  return strSummary + QLatin1Char('\n') + strDescription;
}

QString NameOf(const QString& strText, const char* pszKind)
{
  const QString str = FirstLine(strText);
  return str.isEmpty() ? QCoreApplication::translate("ICalendar", "(%1 without a summary)")
                             .arg(QLatin1String(pszKind))
                       : str;
}

// Has to be called last for a component, because it turns the notes gathered so far into one
// listSimplified line; a note added later would be lost. The info is copied into the result.
void AddItem(icalcomponent* pComp, CAlarmInfo& info, const QString& strName, ImportContext& ctx,
             CImportResult& r)
{
  // The parser leaves what it could not read as X-LIC-ERROR properties.
  for (icalproperty* p = icalcomponent_get_first_property(pComp, ICAL_XLICERROR_PROPERTY); p;
       p = icalcomponent_get_next_property(pComp, ICAL_XLICERROR_PROPERTY))
    ctx.notes << QCoreApplication::translate("ICalendar", "unreadable part ignored: ") +
                     Text(icalproperty_get_xlicerror(p)).left(80);
  const char* pszUid = icalcomponent_get_uid(pComp);
  // An empty UID counts as missing. Otherwise items without one would share the empty UID, and a
  // merge could take them for one another.
  info.m_strUid = pszUid && *pszUid ? Text(pszUid) : StableUid(pComp);
  if (!ctx.notes.isEmpty())
    r.listSimplified << strName + QStringLiteral(" (") + ctx.notes.join(QStringLiteral(", ")) +
                            QLatin1Char(')');
  r.items.push_back({info});
}

void ImportEvent(icalcomponent* pEvent, ImportContext& ctx, CImportResult& r)
{
  const QString strText = ItemText(pEvent);
  const QString strName = NameOf(strText, "event");
  // Such a component carries the UID of its series. Imported as an item, it would replace the
  // series in MergeImported.
  if (icalcomponent_get_first_property(pEvent, ICAL_RECURRENCEID_PROPERTY)) {
    r.listSkipped << strName + QCoreApplication::translate(
                                   "ICalendar", ": a changed single occurrence of a series");
    return;
  }
  const icaltimetype dtstart = icalcomponent_get_dtstart(pEvent);
  CTime start;
  if (!ToTime(dtstart, start)) {
    r.listSkipped << strName + QCoreApplication::translate("ICalendar", ": no start time");
    return;
  }
  icalproperty* pStart = icalcomponent_get_first_property(pEvent, ICAL_DTSTART_PROPERTY);
  // A TZID that libical could not resolve leaves the value without a zone, and ToTime then reads
  // it as local time.
  if (pStart && icalproperty_get_first_parameter(pStart, ICAL_TZID_PARAMETER) && !dtstart.zone)
    ctx.notes << QCoreApplication::translate("ICalendar", "unknown time zone, taken as local time");

  // The first reminder sets when the item rings.
  int nAlarms = 0;
  // Seconds from the event's start to the alarm, negative before it. It stays 0 without an alarm,
  // so the item rings at the start.
  std::int64_t nOffset = 0;
  for (icalcomponent* a = icalcomponent_get_first_component(pEvent, ICAL_VALARM_COMPONENT); a;
       a = icalcomponent_get_next_component(pEvent, ICAL_VALARM_COMPONENT)) {
    // Later alarms are counted for the note below but not read, even when the first one has no
    // TRIGGER.
    if (nAlarms++ > 0)
      continue;
    icalproperty* pTrigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
    if (!pTrigger)
      continue;
    const icaltriggertype trig = icalproperty_get_trigger(pTrigger);
    CTime at;
    if (!icaltime_is_null_time(trig.time) && ToTime(trig.time, at)) {
      nOffset = at.GetTime() - start.GetTime();
    } else {
      // -PT15M gives -900. When it is related to the end, the event's length is added: for an
      // event of one hour, -900 + 3600 = 2700, which is 45 minutes after the start.
      nOffset = icaldurationtype_as_int(trig.duration);
      icalparameter* pRel = icalproperty_get_first_parameter(pTrigger, ICAL_RELATED_PARAMETER);
      CTime end;
      if (pRel && icalparameter_get_related(pRel) == ICAL_RELATED_END &&
          ToTime(icalcomponent_get_dtend(pEvent), end))
        nOffset += end.GetTime() - start.GetTime();
    }
  }
  if (nAlarms > 1)
    ctx.notes << QCoreApplication::translate("ICalendar", "%1 reminders, only the first kept")
                     .arg(nAlarms);

  CAlarmInfo info;
  info.m_nType = TYPE_ALARM;
  // The list keeps the time the item rings and not the event's start. An event at 10:00 with an
  // alarm 15 minutes ahead becomes an item at 09:45, and a later export starts it at 09:45.
  info.m_timeAlarm = CTime(start.GetTime() + nOffset);
  info.m_strDescription = strText;
  // Runs after the alarm time is set and before MapRule, which would otherwise have its values
  // overwritten by the defaults.
  info.SetRecurDefaults();

  icalproperty* pRule = icalcomponent_get_first_property(pEvent, ICAL_RRULE_PROPERTY);
  if (pRule) {
    info.m_nType = TYPE_RECURRING;
    MapRule(icalproperty_get_rrule(pRule), dtstart, info, ctx);
    if (icalcomponent_get_next_property(pEvent, ICAL_RRULE_PROPERTY))
      ctx.notes << QCoreApplication::translate("ICalendar", "only the first RRULE kept");
  }
  if (icalcomponent_get_first_property(pEvent, ICAL_RDATE_PROPERTY))
    ctx.notes << QCoreApplication::translate("ICalendar", "RDATE ignored");
  if (icalcomponent_get_first_property(pEvent, ICAL_EXDATE_PROPERTY))
    ctx.notes << QCoreApplication::translate("ICalendar", "EXDATE ignored");
  if (icalcomponent_get_first_property(pEvent, ICAL_EXRULE_PROPERTY))
    ctx.notes << QCoreApplication::translate("ICalendar", "EXRULE ignored");

  // A rule with a UTC start keeps exact steps itself, so it needs no note. This has to be asked
  // before CatchUp, as the walk begins at the start of the series and a finished one would leave
  // nothing to walk. The long check stands last in the condition.
  if (pRule && !icaltime_is_utc(dtstart) && info.GetType() == TYPE_RECURRING &&
      (info.m_nRecurType == RECUR_DAYS || info.m_nRecurType == RECUR_WEEKLY) &&
      !KeepsClockTime(info))
    ctx.notes << QCoreApplication::translate(
        "ICalendar",
        "steps of exactly 24 hours: the clock time moves by an hour at daylight-saving changes");
  CatchUp(info, ctx.now);
  AddItem(pEvent, info, strName, ctx, r);
}

void ImportTodo(icalcomponent* pTodo, ImportContext& ctx, CImportResult& r)
{
  const QString strText = ItemText(pTodo);
  CAlarmInfo info;
  info.m_nType = TYPE_NOTE;
  info.m_strDescription = strText;
  CTime t;
  // The creation time is preferred, then DTSTART; with neither, the item keeps the time it was
  // constructed with.
  icalproperty* pCreated = icalcomponent_get_first_property(pTodo, ICAL_CREATED_PROPERTY);
  if (pCreated && ToTime(icalproperty_get_created(pCreated), t))
    info.m_timeAlarm = t;
  else if (ToTime(icalcomponent_get_dtstart(pTodo), t))
    info.m_timeAlarm = t;
  info.SetRecurDefaults();
  icalproperty* pCompleted = icalcomponent_get_first_property(pTodo, ICAL_COMPLETED_PROPERTY);
  // A COMPLETED time is enough to count as done, since a to-do may carry it without a matching
  // STATUS.
  info.SetComplete(icalcomponent_get_status(pTodo) == ICAL_STATUS_COMPLETED || pCompleted);
  // Comes after SetRecurDefaults and SetComplete, so the completion time from the file is the one
  // that stays.
  if (pCompleted && ToTime(icalproperty_get_completed(pCompleted), t))
    info.m_timeOccurrence = t;
  if (icalcomponent_get_first_property(pTodo, ICAL_DUE_PROPERTY))
    ctx.notes << QCoreApplication::translate("ICalendar", "due date not kept, notes have none");
  if (icalcomponent_get_first_property(pTodo, ICAL_RRULE_PROPERTY))
    ctx.notes << QCoreApplication::translate("ICalendar", "repeating to-do kept once");
  if (icalcomponent_get_first_component(pTodo, ICAL_VALARM_COMPONENT))
    ctx.notes << QCoreApplication::translate("ICalendar", "reminder not kept, notes do not ring");
  AddItem(pTodo, info, NameOf(strText, "to-do"), ctx, r);
}

void ImportCalendar(icalcomponent* pCal, CTime now, CImportResult& r)
{
  for (icalcomponent* c = icalcomponent_get_first_component(pCal, ICAL_ANY_COMPONENT); c;
       c = icalcomponent_get_next_component(pCal, ICAL_ANY_COMPONENT)) {
    // Made anew for each component; with a shared one, the notes on one item would also be
    // reported for the next.
    ImportContext ctx{now, {}};
    switch (icalcomponent_isa(c)) {
      case ICAL_VEVENT_COMPONENT:
        ImportEvent(c, ctx, r);
        break;
      case ICAL_VTODO_COMPONENT:
        ImportTodo(c, ctx, r);
        break;
      // Passed over without a message: libical has already used it to resolve the TZIDs of the
      // events.
      case ICAL_VTIMEZONE_COMPONENT:
        break;
      case ICAL_VJOURNAL_COMPONENT:
        r.listSkipped << NameOf(ItemText(c), "journal entry") +
                             QCoreApplication::translate(
                                 "ICalendar", ": journal entries have no place in the list");
        break;
      default:
        r.listSkipped << Text(icalcomponent_kind_to_string(icalcomponent_isa(c))) +
                             QCoreApplication::translate("ICalendar", ": not an event or to-do");
        break;
    }
  }
}

}  // namespace

CImportResult ImportICalendar(const QByteArray& data, CTime now)
{
  CImportResult r;
  // The parser reads up to the first zero byte. The pointer owns the tree, so the early returns
  // below free it as well.
  ComponentPtr root(icalparser_parse_string(data.constData()));
  if (!root) {
    r.strError = QCoreApplication::translate("ICalendar", "The file holds no iCalendar data.");
    return r;
  }
  const icalcomponent_kind kind = icalcomponent_isa(root.get());
  if (kind == ICAL_VCALENDAR_COMPONENT) {
    ImportCalendar(root.get(), now, r);
  } else if (kind == ICAL_XROOT_COMPONENT) {
    // libical puts several calendars found in one text under an XROOT component; each of them is
    // imported into the same result.
    for (icalcomponent* c = icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
         c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
      ImportCalendar(c, now, r);
  } else {
    r.strError = QCoreApplication::translate("ICalendar",
                                             "The file holds no iCalendar calendar (VCALENDAR).");
    return r;
  }
  // True also when no item came out, for example from a calendar with nothing but a VTIMEZONE.
  // Callers that need an item have to check the list too, as ApplyCalDavResult does.
  r.bOk = true;
  return r;
}

QString ImportSummary(const CImportResult& result, int nUpdated)
{
  auto list = [](const QStringList& lines) {
    constexpr int kShown = 10;
    QStringList shown = lines.mid(0, kShown);
    // Keeps the message short: of 13 lines the first ten are shown, followed by "and 3 more".
    if (lines.size() > kShown)
      shown << QCoreApplication::translate("ICalendar", "and %1 more").arg(lines.size() - kShown);
    return shown.join(QStringLiteral("; "));
  };
  QString str = QCoreApplication::translate("ICalendar", "%1 imported").arg(result.items.size());
  // Updated items are part of the imported count: five items of which two were known read "5
  // imported (2 updated)."
  if (nUpdated > 0)
    str += QCoreApplication::translate("ICalendar", " (%1 updated)").arg(nUpdated);
  if (!result.listSimplified.isEmpty())
    str += QCoreApplication::translate("ICalendar", ", %1 simplified: %2")
               .arg(result.listSimplified.size())
               .arg(list(result.listSimplified));
  if (!result.listSkipped.isEmpty())
    str += QCoreApplication::translate("ICalendar", ", %1 not imported: %2")
               .arg(result.listSkipped.size())
               .arg(list(result.listSkipped));
  return str + QLatin1Char('.');
}
