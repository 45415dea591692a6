#!/usr/bin/env python3
"""The program under Wine through a user's flows and under faults: start-up, tracking on and
off, manual turning to the limits, parking; a silent or babbling rotator, a missing or
vanishing COM port, CALSAT32 closing or publishing nonsense, broken or unwritable settings.

Each case ends with the program still running or ended cleanly, its settings file intact
(every value there before is there after) and never more than one message box at a time.
What the user saw is printed as "seen:" lines, the source of docs/faults.md.
"""
import os
import pwd
import shutil
import stat
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

from e2e_cases import SCENARIOS, arguments, check, run_all, say
from zt_stage import CALSAT, MAIN, degree_texts, pass_line, poll, settings_xml

NORTH = os.path.join(SCENARIOS, "pass-north.scn")
SETTINGS = "zenitrack.xml"


def values(path):
    """Every leaf of a settings file as path -> text."""
    out = {}

    def walk(node, where):
        kids = list(node)
        if not kids:
            out[where] = (node.text or "").strip()
        for k in kids:
            walk(k, where + "/" + k.tag)

    walk(ET.parse(path).getroot(), "")
    return out


class Run:
    """One program between the stand-ins, with what a case asks of them."""

    def __init__(self, st, case, rotator=(), calsat_faults=(), settings=None, scale=4,
                 com="COM9", rotator_up=True, scenario=NORTH, tty_fault=False, locked=False):
        """LOCKED: the program's folder takes no new files from its start on, as Program
        Files; unlock() gives it back."""
        self.st, self.case, self.scale = st, case, scale
        self.app = os.path.join(st.work, "app")
        if rotator_up:
            st.start_rotator(time_scale=scale, options=list(rotator))
        else:
            st.init_prefix()
            if os.path.lexists(st.com_link(com)):
                os.remove(st.com_link(com))
        self.calsat = st.start_calsat(scenario, scale=scale, faults=calsat_faults)
        text = settings if settings is not None else settings_xml(com=com)
        self.exe = st.install(self.app, text)
        self.settings = os.path.join(self.app, SETTINGS)
        self.before = values(self.settings) if settings is None else None
        self.raw = text
        self.locked = False
        if locked:
            self.lock(self.app)
        self.program = st.start_zenitrack(self.exe, tty_fault=tty_fault)
        self.seen = []
        self.most = 0
        self.answered = 0

    def lock(self, *paths):
        for path in paths:
            os.chmod(path, stat.S_IRUSR | stat.S_IXUSR | stat.S_IRGRP | stat.S_IXGRP
                     if os.path.isdir(path) else stat.S_IRUSR | stat.S_IRGRP | stat.S_IROTH)
        self.locked = list(paths)
        if os.geteuid() == 0:  # root writes through permissions
            check(self.case, subprocess.run(["chattr", "+i", *paths]).returncode == 0,
                  "made immutable: %s" % " ".join(paths))

    def unlock(self):
        if not self.locked:
            return
        if os.geteuid() == 0:
            subprocess.run(["chattr", "-i", *self.locked])
        for path in self.locked:
            os.chmod(path, stat.S_IRWXU if os.path.isdir(path) else stat.S_IRUSR | stat.S_IWUSR)
        self.locked = False

    def boxes(self):
        return self.st.message_boxes()

    def watch(self, seconds, dismiss=True):
        """Looks at the message boxes for a while: records each new one and the most open at
        once, and answers them with Enter when DISMISS."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            boxes = self.boxes()
            self.most = max(self.most, len(boxes))
            for caption, texts in boxes:
                text = " ".join(t for t in texts if t not in ("OK", "&OK"))
                if text not in self.seen:
                    self.seen.append(text)
                    say(self.case, "seen: %s | %s" % (caption, text))
            if dismiss and boxes:
                self.st.keys(boxes[0][0], "enter")
                self.answered += 1
            time.sleep(0.5)

    def running(self):
        return self.program.poll() is None and self.st.wait(MAIN, 2000)

    def between_boxes(self, key, done, seconds=30):
        """Types KEY into the main window as a user would while boxes keep coming: answer
        the box that is up, then the key, until DONE holds."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self.watch(0.1)
            self.st.keys(MAIN, key)
            if poll(done, 2, 0.2):
                return True
        return False

    def options_ok(self):
        """Options (Ctrl+Z, between the boxes that may be coming) and its OK, with the COM
        port listed as a driver lists it."""
        self.st.list_serial_port()
        if check(self.case, self.between_boxes("ctrl+Z", lambda: self.st.wait("Options", 500)),
                 "Ctrl+Z opens Options"):
            self.st.keys("Options", "enter")
            self.watch(3)
            check(self.case, self.st.gone("Options", 10000), "Options closes with OK")

    def exit_once(self, seconds=30):
        """One Ctrl+X, as a user who expects it to work: answers what it shows and returns
        how many boxes that took."""
        answered = self.answered
        self.st.keys(MAIN, "ctrl+X")
        end = time.monotonic() + seconds
        while self.program.poll() is None and time.monotonic() < end:
            self.watch(0.5)
        check(self.case, self.program.poll() == 0,
              "one Ctrl+X ends the program cleanly (status %s)" % self.program.poll())
        return self.answered - answered

    def exit(self):
        """Ctrl+X, answering what it shows; the program must end with status 0."""
        self.between_boxes("ctrl+X", lambda: self.program.poll() is not None)
        end = time.monotonic() + 30
        while self.program.poll() is None and time.monotonic() < end:
            self.watch(1)
        check(self.case, self.program.returncode == 0,
              "Ctrl+X ends the program cleanly (status %s)" % self.program.returncode)

    def finish(self):
        check(self.case, self.most <= 1, "never more than one message box at a time (most: %d)"
              % self.most)
        if self.before is not None:
            after = values(self.settings)
            lost = {k: v for k, v in self.before.items() if after.get(k) != v}
            check(self.case, not lost, "every setting kept: lost or changed %s" % lost)

    def texts(self):
        return self.st.texts(MAIN)

    def commands(self, since=0):
        return [c["cmd"] for c in self.st.commands()[since:]]


