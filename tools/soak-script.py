#!/usr/bin/env python3
"""Writes a headless driver script of random play for tools/soak.sh.

Every line is one that cannot fail whatever state the game is in: screen
taps at points, the joystick, keys and waits (a `tap NAME` or `until-scene`
would end the run when a random move left the game elsewhere). Each cycle
plays the lobby (the bottom bar's panels, taps inside them, Escape), taps
the pyramid and the stage panel's start, plays the stage (joystick strokes,
held keys, the bag and the options) and leaves through the options' home
button and the result's lobby button. A cycle that went astray (the hero
died, a panel stayed open) goes on from wherever the game is.

Usage: tools/soak-script.py CYCLES SEED > script.txt
"""

import random
import sys

# Points of the logical 1242 x 2208 screen (origin bottom-left, y up).
PYRAMID = (621, 800)
STAGE_START = (621, 674)
STAGE_QUIT = (1031, 1714)
# The stat shop, the relic shop and the settings. The cash shop stays shut:
# its purchase dialogs wait for an answer a random tap seldom gives.
BOTTOM_BAR = [(155, 130), (466, 140), (1087, 140)]
OPTION = (1022, 1888)
BAG = (1022, 1728)
OPTION_CLOSE = (981, 1564)
OPTION_SWITCHES = [(621, 1284), (621, 1084)]
HOME = (621, 804)
RESULT_LOBBY = (351, 432)
RESULT_RETRY = (891, 432)
RESULT_AD = (621, 732)
# The lobby's demonstration button: random taps keep clear of it (the demo
# scene is a developer's page, not play).
DEMO_BOX = (880, 1200, 800, 1010)

DIRECTIONS = ["Left", "Right", "Up", "Down", "LeftDown", "RightDown", "LeftUp", "RightUp"]
KEYS = ["Left", "Right", "Up", "Down", "W", "A", "S"]


def tap(out, point, jitter=0):
    x, y = point
    out.append("tap %d %d" % (x + random.randint(-jitter, jitter), y + random.randint(-jitter, jitter)))


def wait(out, low, high):
    out.append("wait %.2f" % random.uniform(low, high))


def random_point():
    while True:
        x, y = random.randint(60, 1180), random.randint(250, 2000)
        x0, x1, y0, y1 = DEMO_BOX
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return x, y


def lobby(out):
    for _ in range(random.randint(1, 4)):
        panel = random.choice(BOTTOM_BAR)
        tap(out, panel, 20)
        wait(out, 0.4, 1.2)
        for _ in range(random.randint(0, 4)):
            tap(out, random_point())
            wait(out, 0.2, 1.5)
        out.append("key Escape down")
        out.append("key Escape up")
        wait(out, 0.3, 1.0)


def enter_stage(out):
    tap(out, PYRAMID, 30)
    wait(out, 0.5, 1.0)
    if random.random() < 0.3:
        tap(out, random_point())  # maybe another stage of the panel
        wait(out, 0.3, 0.8)
    tap(out, STAGE_START, 20)
    wait(out, 3.5, 5.0)


def stage(out):
    for _ in range(random.randint(6, 20)):
        r = random.random()
        if r < 0.55:
            out.append("stick %s %.2f" % (random.choice(DIRECTIONS), random.uniform(0.2, 3.0)))
        elif r < 0.7:
            key = random.choice(KEYS)
            out.append("key %s down" % key)
            wait(out, 0.2, 2.0)
            out.append("key %s up" % key)
        elif r < 0.78:
            tap(out, BAG, 15)
            wait(out, 0.5, 2.0)
            tap(out, random_point())
            out.append("key Escape down")
            out.append("key Escape up")
        elif r < 0.85:
            tap(out, OPTION, 15)
            wait(out, 0.3, 1.0)
            tap(out, random.choice(OPTION_SWITCHES), 20)
            wait(out, 0.2, 0.6)
            tap(out, OPTION_CLOSE, 15)
        elif r < 0.93:
            tap(out, random_point())
        else:
            wait(out, 0.5, 4.0)
        wait(out, 0.0, 0.5)


def leave_stage(out):
    # Options, then home; a run that ended already shows its result, where
    # Escape does nothing and the taps land on the result's own buttons.
    out.append("key Escape down")
    out.append("key Escape up")
    wait(out, 0.4, 0.8)
    tap(out, HOME, 20)
    wait(out, 0.8, 1.5)
    if random.random() < 0.1:
        tap(out, random.choice([RESULT_RETRY, RESULT_AD]), 20)
        wait(out, 3.0, 12.0)
        out.append("key Escape down")
        out.append("key Escape up")
        wait(out, 0.4, 0.8)
        tap(out, HOME, 20)
        wait(out, 0.8, 1.5)
    tap(out, RESULT_LOBBY, 20)
    wait(out, 4.0, 6.0)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: soak-script.py CYCLES SEED")
    cycles, seed = int(sys.argv[1]), int(sys.argv[2])
    random.seed(seed)
    out = [
        "# random play for the soak: %d cycles, seed %d" % (cycles, seed),
        "pref set Tutorial bool true",
        # Every stage open, and a hero strong enough to dig on and live.
        "pref set Stage int 5",
    ]
    for key in ["PlayerPowerLv", "PlayerHealthLv", "PlayerStrengthLv"]:
        out.append("pref set %s int %d" % (key, random.randint(40, 100)))
    out += ["until-scene 1", "wait 1", "tap TitleManager::TapToStart", "wait 2.5"]
    for n in range(cycles):
        out.append("# cycle %d" % (n + 1))
        lobby(out)
        enter_stage(out)
        stage(out)
        leave_stage(out)
    out.append("quit")
    print("\n".join(out))


if __name__ == "__main__":
    main()
