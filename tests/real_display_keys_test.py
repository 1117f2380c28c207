#!/usr/bin/env python3
"""Where the keys go on a real desktop: the built program on a display of its
own (Xvfb) under a window manager (openbox), along chains of roads, each chain
from a fresh home. After each road a hand types with real X key events
(xdotool) at whatever the desktop gives them to; the test checks the active
window, where the keys landed, and that the databases read back unchanged.
The offscreen platform decides the focus itself, and its windows appear at
once, so only this shows a window in front without the keys.

The program follows VITALORA_ROAD (src/app/road.h): each road's steps, then a
"wait" at which the test checks and types, and goes on through the program's
standard input; "print" and "focus" steps tell it what the user reads on the
screen and where the keys went.

usage: real_display_keys_test.py <vitalora executable> [name ...]
With names, only the chains that hold a road whose name holds one run.
Needs Xvfb, openbox, xdotool and xprop (tools/setup.sh installs them)."""
import contextlib
import os
import random
import select
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# A window slow to come up under the sanitizers on two busy cores is still no fault.
WINDOW_WAIT = 60.0
# How long the window that should have the keys must hold them before they
# are typed: an activation the window system carries out late comes within it.
SETTLE = 0.8
# The whole test, failing roads and all, ends before ctest's time for it.
GIVE_UP = 1080

# Letters and a digit, where nothing asks for more.
PROBE = "Qz7"
ERASE = ("key:" + " ".join(["BackSpace"] * len(PROBE)),)
PANEL = " Vitalora"
DISC = "Disco"
BIORHYTHM = "Bioritmi  Vitalora"
CONTENTS = "Contenuti"


class Failed(Exception):
    pass


def xdotool(*args, check=True):
    r = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)
    if check and r.returncode != 0:
        raise Failed(f"xdotool {' '.join(args)}: {r.stderr.strip() or 'failed'}")
    # A title may begin with blanks: only the line's end goes.
    return r.stdout.rstrip("\n")


def shown_windows():
    """The windows that show, by their X ids: two windows may bear one title."""
    return set(xdotool("search", "--onlyvisible", "--name", ".", check=False).split())


def shown_titles():
    return sorted({xdotool("getwindowname", w, check=False) for w in shown_windows()} - {""})


def stacking_titles():
    """The titles of the program's windows as the desktop stacks them, bottom first (_NET_CLIENT_LIST_STACKING)."""
    r = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], capture_output=True, text=True, timeout=20)
    ids = r.stdout.partition("#")[2].replace(",", " ").split()
    return [xdotool("getwindowname", str(int(i, 16)), check=False) for i in ids]


def active_title():
    return xdotool("getactivewindow", "getwindowname", check=False)


def comes(condition, timeout, hold=0.0):
    """Whether condition() comes to hold, and holds on for hold seconds, within timeout seconds."""
    deadline = time.monotonic() + timeout
    since = None
    while True:
        now = time.monotonic()
        if condition():
            since = now if since is None else since
            if now - since >= hold:
                return True
        else:
            since = None
        if now > deadline:
            return False
        time.sleep(0.05)


def on_screen():
    return f"active: {active_title()!r}; shown: {shown_titles()}"


def wait_until(what, condition, timeout, hold=0.0):
    if not comes(condition, timeout, hold):
        raise Failed(f"{what} (after {timeout:.0f} s; {on_screen()})")


def type_keys(*keys):
    """Real key events, to the window and widget that has the keys on the desktop."""
    for k in keys:
        if k.startswith("key:"):
            xdotool("key", "--delay", "40", *k[4:].split())
        else:
            xdotool("type", "--delay", "40", k)


def end_group(p, first=signal.SIGKILL):
    """Ends the process and all it started; a server asked first (SIGTERM) takes its display's lock and socket away."""
    for sig in dict.fromkeys((first, signal.SIGKILL)):
        if p.poll() is None:
            with contextlib.suppress(ProcessLookupError):
                os.killpg(p.pid, sig)
        with contextlib.suppress(subprocess.TimeoutExpired):
            p.wait(timeout=5)
            return


