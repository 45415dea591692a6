#!/usr/bin/env python3
"""The release zip: its name carries the version, it holds exactly the stripped static
program, the guide and both licences; a version resource that disagrees, or a program without
its manifest or with one that lacks a part, stops the script."""
import argparse
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
faults = []

# The built program with one part of its manifest spoiled in place (same length), and what the
# script must then say is missing.
SPOILED = [
    (b"PerMonitorV2, PerMonitor", b"PerMonitor,   PerMonitor", "per-monitor DPI awareness (v2)"),
    (b">true/pm<", b">true   <", "per-monitor DPI awareness for Windows 8.1"),
    (b">true</longPathAware>", b">no  </longPathAware>", "long-path awareness"),
    (b'version="6.0.0.0"', b'version="5.8.2.0"', "common controls 6"),
    (b"{35138b9a-", b"{35138b9b-", "Windows 7 as supported"),
    (b"{8e0f7a12-", b"{8e0f7a13-", "Windows 10 and 11 as supported"),
    (b"<assembly ", b"<assembly<", "a well-formed manifest"),
]


def refused(tree, tmp, exe, why):
    """Packing this program fails, saying why, and leaves no zip."""
    out = Path(tmp) / "refused"
    run = subprocess.run([ROOT / "scripts/package", "--tree", tree, "--out", out, "--exe", exe],
                         capture_output=True, text=True, timeout=600)
    check(run.returncode != 0 and why in run.stderr,
          f"packing {Path(exe).name} without {why!r} gave {run.returncode}: {run.stderr}")
    check(not list(out.glob("*.zip")) if out.exists() else True, f"a zip without {why!r}")


def check(ok, what):
    if not ok:
        faults.append(what)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--tree", required=True)
    ap.add_argument("--version", required=True, help="CMake's PROJECT_VERSION")
    args = ap.parse_args()
    with tempfile.TemporaryDirectory() as tmp:
        out = Path(tmp) / "out"
        run = subprocess.run([ROOT / "scripts/package", "--tree", args.tree, "--out", out],
                             capture_output=True, text=True, timeout=600)
        check(run.returncode == 0, f"package failed: {run.stderr}")
        name = f"zenitrack-{args.version}-win64"
        made = sorted(p.name for p in out.glob("*")) if out.exists() else []
        check(made == [f"{name}.zip"], f"package left {made}, not just {name}.zip")
        if made == [f"{name}.zip"]:
            z = zipfile.ZipFile(out / made[0])
            entries = sorted(z.namelist())
            want = sorted(f"{name}/{f}" for f in
                          ("zenitrack.exe", "GUIDE.txt", "LICENSE.txt", "pugixml-LICENSE.txt"))
            check(entries == want, f"zip holds {entries}")
            exe = z.read(f"{name}/zenitrack.exe")
            built = (Path(args.tree) / "app/zenitrack.exe").stat().st_size
            check(exe[:2] == b"MZ" and b".debug_info" not in exe, "exe is not stripped")
            check(len(exe) < built * 0.7, f"stripped exe {len(exe)} bytes, built {built}")
            guide = z.read(f"{name}/GUIDE.txt").decode()
            for text in ("First start", "/Options/GS232", "Send Error", "Choices we made",
                         "Extract the release zip first"):
                check(text in guide, f"guide lacks {text!r}")
            for text in ("## The two commands", "## Development", "![", "](docs/"):
                check(text not in guide, f"guide holds the developers' {text!r}")
            check("Copyright (c) 2026 The Zenitrack developers" in
                  z.read(f"{name}/LICENSE.txt").decode(), "our licence")
            check("Arseny Kapoulkine" in z.read(f"{name}/pugixml-LICENSE.txt").decode(),
                  "pugixml's licence")

        # The resource states another version than CMake: no zip, and the script says why.
        rc = Path(tmp) / "zenitrack.rc"
        rc.write_text((ROOT / "app/zenitrack.rc").read_text()
                      .replace('"ProductVersion", "', '"ProductVersion", "9.'))
        other = Path(tmp) / "other"
        run = subprocess.run([ROOT / "scripts/package", "--tree", args.tree, "--out", other,
                              "--rc", rc], capture_output=True, text=True, timeout=600)
        check(run.returncode != 0 and "differs" in run.stderr,
              f"a disagreeing resource gave {run.returncode}: {run.stderr}")
        check(not list(other.glob("*.zip")) if other.exists() else True,
              "a zip was made despite the disagreement")

        # A program without any manifest (the stand-in has none), then one part at a time.
        refused(args.tree, tmp, Path(args.tree) / "tools/calsat-sim/calsat-sim.exe",
                "lacks its manifest")
        built = (Path(args.tree) / "app/zenitrack.exe").read_bytes()
        for good, bad, why in SPOILED:
            check(built.count(good) == 1, f"the manifest holds {good!r} once")
            spoiled = Path(tmp) / "zenitrack.exe"
            spoiled.write_bytes(built.replace(good, bad))
            refused(args.tree, tmp, spoiled, why)
    for f in faults:
        print("FAIL:", f)
    print(f"package: {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
