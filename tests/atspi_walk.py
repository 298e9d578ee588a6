#!/usr/bin/env python3
"""Reads every window of Pulpora over the AT-SPI bus, as a screen reader gets it.

Usage: atspi_walk.py PROGRAM MAKE_COLLECTION

The program runs on a sample collection of its own under Xvfb, inside a D-Bus session
of its own with the accessibility bus launched, so nothing of the developer's desktop is
read or touched. Exits 77 (skipped) when Xvfb, dbus-run-session or pyatspi is missing.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
DEADLINE = 50  # seconds for the whole walk; ctest's own timeout is a little longer
NORMAL_TIMEOUT = 5000  # ms for an answer over the bus
MODAL_TIMEOUT = 200  # ms: a press that opens a modal window is answered when it closes
STARTUP_TIMEOUT = 15000  # ms for the program to come up on the bus

# Faults being fixed elsewhere: (window, control, check). Each check listed here may fail
# without failing the walk; one that passes fails it, so that its entry is taken out.
KNOWN_FAULTS = []

# The main window on the sample collection's first comic in title order (ID 15), as
# the sqlite3 shell reads it, in the program's formats: control -> (role, value).
# A button has no value to read.
MAIN_WINDOW = {
    "Print": ("push button", None),
    "New": ("push button", None),
    "Edit": ("push button", None),
    "Save": ("push button", None),
    "Delete": ("push button", None),
    "Search": ("push button", None),
    "Aliases": ("push button", None),
    "Search By": ("combo box", "Comic Title"),
    "Search For": ("text", ""),
    "Find It!": ("push button", None),
    "Comic": ("text", "Absolute Batman"),
    "Publisher": ("combo box", "DC"),
    "Series Title": ("text", ""),
    "First": ("push button", None),
    "Previous": ("push button", None),
    "Next": ("push button", None),
    "Last": ("push button", None),
    "Characters In Comic": ("text", "Batman, Alfred Pennyworth"),
    "Notes": ("text", ""),
    "Issue": ("text", "1"),
    "Issue Date": ("text", "31-Dec-24"),
    "Edition": ("text", "1"),
    "Copies": ("text", "1"),
    "Inked By": ("text", "Nick Dragotta"),
    "Penciled By": ("text", "Nick Dragotta"),
    "Written By": ("text", "Scott Snyder"),
    "Part": ("text", ""),
    "Of Part": ("text", ""),
    "Condition": ("combo box", "Near Mint"),
    "Purchase Price": ("text", ""),
    "Cover Price": ("text", "$4.99"),
    "Near Mint Value": ("text", "$15.00"),
    "Current Value": ("text", "$12.00"),
    "Volume": ("text", ""),
    "Printing": ("text", ""),
    "Issue as Printed": ("text", ""),
    "Variant": ("text", ""),
    "Barcode": ("text", ""),
    "ISBN": ("text", ""),
    "Grader": ("combo box", ""),
    "Certificate": ("text", ""),
    "Purchase Date": ("text", ""),
    "Signed By": ("text", ""),
    "Seller": ("text", ""),
    "Storage": ("text", ""),
}
# The quick sort's options share their captions with boxes above; they are told apart by
# role: the first, title order, is the one chosen.
MAIN_OPTIONS = {"Comic": "checked", "Publisher": "not checked", "Series Title": "not checked"}
# 59 comics in the sample: select count(*) from Comics.
MAIN_FIGURES = {"1 of 59": "1 of 59"}

SEARCH_WINDOW = {
    "Search By": ("combo box", "Comic Title"),
    "Find All Occurrences Of": ("text", ""),
    "Find It!": ("push button", None),
}

# select count(*), sum(ifnull(Copies, 1)), total([Purchase Price]), sum([Cover Price]),
# sum([Mint Value]), sum([Current Value]) from Comics  ->  59|61|0.0|70.1|15106230|1486135.61
# on the sample; the statistics are read after the walk has imported its one comic (one
# copy, no amounts), so two figures are one higher.
STATISTICS_FIGURES = {
    "Comics": "60",
    "Copies": "62",
    "Paid": "$0.00",
    "Cover prices": "$70.10",
    "Near-mint value": "$15,106,230.00",
    "Current value": "$1,486,135.61",
}

# A CSV of one comic, for the import's windows; it goes into the walk's own collection.
IMPORT_CSV = "Comic,Issue,Publisher\nWalk Test,1,DC\n"


BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def main():
    if len(sys.argv) == 5 and sys.argv[1] == "--inside":
        return inside(*sys.argv[2:])
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    missing = [p for p in ("Xvfb", "dbus-run-session") if shutil.which(p) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    try:
        import pyatspi  # noqa: F401  (only whether it is there)
    except ImportError:
        missing.append("pyatspi for " + sys.executable)
    if missing:
        print("skipped: missing " + ", ".join(missing))
        return SKIP
    return outside(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]))


def end_processes(marker):
    # Everything the walk started carries its private runtime folder in its environment,
    # the bus daemons too, which leave the process group of the session that started them.
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                if marker not in f.read().split(b"\0"):
                    continue
            os.kill(int(pid), signal.SIGKILL)
        except OSError:
            pass


def outside(program, make_collection):
    folder = tempfile.mkdtemp(prefix="pulpora-atspi-")
    runtime = os.path.join(folder, "runtime")
    # A stop from ctest or the keyboard still ends the walk's processes.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    xvfb = None
    try:
        collection = os.path.join(folder, "Comic Collection.mdb")
        subprocess.run([make_collection, collection], check=True, stdout=subprocess.DEVNULL)
        for name in ("home", "config", "data", "runtime"):
            os.mkdir(os.path.join(folder, name), 0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY")}
        env.update(HOME=os.path.join(folder, "home"),
                   XDG_CONFIG_HOME=os.path.join(folder, "config"),
                   XDG_DATA_HOME=os.path.join(folder, "data"), XDG_RUNTIME_DIR=runtime,
                   QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        read_end, write_end = os.pipe()
        with open(os.path.join(folder, "xvfb.log"), "w") as log:
            xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                     "1280x1024x24", "-nolisten", "tcp"],
                                    env=env, pass_fds=[write_end], stderr=log)
        os.close(write_end)
        with os.fdopen(read_end) as displayfd:
            display = displayfd.readline().strip()
        if not display:
            print("Xvfb did not start")
            return 1
        env["DISPLAY"] = ":" + display
        session = subprocess.Popen(["dbus-run-session", "--", sys.executable,
                                    os.path.abspath(__file__), "--inside", program, collection,
                                    folder], env=env)
        try:
            return session.wait(timeout=DEADLINE)
        except subprocess.TimeoutExpired:
            print("the walk took longer than %d seconds" % DEADLINE)
            return 1
    finally:
        if xvfb is not None and xvfb.poll() is not None:
            with open(os.path.join(folder, "xvfb.log")) as log:
                print("Xvfb ended during the walk:", log.read())
        end_processes(b"XDG_RUNTIME_DIR=" + os.fsencode(runtime))
        shutil.rmtree(folder, ignore_errors=True)


def inside(program, collection, folder):
    # Asked for its address, the session bus starts the one launcher, which starts the
    # registry; a launcher started beside it could race it for the bus and leave the
    # program and the walk on two different ones.
    from gi.repository import Gio

    Gio.bus_get_sync(Gio.BusType.SESSION).call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None, None,
        Gio.DBusCallFlags.NONE, STARTUP_TIMEOUT)
    import pyatspi

    process = subprocess.Popen([program, "--collection", collection], cwd=folder)
    walk = Walk(pyatspi, process, folder)
    walk.run()
    return walk.verdict()


class Walk:
    def __init__(self, pyatspi, process, folder):
        from gi.repository import Atspi, GLib

        self.pyatspi = pyatspi
        self.Atspi = Atspi
        self.GLib = GLib
        self.process = process
        self.folder = folder
        self.failures = []  # (window, control, check, what was read)
        self.checked = set()

    # The windows, each opened through the program's own menus and buttons.
    def run(self):
        self.Atspi.set_timeout(NORMAL_TIMEOUT, STARTUP_TIMEOUT)
        self.app = self.wait_for(self.find_app, "Pulpora on the accessibility bus")
        main = self.wait_for(lambda: self.window("Comic Collection"), "the main window")
        self.check_window(main, "Comic Collection", MAIN_WINDOW, MAIN_OPTIONS, MAIN_FIGURES)

        search = self.open(main, ("Record", "Advanced Search..."), "Advanced Search")
        self.check_window(search, "Advanced Search", SEARCH_WINDOW)
        self.find(search, "text", "Find All Occurrences Of").queryEditableText().setTextContents(
            "Bat*")
        results = self.open_from(search, "Find It!", "Search Results")
        self.check_window(results, "Search Results")
        self.close(results, "Ok")

        aliases = self.open_from(main, "Aliases", "Comic Character Aliases")
        self.check_window(aliases, "Comic Character Aliases")
        self.close(aliases, "Ok")

        wants = self.open(main, ("Record", "Want List..."), "Want List")
        self.check_window(wants, "Want List")
        self.close(wants, "Ok")

        self.walk_import(main)

        for item, title in [("Collection List", "Collection List"),
                            ("Show Cover", "Cover: Absolute Batman")]:
            self.check_window(self.open(main, ("Record", item), title), title)
        statistics = self.open(main, ("Record", "Statistics"), "Collection Statistics")
        # The figures are written once the counting, on a worker thread, is done.
        self.wait_for(lambda: self.enabled(self.find(statistics, "push button", "Save Chart...")),
                      "the statistics counted")
        self.check_window(statistics, "Collection Statistics", figures=STATISTICS_FIGURES)
        self.check_window(self.open(main, ("Help", "Contents"), "Pulpora Help"), "Pulpora Help")

        for menu, item, title, button in [
            ("Help", "About", "About Pulpora", "Ok"),
            ("File", "Back Up Collection...", "Back Up Collection", "Cancel"),
        ]:
            window = self.open(main, (menu, item), title)
            self.check_window(window, title)
            self.close(window, button)
        # The import left a step to undo, so each first asks whether the history may end.
        for item, title in [("Compact Database", "Compact Database"),
                            ("Repair Database", "Repair Database")]:
            question = self.open(main, ("File", item), "Pulpora")
            self.check_window(question, title + " (the undo history's question)")
            window = self.open_from(question, "OK", title)
            self.check_window(window, title)
            self.close(window, "Cancel")

    def walk_import(self, main):
        csv = os.path.join(self.folder, "walk.csv")
        with open(csv, "w", encoding="utf-8") as f:
            f.write(IMPORT_CSV)
        question = self.open(main, ("File", "Import Comics..."), "Import Comics")
        self.check_window(question, "Import Comics (the sample collection's question)")
        chooser = self.open_from(question, "Import into the Sample", "Import Comics")
        self.check_window(chooser, "Import Comics (the file chooser)")
        self.find(chooser, "text", "File name:").queryEditableText().setTextContents(csv)
        mapping = self.open_from(chooser, "Open", "Import Comics")
        self.check_window(mapping, "Import Comics (the column mapping)")
        summary = self.open_from(mapping, "Import", "Import Comics")
        self.check_window(summary, "Import Comics (the summary)")
        self.close(summary, "OK")

    def find_app(self):
        for app in self.pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Pulpora":
                return app
        return None

    def windows(self):
        return [w for w in self.app if w is not None]

    def window(self, title_start, besides=()):
        for w in self.windows():
            if w.name.startswith(title_start) and w not in besides and self.showing(w):
                return w
        return None

    def wait_for(self, probe, what, seconds=15):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if self.process.poll() is not None:
                raise SystemExit("Pulpora ended (status %s) while waiting for %s"
                                 % (self.process.returncode, what))
            found = probe()
            if found:
                return found
            time.sleep(0.1)
        raise SystemExit("no %s after %d seconds" % (what, seconds))

    def open(self, main, path, title):
        menu, item = path
        bar = self.find(main, "menu bar", "")
        return self.activate(self.find(self.find(bar, "menu item", menu), "menu item", item),
                             title, "%s > %s" % path)

    def open_from(self, window, button, title):
        return self.activate(self.find(window, "push button", button), title, button)

    def activate(self, control, title, what):
        if control is None:
            raise SystemExit("nothing to open %s with (%s)" % (title, what))
        before = self.windows()
        self.press(control)
        return self.wait_for(lambda: self.window(title, before), "window %s after %s"
                             % (title, what))

    def close(self, window, button):
        self.press(self.find(window, "push button", button))
        self.wait_for(lambda: window not in self.windows() or not self.showing(window),
                      "%s closed" % window.name)

    def press(self, control):
        # A press that opens a modal window is answered only once the window closes: the
        # answer is not waited for.
        self.Atspi.set_timeout(MODAL_TIMEOUT, STARTUP_TIMEOUT)
        try:
            control.queryAction().doAction(0)
        except self.GLib.GError as e:
            if "reply" not in e.message:
                raise
        finally:
            self.Atspi.set_timeout(NORMAL_TIMEOUT, STARTUP_TIMEOUT)

    def find(self, root, role, name):
        for child in root:
            if child is None:
                continue
            if child.getRoleName() == role and child.name == name:
                return child
            found = self.find(child, role, name)
            if found is not None:
                return found
        return None

    def has(self, acc, state):
        return acc.getState().contains(state)

    def showing(self, acc):
        return self.has(acc, self.pyatspi.STATE_SHOWING)

    def enabled(self, acc):
        return acc is not None and self.has(acc, self.pyatspi.STATE_ENABLED)

    # What a screen reader reads of one control.
    def value(self, acc):
        role = acc.getRoleName()
        if role in ("radio button", "check box", "toggle button"):
            return "checked" if self.has(acc, self.pyatspi.STATE_CHECKED) else "not checked"
        interfaces = self.pyatspi.listInterfaces(acc)
        if "Text" in interfaces:
            return acc.queryText().getText(0, -1)
        if "Value" in interfaces:
            return str(acc.queryValue().currentValue)
        if role == "combo box":
            # Qt's own combo box tells its value by the selected item of its list.
            for child in acc:
                if child is not None and "Selection" in self.pyatspi.listInterfaces(child):
                    selection = child.querySelection()
                    if selection.nSelectedChildren > 0:
                        return selection.getSelectedChild(0).name
        return None

    def controls(self, root, in_control=False):
        # A control's own parts (a combo box's list, a table's cells) are read as the
        # control, not each on its own. A filler shows nothing itself, so the controls in
        # it are read, but for a scroll area's viewport: an unnamed filler of its own.
        for child in root:
            if child is None or not self.showing(child):
                continue
            role = child.getRoleName()
            if not self.has(child, self.pyatspi.STATE_FOCUSABLE):
                yield from self.controls(child, in_control)
                continue
            if not (in_control and role == "filler" and not child.name and
                    child.childCount == 0):
                yield child
            if role == "filler":
                yield from self.controls(child, True)

    def labels(self, root):
        for child in root:
            if child is None or not self.showing(child):
                continue
            if child.getRoleName() == "label":
                yield child
            yield from self.labels(child)

    def check(self, window, control, check, passed, read):
        key = (window, control, check)
        self.checked.add(key)
        if not passed:
            self.failures.append(key + (read,))

    def check_window(self, acc, window, expected=None, options=None, figures=None):
        expected = dict(expected or {})
        options = dict(options or {})
        for control in self.controls(acc):
            role, name = control.getRoleName(), control.name
            self.check(window, name or "(%s without a name)" % role, "role",
                       role not in ("unknown", "invalid", "redundant object"), role)
            # A name is meaningful when it has a word in it, and no access-key marker.
            self.check(window, name or "(%s without a name)" % role, "name",
                       any(c.isalpha() for c in name) and "&" not in name, repr(name))
            table = options if role == "radio button" else expected
            if name in table:
                if table is options:
                    want_role, want = "radio button", table.pop(name)
                else:
                    want_role, want = table.pop(name)
                self.check(window, name, "role", role == want_role, role)
                if want is not None:
                    read = self.value(control)
                    self.check(window, name, "value", read == want, repr(read))
        for name in list(expected) + list(options):
            self.check(window, name, "present", False, "no focusable control by that name")
        for caption, want in (figures or {}).items():
            # A figure reads as its caption and its value, in its name or its text.
            read = ["%s %s" % (l.name, self.value(l) or "") for l in self.labels(acc)
                    if caption in l.name]
            self.check(window, caption, "value", any(want in r for r in read), repr(read))

    def verdict(self):
        known = set(KNOWN_FAULTS)
        failed = {f[:3] for f in self.failures}
        for f in self.failures:
            mark = "known fault" if f[:3] in known else "FAULT"
            print("%s: %s, %s: %s check read %s" % (mark, f[0], f[1], f[2], f[3]))
        fixed = [k for k in KNOWN_FAULTS if k in self.checked and k not in failed]
        for k in fixed:
            print("FIXED, take it out of KNOWN_FAULTS: %s, %s: %s" % k)
        unknown = [f for f in self.failures if f[:3] not in known]
        print("%d checks, %d known faults, %d other faults"
              % (len(self.checked), len(failed & known), len(unknown)))
        return 1 if unknown or fixed else 0


if __name__ == "__main__":
    sys.exit(main())