def start_xvfb(number, log):
    """Xvfb on that display number once it takes connections, or None when the number is taken."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=log, start_new_session=True)
    os.close(write_end)
    # It writes the number when it is ready; it ends without a word when the display is someone else's.
    said = b""
    deadline = time.monotonic() + 30
    with open(read_end, "rb", buffering=0) as ready:
        while not said.endswith(b"\n") and select.select([ready], [], [], max(0.0, deadline - time.monotonic()))[0]:
            chunk = ready.read(16)
            if not chunk:
                break
            said += chunk
    if said.strip() == str(number).encode():
        return xvfb
    end_group(xvfb, signal.SIGTERM)
    return None


def start_display(tmp, started):
    """Xvfb on a free display number, openbox on it; the DISPLAY value."""
    log_path = os.path.join(tmp, "xvfb.log")
    # Numbers far from those people give their own displays by hand.
    numbers = random.sample(range(300, 1000), 20)
    with open(log_path, "w") as log:
        for number in numbers:
            xvfb = start_xvfb(number, log)
            if xvfb:
                started.append(xvfb)
                break
        else:
            raise Failed("Xvfb did not start: " + open(log_path).read()[-2000:])
    display = f":{number}"
    os.environ["DISPLAY"] = display  # for xdotool

    # openbox with a home of its own, so no one's desktop settings play a part.
    wm_home = os.path.join(tmp, "openbox")
    os.mkdir(wm_home)
    wm_env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": wm_home, "DISPLAY": display,
              "XDG_CONFIG_HOME": os.path.join(wm_home, "config")}
    started.append(subprocess.Popen(["openbox"], env=wm_env, stdout=subprocess.DEVNULL,
                                    stderr=open(os.path.join(tmp, "openbox.log"), "w"), start_new_session=True))
    # The window manager is up once it answers for the desktops.
    wait_until("openbox did not start", lambda: xdotool("get_num_desktops", check=False) != "", 30)
    return display


class Program:
    """The program along a chain of roads, from a home of its own; killed at
    the end, so the sanitized build's report on leaving (libdbus, with no
    session bus) never runs. What its road tells comes line by line."""

    def __init__(self, exe, display, road, tmp):
        self.home = tempfile.mkdtemp(dir=tmp, prefix="home.")
        env = dict(os.environ)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        for var, sub in (("XDG_DATA_HOME", ".local/share"), ("XDG_CONFIG_HOME", ".config"),
                         ("XDG_CACHE_HOME", ".cache"), ("XDG_RUNTIME_DIR", "runtime")):
            env[var] = os.path.join(self.home, sub)
            os.makedirs(env[var], mode=0o700)
        env.update(HOME=self.home, DISPLAY=display, QT_QPA_PLATFORM="xcb", VITALORA_ROAD=road,
                   ASAN_OPTIONS=":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"])))
        self.log = os.path.join(self.home, "errors.txt")
        self.process = subprocess.Popen([exe], env=env, cwd=self.home, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=open(self.log, "w"),
                                        start_new_session=True, text=True, encoding="utf-8", errors="replace")
        self.told = []  # what the road told, not yet read
        self.waits = self.answered = 0  # the waits reached, and those the test let go on
        self.arrived = threading.Condition()
        threading.Thread(target=self._listen, daemon=True).start()

    def _listen(self):
        for line in self.process.stdout:
            if line.startswith("road: "):
                with self.arrived:
                    self.told.append(line[6:].rstrip("\n"))
                    self.arrived.notify_all()
        with self.arrived:
            self.arrived.notify_all()

    def _next(self, timeout):
        with self.arrived:
            self.arrived.wait_for(lambda: self.told or self.process.poll() is not None, timeout)
            if self.told:
                return self.told.pop(0)
        self.alive()
        return None

    def reach_wait(self, timeout=WINDOW_WAIT):
        """Until the road stops at its next wait; what it told on the way is passed over."""
        deadline = time.monotonic() + timeout
        while True:
            line = self._next(max(0.0, deadline - time.monotonic()))
            if line is None:
                raise Failed(f"the road did not come to its next step in {timeout:.0f} s ({on_screen()})")
            if line == "wait":
                self.waits += 1
                return

    def said(self, what, timeout=20.0):
        """What the next thing the road tells says: `what`, then " = " and the text, unescaped."""
        line = self._next(timeout)
        if line is None or not line.startswith(what):
            raise Failed(f"the road told {line!r}, not {what!r}")
        text = line[len(what):]
        text = text[3:] if text.startswith(" = ") else text
        out, escaped = [], False
        for ch in text:
            if escaped:
                out.append({"r": "\r", "n": "\n"}.get(ch, ch))
                escaped = False
            elif ch == "\\":
                escaped = True
            else:
                out.append(ch)
        return "".join(out)

    def go(self):
        self.answered += 1
        try:
            self.process.stdin.write("\n")
            self.process.stdin.flush()
        except OSError:
            self.alive()
            raise Failed("the program does not read its road's input")

    def data(self):
        """Every row of every table of every database in the data folder, as the program left them on disk."""
        folder = os.path.join(self.home, ".local/share/vitalora/vitalora")
        out = {}
        for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
            if not name.endswith(".sqlite"):
                continue
            uri = f"file:{os.path.join(folder, name)}?mode=ro"
            try:
                with contextlib.closing(sqlite3.connect(uri, uri=True, timeout=10)) as db:
                    for (table,) in db.execute("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"):
                        out[f"{name}/{table}"] = sorted(db.execute(f'SELECT * FROM "{table}"').fetchall(), key=repr)
            except sqlite3.Error as e:
                raise Failed(f"{name} could not be read: {e}")
        return out

    def errors(self):
        with open(self.log, errors="replace") as f:
            return f.read()[-3000:]

    def alive(self):
        if self.process.poll() is not None:
            raise Failed(f"the program ended with code {self.process.returncode}")


def data_changes(before, after):
    changes = []
    for key in sorted(set(before) | set(after)):
        gone = [r for r in before.get(key, []) if r not in after.get(key, [])]
        came = [r for r in after.get(key, []) if r not in before.get(key, [])]
        if gone or came:
            changes.append(f"{key}: " + ", ".join([f"-{r}" for r in gone] + [f"+{r}" for r in came]))
    return changes


def settle_on(title, timeout=10.0, hold=SETTLE):
    """The window the road should leave active. The road has stopped by then:
    what is left is the window system's own time, and the windows' timers."""
    wait_until(f"{title!r} is not the active window", lambda: active_title() == title, timeout, hold)


def settled(title, wrong, hold=SETTLE):
    """As settle_on, but a wrong window is told in `wrong`: the hand types all the same, to show where the keys go."""
    try:
        settle_on(title, hold=hold)
    except Failed as e:
        wrong.append(str(e))


def where(focus):
    """The control (or window) that had the keys, as the road told it."""
    return focus.partition(" = ")[0]


def judge(wrong, found):
    if wrong:
        raise Failed("; ".join(wrong))
    return found


# --- what a hand does after a road, and what it checks ---
#
# A check walks the end of its road: `tail` is what the road does after its
# own steps (its waits, and what it tells), and `run(p)` answers it, up to the
# last wait, which the chain answers. It says what it found.

class Lands:
    """The window titled `title` is active and takes what the hand types: the
    keys go to `window`, to a control of it that shows (`box` when named), and
    no database changes."""
    tail = ["wait", "focus", "wait"]

    def __init__(self, title, window, keys=(PROBE,), box=None, changes=None, undo=(), reads=None):
        self.title, self.window, self.keys, self.box = title, window, keys, box
        # What the box reads after the keys, when they type more than the probe.
        self.reads = reads
        # What the keys may write, as a check of the rows before and after.
        self.changes = changes
        # Keys that take back what was typed into a box, once it is seen there.
        self.undo = undo

    def run(self, p):
        p.reach_wait()
        wrong = []
        settled(self.title, wrong)
        before, windows = p.data(), shown_windows()
        self.type(p)
        p.go()
        focus = p.said("focus ")
        p.reach_wait()
        at = where(focus)
        if at.split(".")[0].split(" ")[0] != self.window:
            wrong.append(f"the keys went to {at}, not {self.box or self.window}")
        elif self.box and at.split(" ")[0] != self.box:
            wrong.append(f"the keys went to {at}, not {self.box}")
        elif at.endswith("(hidden)") or at.endswith("(covered)"):
            wrong.append(f"the keys went to {at}, which does not show")
        elif self.reads is not None and focus.partition(" = ")[2] != self.reads:
            wrong.append(f"{at} reads {focus.partition(' = ')[2]!r}, not {self.reads!r}")
        elif self.undo and self.reads is None and PROBE not in focus.partition(" = ")[2]:
            wrong.append(f"{PROBE!r} typed is not in {at}: {focus.partition(' = ')[2]!r}")
        if self.undo:
            type_keys(*self.undo)
        if active_title() != self.title:
            wrong.append(f"after the keys {active_title()!r} is active")
        if self.changes:
            wrong += self.changes(before, p.data())
        else:
            wrong += [f"the keys wrote {c}" for c in data_changes(before, p.data())]
        came = shown_windows() - windows
        if came:
            wrong.append(f"the keys brought up {sorted(xdotool('getwindowname', w, check=False) for w in came)}")
            type_keys("key:Escape")
        return judge(wrong, f"keys in {at}")

    def type(self, p):
        type_keys(*self.keys)


class TabRound:
    """The window titled `title` is active: Tab pressed `presses` times stops
    only on controls of `window` that show (none hidden, none covered), and
    writes nothing."""

    def __init__(self, title, window, presses=10):
        self.title, self.window, self.presses = title, window, presses
        self.tail = ["wait"] + ["focus", "wait"] * presses

    def run(self, p):
        p.reach_wait()
        wrong = []
        settled(self.title, wrong)
        before = p.data()
        stops = []
        for n in range(1, self.presses + 1):
            type_keys("key:Tab")
            p.go()
            at = where(p.said("focus "))
            p.reach_wait()
            stops.append(at)
            if at.endswith("(hidden)") or at.endswith("(covered)"):
                wrong.append(f"Tab {n} stopped on {at}")
            elif at.split(".")[0].split(" ")[0] != self.window:
                wrong.append(f"Tab {n} took the keys to {at}")
        wrong += [f"Tab wrote {c}" for c in data_changes(before, p.data())]
        return judge(wrong, "Tab stops on " + ", ".join(dict.fromkeys(stops)))


class Answered:
    """The road's last step asks in a box titled `box`: the hand answers it
    with `keys` (Return is the first button, Tab the next, Escape the last),
    then `then`."""

    def __init__(self, box, keys, then):
        self.box, self.keys, self.then = box, keys, then
        self.tail = then.tail

    def run(self, p):
        wait_until(f"no box {self.box!r} came up", lambda: p.process.poll() is not None or self.box in shown_titles(),
                   WINDOW_WAIT)
        p.alive()
        settle_on(self.box)
        type_keys(*self.keys)
        wait_until(f"the box {self.box!r} stayed", lambda: self.box not in shown_titles(), 20)
        return self.then.run(p)


class BackToPanel(Lands):
    """The section window is active; Alt+F4 closes it, and the panel left in
    front takes the name typed: "Mario", Tab, "Rossi", Enter make no card and
    change none."""
    tail = ["wait"] + Lands.tail

    def __init__(self, section):
        super().__init__(PANEL, "Form2", keys=("Mario", "key:Tab", "Rossi", "key:Return"))
        self.section = section

    def run(self, p):
        p.reach_wait()
        settle_on(self.section)
        type_keys("key:alt+F4")
        wait_until(f"{self.section!r} did not close", lambda: self.section not in shown_titles(), 20)
        p.go()
        return super().run(p)


def one_new_card(before, after):
    key = "Dati.sqlite/Utente"
    came = [r for r in after.get(key, []) if r not in before.get(key, [])]
    gone = [r for r in before.get(key, []) if r not in after.get(key, [])]
    others = [c for c in data_changes(before, after) if not c.startswith(key)]
    if len(came) == 1 and not gone and "Mario" in came[0] and "Rossi" in came[0] and not others:
        return []
    return ["the name did not make one new card: " + ("; ".join(data_changes(before, after)) or "nothing written")]


class Converter(Lands):
    """The converter takes the amount typed: below the least it converts, it says so."""

    def __init__(self, amount):
        super().__init__("Convertitore Euro", "Euro1", keys=(amount, "key:Return"), box="Euro1.Text1")

    def type(self, p):
        type_keys(*self.keys)
        # The box the converter answers with is the proof the amount reached it.
        if not comes(lambda: "Cifra troppo piccola" in shown_titles(), 20):
            raise Failed(f"typed {self.keys[0]} and Enter: no 'Cifra troppo piccola' from the converter "
                         f"({on_screen()})")
        type_keys("key:Return")
        wait_until("the converter's box stayed", lambda: "Cifra troppo piccola" not in shown_titles(), 20)


class EnterAsks(Lands):
    """Enter on the button holding the keys brings up a window titled `asked`, which `answer` closes;
    then the keys are back in `window`, and nothing is written."""

    def __init__(self, title, window, asked, answer):
        super().__init__(title, window, keys=("key:Return",))
        self.asked, self.answer = asked, answer

    def type(self, p):
        type_keys(*self.keys)
        if not comes(lambda: self.asked in shown_titles(), WINDOW_WAIT):
            raise Failed(f"Enter brought up no {self.asked!r} ({on_screen()})")
        settle_on(self.asked)
        type_keys(self.answer)
        wait_until(f"{self.asked!r} stayed", lambda: self.asked not in shown_titles(), 20)
        settle_on(self.title)


# The exercise's answers to a key (three line breaks, then the text): right;
# right at levels 5 and 6, with the question on the staff that follows; and
# wrong, the first, second and third time on the same question.
ANSWER_START = "\r\n" * 3
RIGHT = "Bene, la nota è esatta; premi Riprova  per continuare  con l'esercizio."
ON_THE_STAFF = "Bene, la nota è esatta; sai indicare\r\nla  posizione  sul  pentagramma ?\r\n(Clicca fra le linee o su Riprova)."
WRONG = ["Non è corretto,  prova a cliccare\r\nsu un altro tasto o premi Riprova.",
         "Non è ancora corretto, concentrati\r\ne prova a cliccare su un altro tasto\r\no premi Riprova.",
         "Hai sbagliato di nuovo, rilassati e prova a fare l'ultimo tentativo (hai letto il paragrafo sulla memoria?)"]


class Judged:
    """The exercise at `level` has the keys: the letter D (the Mi key) typed is
    judged, and the exercise's label gives the answer for it."""

    def __init__(self, level, title=DISC, keys=("d",), answers=None):
        self.level, self.title, self.keys = level, title, keys
        self.answers = answers or ([ON_THE_STAFF] if (level or 0) >= 5 else [RIGHT]) + WRONG
        self.tail = (["print Form15.Label44"] if level is not None else []) + \
            ["wait", "print Form15.Label78", "focus", "wait"]

    def run(self, p):
        wrong = []
        if self.level is not None:
            level = p.said("Form15.Label44")
            if level != f"Liv. {self.level}":
                wrong.append(f"the exercise is at {level!r}, not at 'Liv. {self.level}'")
        p.reach_wait()
        settled(self.title, wrong)
        before = p.data()
        type_keys(*self.keys)
        p.go()
        answer = p.said("Form15.Label78")
        focus = p.said("focus ")
        p.reach_wait()
        said = answer.removeprefix(ANSWER_START).replace("\r\n", " / ")
        if answer not in [ANSWER_START + a for a in self.answers]:
            wrong.append(f"typed {'+'.join(self.keys)}: the exercise says {said!r} (the keys went to {where(focus)})")
        wrong += [f"the keys wrote {c}" for c in data_changes(before, p.data())]
        return judge(wrong, f"{said[:40]!r}...")


