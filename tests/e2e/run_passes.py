#!/usr/bin/env python3
"""A whole pass in each rotate mode, accelerated, with the pointing error taken from
gs232sim's physical state against calsat-sim's truth.

The stand-ins run SCALE times faster than the wall clock and the tracking timer SCALE times
shorter than the 2000 ms default, so the antenna's slew rates and the cycle keep their
proportions to the sky. The serial exchange of a cycle does not shrink (about half a second
of read time limits), so the cycle's measured period in simulated time is reported and is
somewhat longer than 2 s: the bounds hold for a rotator slower to follow, not a faster one.
"""
import os
import statistics
import sys
import time

from e2e_cases import SCENARIOS, arguments, check, run_all, say
from zt_pointing import Track, announced_pass, read_truth, sky_at, truth_clock
from zt_stage import MAIN, degree_texts, poll, settings_xml

BOUND = 5.0  # degrees: a 20-degree beam loses under 1 dB

# case: mode, scenario, AzRotator, ElRotator, gs232sim's azimuth travel, its reply style,
# and whether Hamlib's rotctld stands between (its GS-232A back end, model 601, on gs232sim's
# line; "restart": stopped mid-pass and started again)
PASSES = {
    "Normal": ("Normal", "pass-normal.scn", 0, 0, 450, "a", None),
    "Overlap": ("Overlap", "pass-north.scn", 0, 0, 450, "a", None),
    "Flip": ("Flip", "pass-north.scn", 1, 0, 360, "a", None),
    "Crossing": ("Crossing", "pass-north.scn", 1, 1, 360, "a", None),
    # A GS-232B controller, with the setting that accepts its replies.
    "Overlap-B": ("Overlap", "pass-north.scn", 0, 0, 450, "b", None),
    "Rotctld": ("Normal", "pass-normal.scn", 0, 1, 450, "a", "through"),
    "Rotctld-restart": ("Normal", "pass-normal.scn", 0, 1, 450, "a", "restart"),
    # Hamlib's dummy rotator (its travel: -180..450 by 0..90), watched through rotctld itself.
    "Rotctld-dummy": ("Normal", "pass-normal.scn", 0, 1, None, None, "dummy"),
}
OUTAGE = 8  # wall seconds rotctld stays away
B_REPLIES = '<GS232BReplies Type="2">-1</GS232BReplies>'
# Cases with a tolerance and a lead: (tolerance, settings). The antenna may be off by the
# tolerance, plus a degree for whole-degree commands and a tick's motion; and it moves at
# most a quarter as often as the first version's rule, one move per whole-degree change of
# the satellite's direction between ticks.
SPARING = {"Normal-T3-Lead": (3, '<Tolerance Type="9">3</Tolerance><Lead Type="2">-1</Lead>')}
PASSES["Normal-T3-Lead"] = PASSES["Normal"]


def fly(args, case, st):
    mode, scenario, az_rotator, el_rotator, travel, style, rotctld = PASSES[case]
    if rotctld == "dummy":
        net_port = st.start_rotctld(1)
        st.watch_rotctld(net_port)
    else:
        st.start_rotator(time_scale=args.scale,
                         options=["--az-travel", str(travel), "--reply-style", style])
        net_port = st.start_rotctld(601) if rotctld else None
    truth_path = os.path.join(st.work, "truth.tsv")
    st.start_calsat(os.path.join(SCENARIOS, scenario), scale=args.scale, truth=truth_path)
    aos, _, los, _ = announced_pass(os.path.join(st.work, "calsat-sim.out"))
    exe = st.install(os.path.join(st.work, "app"),
                     settings_xml(interval=round(2000 / args.scale), az_rotator=az_rotator,
                                  el_rotator=el_rotator, speed=None,
                                  extra_gs232=(B_REPLIES if style == "b" else "") +
                                  SPARING.get(case, (0, ""))[1],
                                  net_port=net_port))
    main = st.start_zenitrack(exe)
    if not check(case, st.wait(MAIN), "the main window is up"):
        return
    shown = poll(lambda: "Mode : " + mode in st.texts(MAIN), 10)
    check(case, shown, "the pass is judged %s: %s" % (mode, [t for t in st.texts(MAIN)
                                                            if t.startswith("Mode")]))
    check(case, poll(lambda: len(degree_texts(st.texts(MAIN))) == 6, 10),
          "the antenna's and the rotator's directions are shown: %s"
          % degree_texts(st.texts(MAIN)))
    check(case, st.press_until(MAIN, "ctrl+T", lambda: "&Tracking Off" in st.texts(MAIN)),
          "Ctrl+T: tracking on")
    back = None
    if rotctld == "restart":
        back = go_away_and_back(case, st, net_port, truth_path, aos, los)
    wall = (los - aos).total_seconds() / args.scale + 120
    done = poll(lambda: (truth_clock(truth_path) or aos) >= los and
                "&Tracking On" in st.texts(MAIN), wall, 2)
    check(case, done, "tracking turns itself off after LOS")
    boxes = st.message_boxes()
    check(case, not boxes, "no message box: %s" % boxes)
    st.keys(MAIN, "ctrl+X")
    check(case, st.gone(MAIN) and main.wait(30) == 0, "Ctrl+X ends the program")
    commands = st.commands()
    if back is not None:
        # Measured from the moment the link is back and the antenna has caught up again.
        commands = [c for c in commands
                    if st.rotator_epoch + c["t"] >= back + CATCH_UP / args.scale]
    truth = read_truth(truth_path)
    track = Track(truth, commands, st.rotator_epoch, args.scale, BOUND)
    judge(case, mode, track, aos, args.scale, rejoined=back is not None)
    if case in SPARING:
        judge_sparing(case, SPARING[case][0], track, truth)


