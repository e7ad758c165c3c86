#!/usr/bin/python3
"""Independent reader of an exported calendar: Python icalendar parses it,
dateutil's rrule expands each series. Prints JSON, one entry per UID."""
import datetime
import json
import sys
import zoneinfo

import icalendar
from dateutil import rrule

path, count = sys.argv[1], int(sys.argv[2])
with open(path, "rb") as f:
    cal = icalendar.Calendar.from_ical(f.read())

out = {"zones": [str(tz["TZID"]) for tz in cal.walk("VTIMEZONE")], "items": {}}
for comp in cal.walk():
    if comp.name not in ("VEVENT", "VTODO"):
        continue
    item = {"kind": comp.name, "summary": str(comp.get("SUMMARY", "")),
            "description": str(comp.get("DESCRIPTION", "")),
            "status": str(comp.get("STATUS", "")),
            "completed": "COMPLETED" in comp,
            "alarms": [str(a.get("ACTION")) for a in comp.walk("VALARM")]}
    if "DTSTART" in comp:
        prop = comp["DTSTART"]
        start = prop.dt
        tzid = prop.params.get("TZID")
        item["tzid"] = str(tzid or "")
        if tzid:
            # A real zone object, so wall-clock steps get the right offset.
            start = start.replace(tzinfo=None).replace(tzinfo=zoneinfo.ZoneInfo(str(tzid)))
        elif start.tzinfo is not None:
            start = start.astimezone(datetime.timezone.utc)
        occ = [int(start.timestamp())]
        if "RRULE" in comp:
            rule = comp["RRULE"].to_ical().decode()
            item["rrule"] = rule
            occ = []
            for dt in rrule.rrulestr(rule, dtstart=start):
                occ.append(int(dt.timestamp()))
                if len(occ) >= count:
                    break
        item["occurrences"] = occ
    out["items"][str(comp["UID"])] = item
json.dump(out, sys.stdout)