class TourGoesOn:
    """The bar is active over the step's windows: Space on its forward button
    shows the next step, whose guide text begins with `guide`."""
    tail = ["wait", "print MDIForm1.Label3", "focus", "wait"]

    def __init__(self, guide, gone=None):
        self.guide, self.gone = guide, gone

    def run(self, p):
        p.reach_wait()
        wrong = []
        # A window the step opens may take the keys in its own start-up (the newspaper's, 0.8 s after it
        # loads); the bar takes them back a second after it shows: it must hold them past both.
        settled("Presentazione", wrong, hold=2.0)
        before = p.data()
        type_keys("key:space")
        p.go()
        guide = p.said("MDIForm1.Label3")
        focus = p.said("focus ")
        p.reach_wait()
        if not guide.startswith(self.guide):
            wrong.append(f"Space (the keys went to {where(focus)}) left the guide text {guide[:60]!r}...")
        if self.gone and not comes(lambda: self.gone not in shown_titles(), 10):
            wrong.append(f"the next step left {self.gone!r} open")
        wrong += [f"the keys wrote {c}" for c in data_changes(before, p.data())]
        return judge(wrong, f"Space went on, keys in {where(focus)}")


class Stacked:
    """The windows titled in `order` stand on the desktop in that order, bottom
    to top, and stay so: the window the program showed last over those shown
    before it."""
    tail = ["wait"]

    def __init__(self, *order):
        self.order = order

    def run(self, p):
        p.reach_wait()

        def stacked():
            titles = stacking_titles()
            if not all(t in titles for t in self.order):
                return False
            at = [len(titles) - 1 - titles[::-1].index(t) for t in self.order]
            return at == sorted(at)
        if not comes(stacked, 15, hold=2.0):
            raise Failed(f"bottom to top the desktop stacks {stacking_titles()}, not {list(self.order)} in order")
        return f"stacked {' < '.join(repr(t) for t in self.order)}"


