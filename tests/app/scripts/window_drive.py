# Drives the game window under Xvfb through the XTest extension, for
# screenshots of scenes a window run cannot script itself (the window mode
# runs no --script). One command a line, in the logical 1242 x 2208 screen:
#   sleep S | tap X Y | stick DIR S
# The window must be 540x960 on a 1280x1024 screen (window_shot.sh does it).
import ctypes, sys, time
x11 = ctypes.CDLL("libX11.so.6"); xt = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
xt.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xt.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
d = x11.XOpenDisplay(None)
SW, SH = 1280, 1024
WW, WH = 540, 960
OX, OY = (SW - WW) // 2, (SH - WH) // 2
def to_root(x, y):
    return int(OX + x * WW / 1242), int(OY + (2208 - y) * WH / 2208)
def move(x, y):
    rx, ry = to_root(x, y); xt.XTestFakeMotionEvent(d, -1, rx, ry, 0); x11.XFlush(d)
def btn(down):
    xt.XTestFakeButtonEvent(d, 1, 1 if down else 0, 0); x11.XFlush(d)
DIRS = {"Left": (-1, 0), "Right": (1, 0), "Up": (0, 1), "Down": (0, -1), "LeftDown": (-.707, -.707),
        "RightDown": (.707, -.707), "LeftUp": (-.707, .707), "RightUp": (.707, .707)}
for line in open(sys.argv[1]):
    w = line.split()
    if not w or w[0].startswith("#"): continue
    if w[0] == "sleep": time.sleep(float(w[1]))
    elif w[0] == "tap":
        move(float(w[1]), float(w[2])); time.sleep(0.05); btn(True); time.sleep(0.1); btn(False); time.sleep(0.05)
    elif w[0] == "stick":
        dx, dy = DIRS[w[1]]
        move(621, 700); time.sleep(0.05); btn(True); time.sleep(0.05)
        for i in range(1, 6):
            move(621 + dx * 50 * i, 700 + dy * 50 * i); time.sleep(0.02)
        time.sleep(float(w[2])); btn(False)
