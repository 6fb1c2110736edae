"""A screen reader's view of a program, through the AT-SPI client library: the tree of accessible
objects with their roles, names, descriptions, states and relations, and the events they send.

Listeners are registered before the program starts, so the program learns of them as it starts and
never misses the first event; every wait polls the event loop against a deadline."""

import time

import pyatspi
from gi.repository import GLib

# Long enough for a slow, loaded machine; a passing run never waits this long.
DEADLINE_S = 60

EVENT_TYPES = [
    "object:text-changed",
    "object:text-caret-moved",
    "object:text-selection-changed",
    "object:state-changed",
    "object:property-change:accessible-name",
    "object:selection-changed",
    "focus:",
]


def pump(seconds=0.0):
    """Delivers whatever has arrived, for at least `seconds`."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(predicate, seconds=DEADLINE_S, what="a condition"):
    """Delivers events until predicate() gives a true value, which it returns."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = predicate()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"timed out after {seconds} s waiting for {what}")
        time.sleep(0.02)


def role(node):
    return node.getRoleName()


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def interfaces(node):
    return set(pyatspi.listInterfaces(node))


def relations(node):
    """{relation name: [target, ...]}, e.g. {"labelled by": [label]}."""
    found = {}
    for relation in node.getRelationSet():
        name = pyatspi.relationToString(relation.getRelationType())
        found.setdefault(name, []).extend(relation.getTarget(i) for i in range(relation.getNTargets()))
    return found


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (box.x, box.y, box.width, box.height)


def text_of(node):
    return node.queryText().getText(0, -1)


def describe(node):
    return f"{role(node)} {node.name!r}"


class Event:
    def __init__(self, raw):
        self.type = raw.type
        self.source = raw.source
        self.detail1 = raw.detail1
        self.detail2 = raw.detail2
        self.data = raw.any_data
        try:
            self.where = describe(raw.source)
        except Exception:  # the source may be gone already
            self.where = "(gone)"

    def __str__(self):
        data = self.data if isinstance(self.data, (str, int)) else describe(self.data) if self.data else ""
        return f"{self.type:42} {self.where:36} detail1={self.detail1} detail2={self.detail2} data={data!r}"


class EventLog:
    """Every event of EVENT_TYPES from the process with the given pid, in order of arrival."""

    def __init__(self):
        self.events = []
        self.pid = None
        pyatspi.Registry.registerEventListener(self._record, *EVENT_TYPES)

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._record, *EVENT_TYPES)

    def _record(self, raw):
        try:
            pid = raw.source.get_application().get_process_id()
        except Exception:
            return
        if self.pid is None or pid == self.pid:
            self.events.append(Event(raw))

    def take(self):
        taken, self.events = self.events, []
        return taken

    def wait_for_sequence(self, expected, what, seconds=DEADLINE_S):
        """Waits until events matching each predicate of `expected` have arrived in that order (others
        may come between); returns them."""

        def matched():
            found, events = [], iter(self.events)
            for wanted in expected:
                match = next((e for e in events if wanted(e)), None)
                if match is None:
                    return None
                found.append(match)
            return found

        return wait_for(matched, seconds, what)


def find_application(pid, seconds=DEADLINE_S):
    desktop = pyatspi.Registry.getDesktop(0)

    def found():
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                pass
        return None

    return wait_for(found, seconds, f"the application of process {pid} on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)