class KeysOpen:
    """The window titled `title` is active: `keys` typed there bring up the
    window titled `opened`, which then stands over the program's windows as
    the active one and stays so, whatever the timers behind it do; the keys
    are on `box`, and Enter there closes the window again."""
    tail = ["wait", "focus", "wait"]

    def __init__(self, title, keys, opened, box):
        self.title, self.keys, self.opened, self.box = title, keys, opened, box

    def run(self, p):
        p.reach_wait()
        wrong = []
        settled(self.title, wrong)
        type_keys(*self.keys)
        wait_until(f"{'+'.join(k[4:] for k in self.keys)} brought up no {self.opened!r}",
                   lambda: self.opened in shown_titles(), WINDOW_WAIT)

        def in_front():
            stack = stacking_titles()
            return bool(stack) and stack[-1] == self.opened and active_title() == self.opened
        if not comes(in_front, 20, hold=1.0):
            wrong.append(f"bottom to top the desktop stacks {stacking_titles()}, {active_title()!r} active, "
                         f"not {self.opened!r} in front")
        p.go()
        at = where(p.said("focus "))
        p.reach_wait()
        if at != self.box:
            wrong.append(f"the keys are on {at}, not on {self.box}")
        type_keys("key:Return")
        if not comes(lambda: self.opened not in shown_titles(), 10):
            wrong.append(f"Enter left {self.opened!r} open")
            # Brought in front and closed there, so the chain goes on from the window under it.
            for w in xdotool("search", "--name", f"^{self.opened}$", check=False).split():
                xdotool("windowactivate", "--sync", w, "key", "alt+F4", check=False)
        return judge(wrong, f"{self.opened!r} in front, keys on {at}")


class Settles:
    """The window titled `title` comes to the front with the keys, and the
    road goes on once it has: a hand takes a moment before its next step."""
    tail = ["wait"]
    quiet = True

    def __init__(self, title):
        self.title = title

    def run(self, p):
        p.reach_wait()
        settle_on(self.title)


class InFront:
    """Two seconds after the road's last step the window titled `title` stands
    over the program's other windows and is the active one, and stays so for a
    second, whatever the timers of the windows behind it do; the keys typed go
    to a control of `window` that shows, the pointer over the program is the
    arrow, and each control of `prints` reads the text given with it."""

    def __init__(self, title, window, prints=(), undo=()):
        self.title, self.window, self.prints = title, window, prints
        # Keys that take back what was typed into a box, so that closing asks nothing.
        self.undo = undo
        self.tail = ["wait", "pointer", "focus"] + [f"print {c}" for c, _ in prints] + ["wait"]

    def run(self, p):
        p.reach_wait()
        wrong = []
        # The road stops 0.3 s after its last step: the two seconds are up 1.7 s later.
        time.sleep(1.7)

        def in_front():
            stack = stacking_titles()
            return bool(stack) and stack[-1] == self.title and active_title() == self.title
        if not comes(in_front, 1.2, hold=1.0):
            wrong.append(f"bottom to top the desktop stacks {stacking_titles()}, {active_title()!r} active, "
                         f"not {self.title!r} in front")
        before, windows = p.data(), shown_windows()
        type_keys(PROBE)
        p.go()
        pointer = p.said("pointer")
        focus = p.said("focus ")
        printed = [p.said(c) for c, _ in self.prints]
        p.reach_wait()
        if self.undo:
            type_keys(*self.undo)
        at = where(focus)
        if at.split(".")[0].split(" ")[0] != self.window:
            wrong.append(f"the keys went to {at}, not {self.window}")
        elif at.endswith("(hidden)") or at.endswith("(covered)"):
            wrong.append(f"the keys went to {at}, which does not show")
        if pointer != "arrow":
            wrong.append(f"the pointer is the {pointer}")
        for (c, want), got in zip(self.prints, printed):
            if got != want:
                wrong.append(f"{c} reads {got!r}, not {want!r}")
        wrong += [f"the keys wrote {c}" for c in data_changes(before, p.data())]
        came = shown_windows() - windows
        if came:
            wrong.append(f"the keys brought up {sorted(xdotool('getwindowname', w, check=False) for w in came)}")
            type_keys("key:Escape")
        return judge(wrong, f"{self.title!r} in front, keys in {at}")


class Road:
    def __init__(self, name, steps, check):
        self.name, self.steps, self.check = name, steps, check


def steps(text):
    return [s.strip() for s in text.split(";") if s.strip()]


def go_on(name, text, settle=None):
    """Steps the chain takes on its way, checking nothing, or only that the window titled `settle` comes up."""
    return Road(name, steps(text), Settles(settle) if settle else None)


# --- the chains ---

