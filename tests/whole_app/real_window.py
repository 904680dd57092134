#!/usr/bin/env python3
"""Plays one round in the real program's window with real clicks. Run it under an X server.

    real_window.py PATH_TO_QUENBY
"""
import sqlite3
import subprocess
import sys
import tempfile
import time
from contextlib import closing

PATIENCE = 240  # seconds; a round takes about 25
# As fractions of the window: the main button, which rebets and then bets on every street, and the
# OK of the dialog that a jackpot win would bring.
BUTTONS = [(0.925, 0.933), (0.5, 0.553)]
# The OK of the window that tells why the app cannot start.
REFUSAL_OK = (0.5, 0.833)


def xdotool(*words):
    return subprocess.run(["xdotool", *map(str, words)], capture_output=True, text=True).stdout


def stored(data):
    try:
        with closing(sqlite3.connect(f"file:{data}/settings.db?mode=ro", uri=True)) as store:
            return dict(store.execute("SELECT key, value FROM settings"))
    except sqlite3.Error:
        return {}


def click(window, buttons):
    box = dict(line.split("=") for line in xdotool("getwindowgeometry", "--shell", window).split())
    for across, down in buttons:
        x, y = int(box["WIDTH"]) * across, int(box["HEIGHT"]) * down
        xdotool("mousemove", "--window", window, int(x), int(y), "click", 1)


def click_buttons():
    for window in xdotool("search", "--onlyvisible", "--name", "Quenby").split():
        click(window, BUTTONS)


def answer_refusal(command):
    """Starts a copy that must refuse, answers its window and returns its exit status and errors."""
    with tempfile.TemporaryFile("w+") as errors:
        refused = subprocess.Popen(command, stderr=errors)
        shown = False
        try:
            deadline = time.monotonic() + 60
            while refused.poll() is None:
                check(time.monotonic() < deadline, "the refusal shows no window to answer")
                for window in xdotool("search", "--onlyvisible", "--pid", refused.pid).split():
                    shown = True
                    click(window, [REFUSAL_OK])
                time.sleep(0.5)
        finally:
            refused.kill()
        check(shown, "the refusal showed no window")
        errors.seek(0)
        return refused.wait(), errors.read()


def check(holds, complaint):
    if not holds:
        sys.exit(complaint)


def main():
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryFile("w+") as log:
        command = [sys.argv[1], "--data", data]
        app = subprocess.Popen(command, stderr=log)
        try:
            deadline = time.monotonic() + PATIENCE
            while not stored(data).get("StatReportPokerVM_totalRound"):
                check(app.poll() is None, "the app ended by itself")
                check(time.monotonic() < deadline, "no round was played")
                click_buttons()
                time.sleep(0.5)

            status, errors = answer_refusal(command)
            check(status == 1 and "already running" in errors,
                  "a second copy did not refuse to start")

            with tempfile.NamedTemporaryFile() as plain:
                status, errors = answer_refusal([sys.argv[1], "--data", plain.name])
                check(status == 1 and "Not a directory" in errors,
                      "a plain file as the data folder was not refused")

            app.terminate()
            check(app.wait(60) == 0, "the app did not close cleanly")
        finally:
            app.kill()
            log.seek(0)
            print(output := log.read())
        check("fault:" not in output, "the app logged a fault")
        check("UserBankRoll" in stored(data), "the wallet was not kept")


if __name__ == "__main__":
    main()
