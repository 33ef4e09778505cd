#!/usr/bin/env python3
"""Turns the progress a training run recorded into a table of how the window's bar and
remaining-time estimate went, beside the time that was really left.

    scorvane-ai-trainer-cli train detector --progress-json --json 2>progress.jsonl >result.json
    progress_table.py progress.jsonl result.json [--every SECONDS | --marks S1,S2,...]

progress.jsonl holds the JSON lines --progress-json writes on standard error; result.json is
the --json result, whose elapsedSeconds is the run's whole duration. One row is printed for every
multiple of SECONDS (default 10), or for each mark: what the window showed then.
"""

import argparse
import json
import sys


def duration(seconds):
    """The window's form: m:ss, or h:mm:ss from an hour on."""
    s = max(0, int(seconds + 0.5))
    if s >= 3600:
        return "%d:%02d:%02d" % (s // 3600, s // 60 % 60, s % 60)
    return "%d:%02d" % (s // 60, s % 60)


def estimate_text(remaining):
    if remaining is None:
        return "Estimating…"
    if remaining <= 1:
        return "Finishing…"
    return duration(remaining)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("progress")
    parser.add_argument("result")
    parser.add_argument("--every", type=float, default=10.0)
    parser.add_argument("--marks", help="comma-separated elapsed seconds")
    args = parser.parse_args()

    with open(args.result, encoding="utf-8") as file:
        result = json.load(file)
    if result.get("outcome") != "succeeded":
        sys.exit("the run did not succeed (%s); no table" % result.get("outcome"))
    total = result["elapsedSeconds"]

    rows = []
    with open(args.progress, encoding="utf-8") as file:
        for line in file:
            try:
                entry = json.loads(line)
            except ValueError:
                continue
            if "progress" in entry:
                rows.append(entry)

    print("| elapsed | stage | bar | estimate | actual remaining | estimate error |")
    print("|---|---|---|---|---|---|")
    if args.marks:
        marks = sorted(float(mark) for mark in args.marks.split(","))
    else:
        marks = [args.every * i for i in range(int(total // args.every) + 1)]
    for mark in marks:
        # What the window shows at the mark: the last progress line by then.
        shown = [entry for entry in rows if entry["elapsedSeconds"] <= mark]
        if not shown:
            continue
        entry = shown[-1]
        elapsed = entry["elapsedSeconds"]
        actual = total - elapsed
        remaining = entry["remainingSeconds"]
        error = "" if remaining is None or actual <= 0 else "%+.0f %%" % (100.0 * (remaining - actual) / actual)
        print("| %s | %s | %.0f %% | %s | %s | %s |" % (duration(elapsed), entry["stage"], 100 * entry["progress"],
                                                      estimate_text(remaining), duration(actual), error))
    print("| %s | Complete | 100 %% | — | 0:00 | |" % duration(total))


if __name__ == "__main__":
    main()