def start_window_chain():
    """From the start window: the windows its icons open, each shown by an
    opener or by the handler itself, and the disc window, where the note
    exercise is walked at every level by each arrow and double click."""
    roads = [
        Road("the start window's version icon (Form1.Image5)", steps("click Form1.Image5"),
             Lands("  Versione", "Ver")),
        go_on("the version window closed", "close Ver"),
        Road("the start window's help, Sì", steps("click Form1.Image17"),
             Answered("Help integrato", ["key:Return"], Lands(CONTENTS, "Form5"))),
        go_on("the contents window closed", "close Form5"),
        Road("the start window's Augustine (Form1.Label2)", steps("click Form1.Label2"), Lands(CONTENTS, "Form5")),
        go_on("the contents window closed", "close Form5"),
        Road("the start window's hot spot (Form1.Label13)", steps("click Form1.Label13"), Lands(CONTENTS, "Form5")),
        Road("Tab round the contents window's page", [], TabRound(CONTENTS, "Form5")),
        # F11's last step gives the contents window's box the keys; the version window takes them half a second later.
        Road("F11 in the contents window", [], KeysOpen(CONTENTS, ["key:F11"], "  Versione", "Ver.Command1")),
        go_on("the contents window closed", "close Form5"),
        Road("the start window's Plato (Form1.Label3)", steps("click Form1.Label3"),
             Lands("Platone", "Platone")),
        go_on("the book and the contents window closed", "close Platone; close Form5"),
        Road("the start window's newspaper (Form1.Image18)", steps("click Form1.Image18"),
             Lands(" Giornale", "News1")),
        Road("Tab round the newspaper's reading view", [], TabRound(" Giornale", "News1")),
        # Closed, the grid hands the keys to the title box, which shows.
        Road("the newspaper's grid shown and closed, then typed at", steps("pick News1.mnuGriglia; pick News1.mnuGriglia"),
             Lands(" Giornale", "News1", box="News1.Text1", undo=ERASE)),
        # Enter on the button that has the keys, the one that shows where "&OK" lies beneath: the save
        # prompt's chooses a folder (given up by Esc), the print prompt's prints (with no printer, to a
        # file it names in a box); the open prompt's "&No" closes it. Nothing written.
        Road("the newspaper's save prompt answered by Enter", steps("pick News1.mnuSalva"),
             EnterAsks(" Giornale", "News1", "Salva", "key:Escape")),
        Road("the newspaper's print prompt answered by Enter", steps("pick News1.mnuStampa"),
             EnterAsks(" Giornale", "News1", "Stampa", "key:Return")),
        Road("the newspaper's open prompt answered by Enter", steps("pick News1.mnuApri"),
             Lands(" Giornale", "News1", keys=("key:Return",))),
        go_on("the newspaper closed", "close News1"),
        Road("the start window's book (Form1.Image25)", steps("click Form1.Image25"),
             Lands("La Calzatura", "Calz")),
        Road("the start window's biorhythm (Form1.Image24), over the book", steps("click Form1.Image24"),
             Lands(BIORHYTHM, "Bio1")),
        go_on("the book again, over the biorhythm", "click Form1.Image25", settle="La Calzatura"),
        Road("the biorhythm again, behind the book", steps("click Form1.Image24"), Lands(BIORHYTHM, "Bio1")),
        Road("the biorhythm again twice, behind the book", steps("click Form1.Image25; click Form1.Image24; "
                                                                 "click Form1.Image24"), Lands(BIORHYTHM, "Bio1")),
        go_on("the biorhythm and the book closed", "close Bio1; close Calz"),
        Road("the start window's disc (Form1.Image2)", steps("click Form1.Image2"), Lands(DISC, "Form15")),
        # Ctrl+B opens the keyboard frame, "Esercizio" puts the first question.
        Road("the note exercise started, Liv. 0", steps("pick Form15.mnuTabella; click Form15.Image43"), Judged(0)),
        Road("\"Ottava attiva\" answered No", steps("click Form15.Label12"),
             Answered("Ottava attiva", ["key:Tab", "key:Return"], Judged(None))),
    ]
    # Up one level a click from Liv. 0 round to Liv. 0, then down one a click round again.
    for arrow, levels in (("Image30", [1, 2, 3, 4, 5, 6, 0]), ("Image29", [6, 5, 4, 3, 2, 1, 0])):
        for n, level in enumerate(levels):
            came = ([0] + levels)[n]
            roads.append(Road(f"the exercise at Liv. {level} by {arrow} from Liv. {came}",
                              steps(f"click Form15.{arrow}"), Judged(level)))
            if (arrow, level) == ("Image30", 1):
                # Each question is answered twice at most: the third right key would end the exercise.
                roads.append(Road("\"Ottava attiva\" answered by Esc", steps("click Form15.Label12"),
                                  Answered("Ottava attiva", ["key:Escape"], Judged(None))))
    # A double click: the click first, then what the double click does at the level the click left.
    for arrow, came, level in (("Image30", 0, 3), ("Image30", 3, 6), ("Image30", 6, 3), ("Image29", 3, 0),
                               ("Image29", 0, 3)):
        roads.append(Road(f"the exercise at Liv. {level} by a double click on {arrow} from Liv. {came}",
                          steps(f"dblclick Form15.{arrow}"), Judged(level)))
    roads += [
        go_on("down to Liv. 2, the keyboard window closed", "click Form15.Image29"),
        # Ctrl+D is the keyboard window's Mi 2: it judges the exercise's note too.
        Road("\"Ottava attiva\" answered Sì", steps("click Form15.Label12"),
             Answered("Ottava attiva", ["key:Return"],
                      Judged(None, title="Tastiera", keys=("key:ctrl+d",), answers=[RIGHT] + WRONG))),
    ]
    return roads


SECTIONS = [
    # The panel's icon, the window, its title and the item that leads back to the panel.
    ("Form2.Image27", "Form3", "Introduzione", "Form3.mnuIni"),
    ("Form2.Image16", "Form4", "Corpo", "Form4.mnuIni"),
    ("Form2.Image17", "Form6", "Fitness", "Form6.mnuIni"),
    ("Form2.Image18", "Form7", "Mente", "Form7.mnuIni"),
    ("Form2.Image19", "Form8", "Mente (esercizio)", "Form8.mnuIni"),
    ("Form2.Image20", "Form9", "Anima", "Form9.mnuIni"),
    ("Form2.Image21", "Form10", "Anima (potenziamento)", "Form10.mnuIni"),
    ("Form2.Image24", "Form15", DISC, "Form15.mnuIni"),
    ("Form2.Image26", "Form14", "Disco (testi)", "Form14.mnuInizio"),
    ("Form2.Image14", "Form11", "Archivio", "Form11.mnuChiudi"),
    ("Form2.Image15", "Form11", "Archivio", "Form11.mnuChiudi"),
    ("Form2.Image22", "Form11", "Archivio", "Form11.mnuChiudi"),
    ("Form2.Image23", "Form11", "Archivio", "Form11.mnuChiudi"),
]