def judge_sparing(case, tolerance, track, truth):
    if track.aos is None or track.max_error is None:
        return
    up = lambda c: track.aos <= track.epoch + c["t"] <= track.los
    ticks = [sky_at(truth, track.epoch + c["t"]) for c in track.commands
             if c["cmd"] == "C2" and up(c)]
    whole = [(round(az) % 360, round(el)) for az, el in ticks]
    first_version = sum(1 for a, b in zip(whole, whole[1:]) if a != b)
    moves = sum(1 for c in track.moves() if up(c))
    check(case, track.max_error <= tolerance + 1,
          "pointing error within %d + 1 degrees: max %.2f" % (tolerance, track.max_error))
    check(case, moves * 4 <= first_version,
          "%d moves in the pass, at most a quarter of the %d whole-degree changes"
          % (moves, first_version))


CATCH_UP = 20  # simulated seconds the antenna may take to catch up after an outage


def go_away_and_back(case, st, net_port, truth_path, aos, los):
    """rotctld stopped in mid-pass and started again: the strip says the rotator is not
    connected, no box appears, and the link comes back by itself. The Unix time it was seen
    back, or None."""
    middle = aos + (los - aos) / 2
    poll(lambda: (truth_clock(truth_path) or aos) >= middle, (los - aos).total_seconds(), 1)
    st.stop_rotctld()
    check(case, poll(lambda: "Rotator not connected" in st.texts(MAIN), OUTAGE),
          "rotctld gone: \"Rotator not connected\" on the strip")
    time.sleep(max(0, OUTAGE - 2))
    check(case, not st.message_boxes(), "no box while rotctld is away: %s" % st.message_boxes())
    st.start_rotctld(601, net_port)
    came_back = poll(lambda: any(t.startswith("Mode : ") for t in st.texts(MAIN)), 15)
    check(case, came_back, "rotctld back: the link comes back by itself (%s)"
          % [t for t in st.texts(MAIN) if "Mode" in t or "connected" in t])
    back = time.time()
    check(case, "&Tracking Off" in st.texts(MAIN), "tracking is still on")
    return back if came_back else None


def judge(case, mode, track, aos, scale, rejoined=False):
    if not check(case, track.aos is not None and track.reached is not None,
                 "the antenna reaches the satellite"):
        return
    queries = [track.epoch + c["t"] for c in track.commands if c["cmd"] == "C2"]
    if len(queries) > 1:  # the rotator's own line is ours to see
        period = statistics.median(b - a for a, b in zip(queries, queries[1:])) * scale
        say(case, "cycle period %.2f s simulated; %d moves sent" % (period, len(track.moves())))
    say(case, "reached the satellite %.0f s after AOS" % track.sim_seconds(track.aos, track.reached))
    say(case, "pointing error while up: max %.2f, RMS %.2f degrees; largest target step %d"
        % (track.max_error, track.rms_error, track.largest_target_step()))
    swings = track.swings()
    if mode == "Crossing":
        check(case, len(swings) == 1 and track.largest_target_step() >= 180,
              "one swing through the stop: %s s after AOS" % swings)
    else:
        check(case, track.max_error <= BOUND, "pointing error within %.0f degrees: max %.2f"
              % (BOUND, track.max_error))
        check(case, track.largest_target_step() < 180, "no swing through the stop")
    if not rejoined:
        check(case, track.sim_seconds(track.aos, track.reached) <= 10,
              "at the AOS position by AOS (one cycle's slack)")


def main():
    ap = arguments(__doc__)
    ap.add_argument("--scale", type=float, default=4)
    args = ap.parse_args()
    cases = list(PASSES)
    return run_all(args, "e2e-passes", cases, fly)


if __name__ == "__main__":
    sys.exit(main())