def tracking_on(run):
    # Once the start-up block has run (the first position query), not while it may still
    # switch tracking off.
    poll(lambda: "C2" in run.commands(), 10)
    return check(run.case, run.st.press_until(MAIN, "ctrl+T",
                                              lambda: "&Tracking Off" in run.texts()),
                 "tracking on")


def direction_buttons(st):
    """The four arrow buttons by what they are: the strip's visible owner-drawn buttons
    without a caption (a glyph each), left to right: left, right, down, up."""
    arrows = sorted((c for c in st.controls(MAIN) if c["class"].lower() == "button" and
                     c["kind"] == "owner-drawn" and c["visible"] and not c["text"]),
                    key=lambda c: (c["rect"][1], c["rect"][0]))
    if len(arrows) != 4:
        raise RuntimeError("expected four arrow buttons on the strip, found %s" % arrows)
    return dict(zip(("left", "right", "down", "up"), arrows))


def controls(args, case, st):
    """Start-up, tracking on and off, the right and up buttons to their limits, the down and
    left ones back, Go to Parking, and parking at exit."""
    run = Run(st, case, scale=20)
    check(case, st.wait(MAIN), "the main window is up")
    run.watch(3)
    check(case, not run.seen, "start-up shows no message")
    check(case, "&Tracking On" in run.texts(), "tracking is off after start-up")
    mark = len(st.commands())
    tracking_on(run)
    check(case, poll(lambda: any(c.startswith("W") for c in run.commands(mark)), 10),
          "tracking sends the rotator towards the satellite")
    mark = len(st.commands())
    check(case, st.press_until(MAIN, "ctrl+T", lambda: "&Tracking On" in run.texts()),
          "Ctrl+T again: tracking off")
    check(case, "S" in run.commands(mark), "tracking off stops the rotator: %s"
          % run.commands(mark))

    buttons = direction_buttons(st)

    def to_limit(button, move, stop, axis, limit):
        mark = len(st.commands())
        st.click_control(MAIN, buttons[button])
        check(case, poll(lambda: move in run.commands(mark), 5), "the %s button sends %s"
              % (button, move))
        done = poll(lambda: stop in run.commands(mark), 60)
        state = st.commands()[-1]
        check(case, done and abs(state[axis] - limit) < 1,
              "at the limit %s=%g it sends %s: %s=%.1f" % (axis, limit, stop, axis, state[axis]))
        sent = run.commands(mark)
        held = sent[:sent.index(stop)].count(move) if stop in sent else 0
        check(case, held >= 2, "while held, %s goes out again at the ticks: %d times"
              % (move, held))

    to_limit("right", "R", "A", "az", 450)
    to_limit("up", "U", "E", "el", 180)
    to_limit("down", "D", "E", "el", 0)
    to_limit("left", "L", "A", "az", 0)
    mark = len(st.commands())
    st.keys(MAIN, "ctrl+P")
    check(case, poll(lambda: "W010 000" in run.commands(mark), 5),
          "Go to Parking (Ctrl+P) sends the parking position: %s" % run.commands(mark))
    check(case, poll(lambda: abs(st.commands()[-1]["az"] - 10) < 1, 10),
          "and the antenna gets there")
    mark = len(st.commands())
    run.exit()
    # The closing CR goes just before a transmit purge, which under Wine may discard it.
    parked = [c for c in run.commands(mark) if c]
    check(case, parked[-2:] == ["S", "W010 000"], "exit stops and parks: %s" % run.commands(mark))
    run.finish()