def panel_chain():
    """From the control panel: every section its icons open and the way back,
    the contents openers, the panel back by Alt+F4 with no card and with one,
    the windows the fitness offer and the soul empowerment open themselves,
    and the converter over the book archive."""
    roads = [Road("the start command (Form1.Image22)", steps("click Form1.Image22"),
                  Lands(PANEL, "Form2", box="Form2.Text1", undo=ERASE))]
    roads.append(Road("Tab round the control panel", [], TabRound(PANEL, "Form2")))
    # A help page closed by Enter gives the name box back as it was: the letters go on after the ones typed.
    roads.append(Road("the name prompt's help page (F4) closed by Enter, the name typed on", [],
                      Lands(PANEL, "Form2", keys=("Li", "key:F4", "key:Return", "a"), box="Form2.Text1", reads="Lia",
                            undo=ERASE)))
    for icon, window, title, home in SECTIONS:
        # The archive's card box has the keys: what is typed there is taken back, or closing would ask to save it.
        roads.append(Road(f"the panel's {icon}", steps(f"click {icon}"),
                          Lands(title, window, undo=ERASE if window == "Form11" else ())))
        if window == "Form6":
            # The first view: the start picture over the level question.
            roads.append(Road("Tab round the fitness window's first view", [], TabRound(title, window)))
        if icon == "Form2.Image15":
            # The grid view over the card takes the keys: none reach the card's boxes beneath.
            roads.append(Road("the book archive's grid view (Ctrl+B) typed at", steps("pick Form11.mnuGri"),
                              Lands(title, window)))
            roads.append(go_on("the grid view closed", "pick Form11.mnuGri"))
        # The way back is the same for every section window; the disc texts and the archive have their own.
        if icon in ("Form2.Image27", "Form2.Image26", "Form2.Image14"):
            roads.append(Road(f"the panel back by {home}", steps(f"pick {home}"), Lands(PANEL, "Form2")))
        else:
            roads.append(go_on(f"the panel back by {home}", f"pick {home}"))
    roads += [
        Road("the panel's grid hint icon (Form2.Image8)", steps("click Form2.Image8"), Lands(CONTENTS, "Form5")),
        go_on("the contents window closed", "close Form5"),
        Road("the panel's Inizio label (Form2.Label25)", steps("click Form2.Label25"), Lands(CONTENTS, "Form5")),
        go_on("the contents window closed", "close Form5"),
        Road("the panel back from the fitness section by Alt+F4, no card", steps("click Form2.Image17"),
             BackToPanel("Fitness")),
        Road("the panel's New, a name given", steps("pick Form2.mnuNew"),
             Lands(PANEL, "Form2", keys=("Mario", "key:Tab", "Rossi", "key:Return"), changes=one_new_card)),
        Road("the panel back from the fitness section by Alt+F4, with a card", steps("click Form2.Image17"),
             BackToPanel("Fitness")),
        Road("the fitness section's offer of the biorhythm, Sì",
             steps("click Form2.Image17; click Form6.Image78; type Form6.Text1 05/03/1960; click Form6.Command7"),
             Answered("Bioritmi", ["key:Return"], Lands(BIORHYTHM, "Bio1"))),
        go_on("the biorhythm closed, back to the panel", "close Bio1; pick Form6.mnuIni"),
        # The section's own focus timer gives it the keys half a second after it opens.
        go_on("the soul empowerment section", "click Form2.Image21", settle="Anima (potenziamento)"),
        Road("the soul empowerment's Gospel (Form10.MnuVangelo)", steps("pick Form10.MnuVangelo"),
             Lands("Vangelo di S.Giovanni", "Vang")),
        go_on("the Gospel closed", "close Vang"),
        Road("the soul empowerment's Plato (Form10.mnuPlatone)", steps("pick Form10.mnuPlatone"),
             Lands("Platone", "Platone")),
        go_on("Plato closed", "close Platone"),
        # The summary table shows itself once more 300 ms later, and takes the keys again.
        go_on("the soul empowerment's summary table", "pick Form10.mnuTabella", settle="Anima (potenziamento)"),
        Road("the soul empowerment's biorhythm (Form10.Image18), Sì", steps("click Form10.Image18"),
             Answered("Bioritmi", ["key:Return"], Lands(BIORHYTHM, "Bio1"))),
        go_on("the biorhythm closed, back to the panel", "close Bio1; pick Form10.mnuIni"),
        Road("the converter from the book archive's price", steps("pick Form2.mnuLibri; click Form11.Label16"),
             Converter("12")),
        Road("the converter again, after a click back into the archive", steps("click Form11.Text4; click Form11.Label16"),
             Converter("5")),
    ]
    return roads


def tour_chain():
    """The presentation: two steps that show their windows behind the bar,
    which keeps the keys."""
    return [
        go_on("the presentation opened, its index", "click Form1.Image21; click MDIForm1.Command61"),
        Road("the tour's step 11 (the body section behind the bar)", steps("click MDIForm1.Label10"),
             TourGoesOn("L'applicazione prevede in ogni paragrafo una spiegazione preliminare")),
        # A hand reads the step before it goes on: the bar's own focus timers come round (one second after it shows).
        go_on("on to step 13", "click MDIForm1.Command13", settle="Presentazione"),
        Road("the tour's step 14 (the newspaper behind the bar)", steps("click MDIForm1.Command14"),
             TourGoesOn("Nella Tabella raffigurata in sottofondo", gone=" Giornale")),
    ]


def tour_under_book_chain():
    """The presentation's icon, then the book a tenth of a second later: the
    bar its timer opens 300 ms after the icon comes up under the book, which
    keeps the keys."""
    return [
        Road("the presentation's icon, then the book 0.1 s later", steps("click Form1.Image21; next 100; "
                                                                       "click Form1.Image25"),
             Lands("La Calzatura", "Calz")),
        Road("the bar under the book", [], Stacked("Presentazione", "La Calzatura")),
    ]


def tour_index_chain():
    """The tour's index straight from the start window: "Archivi" loads the
    panel, then the archive, in one event; the archive stands over the panel
    (whose own fit shows it again 20 ms later), the bar over both. Then
    "Disco", whose window takes its keys a second after it opens; then step
    35, the soul empowerment over the biorhythm, the bar over both."""
    return [
        go_on("the presentation opened, its index", "click Form1.Image21; click MDIForm1.Command61"),
        Road("the tour's index entry Archivi (MDIForm1.Label16)", steps("click MDIForm1.Label16"),
             Stacked(PANEL, "Archivio", "Presentazione")),
        # The disc window's own focus timer comes round after the bar's: the bar keeps the keys.
        go_on("back to the index", "click MDIForm1.Command61"),
        Road("the tour's index entry Disco (MDIForm1.Label17)", steps("click MDIForm1.Label17"),
             TourGoesOn("Ad esempio premendo F5, si avranno informazioni sulla musicoterapia")),
        # Step 35 shows the biorhythm last; the soul empowerment's own timer then brings its page over it.
        go_on("the chapter Anima potenziamento, on to step 34",
              "click MDIForm1.Command61; click MDIForm1.Label15; next 1500; click MDIForm1.Command34", settle="Presentazione"),
        Road("the tour's step 35 (the biorhythm behind the soul empowerment)", steps("click MDIForm1.Command35"),
             Stacked(BIORHYTHM, "Anima (potenziamento)", "Presentazione")),
        Road("the tour's step 35, the bar keeps the keys", [],
             TourGoesOn("In questo paragrafo viene effettuata una verifica", gone=BIORHYTHM)),
    ]


