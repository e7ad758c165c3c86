#!/usr/bin/python3
"""Writes a calendar the way another program would, with Python's icalendar:
events with and without rules and reminders, to-dos, and what our list
cannot hold (RDATE, EXDATE, BYSETPOS, several reminders)."""
import datetime
import sys

import pytz

import icalendar

zone = pytz.timezone("Europe/Berlin")


def berlin(*args):
    return zone.localize(datetime.datetime(*args))

variant = sys.argv[2] if len(sys.argv) > 2 else "first"


def event(uid, summary, start, rule=None, alarms=(), **extra):
    ev = icalendar.Event()
    ev.add("uid", uid)
    ev.add("dtstamp", datetime.datetime(2026, 3, 1, tzinfo=datetime.timezone.utc))
    ev.add("summary", summary)
    ev.add("dtstart", start)
    if rule:
        ev.add("rrule", rule)
    for trigger in alarms:
        al = icalendar.Alarm()
        al.add("action", "DISPLAY")
        al.add("description", summary)
        al.add("trigger", trigger)
        ev.add_component(al)
    for key, value in extra.items():
        ev.add(key.replace("_", "-"), value)
    return ev


cal = icalendar.Calendar()
cal.add("prodid", "-//Test//python icalendar//EN")
cal.add("version", "2.0")
dentist = "Dentist" if variant == "first" else "Dentist, moved"
cal.add_component(event("one@test", dentist,
                        berlin(2026, 5, 4, 9, 30),
                        alarms=[datetime.timedelta(minutes=-15)]))
cal.add_component(event("weekly@test", "Gym",
                        berlin(2026, 3, 2, 18, 0),
                        {"freq": "weekly", "byday": ["MO", "WE", "FR"]},
                        alarms=[datetime.timedelta(0)]))
cal.add_component(event("lastfri@test", "Team lunch",
                        berlin(2026, 3, 27, 12, 0),
                        {"freq": "monthly", "byday": "-1FR", "until":
                         datetime.datetime(2026, 12, 31, 23, 0, tzinfo=datetime.timezone.utc)}))
cal.add_component(event("birthday@test", "Birthday",
                        berlin(2026, 7, 14, 8, 0),
                        {"freq": "yearly", "bymonth": 7, "bymonthday": 14}))
cal.add_component(event("exdate@test", "Stand-up",
                        berlin(2026, 3, 2, 9, 0),
                        {"freq": "daily", "count": 30},
                        exdate=berlin(2026, 3, 4, 9, 0),
                        rdate=berlin(2026, 3, 7, 10, 0)))
cal.add_component(event("setpos@test", "Last workday",
                        berlin(2026, 3, 31, 16, 0),
                        {"freq": "monthly", "byday": ["MO", "TU", "WE", "TH", "FR"],
                         "bysetpos": -1},
                        alarms=[datetime.timedelta(minutes=-10), datetime.timedelta(minutes=-60)]))
for uid, summary, done in (("todo1@test", "Renew passport", False),
                           ("todo2@test", "File taxes", True)):
    td = icalendar.Todo()
    td.add("uid", uid)
    td.add("dtstamp", datetime.datetime(2026, 3, 1, tzinfo=datetime.timezone.utc))
    td.add("created", datetime.datetime(2026, 2, 1, 10, 0, tzinfo=datetime.timezone.utc))
    td.add("summary", summary)
    td.add("status", "COMPLETED" if done else "NEEDS-ACTION")
    cal.add_component(td)
with open(sys.argv[1], "wb") as f:
    f.write(cal.to_ical())