ROTATOR_FAULTS = {"rotator-silent": "--no-reply", "rotator-garbage": "--garbage"}


def rotator_fault(args, case, st):
    run = Run(st, case, rotator=[ROTATOR_FAULTS[case]])
    check(case, st.wait(MAIN), "the main window is up")
    tracking_on(run)
    run.watch(8)
    check(case, run.running() and "&Tracking Off" in run.texts(),
          "still running, tracking still on")
    # A second instance meanwhile ends at once and leaves this one alone.
    second = st.start_zenitrack(run.exe, log="second.out")
    check(case, second.wait(30) == 0 and run.running(), "a second instance ends silently")
    run.watch(2)
    run.exit()
    run.finish()


def port_missing(args, case, st):
    """The COM port missing at the start: reported once; the port that appears later is
    opened by itself, with no further box."""
    run = Run(st, case, com="COM7", rotator_up=False)
    check(case, st.wait(MAIN), "the main window is up")
    run.watch(6)
    check(case, run.seen == ["COM7をOpenできません"] and run.answered == 1,
          "the port is reported once: %s" % run.seen)
    check(case, run.running(), "still running")
    check(case, "Rotator not connected" in run.texts(), "the strip says why")
    st.start_rotator(port="com7", time_scale=run.scale)
    check(case, poll(lambda: "C2" in run.commands(), RETRY),
          "the port that appeared is opened and queried within %d s: %s"
          % (RETRY, run.commands()[:4]))
    run.watch(2)
    check(case, run.answered == 1, "no box while it was tried: %d answered" % run.answered)
    check(case, "Rotator not connected" not in run.texts(), "the strip no longer says so")
    run.exit()
    run.finish()


def port_vanishes(args, case, st):
    run = Run(st, case)
    check(case, st.wait(MAIN), "the main window is up")
    tracking_on(run)
    check(case, poll(lambda: any(c.startswith("W") for c in run.commands()), 10), "tracking")
    st.stop_rotator()
    run.watch(10)
    say(case, "message boxes answered in 10 s with the port gone: %d" % run.answered)
    check(case, run.running(), "still running with the port gone")
    st.start_rotator(time_scale=run.scale, log="gs232-back.jsonl")
    # The way back is the Options dialog: its OK reopens the port.
    run.options_ok()
    run.watch(3)
    tracking_on(run)
    check(case, poll(lambda: any(c.startswith("W") or c == "C2" for c in run.commands()), 15),
          "the rotator that came back is queried and moved: %s" % run.commands()[:6])
    run.exit()
    run.finish()


