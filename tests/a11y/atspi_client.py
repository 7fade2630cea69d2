#!/usr/bin/python3
"""Reads and operates the running program's window through AT-SPI, as a screen reader does.

Exits with status 1 and says what is wrong when the window is not what a screen reader
needs: every control there with its role and name, in the tab order; Create pressed through
the action interface adds a row that the list's table reports; the caption bar's buttons
reachable and named; the window a frame named with its caption.
"""
import sys
import time

import pyatspi

CAPTION = "Propwright (dbl click title to roll up/down)"

# The client area's controls in the order the Tab key visits them, the label of the prefix
# box just before it.
CONTROLS = [
    ("push button", "Copy"),
    ("text", "Generated code"),
    ("text", "property name"),
    ("push button", "Create"),
    ("check box", "Read"),
    ("check box", "Write"),
    ("combo box", "type"),
    ("text", "help"),
    ("push button", "New Property"),
    ("tree", "properties"),
    ("check box", "Top Most"),
    ("text", "default"),
    ("push button", "Erase All"),
    ("label", "Prefix:"),
    ("text", "prefix"),
    ("check box", "Test Changed"),
    ("check box", "Notify Changes"),
]
COLUMNS = ["Name", "Type", "Default", "Read", "Write", "Help", "Notify"]
# Notify Changes in the default style, which has no events: greyed, and saying why.
NO_EVENTS = "The Sub get/set style has no events"
CAPTION_BUTTONS = ["Minimize", "Maximize", "Close"]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def wait_for(what, seconds=30):
    """Polls what() until it gives a true value, up to a limit."""
    deadline = time.monotonic() + seconds
    while True:
        value = what()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "propwright":
            return app
    return None


def described(acc):
    return (acc.getRoleName(), acc.name)


def press(acc):
    action = acc.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not check(names, f"{described(acc)} offers no action"):
        return
    action.doAction(0)


def main():
    app = wait_for(application)
    if app is None:
        print("FAIL: no application named propwright on the accessibility bus")
        return 1
    window = wait_for(lambda: app.childCount == 1 and app[0])
    check(described(window) == ("frame", CAPTION),
          f"the window is {described(window)}, not a frame named with its caption")

    # The client area holds the controls; the caption bar holds its buttons.
    parts = list(window)
    client = next((p for p in parts if p.childCount == len(CONTROLS)), None)
    if not check(client is not None, f"no part of the window holds the {len(CONTROLS)} controls: "
                 f"{[(described(p), p.childCount) for p in parts]}"):
        return report()
    controls = {}
    seen = [described(c) for c in client]
    check(seen == CONTROLS, f"controls in the tree:\n  {seen}\nexpected, in the tab order:\n  {CONTROLS}")
    for c in client:
        controls[c.name] = c
    for role, name in CONTROLS:
        c = controls.get(name)
        if c is not None and role != "label":
            check(c.getState().contains(pyatspi.STATE_FOCUSABLE), f"{name} cannot take the focus")

    notify = controls.get("Notify Changes")
    if notify is not None:
        state = notify.getState()
        check(not state.contains(pyatspi.STATE_ENABLED) and not state.contains(pyatspi.STATE_SENSITIVE),
              "Notify Changes is offered in the default style, which has no events")
        check(notify.description.startswith(NO_EVENTS),
              f"Notify Changes does not say why it is greyed: {notify.description!r}")

    bar = next((p for p in parts if p is not client), None)
    buttons = [described(b) for b in bar] if bar is not None else []
    check(buttons == [("push button", n) for n in CAPTION_BUTTONS],
          f"the caption bar's buttons are {buttons}, expected {CAPTION_BUTTONS}")
    if bar is not None:
        for b in bar:
            check(b.queryAction().nActions > 0, f"the caption button {b.name} cannot be pressed")

    listview = controls.get("properties")
    if not check(listview is not None, "no list of properties"):
        return report()
    headers = [h.name for h in listview if h.getRoleName() == "table column header"]
    check(headers == COLUMNS, f"the list's column headers are {headers}, expected {COLUMNS}")
    table = listview.queryTable()
    check(table.nRows == 0, f"the list starts with {table.nRows} rows")

    # Type a name as a screen reader's user would, then press Create through its action.
    name_box = controls["property name"]
    name_box.queryEditableText().setTextContents("Count")
    text = name_box.queryText()
    check(wait_for(lambda: text.getText(0, -1) == "Count", 5), "the name box did not take the text")
    press(controls["Create"])
    check(wait_for(lambda: table.nRows == 1, 10), f"after Create the list reports {table.nRows} rows, not 1")
    if table.nRows == 1:
        cells = [table.getAccessibleAt(0, column).name for column in range(table.nColumns)]
        # The help cell reads the help text as it is, with the box's line break.
        check(cells == ["Count", "type", "", "true", "true", "gets/sets\r\n", "false"],
              f"the new row reads {cells}")
    code = controls["Generated code"].queryText()
    check(wait_for(lambda: "Sub getCount As type" in code.getText(0, -1), 5),
          "the code pane does not read the new property's getter")
    return report()


def report():
    for f in failures:
        print("FAIL: " + f)
    if not failures:
        print("AT-SPI: the window, its controls in tab order, the list's table and the caption bar read and work")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
