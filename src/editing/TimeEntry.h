#pragma once
#include <QString>

#include "model/CTime.h"

#include <QCoreApplication>

// Reading and writing the time of day typed into a time field.

inline constexpr const char* kInvalidTimeMessage =
    QT_TRANSLATE_NOOP("TimeEntry", "Invalid Time Format.");

// Reads a typed time ("5p", "5:00 PM", "17", "7:05.30"). The result is today's
// local date at that time. False when the text is not a time.
bool ParseTime(const QString& strText, CTime& time);

// The time of a moment in the application's time format, always with a colon
// between hours and minutes, seconds set off by ".".
QString FormatTimeColon(CTime t, bool bSeconds);

// Which part of a time text the caret is in, for stepping it.
enum TimePart { TIME_PART_HOUR, TIME_PART_MINUTE, TIME_PART_SECOND };
TimePart TimePartAt(const QString& strText, int nCaret);

// One arrow step of a time field: the text that replaces strText when the
// caret is at nCaret and the step goes up (bUp) or down. A text that is not a
// time is replaced by timeFallback without seconds.
QString StepTimeText(const QString& strText, int nCaret, bool bUp, bool bSeconds,
                     CTime timeFallback);
