"""The window as a screen reader meets it: the real program on a private X server with openbox, its
accessibility bridge switched on as a screen reader switches it on, read and driven through AT-SPI
by the client library that screen readers use, and by xdotool as a user types and clicks.

    tests/on_desktop.sh python3 test_atspi.py PROGRAM FORM_DUMP LINE_EDIT_PROBE

The expected tree comes from the form itself (FORM_DUMP prints it). Each test starts the program
afresh. The accessible tree and the events of one click on 计算等于 are printed."""

import json
import os
import subprocess
import sys
import unittest
import warnings

import pyatspi

import atspi_client as at
from desktop_session import DesktopSession

# The client library's own calls to its deprecated functions.
warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

PROGRAM, FORM_DUMP, LINE_EDIT_PROBE = sys.argv[1:4]
del sys.argv[1:4]

FORM = json.loads(subprocess.run([FORM_DUMP], capture_output=True, check=True).stdout)
CONTROLS = FORM["controls"]
BY_NAME = {control["name"]: control for control in CONTROLS}
ROLE_OF_KIND = {"label": "label", "edit_box": "text", "button": "push button"}

session = None


def setUpModule():
    global session
    session = DesktopSession().__enter__()


def tearDownModule():
    session.close()


def spoken(text):
    """What a screen reader says for a text of the form: the text without its trailing spaces."""
    return text.rstrip(" ")


def expected_name(control):
    if control["kind"] == "edit_box":
        return spoken(BY_NAME[control["label_beside"]]["text"])
    return spoken(control["text"])


