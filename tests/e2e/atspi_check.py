#!/usr/bin/python3
"""What a screen reader finds in the running program, over AT-SPI.

  atspi_check.py main OUT            the main window and the clock
  atspi_check.py dialog TITLE OUT    a dialog, then again after pressing
                                     its "Recurring >>" button
  atspi_check.py alert SECONDS OUT   waits for the notice to open

Each writes the tree it saw to OUT and prints one line per fault; the exit
status is 1 when there was one.
"""
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "Ringlox Pro"
# Pieces of widgets that are no controls: viewports, separators, scroll bars.
UNNAMED_OK = {"filler", "separator", "scroll bar", "popup menu", "list", "table cell"}
faults = []


def fault(msg):
    faults.append(msg)
    print("FAULT: " + msg, flush=True)


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def children(acc):
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            yield c


def walk(acc, depth=0):
    yield acc, depth
    for c in children(acc):
        yield from walk(c, depth + 1)


def describe(acc):
    extra = ""
    try:
        if acc.description:
            extra = " description=%r" % acc.description
    except Exception:
        pass
    return "%s %r%s%s" % (acc.getRoleName(), acc.name, extra, "" if showing(acc) else " (hidden)")


def dump(root, out, mode="w"):
    with open(out, mode) as f:
        for acc, depth in walk(root):
            f.write("  " * depth + describe(acc) + "\n")


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for a in children(desktop):
        if a.name == APP:
            return a
    return None


def wait_window(match, seconds):
    end = time.time() + seconds
    while time.time() < end:
        a = app()
        if a is not None:
            for w in children(a):
                if match(w) and showing(w):
                    return w
        time.sleep(0.3)
    return None


def check_named(root, where):
    """Every shown control says what it is."""
    roles = set()
    for acc, _ in walk(root):
        if not showing(acc):
            continue
        role = acc.getRoleName()
        roles.add(role)
        if role not in UNNAMED_OK and not acc.name.strip():
            fault("%s: a %s without a name (in %s)" % (where, role, describe(acc.parent)))
        if "&" in acc.name:
            fault("%s: %s keeps its mnemonic" % (where, describe(acc)))
    return roles


def need_roles(roles, wanted, where):
    for r in wanted:
        if r not in roles:
            fault("%s: no %s among %s" % (where, r, sorted(roles)))


def main(out):
    frame = wait_window(lambda w: w.getRoleName() == "frame" and w.name == APP, 30)
    if frame is None:
        fault("the main window never appeared over AT-SPI")
        return
    dump(frame, out)
    roles = check_named(frame, "main window")
    need_roles(roles, ["menu bar", "menu item", "tool bar", "push button", "tree",
                       "table column header", "table cell", "status bar"], "main window")
    # Menu items read as their words, the shortcut as their key binding.
    items = {}
    for acc, _ in walk(frame):
        if acc.getRoleName() == "menu item":
            items[acc.name] = acc
            if "\t" in acc.name or not acc.name.strip():
                fault("a menu item reads %r" % acc.name)
    alarm = items.get("Alarm...")
    if alarm is None:
        fault("no 'Alarm...' menu item among %r" % sorted(items))
    else:
        action = alarm.queryAction()
        if action.nActions < 1 or action.getKeyBinding(0) != "Ctrl+A":
            fault("'Alarm...' has the key binding %r"
                  % (action.getKeyBinding(0) if action.nActions else None))
    tree = next((a for a, _ in walk(frame) if a.getRoleName() == "tree"), None)
    if tree is not None:
        headers = [c.name for c in children(tree) if c.getRoleName() == "table column header"]
        if headers != ["Date", "Time", "Description", "Action"]:
            fault("the list's headers are %r" % headers)
        table = tree.queryTable()
        cells = {}
        for col in range(table.nColumns):
            cell = table.getAccessibleAt(0, col)
            cells[table.getColumnHeader(col).name] = cell
        desc = cells.get("Description")
        if desc is None or desc.name != "Check the oven":
            fault("the first row's description reads %r" % (desc.name if desc else None))
        date = cells.get("Date")
        if date is None or date.description != "Alarm":
            fault("the first row's kind reads %r" % (date.description if date else None))
    clock = wait_window(lambda w: w.getRoleName() in ("frame", "window")
                        and w.name == "Ringlox Pro Clock", 5)
    if clock is None:
        a = app()
        fault("the clock window is not in the tree: %s"
              % ", ".join(describe(w) for w in children(a)) if a else "no application")
    else:
        dump(clock, out, "a")
        if not any(ch.isdigit() for ch in clock.description):
            fault("the clock's value is %r" % clock.description)