def tracking_again(run):
    """Tracking on, unless it still is."""
    if "&Tracking Off" in run.texts():
        return True
    return tracking_on(run)


def pulled_while_tracking(run):
    check(run.case, run.st.wait(MAIN), "the main window is up")
    tracking_on(run)
    check(run.case, poll(lambda: any(c.startswith("W") for c in run.commands()), 10),
          "tracking")
    run.st.pull_adapter()
    run.watch(8)
    say(run.case, "message boxes answered in 8 s with the adapter out: %d" % run.answered)
    check(run.case, run.running(), "still running with the adapter out")


def adapter_pulled_exit(args, case, st):
    """The USB adapter pulled while tracking: every call on the port fails. Exit works."""
    run = Run(st, case, tty_fault=True)
    pulled_while_tracking(run)
    # Parking at exit is attempted on a link still held; a link the program had already let
    # go of as lost cannot park.
    let_go = ("closed", "") in st.adapter_events()
    boxes = run.exit_once()
    check(case, boxes <= 1, "at most one message at exit: %d" % boxes)
    events = st.adapter_events()
    parked = any(e == "write" and text.startswith("W010 000") for e, text in events)
    check(case, parked or let_go, "parking was attempted at exit, or the lost link had been "
          "let go before: %s" % events[-5:])
    run.finish()


def adapter_back_exit(args, case, st):
    """Pulled while tracking and plugged back right before Exit, sooner than the next try:
    Exit opens the port once more, quietly, and parks the antenna."""
    run = Run(st, case, tty_fault=True)
    pulled_while_tracking(run)
    st.plug_adapter()
    mark = len(st.commands())
    boxes = run.exit_once()
    check(case, boxes == 0, "no message at exit: %d" % boxes)
    check(case, poll(lambda: "W010 000" in run.commands(mark), 3),
          "the antenna is parked: %s" % run.commands(mark))
    run.finish()


def adapter_replugged(args, case, st):
    """Pulled, plugged back into the same port, Options -> OK: tracking resumes."""
    run = Run(st, case, tty_fault=True)
    pulled_while_tracking(run)
    st.plug_adapter()
    run.options_ok()
    run.watch(2)
    mark = len(st.commands())
    tracking_again(run)
    check(case, poll(lambda: any(c.startswith("W") for c in run.commands(mark)), 15),
          "the port opened again: the rotator is moved: %s" % run.commands(mark)[:6])
    run.exit()
    run.finish()


RETRY = 10  # seconds: a retry period of a few seconds and the tick that notices it


def adapter_comes_back(args, case, st):
    """Pulled mid-pass and plugged back into the same port: Zenitrack opens it again by
    itself, with no pile of boxes, and exits cleanly afterwards."""
    run = Run(st, case, tty_fault=True)
    pulled_while_tracking(run)
    st.plug_adapter()
    mark = len(st.commands())
    check(case, poll(lambda: "C2" in run.commands(mark), RETRY),
          "position queries resume by themselves within %d s" % RETRY)
    check(case, poll(lambda: any(c.startswith("W") for c in run.commands(mark)), 10) and
          "&Tracking Off" in run.texts(), "and tracking goes on: %s" % run.commands(mark)[:6])
    check(case, run.answered <= 2, "no pile of boxes: %d answered" % run.answered)
    run.exit()
    run.finish()


CHANGE = os.path.join(SCENARIOS, "satellite-change.scn")
HANG_AT, HANG_SECONDS = 60, 8  # simulated seconds after the start (scale 1), wall seconds
READ_LIMIT = 2.0  # seconds: the window text's read time limit


