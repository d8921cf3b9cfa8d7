#!/usr/bin/python3
"""Prints the message of the error box that the program with the given process id shows, read
through the accessibility bus as a screen reader reads it, in hex of its UTF-8 bytes ("-" for an
empty message). Waits up to 30 s for the box; status 1 if none shows."""
import sys
import time

import pyatspi


def error_box_label(pid):
    for application in pyatspi.Registry.getDesktop(0):
        if application is None or application.get_process_id() != pid:
            continue
        for index in range(application.childCount):
            window = application.getChildAtIndex(index)
            if window is None or window.getRole() != pyatspi.ROLE_ALERT:
                continue
            for child in range(window.childCount):
                label = window.getChildAtIndex(child)
                if label is not None and label.getRole() == pyatspi.ROLE_LABEL:
                    return label.name
    return None


def main():
    pid = int(sys.argv[1])
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        try:
            message = error_box_label(pid)
        except Exception:  # the tree changes while it is read; look again
            message = None
        if message is not None:
            print(message.encode("utf-8").hex() or "-")
            return 0
        time.sleep(0.1)
    print("no error box of process %d on the accessibility bus" % pid, file=sys.stderr)
    return 1


sys.exit(main())
