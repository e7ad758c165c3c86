#!/usr/bin/python3
"""The other CalDAV client of the sync tests (python3-caldav).

caldav_peer.py URL USER PASSWORD COMMAND [ARGS]
  mkcal NAME             make a calendar NAME under the user's home
  list                   print the calendar's items as JSON: uid, summary,
                         kind, dtstart (UTC, ISO), href
  add UID SUMMARY START  add an event (START: YYYYMMDDTHHMMSSZ)
  rename UID SUMMARY     change an item's summary
  delete UID             delete an item
The calendar used is the first of the user's, by URL.
"""
import json
import sys

import caldav
import icalendar


def first_calendar(client):
    cals = sorted(client.principal().calendars(), key=lambda c: str(c.url))
    if not cals:
        sys.exit("no calendar")
    return cals[0]


def items(cal):
    objs = list(cal.events()) + list(cal.todos(include_completed=True))
    for o in objs:
        o.load()
        ical = icalendar.Calendar.from_ical(o.data)
        for comp in ical.walk():
            if comp.name in ("VEVENT", "VTODO"):
                start = comp.get("dtstart")
                yield o, comp, {
                    "uid": str(comp.get("uid")),
                    "summary": str(comp.get("summary", "")),
                    "kind": comp.name,
                    "dtstart": start.dt.isoformat() if start else "",
                    "href": str(o.url),
                }
                break


def find(cal, uid):
    for o, comp, info in items(cal):
        if info["uid"] == uid:
            return o, comp
    sys.exit("no item " + uid)


def main():
    url, user, password, command, *args = sys.argv[1:]
    client = caldav.DAVClient(url, username=user, password=password)
    if command == "mkcal":
        client.principal().make_calendar(name=args[0], cal_id=args[0])
        return
    cal = first_calendar(client)
    if command == "list":
        print(json.dumps([info for _, _, info in items(cal)]))
    elif command == "add":
        uid, summary, start = args
        cal.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//peer//EN\r\n"
            "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\n"
            "DTSTART:%s\r\nSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
            % (uid, start, summary))
    elif command == "rename":
        uid, summary = args
        o, comp = find(cal, uid)
        ical = icalendar.Calendar.from_ical(o.data)
        for c in ical.walk():
            if c.name in ("VEVENT", "VTODO"):
                c["summary"] = summary
        o.data = ical.to_ical().decode()
        o.save()
    elif command == "delete":
        o, _ = find(cal, args[0])
        o.delete()
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main()
