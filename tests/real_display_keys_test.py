#!/usr/bin/env python3
"""Where the keys go on a real desktop: the built program on a display of its
own (Xvfb) under a window manager (openbox), each road from a fresh home, then
real X key events typed at whatever the desktop gives them to (xdotool), and
the databases read back. The offscreen platform decides the focus itself, so
only this shows a window that is in front without the keys.

usage: real_display_keys_test.py <vitalora executable>
Needs Xvfb, openbox and xdotool (tools/setup.sh installs them)."""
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
import time

BIORHYTHM = "Bioritmi  Vitalora"
# A window slow to come up under the sanitizers on two busy cores is still no fault.
WINDOW_WAIT = 60.0
# How long a window must stay active before keys are typed at it: the road's
# steps come 300 ms apart, so a step still to come would change it within this.
SETTLE = 1.2
# The whole test, failing roads and all, ends before ctest's time for it.
GIVE_UP = 240


class Failed(Exception):
    pass


def xdotool(*args, check=True):
    r = subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=20)
    if check and r.returncode != 0:
        raise Failed(f"xdotool {' '.join(args)}: {r.stderr.strip() or 'failed'}")
    return r.stdout.strip()


def shown_titles():
    ids = xdotool("search", "--onlyvisible", "--name", ".", check=False).split()
    return sorted({xdotool("getwindowname", w, check=False) for w in ids} - {""})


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
        time.sleep(0.1)


def on_screen():
    return f"active: {active_title()!r}; shown: {shown_titles()}"


def wait_until(what, condition, timeout, hold=0.0):
    if not comes(condition, timeout, hold):
        raise Failed(f"{what} (after {timeout:.0f} s; {on_screen()})")


def wait_window(p, title, timeout=WINDOW_WAIT):
    wait_until(f"no window {title!r} came up", lambda: p.process.poll() is not None or title in shown_titles(),
               timeout)
    p.alive()


def wait_active(title, timeout=20.0):
    wait_until(f"{title!r} is not the active window", lambda: active_title() == title, timeout, SETTLE)


def let_road_end(title, timeout=15.0):
    """Waits for the window the road should leave active, as long as a slow run may take, and goes on without it:
    the keys typed then tell where they went."""
    comes(lambda: active_title() == title, timeout, SETTLE)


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
    """The program along a road, from a home of its own; killed at the end, so
    the sanitized build's report on leaving (libdbus, with no session bus) never runs."""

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
        self.log = os.path.join(self.home, "output.txt")
        self.process = subprocess.Popen([exe], env=env, cwd=self.home, stdin=subprocess.DEVNULL,
                                        stdout=open(self.log, "w"), stderr=subprocess.STDOUT,
                                        start_new_session=True)

    def data(self, name):
        return os.path.join(self.home, ".local/share/vitalora/vitalora", name)

    def rows(self, database, table):
        """Every row of the table, as the program left it on disk."""
        path = self.data(database)
        if not os.path.exists(path):
            raise Failed(f"no {database} in the data folder")
        with contextlib.closing(sqlite3.connect(f"file:{path}?mode=ro", uri=True, timeout=10)) as db:
            return sorted(db.execute(f"SELECT * FROM {table}").fetchall(), key=repr)

    def output(self):
        with open(self.log, errors="replace") as f:
            return f.read()[-3000:]

    def alive(self):
        if self.process.poll() is not None:
            raise Failed(f"the program ended with code {self.process.returncode}")


def type_keys(*keys):
    """Real key events, to the window and widget that has the keys on the desktop."""
    for k in keys:
        if k.startswith("key:"):
            xdotool("key", "--delay", "80", k[4:])
        else:
            xdotool("type", "--delay", "80", k)


def road_euro_converter(p):
    # The converter opened from the archive's "Prezzo:" takes what is typed; the archive's own box under it does not.
    wait_window(p, "Convertitore Euro")
    let_road_end("Convertitore Euro")
    books = p.rows("Libri.sqlite", "Testi")
    typed_at = on_screen()
    type_keys("12", "key:Return")
    # 12 lire is below the least the converter takes: it says so.
    reached = comes(lambda: "Cifra troppo piccola" in shown_titles(), 20)
    p.alive()
    changed = [r for r in p.rows("Libri.sqlite", "Testi") if r not in books]
    if not reached or changed:
        raise Failed(f"typed 12 and Enter ({typed_at}): "
                     + ("" if reached else "no 'Cifra troppo piccola' from the converter; ")
                     + (f"the book archive now holds {changed}" if changed else "the book archive is unchanged"))