def calsat_hangs(args, case, st):
    """CALSAT32 changes satellite and stops answering for a while right then: once it
    answers again, the strip shows the new pass and its mode; the polling goes on."""
    run = Run(st, case, scenario=CHANGE, scale=1,
              calsat_faults=["hang %d %d" % (HANG_AT, HANG_SECONDS)])
    check(case, st.wait(MAIN), "the main window is up")
    check(case, poll(lambda: "Mode : Normal" in run.texts(), 20),
          "before the change: the first satellite's pass, Normal")
    check(case, poll(lambda: "answers again" in st.calsat_output(), HANG_AT + HANG_SECONDS + 30),
          "CALSAT32 hung and answers again")
    rows = st.pass_table()
    want = pass_line(rows[0]) if rows else "(no pass table)"
    shown = poll(lambda: want in run.texts() and "Mode : Overlap" in run.texts(), 10)
    check(case, shown, "soon after, the new pass and its mode are shown: %s, Mode : Overlap; "
          "shown: %s" % (want, [t for t in run.texts() if "(AOS)" in t or "Mode" in t]))
    queries = [c["t"] for c in st.commands() if c["cmd"] == "C2"]
    gap = max((b - a for a, b in zip(queries, queries[1:])), default=0)
    bound = READ_LIMIT + 1.0 + 1.5  # the read's limit, the interval, and slack for Wine
    check(case, gap <= bound, "the position polling never stopped longer than %.1f s (the "
          "read's limit, a tick and slack): longest gap %.1f s" % (bound, gap))
    run.watch(1)
    run.exit()
    run.finish()


def b_replies_off(args, case, st):
    """A GS-232B controller without the setting on: its replies are not taken."""
    run = Run(st, case, rotator=["--reply-style", "b"])
    check(case, st.wait(MAIN), "the main window is up")
    check(case, poll(lambda: "C2" in run.commands(), 10), "the rotator is queried")
    run.watch(4)
    shown = degree_texts(run.texts())
    check(case, len(shown) == 2, "only the satellite's direction is shown: %s" % shown)
    check(case, run.running(), "still running")
    run.exit()
    run.finish()


def rotator_prompt(args, case, st):
    """A controller that puts a stray line end and a prompt before each reply: the
    directions are read through them."""
    run = Run(st, case, rotator=["--reply-prefix", "\\r\\n?>"])
    check(case, st.wait(MAIN), "the main window is up")
    check(case, poll(lambda: "C2" in run.commands(), 10), "the rotator is queried")
    check(case, poll(lambda: len(degree_texts(run.texts())) == 6, 10),
          "the antenna's and the rotator's directions are shown: %s"
          % degree_texts(run.texts()))
    run.watch(2)
    check(case, run.answered == 0, "no box: %s" % run.seen)
    run.exit()
    run.finish()


def rotator_restarts(args, case, st):
    """A controller that restarts when the port opens and misses the opening sequence: once
    it answers it is greeted again, so the user's speed (X4 here, X1 its own) holds."""
    run = Run(st, case, rotator=["--restart-on-open", "3", "--speed", "1"])
    check(case, st.wait(MAIN), "the main window is up")
    check(case, poll(lambda: any(c["ignored"] for c in st.commands()), 10),
          "the rotator restarted deaf: %s" % run.commands())
    check(case, poll(lambda: len(degree_texts(run.texts())) == 6, 15),
          "its directions are shown once it answers: %s" % degree_texts(run.texts()))
    heard = [c for c in st.commands() if not c["ignored"]]
    check(case, "X4" in [c["cmd"] for c in heard] and heard[-1]["speed"] == 4,
          "the opening sequence reached it after the restart: %s, speed X%s"
          % ([c["cmd"] for c in heard][:8], heard[-1]["speed"] if heard else "?"))
    run.watch(2)
    check(case, run.answered == 0, "no box for the wait: %s" % run.seen)
    run.exit()
    run.finish()


