#!/usr/bin/env python3
"""What a screen reader meets: the game on a private Xvfb display with the
accessibility bus, read through AT-SPI (pyatspi) as a screen reader reads it.

Usage: screen_reader_check.py <quillmere executable>

It walks through the splash screen and the setup dialog, rolls, enters the dungeon
and plays an adventure with the keyboard (the moves, the state key, the encounter
keys, the message boxes answered by their buttons), and checks on the way:

- the windows are frames with names, the splash says how it goes on, the spell list
  and the options are tied to their labels, the rolled values are named;
- a reroll, every move, fight round and search is followed by a notification, and
  every line the main log and the encounter's box gain is among the notifications
  of their windows (the main log's last lines at the latest in the setup dialog
  that comes back), with the life whenever it changed;
- the log is read without the marker "_" that ends its newest line, and every line
  of it whole, as a screen reader reads a line (its range, cut to the attribute runs
  that cover it); so are the setup dialog's text boxes, and what is typed into one,
  selected in it or edited through the screen reader is told as it happens;
- the state key speaks life, gold and the turns left;
- the turn bar is read as the turns left, never as a value (a percentage);
- an encounter's first line is heard once (read with the focused box as the window
  comes up, or in its announcement); back on the main window after "Go on", the
  square is said once, after the new lines, and the encounter is not told again;
- after bats, snakes or the centipede the life is said once their bite is taken.

Exit status 0 when everything held, 1 when something did not, 77 (skipped) when a
tool is missing. Every wait has a generous cap; the whole check has a timeout.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
WAIT = 30.0  # seconds: the cap on every wait, for a busy machine


def outer(game):
    for tool in ("Xvfb", "dbus-run-session", "openbox"):
        if not shutil.which(tool):
            print("skipped: %s is missing" % tool)
            return SKIP
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        print("skipped: at-spi2-core is missing")
        return SKIP
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        print("skipped: python3-pyatspi is missing")
        return SKIP

    home = tempfile.mkdtemp(prefix="qlm-a11y-")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        display = b""
        with os.fdopen(read, "rb") as fd:
            display = fd.readline().strip()
        if not display:
            print("Xvfb did not start")
            return 1
        env = dict(os.environ, DISPLAY=":" + display.decode(), HOME=home, XDG_RUNTIME_DIR=home,
                   XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), TMPDIR=home, NO_AT_BRIDGE="0")
        env.pop("WAYLAND_DISPLAY", None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner", game],
                               env=env, timeout=600)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


class Check:
    def __init__(self):
        self.failures = []

    def expect(self, ok, what):
        if not ok:
            self.failures.append(what)
            print("FAILED: " + what)
        return ok


def inner(game):
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A window manager, as on a desktop: it gives the focus back to a window when the
    # one in front of it goes. On a busy machine it may fail to reach the new display
    # and stop at once, which would leave the game with nobody to give the focus back:
    # started again until it stays.
    manager = None
    for attempt in range(10):
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            manager.wait(timeout=2)
        except subprocess.TimeoutExpired:
            break
        print("openbox stopped at once (exit %s); starting it again" % manager.returncode, flush=True)
    if manager.poll() is not None:
        print("FAILED: openbox does not stay on the display")
        bus.terminate()
        return 1
    import pyatspi
    from gi.repository import GLib

    check = Check()
    notes = []   # (window name, text) of every notification shown, in order
    inserted = []  # (box, offset, text) of what was inserted into the text boxes
    edits = []  # (event, box, detail1, data) of every change of a text box's text, caret or selection

    def top(obj):
        while obj is not None and obj.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            obj = obj.parent
        return obj

    def on_event(event):
        try:
            if event.type.startswith("object:state-changed:showing") and event.detail1 \
                    and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                window = top(event.source)
                notes.append((window.name if window else "", event.source.name))
            elif event.type.startswith("object:text"):
                edits.append((event.type, event.source.name, event.detail1, event.any_data))
                if event.type.startswith("object:text-changed:insert"):
                    inserted.append((event.source.name, event.detail1, event.any_data))
        except Exception:  # a source gone meanwhile
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing", "object:text-changed",
                                           "object:text-caret-moved", "object:text-selection-changed")

    # In English, whatever language the machine's user speaks: the names below are English.
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LANGUAGE="en")
    app_process = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def pump(seconds=0.05):
        end = time.time() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if time.time() >= end:
                return
            time.sleep(0.02)

    def wait_quietly(condition, seconds=WAIT):
        end = time.time() + seconds
        while time.time() < end:
            pump()
            try:
                result = condition()
            except Exception:
                result = None
            if result:
                return result
        return None

    def wait_for(condition, what):
        result = wait_quietly(condition)
        if not result:
            check.expect(False, "waited in vain for " + what)
        return result

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "quillmere":
                return app
        return None

    def find(root, predicate):
        if root is None:
            return None
        if predicate(root):
            return root
        for i in range(root.childCount):
            try:
                found = find(root.getChildAtIndex(i), predicate)
            except Exception:
                found = None
            if found is not None:
                return found
        return None

    def find_all(root, predicate):
        found = []
        for i in range(root.childCount if root is not None else 0):
            try:
                child = root.getChildAtIndex(i)
            except Exception:
                continue
            if child is None:
                continue
            if predicate(child):
                found.append(child)
            found += find_all(child, predicate)
        return found

    def active_window():
        app = application()
        if app is None:
            return None
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                return window
        return None

    def labels(obj):
        found = []
        for relation in obj.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                found += [relation.getTarget(i).name for i in range(relation.getNTargets())]
        return found

    def press(obj):
        action = obj.queryAction()
        for i in range(action.nActions):
            if action.getName(i) in ("Press", "press"):
                action.doAction(i)
                return
        action.doAction(0)

    def key(name):
        keysyms = {"Right": 0xff53, "Left": 0xff51, "Up": 0xff52, "Down": 0xff54, "space": 0x20,
                   "i": ord("i"), "f": ord("f"), "g": ord("g"), "s": ord("s"), "e": ord("e"),
                   "4": ord("4"), "2": ord("2"), "BackSpace": 0xff08}
        pyatspi.Registry.generateKeyboardEvent(keysyms[name], None, pyatspi.KEY_SYM)

    def text_of(obj):
        text = obj.queryText()
        return text.getText(0, text.characterCount)

    def sentences(lines):
        return [line.replace("_", "").strip() for line in lines.split("\n") if line.replace("_", "").strip()]

    def all_said(window_names):
        return " ".join(text for window, text in notes if window in window_names)

    def as_read(obj, offset):
        """The line at the offset as a screen reader reads it: the line's range, cut
        where the attribute runs that cover it end (the runs are joined)."""
        text = obj.queryText()
        line, start, end = text.getTextAtOffset(offset, pyatspi.TEXT_BOUNDARY_LINE_START)
        at, runs_end = start, start
        while at < end:
            _, run_start, run_end = text.getAttributeRun(at)
            runs_end = run_end
            at = max(run_end, at + 1)
        return line, text.getText(start, min(end, runs_end)), end

    def lines_read_whole(obj, what):
        """Every line of a text read whole, up to its break; none with an underscore."""
        text = obj.queryText()
        offset, count = 0, text.characterCount
        while offset < count:
            line, heard, end = as_read(obj, offset)
            if not check.expect(heard.rstrip("\n") == line.rstrip("\n") and "_" not in line,
                                "%s: the line %r is read whole (heard %r)" % (what, line, heard)):
                return
            if end <= offset:
                check.expect(False, "%s: the line at %d ends after its start" % (what, offset))
                return
            offset = end

    try:
        # The splash screen: a window named, that says how it goes on.
        splash = wait_for(lambda: find(application(), lambda o: o.getRole() == pyatspi.ROLE_FRAME
                                       and o.name == "Quillmere" and "key" in o.description), "the splash screen")
        if splash is None:
            return 1
        wait_for(lambda: splash.getState().contains(pyatspi.STATE_ACTIVE), "the splash screen to be active")
        key("space")
        setup = wait_for(lambda: find(application(), lambda o: o.getRole() == pyatspi.ROLE_FRAME
                                      and o.name == "Quillmere - Setup"
                                      and o.getState().contains(pyatspi.STATE_SHOWING)), "the setup dialog")
        if setup is None:
            return 1
        wait_for(lambda: setup.getState().contains(pyatspi.STATE_ACTIVE), "the setup dialog to be active")
        combo = find(setup, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX)
        check.expect(combo is not None and labels(combo) == ["Spell"], "the spell list is labelled Spell")
        check.expect(combo is not None and combo.description.startswith("Blinding: Use once."),
                     "the spell list tells the spell's description")
        nw = find(setup, lambda o: o.getRole() == pyatspi.ROLE_RADIO_BUTTON and o.name == "NW")
        check.expect(nw is not None and labels(nw) == ["Entry Tower"], "NW belongs to the group Entry Tower")
        male = find(setup, lambda o: o.getRole() == pyatspi.ROLE_RADIO_BUTTON and o.name == "Male")
        check.expect(male is not None and labels(male) == ["Sex"], "Male belongs to the group Sex")

        # The text boxes, read whole; then the credit card box, typed into, selected and
        # edited through the screen reader, each told as it happens and read whole.
        boxes = [find(setup, lambda o, n=n: o.getRole() == pyatspi.ROLE_TEXT and o.name == n)
                 for n in ("Name", "Age", "Credit Card No")]
        check.expect(None not in boxes and text_of(boxes[0]) == "Unknown Adventurer" and text_of(boxes[1]) == "99",
                     "the setup dialog's text boxes are there, with their text")
        for box in boxes[:2]:
            if box is not None:
                lines_read_whole(box, "the %s box" % box.name)
        card = boxes[2]
        if card is not None:
            def told(kind, detail=None, data=None):
                return wait_for(lambda: any(e[0].startswith(kind) and e[1] == card.name
                                            and detail in (None, e[2]) and data in (None, e[3]) for e in edits),
                                "%s (%s, %r) from the credit card box" % (kind, detail, data))

            card.queryComponent().grabFocus()
            wait_for(lambda: card.getState().contains(pyatspi.STATE_FOCUSED), "the focus in the credit card box")
            key("4")
            key("2")
            told("object:text-changed:insert", 1, "2")
            told("object:text-caret-moved", 2)
            lines_read_whole(card, "the credit card box, typed into")
            del edits[:]
            card.queryText().addSelection(0, 1)
            told("object:text-selection-changed")
            check.expect(card.queryText().getSelection(0) == (0, 1), "the selection is the one made")
            key("BackSpace")
            told("object:text-changed:delete", 0, "4")
            editing = card.queryEditableText()
            editing.insertText(1, "1234", 4)
            told("object:text-changed:insert", 1, "1234")
            editing.deleteText(0, 1)
            told("object:text-changed:delete", 0, "2")
            check.expect(text_of(card) == "1234", "the credit card box reads %r" % text_of(card))
            lines_read_whole(card, "the credit card box, edited")

        reroll = find(setup, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Reroll")
        before = len(notes)
        press(reroll)
        said = wait_for(lambda: len(notes) > before and notes[-1][1], "a notification after Reroll")
        ability = find(setup, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name.startswith("Ability "))
        check.expect(bool(said) and ability is not None and said.startswith(ability.name + ", Toughness "),
                     "Reroll speaks the new roll: %r" % said)

        press(find(setup, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "Enter Dungeon!"))
        main = wait_for(lambda: find(application(), lambda o: o.getRole() == pyatspi.ROLE_FRAME and o.name == "Quillmere"
                                     and o.getState().contains(pyatspi.STATE_ACTIVE)), "the main window")
        if main is None:
            return 1
        board = wait_for(lambda: find(main, lambda o: o.name == "Map of the dungeon"
                                      and o.getState().contains(pyatspi.STATE_FOCUSED)), "the focus on the map")
        check.expect(board is not None and board.description.startswith("You stand in a tower"),
                     "the map tells where the adventurer stands")
        log = find(main, lambda o: o.name == "Log" and o.getRole() == pyatspi.ROLE_TEXT)
        # The value "17 of 17", not the caption before it, which is named "Life" as well.
        life = find(main, lambda o: o.name == "Life" and o.getRole() == pyatspi.ROLE_LABEL and " of " in o.description)
        turn_bar = find(main, lambda o: o.name == "Turns")

        def no_value(obj):
            try:
                obj.queryValue()
                return False
            except NotImplementedError:
                return True

        check.expect(turn_bar is not None and turn_bar.getRole() != pyatspi.ROLE_PROGRESS_BAR and no_value(turn_bar)
                     and turn_bar.description == "30 turns left.",
                     "the turn bar is read as the turns left, with no value: %r"
                     % ((turn_bar.getRoleName(), turn_bar.description) if turn_bar else None,))

        before = len(notes)
        key("i")
        said = wait_for(lambda: len(notes) > before and notes[-1][1], "a notification after the state key")
        check.expect(bool(said) and said.startswith("Life ") and "gold" in said and "turns left" in said,
                     "the state key speaks life, gold and turns: %r" % said)

        main_lines, box_lines = [], []
        lives = []
        came_back = None  # the encounter just left: its title, whether it bites as it goes, the notes before
        heard_back = []
        openings = 0
        encounter_opened = None  # the encounter whose opening is being heard
        moved_at = 0  # the notes before the last move
        logged_at = 0  # the main log's lines before the last move
        told_there = set()  # the main log's lines of an encounter: told in its window, not again
        focus_heard = []  # what was read with a focused box as its window came up
        keys = {0: "Up", 1: "Right", 2: "Down", 3: "Left"}
        ended = False
        # The steps are printed as they go, so that a failure shows where it was.
        deadline = time.time() + 420
        for step in range(150):
            pump(0.2)
            window = active_window()
            print(step, window.name if window else None, window.getRoleName() if window else "", flush=True)
            if time.time() > deadline:
                check.expect(False, "the adventure ends within seven minutes")
                break
            if window is None:
                if step % 10 == 9:  # where the focus went: every window shown, with its states
                    for w in application() or []:
                        if w is not None and w.getState().contains(pyatspi.STATE_SHOWING):
                            print("   shown:", w.name, w.getRoleName(),
                                  [pyatspi.stateToString(x) for x in w.getState().getStates()], flush=True)
                continue
            if window.name == "Quillmere - Setup" and step > 0:
                ended = True
                break
            role = window.getRole()
            # A message box, whatever its title (some are titled "Quillmere", as the main
            # window is): leave the dungeon after a while, keep no log, use no spell.
            if role in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG):
                texts = " ".join(o.name for o in find_all(window, lambda o: o.getRole() == pyatspi.ROLE_LABEL))
                want = "Yes" if ("exit Dungeon" in texts and step > 12) else "No"
                button = find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name in (want, "OK"))
                if button is None:
                    button = find(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
                if button is not None:
                    press(button)
                else:
                    key("space")  # the Dragon's window goes with any character key
                pump(1.0)
                continue
            if window.name == "Quillmere" and role == pyatspi.ROLE_FRAME:
                text = text_of(log)
                check.expect(not text.rstrip("\n").endswith("_"), "the log is read without its marker")
                if step % 5 == 0:
                    lines_read_whole(log, "the log")
                encounter_opened = None
                moved_at = len(notes)
                logged_at = len(main_lines)
                if came_back is not None:
                    # Back from an encounter: what the main window says, once it has spoken.
                    back = wait_quietly(lambda: next((t for w, t in notes[came_back["notes"]:] if w == "Quillmere"),
                                                     None), WAIT / 3)
                    if back:
                        heard_back.append(back)
                        check.expect(back.count("You stand in") <= 1 and not any(
                            opening in back for opening in ("I was confronted", "I was attacked", "I was sneak",
                                                            "I found a", "I found the", "The room was full")),
                                     "back from %s, the square once and not the encounter again: %r"
                                     % (came_back["title"], back))
                        # (A bite that did no harm leaves the life as it was, and unsaid.)
                        if came_back["bite"] and life is not None and lives and life.description != lives[-1]:
                            check.expect("Life %s." % life.description in back,
                                         "after %s the life after the bite (%s) is said: %r"
                                         % (came_back["title"], life.description, back))
                    came_back = None
                main_lines = sentences(text)
                if life is not None:
                    lives.append(life.description)
                before = len(notes)

                def elsewhere():  # another window in front: a box, an encounter, the end
                    now = active_window()
                    return now is not None and not (now.name == "Quillmere" and now.getRole() == pyatspi.ROLE_FRAME)

                def open_ways():
                    buttons = [find(main, lambda o, d=d: o.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                    and o.name == ("North", "East", "South", "West")[d]) for d in range(4)]
                    return [d for d, b in enumerate(buttons) if b is not None
                            and b.getState().contains(pyatspi.STATE_SENSITIVE)]

                answered = lambda: len(notes) > before or elsewhere()
                # On a busy machine the ways read may be those of a moment before (a box
                # just answered, the window still catching up, the end of the adventure
                # on its way): with no way open the check waits for one or for another
                # window, and a way that has closed meanwhile takes no move, so the ways
                # are read again and a move tried again, a few times, before the silence
                # counts as a failure.
                ways = wait_quietly(lambda: open_ways() or elsewhere(), WAIT / 3)
                if not ways:
                    break
                for attempt in range(3):
                    ways = open_ways()
                    if not ways or answered():
                        break
                    key(keys[ways[(step + attempt) % len(ways)]])
                    if wait_quietly(answered, WAIT / 3):
                        break
                check.expect(answered(), "a notification or a window after a move")
                continue
            # The encounter window: Go on when it is shown, otherwise fight, and once search.
            box = find(window, lambda o: o.name == "Messages" and o.getRole() == pyatspi.ROLE_TEXT)
            bite = window.name in ("Vampire Bats", "Snakes", "Mutant Centipede")
            if log is not None:
                told_there.update(sentences(text_of(log))[logged_at:])
            if encounter_opened is None and box is not None:
                # Its first line: read with the box if the box has the focus as the
                # window comes up, and in the announcement that follows; once.
                encounter_opened = window.name
                on_focus = ""
                if box.getState().contains(pyatspi.STATE_FOCUSED):
                    on_focus = as_read(box, box.queryText().caretOffset)[1]
                    focus_heard.append(on_focus)
                opening = wait_quietly(lambda: next((t for w, t in notes[moved_at:] if w == window.name), None),
                                       WAIT / 3) or ""
                lines = sentences(text_of(box))
                if lines:
                    heard = on_focus + " " + opening
                    openings += 1
                    check.expect(heard.count(lines[0]) == 1, "the first line of %s is heard once: focus %r, then %r"
                                 % (window.name, on_focus, opening))
                    if bite:
                        check.expect("Life " not in opening, "%s: no life before the bite: %r" % (window.name, opening))
            shown = [o.name for o in [find(window, lambda o, n=n: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == n
                                           and o.getState().contains(pyatspi.STATE_SHOWING))
                                      for n in ("Go on", "Fight!", "Search and Plunder", "Whatever")] if o]
            before = len(notes)
            if "Search and Plunder" in shown:
                key("s")
            elif "Go on" in shown:
                if box is not None:
                    box_lines += sentences(text_of(box))
                came_back = {"title": window.name, "bite": bite, "notes": len(notes)}
                encounter_opened = None
                key("g")
                wait_for(lambda: active_window() is None or active_window().name != window.name, "the encounter to go")
                continue
            elif "Fight!" in shown:
                key("f")
            else:
                key("g")
            # A round may end the adventure: a box comes before anything is said.
            wait_for(lambda: len(notes) > before or (active_window() is not None and active_window().name != window.name),
                     "a notification or a box after a round or a search in the encounter")
            if box is not None:
                box_lines += sentences(text_of(box))

        # What was said: every line of the main log in the main window's notifications
        # (the last ones in the setup dialog's), every line of the encounter box in the
        # encounter's, and the life whenever it changed.
        check.expect(ended, "the adventure was played to its end, back in the setup dialog")
        if ended:
            wait_for(lambda: any(window == "Quillmere - Setup" and ("I got out in time" in text or "My quest ends" in text)
                                 for window, text in notes), "the last lines in the setup dialog")
        said_main = all_said(("Quillmere", "Quillmere - Setup"))
        said_any = " ".join([text for _, text in notes] + focus_heard)
        header = 6  # the header set up at the start is not spoken: it is there to be read
        for line in main_lines[header:]:
            check.expect(line in said_main or line in said_any or line in told_there,
                         "the log's line %r was spoken" % line)
        for line in set(box_lines):
            check.expect(line in said_any, "the encounter's line %r was spoken" % line)
        for value in set(lives):
            current = value.split(" of ")
            if len(current) == 2 and current[0] != current[1]:
                check.expect("Life %s of %s" % tuple(current) in said_any, "the life %s was spoken" % value)
        # The main log written whole again at an update shows as a long insert at its
        # start; once, when the adventure begins, is all there may be. (A long insert
        # further on is the lines of one update: a whole fight, the end.)
        rewrites = [text for name, offset, text in inserted if name == "Log" and offset == 0 and len(text) > 200]
        check.expect(len(rewrites) <= 1, "the log is not written whole again at every line (%d times)" % len(rewrites))
        print("notifications: %d; main log lines checked: %d; encounter lines checked: %d; openings: %d; "
              "returns from an encounter: %d; ended: %s"
              % (len(notes), max(0, len(main_lines) - header), len(set(box_lines)), openings, len(heard_back), ended))
    finally:
        app_process.terminate()
        try:
            app_process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app_process.kill()
        manager.terminate()
        bus.terminate()

    if check.failures:
        print("%d checks failed" % len(check.failures))
        return 1
    print("all checks held")
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(outer(sys.argv[1]))