class ReadBack:
    """The window titled `title` is active: a hand types `keys` (each group a moment after the one
    before, as a hand waits for a menu to open), the road then prints `shown`, whose text `reads`
    accepts, the keys are on a control of `window` that shows, and no database changes."""

    def __init__(self, title, window, keys, shown, reads, expected):
        self.title, self.window, self.keys = title, window, keys
        self.shown, self.reads, self.expected = shown, reads, expected
        self.tail = ["wait", f"print {shown}", "focus", "wait"]

    def run(self, p):
        p.reach_wait()
        wrong = []
        settled(self.title, wrong)
        before = p.data()
        for group in self.keys:
            type_keys(*group)
            time.sleep(0.6)
        p.go()
        shown = p.said(self.shown)
        at = where(p.said("focus "))
        p.reach_wait()
        if not self.reads(shown):
            wrong.append(f"{self.shown} reads {shown!r}, not {self.expected} (the keys went to {at})")
        if at.split(".")[0] != self.window:
            wrong.append(f"the keys went to {at}, not to {self.window}")
        elif at.endswith("(hidden)") or at.endswith("(covered)"):
            wrong.append(f"the keys went to {at}, which does not show")
        if active_title() != self.title:
            wrong.append(f"after the keys {active_title()!r} is active")
        wrong += [f"the keys wrote {c}" for c in data_changes(before, p.data())]
        return judge(wrong, f"{self.shown} reads {shown!r}, keys in {at}")


def at_least(words, least):
    """A text that is `words` followed by an amount written the Italian way (1.234,50) of `least` or more."""
    def reads(text):
        if not text.startswith(words):
            return False
        try:
            return float(text[len(words):].replace(".", "").replace(",", ".")) >= least
        except ValueError:
            return False
    return reads


def keys_alone_chain():
    """Views driven by keys alone from where they leave the keys: the panel's
    name search with both grids up (F12, F11), its Opzioni menu by Alt+O and
    the item's letter, "Blu" typed and Enter; then the book archive's total
    page, whose Enter gives the total."""
    cards = ("click Form1.Image22; type Form2.Text1 Blu; type Form2.Text2 Verdi; key Form2.Text2 13; "
             "pick Form2.mnuNew; type Form2.Text1 Gino; type Form2.Text2 Neri; key Form2.Text2 13")
    return [
        go_on("the panel, two cards named, Gino's the run's", cards, settle=PANEL),
        # The grids go before the prompt shows: "Blu" reaches its box, no grid cell, and finds Blu's card.
        Road("the panel's name search over both grids, by keys", [],
             ReadBack(PANEL, "Form2", [("key:F12",), ("key:F11",), ("key:alt+o",), ("c",), ("Blu", "key:Return")],
                      "Form2.Label9", lambda t: t.startswith("Per  Blu"), "'Per  Blu...'")),
        go_on("the book archive, a book of 12,50 added, its total page",
              "pick Form2.mnuLibri; click Form11.Label59; type Form11.Text1 Primo; type Form11.Text12 12,50; "
              "key Form11.Text12 13; click Form11.Label49", settle="Archivio"),
        # "O&K" lies over "&OK" and holds the keys: Enter adds the prices up, the book's among them.
        Road("the book archive's total page answered by Enter", [],
             ReadBack("Archivio", "Form11", [("key:Return",)], "Form11.Label38", at_least("Spesa totale = ", 12.5),
                      "'Spesa totale = ' and a sum of 12,50 or more")),
    ]


class FoundListTwice:
    """The contents window's data search has walked its pages: the keys,
    brought round to the found list by Shift+Tab, open one found title with
    Enter, then, with its page over the list, Down and Enter open the next;
    the list keeps the keys all the while."""
    # Each a short pause of the road: while the search walks, the command label reads "Stop ricerca - Annulla".
    POLLS, ROUND = 30, 12
    tail = (["wait"] + ["print Form5.Label2", "wait"] * POLLS + ["focus", "wait"] * ROUND +
            ["print Form5.Label7", "wait"] + ["print Form5.Label7", "focus", "wait"] * 2)

    def run(self, p):
        p.reach_wait()
        ended = False
        for _ in range(self.POLLS):
            p.go()
            ended = ended or p.said("Form5.Label2") == "Ricerca dati"
            p.reach_wait()
            if not ended:
                time.sleep(1.0)
        if not ended:
            raise Failed("the data search did not come to its end")
        wrong = []
        settled(CONTENTS, wrong)
        at = None
        for _ in range(self.ROUND):
            if at != "Form5.List1":
                type_keys("key:shift+Tab")
            p.go()
            at = where(p.said("focus ")).split(" ")[0]
            p.reach_wait()
        if at != "Form5.List1":
            raise Failed(f"Shift+Tab did not bring the keys to the found list: they are on {at}")
        p.go()
        opened = [p.said("Form5.Label7")]  # the page the walk ended on
        p.reach_wait()
        # Past "Argomenti correlati:" and the search's own header to its first title, then on to the next.
        for keys in (("key:Home", "key:Down", "key:Down", "key:Return"), ("key:Down", "key:Return")):
            type_keys(*keys)
            p.go()
            title = p.said("Form5.Label7")
            focus = p.said("focus ")
            p.reach_wait()
            if title in opened:
                wrong.append(f"{'+'.join(k[4:] for k in keys)} opened no other page: {title!r} is shown")
            opened.append(title)
            if where(focus) != "Form5.List1":
                wrong.append(f"after {'+'.join(k[4:] for k in keys)} the keys went to {where(focus)}")
        return judge(wrong, f"Enter opened {opened[1]!r}, Down and Enter {opened[2]!r}, the keys on the list")


def found_list_chain():
    """The contents window's found list: a data search from its menu (Ctrl+F),
    the term typed into its question, then the titles it found opened by keys
    alone, one over another."""
    return [
        Road("the contents window's found list, Enter twice",
             steps("click Form1.Label13; pick Form5.mnuAvanzata"),
             Answered("Ricerca dati", ["Socrate", "key:Return"], FoundListTwice())),
    ]


BOOK = "La Calzatura"
NEWSPAPER = " Giornale"


def second_window_chain():
    """From the start window, a second window opened 0.1 to 0.6 s after the
    first, while the first one's start-up and focus timers are still to come:
    the second stays in front with the keys. Then each window of the start
    window opened again while it is open behind another: it comes in front
    and the pointer its opener set comes back to the arrow."""
    firsts = [("the newspaper", "Form1.Image18", "News1"), ("the biorhythm", "Form1.Image24", "Bio1")]
    seconds = [("the book", "Form1.Image25", BOOK, "Calz"),
               ("the contents window's hot spot", "Form1.Label13", CONTENTS, "Form5")]
    roads = []
    for gap, (first, opener, window), (second, click, title, other) in (
            (100, firsts[0], seconds[0]), (350, firsts[0], seconds[0]), (600, firsts[0], seconds[0]),
            (300, firsts[0], seconds[1]), (200, firsts[1], seconds[0]), (500, firsts[1], seconds[1])):
        roads += [Road(f"{first}, then {second} {gap} ms later", steps(f"click {opener}; next {gap}; click {click}"),
                       InFront(title, other)),
                  go_on(f"{second} and {first} closed", f"close {other}; close {window}")]
    again = [("the biorhythm", "Form1.Image24", BIORHYTHM, "Bio1", "the book", "Form1.Image25", "Calz"),
             ("the newspaper", "Form1.Image18", NEWSPAPER, "News1", "the book", "Form1.Image25", "Calz"),
             ("the book", "Form1.Image25", BOOK, "Calz", "the biorhythm", "Form1.Image24", "Bio1"),
             ("the contents window", "Form1.Label13", CONTENTS, "Form5", "the book", "Form1.Image25", "Calz")]
    for name, opener, title, window, over, click, other in again:
        # Opened again once the first opening's start-up is over.
        roads += [Road(f"{name} opened again, open behind {over}",
                       steps(f"click {opener}; click {click}; next 1500; click {opener}"),
                       InFront(title, window)),
                  go_on(f"{name} and {over} closed", f"close {window}; close {other}")]
    roads += [
        go_on("the biorhythm, then the presentation's index over it",
              "click Form1.Image24; click Form1.Image21; click MDIForm1.Command61", settle="Presentazione"),
        Road("the presentation's biorhythm icon, the biorhythm open behind, Sì", steps("click MDIForm1.Image7"),
             Answered("Bioritmi", ["key:Return"], InFront(BIORHYTHM, "Bio1"))),
    ]
    return roads