def calsat_closes(args, case, st):
    run = Run(st, case, calsat_faults=["close 60"])
    check(case, st.wait(MAIN), "the main window is up")
    tracking_on(run)
    check(case, st.gone(CALSAT, 30000), "CALSAT32's window closes")
    run.watch(8)
    check(case, run.running(), "still running without CALSAT32's window")
    run.exit()
    run.finish()


def registry_bad(args, case, st):
    run = Run(st, case, calsat_faults=["delete Elevation 20 60", "text Azimuth north 100 140"])
    check(case, st.wait(MAIN), "the main window is up")
    tracking_on(run)
    run.watch(40)
    say(case, "message boxes answered: %d; tracking button: %s" % (
        run.answered, [t for t in run.texts() if "Tracking" in t]))
    mark = len(st.commands())
    check(case, poll(lambda: any(c.startswith(("W", "M")) for c in run.commands(mark)), 20),
          "tracking goes on once the values are back")
    check(case, run.running(), "still running")
    run.exit()
    run.finish()


def corrupt_settings(args, case, st):
    broken = settings_xml().replace("</GS232>", "</GS23")
    run = Run(st, case, settings=broken)
    run.watch(8)
    if run.running():
        run.exit()
    else:
        check(case, run.program.wait(10) == 0, "the program ends cleanly")
    with open(run.settings) as f:
        check(case, f.read() == broken, "the settings file is untouched")
    check(case, run.seen, "the parse error is reported: %s" % run.seen)
    run.finish()


def unwritable_folder(args, case, st):
    run = Run(st, case)
    check(case, st.wait(MAIN), "the main window is up")
    run.watch(2)
    run.lock(run.settings, run.app)
    try:
        with open(run.settings) as f:
            before = f.read()
        run.exit()
        with open(run.settings) as f:
            check(case, f.read() == before, "the settings file is as it was")
    finally:
        run.unlock()
    say(case, "seen at exit: %s" % (run.seen or "nothing"))
    run.finish()


def program_files(args, case, st):
    """Installed where no file can be made (Program Files): the set-up beside the program is
    taken over into the user's own folder, and what the program saves goes there."""
    own = os.path.join(st.prefix, "drive_c", "users", pwd.getpwuid(os.getuid()).pw_name,
                       "AppData", "Local", "Zenitrack")
    shutil.rmtree(own, ignore_errors=True)
    run = Run(st, case, locked=True)
    try:
        check(case, st.wait(MAIN), "the main window is up")
        run.watch(3)
        check(case, not run.seen, "nothing to report at the start")
        check(case, poll(lambda: run.commands(), 10), "the link is up: %s" % run.commands()[:3])
        run.exit()
    finally:
        run.unlock()
    saved = os.path.join(own, SETTINGS)
    if check(case, os.path.exists(saved), "the settings are in %s" % saved):
        mine = values(saved)
        lost = {k: v for k, v in run.before.items() if k.startswith("/Options") and
                mine.get(k) != v}
        check(case, not lost, "the set-up taken over whole: lost or changed %s" % lost)
        check(case, "/Main/Left" in mine, "the exit's save went there too")
    run.finish()


CASES = {f.__name__.replace("_", "-"): f for f in (
    controls, port_missing, port_vanishes, calsat_closes, registry_bad, corrupt_settings,
    unwritable_folder, program_files, adapter_pulled_exit, adapter_back_exit,
    adapter_replugged, adapter_comes_back, calsat_hangs, b_replies_off, rotator_prompt,
    rotator_restarts)}
CASES.update({name: rotator_fault for name in ROTATOR_FAULTS})


def main():
    ap = arguments(__doc__)
    args = ap.parse_args()
    cases = list(CASES)
    return run_all(args, "e2e-flows", cases, lambda a, c, st: CASES[c](a, c, st))


if __name__ == "__main__":
    sys.exit(main())
