#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints what a screen reader finds in a running Hemiquest window: every
accessible object with its role, name, description, value, states and
actions, indented by depth. Optionally performs an action on a named
object first (for example the "press" of a method button).

Needs python3-pyatspi (for the system Python) and an accessibility bus.
Under the GTK platform theme set NO_AT_BRIDGE=1 for the program, or GTK's
own bridge registers it first and the tree shows no window. For example,
on a virtual screen:

  Xvfb :57 -screen 0 1400x900x24 -dpi 120 &
  dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 1
    DISPLAY=:57 QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \\
      QT_SCALE_FACTOR=1.25 build/app/hemiquest &
    sleep 3
    /usr/bin/python3 tools/atspi_dump.py'

Options:
  --app NAME         the application's name on the bus (default hemiquest)
  --do NAME:ACTION   perform ACTION on the first object named NAME, then dump
  --wait SECONDS     how long to look for the application (default 10)
"""

import argparse
import sys
import time

import pyatspi


def find_app(name, wait):
    deadline = time.time() + wait
    while True:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == name.lower():
                return app
        if time.time() > deadline:
            return None
        time.sleep(0.2)


def states_of(acc):
    wanted = (pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_EDITABLE,
              pyatspi.STATE_MULTI_LINE, pyatspi.STATE_SHOWING, pyatspi.STATE_ENABLED)
    s = acc.getState()
    return [pyatspi.stateToString(x) for x in wanted if s.contains(x)]


def describe(acc):
    parts = ['[%s]' % acc.getRoleName(), '"%s"' % acc.name]
    if acc.description:
        parts.append('description="%s"' % acc.description)
    try:
        v = acc.queryValue()
        parts.append('value=%g in %g..%g' % (v.currentValue, v.minimumValue, v.maximumValue))
    except NotImplementedError:
        pass
    try:
        t = acc.queryText()
        n = t.characterCount
        text = t.getText(0, min(n, 40)).replace('\n', '\\n')
        parts.append('text(%d)="%s%s"' % (n, text, '...' if n > 40 else ''))
    except NotImplementedError:
        pass
    try:
        a = acc.queryAction()
        names = [a.getName(i) for i in range(a.nActions)]
        if names:
            parts.append('actions=' + ','.join(names))
    except NotImplementedError:
        pass
    parts.append('{' + ' '.join(states_of(acc)) + '}')
    return ' '.join(parts)


def walk(acc, depth=0, out=None):
    out = out if out is not None else []
    out.append((depth, acc))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, out)
    return out


def perform(app, target):
    name, _, action = target.partition(':')
    for _, acc in walk(app):
        if acc.name == name:
            a = acc.queryAction()
            for i in range(a.nActions):
                if a.getName(i) == action:
                    print('performing %s on "%s"' % (action, name))
                    a.doAction(i)
                    return True
    print('no object "%s" with action %s' % (name, action), file=sys.stderr)
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--app', default='hemiquest')
    parser.add_argument('--do', action='append', default=[])
    parser.add_argument('--wait', type=float, default=10)
    args = parser.parse_args()
    app = find_app(args.app, args.wait)
    if app is None:
        print('application "%s" not found on the accessibility bus' % args.app, file=sys.stderr)
        return 1
    for target in args.do:
        perform(app, target)
        time.sleep(1)
    for depth, acc in walk(app):
        print('  ' * depth + describe(acc))
    return 0


if __name__ == '__main__':
    sys.exit(main())