def go_to_card_box(p):
    # Ctrl+A is the biorhythm's "Vai alla scheda numero": its box comes up only when the biorhythm has the keys.
    typed_at = on_screen()
    type_keys("key:ctrl+a")
    if not comes(lambda: "Vai al numero" in shown_titles(), 20):
        raise Failed(f"typed Ctrl+A ({typed_at}): the biorhythm's 'Vai al numero' did not come up")
    p.alive()


def road_biorhythm(p):
    wait_window(p, BIORHYTHM)
    let_road_end(BIORHYTHM)
    go_to_card_box(p)


def road_biorhythm_again(p):
    # The book came over the biorhythm; the biorhythm opened again comes back in front with the keys.
    wait_window(p, "La Calzatura")
    let_road_end(BIORHYTHM)
    go_to_card_box(p)


def road_panel_after_fitness(p):
    # Back in the panel with no card, its name boxes hidden: nothing typed makes a card.
    wait_window(p, "Fitness")
    wait_active("Fitness")
    cards = p.rows("Dati.sqlite", "Utente")
    type_keys("key:alt+F4")
    wait_until("the fitness window did not close", lambda: "Fitness" not in shown_titles(), 20)
    time.sleep(SETTLE)
    panel = active_title()
    type_keys("Mario", "key:Tab", "Rossi", "key:Return")
    # A card would be stored as Enter is handled; none may come in the time a slow run takes for it.
    if comes(lambda: p.rows("Dati.sqlite", "Utente") != cards, 4):
        raise Failed(f"keys typed in the panel {panel!r}, its name boxes hidden, made a card: "
                     f"{p.rows('Dati.sqlite', 'Utente')}")
    p.alive()


ROADS = [
    ("the euro converter from the archive's price",
     "click Form1.Image22; pick Form2.mnuLibri; click Form11.Label16", road_euro_converter),
    ("the biorhythm from the start window", "click Form1.Image24", road_biorhythm),
    ("the biorhythm opened again over the book",
     "click Form1.Image24; click Form1.Image25; click Form1.Image24; click Form1.Image24", road_biorhythm_again),
    ("the panel back from the fitness section by Alt+F4, no card",
     "click Form1.Image22; click Form2.Image17", road_panel_after_fitness),
]


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    exe = os.path.abspath(sys.argv[1])
    if not os.access(exe, os.X_OK):
        print(f"real display test: no program at {exe}", file=sys.stderr)
        return 1
    missing = [t for t in ("Xvfb", "openbox", "xdotool") if shutil.which(t) is None]
    if missing:
        print(f"real display test: {', '.join(missing)} not found; install the packages xvfb, openbox and "
              "xdotool (tools/setup.sh does)", file=sys.stderr)
        return 1
    # ctest ending the test ends what it started too; and it gives up in good time by itself.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("real display test: ended from outside"))
    signal.signal(signal.SIGALRM, lambda *_: sys.exit(f"real display test: gave up after {GIVE_UP} s"))
    signal.alarm(GIVE_UP)
    failures = 0
    started = []
    with tempfile.TemporaryDirectory(prefix="vitalora-keys.") as tmp:
        try:
            display = start_display(tmp, started)
            print(f"on display {display}")
            for name, road, check in ROADS:
                t0 = time.monotonic()
                p = Program(exe, display, road, tmp)
                try:
                    check(p)
                    print(f"ok   {name} ({time.monotonic() - t0:.1f} s)")
                except Failed as e:
                    failures += 1
                    out = p.output().strip()
                    print(f"FAIL {name}: {e}\n  road: {road}" + (f"\n  program output:\n{out}" if out else ""))
                finally:
                    end_group(p.process)
        except Failed as e:
            print(f"FAIL {e}")
            failures += 1
        finally:
            for s in reversed(started):
                end_group(s, signal.SIGTERM)
    sys.stdout.flush()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