def dialog(title, out):
    dlg = wait_window(lambda w: w.getRoleName() == "dialog" and w.name == title, 20)
    if dlg is None:
        fault("no dialog %r over AT-SPI" % title)
        return
    dump(dlg, out)
    roles = check_named(dlg, title)
    need_roles(roles, ["push button", "text", "label"], title)
    # The rule controls: pressed through the button's own action.
    button = next((a for a, _ in walk(dlg)
                   if a.getRoleName() == "push button" and a.name == "Recurring >>"), None)
    if button is None:
        fault("%s: no 'Recurring >>' button" % title)
        return
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fault("%s: the button's actions are %r" % (title, names))
        return
    action.doAction(names.index("Press"))
    end = time.time() + 10
    while time.time() < end and not any(
            a.getRoleName() == "radio button" and showing(a) for a, _ in walk(dlg)):
        time.sleep(0.3)
    with open(out, "a") as f:
        f.write("--- after Recurring >>\n")
    dump(dlg, out, "a")
    roles = check_named(dlg, title + " (recurring)")
    need_roles(roles, ["push button", "text", "check box", "radio button", "combo box",
                       "spin button", "panel"], title + " (recurring)")
    # Each kind of control with the role a reader announces for it.
    shown = {}
    for acc, _ in walk(dlg):
        if showing(acc):
            shown.setdefault(acc.name, set()).add(acc.getRoleName())
    for name, role in [("OK", "push button"), ("Action:", "push button"),
                       ("Calendar for Date", "push button"), ("Never", "check box"),
                       ("Weekly", "radio button"), ("Date:", "text"), ("Description:", "text"),
                       ("Units", "combo box"), ("Every:", "spin button"), ("When", "panel")]:
        if role not in shown.get(name, set()):
            fault("%s: %r is %s, not a %s" % (title, name, sorted(shown.get(name, [])) or "missing",
                                              role))
    for acc, _ in walk(dlg):
        if acc.getRoleName() == "spin button" and showing(acc) and acc.name == "Every:":
            value = acc.queryValue()
            if value.currentValue < 1:
                fault("the Every spin button's value is %r" % value.currentValue)
            break
    else:
        fault("no 'Every:' spin button")


def alert(seconds, out):
    """The notice must reach a reader as an alert as it opens."""
    seen = []

    def on_event(event):
        try:
            if event.source.getRoleName() == "alert":
                seen.append(event.type)
                loop.quit()
        except Exception:
            pass

    loop = GLib.MainLoop()
    pyatspi.Registry.registerEventListener(on_event, "window:create", "window:activate",
                                           "object:state-changed:showing")
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, "window:create", "window:activate",
                                             "object:state-changed:showing")
    notice = wait_window(lambda w: w.getRoleName() == "alert", 5)
    if notice is None:
        fault("no window with the alert role opened within %d s" % seconds)
        return
    dump(notice, out)
    print("alert %r, events %s" % (notice.name, sorted(set(seen))), flush=True)
    if not seen:
        fault("the alert opened without an event a reader hears")
    check_named(notice, "notice")
    text = next((a for a, _ in walk(notice)
                 if a.getRoleName() == "text" and a.name == "Description"), None)
    if text is None:
        fault("the notice has no Description text")
    else:
        t = text.queryText()
        if "Check the oven" not in t.getText(0, t.characterCount):
            fault("the notice's text reads %r" % t.getText(0, t.characterCount))


if __name__ == "__main__":
    cmd = sys.argv[1]
    if cmd == "main":
        main(sys.argv[2])
    elif cmd == "dialog":
        dialog(sys.argv[2], sys.argv[3])
    elif cmd == "alert":
        alert(float(sys.argv[2]), sys.argv[3])
    else:
        sys.exit(2)
    sys.exit(1 if faults else 0)