def expected_description(control):
    """Edit boxes and buttons are described by the heading of their calculator; labels have no description."""
    return spoken(BY_NAME[control["heading"]]["text"]) if control["kind"] != "label" else ""


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(node):
    x, y, width, height = at.extents(node)
    xdotool("mousemove", "--sync", str(x + width // 2), str(y + height // 2), "click", "1")


def is_text_change(kind, source, data, position=None):
    return lambda e: (e.type == f"object:text-changed:{kind}" and e.source == source and e.data == data
                      and (position is None or e.detail1 == position))


def is_focus_on(node):
    return lambda e: e.type == "focus:" and e.source == node


class RunningProgram:
    """A program on the session's desktop with an event log that listened before it started."""

    def __init__(self, argv):
        self.events = at.EventLog()
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(session.work, "cache"))
        for variable in ("QT_QPA_PLATFORM", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "QT_ACCESSIBILITY"):
            env.pop(variable, None)
        self.process = session.start(argv, env=env)
        self.events.pid = self.process.pid
        try:
            self.app = at.find_application(self.process.pid)
            self.frame = at.wait_for(lambda: next((w for w in self.app if "showing" in at.states(w)), None),
                                     what="the program's window")
        except BaseException:
            self.close()
            raise

    def close(self):
        self.events.close()
        session.stop(self.process)
        return self.process.returncode


class QuellmarTestCase(unittest.TestCase):
    """Each test starts the program afresh and begins once its first box has the focus."""

    def setUp(self):
        self.program = RunningProgram([PROGRAM])
        self.addCleanup(self.end_program)
        self.frame = self.program.frame
        self.events = self.program.events
        at.wait_for(lambda: "active" in at.states(self.frame), what="the window to become active")
        self.wait_for_focus_on(self.shown_controls()["销售额收入编辑框1"])
        self.events.take()

    def end_program(self):
        """The program ends on SIGTERM as on closing its window, with status 0 and, under the
        sanitizers, no report."""
        status = self.program.close()
        self.assertEqual(status, 0, session.log_of(os.path.basename(PROGRAM)))

    def tab_list(self):
        lists = [child for child in self.frame if at.role(child) == "page tab list"]
        self.assertEqual(len(lists), 1, "one page tab list in the window")
        return lists[0]

    def page_tabs(self):
        return [child for child in self.tab_list() if at.role(child) == "page tab"]

    def shown_page(self):
        selected = [i for i, tab in enumerate(self.page_tabs()) if "selected" in at.states(tab)]
        self.assertEqual(len(selected), 1, "exactly one page tab selected")
        return selected[0]

    def shown_controls(self):
        """Form name -> accessible object, for the controls of the page shown, each found where the form
        places it: left, top and width (an edit box may be made higher than the form says)."""
        left, top, _, _ = at.extents(self.frame)
        tab_x, tab_y = FORM["tab_control"]["place"]
        by_place = {}
        for node in self.tab_list():
            if at.role(node) != "page tab" and "showing" in at.states(node):
                by_place.setdefault(at.extents(node)[:3], []).append(node)
        found = {}
        for control in CONTROLS:
            if control["page"] != self.shown_page():
                continue
            x, y, width, _ = control["rect"]
            nodes = by_place.get((left + tab_x + x, top + tab_y + y, width), [])
            self.assertEqual(len(nodes), 1, f"one object where the form places {control['name']}")
            found[control["name"]] = nodes[0]
        return found

    def wait_for_focus_on(self, node):
        at.wait_for(lambda: "focused" in at.states(node), what=f"the focus on {at.describe(node)}")


class TreeAgainstForm(QuellmarTestCase):
    def test_window_is_a_frame_named_by_its_title_holding_the_tab_list(self):
        self.assertEqual(at.role(self.frame), "frame")
        self.assertEqual(self.frame.name, FORM["title"])
        names = [tab.name for tab in self.page_tabs()]
        self.assertEqual(names, [caption.strip(" ") for caption in FORM["tab_control"]["captions"]])
        self.assertEqual(self.tab_list().name, names[0], "the list is named after the page shown")

    def test_first_page_against_the_form(self):
        self.check_page(0)

    def test_second_page_against_the_form(self):
        second = self.page_tabs()[1]
        second.queryAction().doAction(0)
        at.wait_for(lambda: self.shown_page() == 1, what="the second page")
        self.assertEqual(self.tab_list().name, second.name)
        self.check_page(1)

    def check_page(self, page):
        nodes = self.shown_controls()
        print(f"\nAccessible tree with page {page + 1} shown:\n" + tree_text(self.frame))
        labelled = {}
        for control in CONTROLS:
            if control["page"] == page and control["kind"] == "edit_box":
                labelled.setdefault(control["label_beside"], []).append(nodes[control["name"]])
        for control in (c for c in CONTROLS if c["page"] == page):
            name, node = control["name"], nodes[control["name"]]
            with self.subTest(control=name):
                self.assertEqual(at.role(node), ROLE_OF_KIND[control["kind"]])
                self.assertEqual(node.name, expected_name(control))
                self.assertEqual(node.description, expected_description(control))
                self.check_states(control, at.states(node))
                relations = at.relations(node)
                if control["kind"] == "edit_box":
                    self.assertEqual(relations.get("labelled by"), [nodes[control["label_beside"]]])
                    self.assertTrue({"Text", "EditableText"} <= at.interfaces(node))
                else:
                    self.assertNotIn("labelled by", relations)
                if control["kind"] == "label" and name in labelled:
                    self.assertEqual(relations.get("label for"), labelled[name])
                else:
                    self.assertNotIn("label for", relations)
        hidden = [n for n in self.tab_list() if at.role(n) != "page tab" and "showing" not in at.states(n)]
        self.assertEqual(len(hidden), sum(1 for c in CONTROLS if c["page"] != page), "the other page's controls")
        self.assertFalse(any("visible" in at.states(n) for n in hidden))

    def check_states(self, control, states):
        self.assertTrue({"enabled", "sensitive", "showing", "visible"} <= states)
        if control["kind"] == "label":
            self.assertIn("read only", states)
        if control["kind"] == "edit_box":
            self.assertIn("editable", states)
        self.assertEqual("focusable" in states, control["takes_focus"])


def tree_text(node, depth=0):
    line = "  " * depth + at.describe(node)
    if node.description:
        line += f" description={node.description!r}"
    line += " [" + ", ".join(sorted(at.states(node))) + "]"
    for relation, targets in sorted(at.relations(node).items()):
        line += f" {relation}: " + ", ".join(repr(t.name) for t in targets)
    return "\n".join([line] + [tree_text(child, depth + 1) for child in node])


class TypingPastingAndUndoing(QuellmarTestCase):
    def test_each_typed_character_is_announced_with_the_caret(self):
        revenue = self.shown_controls()["销售额收入编辑框1"]
        xdotool("type", "--delay", "60", "105")
        self.events.wait_for_sequence(
            [is_text_change("insert", revenue, "1", 0), is_text_change("insert", revenue, "0", 1),
             is_text_change("insert", revenue, "5", 2),
             lambda e: e.type == "object:text-caret-moved" and e.source == revenue and e.detail1 == 3],
            "three inserts and the caret after them")
        xdotool("key", "BackSpace")
        self.events.wait_for_sequence([is_text_change("delete", revenue, "5", 2)], "the deleted character")
        self.assertEqual(at.text_of(revenue), "10")

    def test_a_selection_a_paste_and_its_undoing_are_announced(self):
        nodes = self.shown_controls()
        revenue, cost = nodes["销售额收入编辑框1"], nodes["销售成本编辑框2"]
        xdotool("type", "--delay", "60", "12")
        self.events.wait_for_sequence([is_text_change("insert", revenue, "2", 1)], "the typed text")
        xdotool("key", "ctrl+a")
        self.events.wait_for_sequence(
            [lambda e: e.type == "object:text-selection-changed" and e.source == revenue], "the selection")
        self.assertEqual(revenue.queryText().getSelection(0), (0, 2))
        xdotool("key", "ctrl+c", "Tab")
        self.wait_for_focus_on(cost)
        xdotool("key", "ctrl+v")
        self.events.wait_for_sequence([is_text_change("insert", cost, "12", 0)], "the pasted text")
        xdotool("key", "ctrl+z")
        self.events.wait_for_sequence([is_text_change("delete", cost, "12", 0)], "the paste undone")
        self.assertEqual(at.text_of(cost), "")


class CalculateClicks(QuellmarTestCase):
    def type_into(self, node, text):
        click(node)
        self.wait_for_focus_on(node)
        xdotool("type", "--delay", "60", text)
        self.events.wait_for_sequence([is_text_change("insert", node, text[-1], len(text) - 1)], f"typing {text}")

    def test_each_result_reaches_the_listener_with_its_text(self):
        nodes = self.shown_controls()
        cost, margin = nodes["商品成本编辑框5"], nodes["商品毛利率编辑框6"]
        price, profit = nodes["销售价格编辑框7"], nodes["销售价格编辑框8"]
        self.type_into(cost, "100")
        self.type_into(margin, "30")
        self.events.take()
        click(nodes["售价计算结果1"])
        self.events.wait_for_sequence(
            [is_text_change("insert", price, "142.8571428571", 0),
             is_text_change("insert", profit, "42.8571428571", 0)],
            "both results in the order they are written")
        log = self.events.take()
        print("\nEvents of one click on 计算等于 (售价计算结果1), cost 100, margin 30:\n" +
              "\n".join(str(e) for e in log))
        self.assertEqual(at.text_of(price), "142.8571428571")
        self.assertEqual(at.text_of(profit), "42.8571428571")

        # A new result replaces the old one: the listener hears both.
        margin.queryEditableText().setTextContents("20")
        self.events.wait_for_sequence([is_text_change("delete", margin, "30", 0),
                                       is_text_change("insert", margin, "20", 0)], "the margin replaced")
        click(nodes["售价计算结果1"])
        self.events.wait_for_sequence(
            [is_text_change("delete", price, "142.8571428571", 0), is_text_change("insert", price, "125", 0),
             is_text_change("delete", profit, "42.8571428571", 0), is_text_change("insert", profit, "25", 0)],
            "the old and the new results")

        click(nodes["清空按钮2"])
        self.events.wait_for_sequence(
            [is_text_change("delete", box, text, 0)
             for box, text in ((cost, "100"), (margin, "20"), (price, "125"), (profit, "25"))],
            "the four texts cleared, in the order they are cleared")


class EditableTextAndCharacters(QuellmarTestCase):
    def test_edits_through_the_editable_text_interface(self):
        box = self.shown_controls()["商品成本编辑框5"]
        editable = box.queryEditableText()
        editable.insertText(0, "15", 2)
        self.events.wait_for_sequence([is_text_change("insert", box, "15", 0)], "the inserted text")
        editable.insertText(1, "0", 1)
        editable.deleteText(0, 1)
        self.events.wait_for_sequence([is_text_change("insert", box, "0", 1), is_text_change("delete", box, "1", 0)],
                                      "an insert and a deletion")
        self.assertEqual(at.text_of(box), "05")
        editable.setTextContents("7")
        self.events.wait_for_sequence([is_text_change("delete", box, "05", 0), is_text_change("insert", box, "7", 0)],
                                      "the text replaced")
        self.assertEqual(at.text_of(box), "7")

    def test_selection_and_caret_set_from_outside_are_announced(self):
        box = self.shown_controls()["销售额收入编辑框1"]
        box.queryEditableText().setTextContents("2468")
        text = box.queryText()
        text.setSelection(0, 1, 3)
        self.events.wait_for_sequence(
            [lambda e: e.type == "object:text-selection-changed" and e.source == box], "the selection")
        self.assertEqual(text.getSelection(0), (1, 3))
        text.setCaretOffset(0)
        self.events.wait_for_sequence(
            [lambda e: e.type == "object:text-caret-moved" and e.source == box and e.detail1 == 0], "the caret")
        self.assertEqual(text.getNSelections(), 0)

    def test_each_character_lies_where_it_is_drawn(self):
        for content in ("123.5", "9" * 40):
            with self.subTest(text=content):
                box = self.shown_controls()["毛利额编辑框3"]
                box.queryEditableText().setTextContents(content)
                at.wait_for(lambda: at.text_of(box) == content, what="the new text")
                self.check_characters(box, content)

    def check_characters(self, box, content):
        text = box.queryText()
        bx, by, bw, bh = at.extents(box)
        rects = [tuple(text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)) for i in range(len(content))]
        for i, (x, y, width, height) in enumerate(rects):
            self.assertGreater(width, 0, f"character {i}")
            self.assertTrue(by <= y and y + height <= by + bh, f"character {i} within the box's height")
            if i:
                self.assertEqual(x, rects[i - 1][0] + rects[i - 1][2], f"character {i} follows character {i - 1}")
        inside = [i for i, (x, _, w, _) in enumerate(rects) if bx <= x and x + w <= bx + bw]
        self.assertTrue(inside, "some characters are in view")
        for i in inside:
            x, y, width, height = rects[i]
            self.assertEqual(text.getOffsetAtPoint(x + width // 2, y + height // 2, pyatspi.DESKTOP_COORDS), i)
        start, end = rects[0][0], rects[-1][0] + rects[-1][2]
        if len(inside) == len(content):
            self.assertLessEqual(abs((start + end) - (2 * bx + bw)), 3, "a text that fits is centred")
            self.assertEqual(text.getOffsetAtPoint(bx + 4, by + bh // 2, pyatspi.DESKTOP_COORDS), -1)
        else:
            self.assertEqual(inside[-1], len(content) - 1, "the end of a long text is in view, with the caret")
            self.assertLess(start, bx, "its start is scrolled out to the left")


class PageSwitchByKeyboard(QuellmarTestCase):
    def page_switch(self, keys, page):
        """Presses the keys; the page tabs' selection, the list's new name and the focus on the page's
        first control are heard, in that order, and the page's controls are shown."""
        tabs = self.page_tabs()
        xdotool("key", keys)
        selected = lambda tab, on: (lambda e: e.type == "object:state-changed:selected" and e.source == tab
                                    and e.detail1 == on)
        self.events.wait_for_sequence(
            [selected(tabs[1 - page], 0), selected(tabs[page], 1),
             lambda e: e.type == "object:property-change:accessible-name" and e.source == self.tab_list(),
             lambda e: e.type == "focus:"],
            f"the switch to page {page + 1} by {keys}")
        focused = [e.source for e in self.events.take() if e.type == "focus:"][-1]
        self.assertEqual(self.shown_page(), page)
        self.assertEqual(self.tab_list().name, tabs[page].name)
        first = min((c for c in CONTROLS if c["page"] == page and c["kind"] != "label"),
                    key=lambda c: c["tab_number"])
        self.assertEqual(focused, self.shown_controls()[first["name"]])
        return focused

    def test_control_tab_and_control_page_keys_switch_pages_round_the_ends(self):
        for keys, page in (("ctrl+Tab", 1), ("ctrl+Tab", 0), ("ctrl+shift+Tab", 1), ("ctrl+shift+Tab", 0),
                           ("ctrl+Next", 1), ("ctrl+Next", 0), ("ctrl+Prior", 1), ("ctrl+Prior", 0)):
            self.page_switch(keys, page)

    def test_the_growth_calculator_is_used_from_the_keyboard_alone(self):
        self.page_switch("ctrl+Tab", 1)
        nodes = self.shown_controls()
        current, previous = nodes["本期数编辑框1"], nodes["上期数编辑框2"]
        xdotool("key", "Tab")
        self.wait_for_focus_on(current)
        xdotool("type", "--delay", "60", "120")
        xdotool("key", "Tab")
        self.wait_for_focus_on(previous)
        xdotool("type", "--delay", "60", "100")
        xdotool("key", "Tab")
        self.wait_for_focus_on(nodes["增长率计算结果1"])
        xdotool("key", "space")
        self.events.wait_for_sequence([is_text_change("insert", nodes["增长率编辑框3"], "20", 0),
                                       is_text_change("insert", nodes["增长值编辑框4"], "20", 0)],
                                      "the growth rate and value")


class StatesLikeTheToolkitsLineEdit(QuellmarTestCase):
    def test_boxes_and_labels_have_the_states_and_interfaces_of_the_toolkits_own(self):
        probe = RunningProgram([LINE_EDIT_PROBE])
        try:
            label, first, second = [n for n in at.walk(probe.frame) if at.role(n) in ("label", "text")]
            self.wait_for_focus_on(first)
            theirs = {what: (at.role(n), at.states(n), at.interfaces(n))
                      for what, n in (("focused box", first), ("box", second), ("label", label))}
        finally:
            probe.close()
        nodes = self.shown_controls()
        self.wait_for_focus_on(nodes["销售额收入编辑框1"])
        ours = {"focused box": nodes["销售额收入编辑框1"], "box": nodes["销售成本编辑框2"], "label": nodes["标签9"]}
        for what, node in ours.items():
            with self.subTest(what=what):
                self.assertEqual((at.role(node), at.states(node), at.interfaces(node)), theirs[what])


if __name__ == "__main__":
    unittest.main(verbosity=2)