def section_then_panel_icon_chain():
    """From the control panel, a section window and then, 0.2 to 0.6 s later,
    another of the panel's icons: the section's own focus timer leaves the
    window opened after it in front."""
    return [
        go_on("the control panel", "click Form1.Image22", settle=PANEL),
        Road("the soul empowerment, then the panel's book archive 200 ms later",
             steps("click Form2.Image21; next 200; click Form2.Image15"), InFront("Archivio", "Form11", undo=ERASE)),
        go_on("the archive and the soul empowerment closed", "pick Form11.mnuChiudi; pick Form10.mnuIni", settle=PANEL),
        Road("the fitness section, then the panel's grid hint 400 ms later",
             steps("click Form2.Image17; next 400; click Form2.Image8"), InFront(CONTENTS, "Form5")),
        go_on("the contents window and the fitness section closed", "close Form5; pick Form6.mnuIni", settle=PANEL),
        Road("the mind section, then the panel's agenda 600 ms later",
             steps("click Form2.Image18; next 600; click Form2.Image14"), InFront("Archivio", "Form11", undo=ERASE)),
    ]


def opened_again_chain():
    """The biorhythm open without a birth date behind the fitness window,
    offered again there with a date and Sì: it comes in front and takes the
    date; the same from the soul empowerment's icon; then the Gospel opened
    again from the soul empowerment's picture, open behind Plato."""
    birth = [("Bio1.Text5", "05/03/1960"), ("Bio1.Label90", "sabato 5, marzo, 1960")]
    return [
        go_on("the biorhythm, no birth date", "click Form1.Image24", settle=BIORHYTHM),
        go_on("the control panel, the biorhythm behind it", "click Form1.Image22", settle=PANEL),
        Road("the fitness section's offer of the open biorhythm, Sì",
             steps("click Form2.Image17; click Form6.Image78; type Form6.Text1 05/03/1960; click Form6.Command7"),
             Answered("Bioritmi", ["key:Return"], InFront(BIORHYTHM, "Bio1", prints=birth))),
        go_on("back to the panel, the biorhythm behind it", "pick Form6.mnuIni", settle=PANEL),
        go_on("the soul empowerment's summary table", "click Form2.Image21; pick Form10.mnuTabella",
              settle="Anima (potenziamento)"),
        Road("the soul empowerment's biorhythm icon, the biorhythm open behind, Sì", steps("click Form10.Image18"),
             Answered("Bioritmi", ["key:Return"], InFront(BIORHYTHM, "Bio1", prints=birth))),
        go_on("the Gospel, then Plato over it", "pick Form10.MnuVangelo; pick Form10.mnuPlatone", settle="Platone"),
        Road("the soul empowerment's opening picture, the Gospel open behind Plato, Sì", steps("click Form10.Image13"),
             Answered("Neoplatonismo e Cristianesimo", ["key:Return"], InFront("Vangelo di S.Giovanni", "Vang"))),
    ]


CHAINS = [start_window_chain, panel_chain, tour_chain, tour_under_book_chain, tour_index_chain, keys_alone_chain, found_list_chain,
          second_window_chain, section_then_panel_icon_chain, opened_again_chain]


def walk(exe, display, tmp, roads):
    """One program start along the chain; the number of roads that failed."""
    road = []
    for r in roads:
        road += r.steps + (r.check.tail if r.check else [])
    p = Program(exe, display, "; ".join(road), tmp)
    failures, waits = 0, 0
    try:
        for r in roads:
            if not r.check:
                continue
            waits += r.check.tail.count("wait")
            t0 = time.monotonic()
            try:
                found = r.check.run(p)
                if not getattr(r.check, "quiet", False):
                    print(f"ok   {r.name} ({time.monotonic() - t0:.1f} s): {found}", flush=True)
            except Failed as e:
                failures += 1
                print(f"FAIL {r.name}: {e}\n  road: {'; '.join(r.steps)}", flush=True)
                # On to the road's last wait, answering a box a key may have left open.
                while True:
                    p.alive()
                    if p.answered < p.waits < waits:
                        p.go()
                    elif p.waits == waits:
                        break
                    elif not comes(lambda: p.told, 5):
                        type_keys("key:Escape")
                    else:
                        p.reach_wait()
            p.go()
    except Failed as e:
        failures += 1
        errors = p.errors().strip()
        print(f"FAIL the chain stopped: {e}" + (f"\n  program errors:\n{errors}" if errors else ""), flush=True)
    finally:
        end_group(p.process)
    return failures


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    exe = os.path.abspath(sys.argv[1])
    wanted = sys.argv[2:]
    if not os.access(exe, os.X_OK):
        print(f"real display test: no program at {exe}", file=sys.stderr)
        return 1
    missing = [t for t in ("Xvfb", "openbox", "xdotool", "xprop") if shutil.which(t) is None]
    if missing:
        print(f"real display test: {', '.join(missing)} not found; install the packages xvfb, openbox, "
              "xdotool and x11-utils (tools/setup.sh does)", file=sys.stderr)
        return 1
    # ctest ending the test ends what it started too; and it gives up in good time by itself.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("real display test: ended from outside"))
    signal.signal(signal.SIGALRM, lambda *_: sys.exit(f"real display test: gave up after {GIVE_UP} s"))
    signal.alarm(GIVE_UP)
    failures, starts = 0, 0
    t0 = time.monotonic()
    started = []
    with tempfile.TemporaryDirectory(prefix="vitalora-keys.") as tmp:
        try:
            display = start_display(tmp, started)
            print(f"on display {display}")
            for chain in CHAINS:
                roads = chain()
                if wanted and not any(w in r.name for r in roads if r.check for w in wanted):
                    continue
                starts += 1
                failures += walk(exe, display, tmp, roads)
        except Failed as e:
            print(f"FAIL {e}")
            failures += 1
        finally:
            for s in reversed(started):
                end_group(s, signal.SIGTERM)
    print(f"{failures or 'no'} road{'s' if failures != 1 else ''} failed; {starts} program starts, "
          f"{time.monotonic() - t0:.0f} s")
    sys.stdout.flush()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
