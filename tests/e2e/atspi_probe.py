"""What a screen reader sees of a running program, read over AT-SPI.

atspi_probe.py PID describe     prints the program's accessible tree, one line per object:
                                indentation, role, name in quotes, then its relations
atspi_probe.py PID press NAME   performs the press action of the push button named NAME

A role is printed as its AT-SPI constant (ROLE_PUSH_BUTTON), not as the library's English name
for it, which changes between releases ("push button" became "button").

Waits up to 30 s for the program to appear on the accessibility bus.
"""

import sys
import time

import pyatspi

WAIT_SECONDS = 30


def find_application(pid):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            # An application that is going away can leave a hole in the list.
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit(f"no application with process id {pid} on the accessibility bus")


def relations(accessible):
    described = []
    for relation in accessible.getRelationSet():
        kind = relation.getRelationType().value_nick
        targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
        described.append(kind + ":" + ",".join(targets))
    return sorted(described)


def role(accessible):
    return pyatspi.Role(int(accessible.getRole()))


def describe(accessible, depth=0):
    line = "  " * depth + f"{role(accessible)} '{accessible.name}'"
    related = relations(accessible)
    print(" ".join([line] + related))
    for child in accessible:
        describe(child, depth + 1)


def find(accessible, wanted_role, name):
    if role(accessible) == wanted_role and accessible.name == name:
        return accessible
    for child in accessible:
        found = find(child, wanted_role, name)
        if found is not None:
            return found
    return None


def press(app, name):
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None:
        sys.exit(f"no push button named '{name}'")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"'{name}' has no press action, only {names}")
    if not action.doAction(names.index("Press")):
        sys.exit(f"the press action of '{name}' failed")


def main():
    pid, command = int(sys.argv[1]), sys.argv[2]
    app = find_application(pid)
    if command == "describe":
        describe(app)
    elif command == "press":
        press(app, sys.argv[3])
    else:
        sys.exit(f"unknown command {command}")


main()
