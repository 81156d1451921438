#!/usr/bin/env python3
"""Start-up of the configurator's window beside a bare Qt window of its size
and kinds, under one Xvfb, in alternating runs:

  bench/startup/side_by_side.py BUILD_DIR [RUNS] [CONFIG] [--before OTHER_BUILD_DIR]

For each program and run: the wall time until its window is mapped and
viewable, the CPU time (user + system, all threads) it has used by then, the
same two when the window's first paint has reached the screen (the pixel at
its centre is no longer the black of the empty screen), and the CPU time and
resident memory half a second later, when the start-up is over. Prints the
medians, the first and third quartiles, and the window's ratios to the bare
window. With --before, the window of another build (an earlier commit, say)
takes turns with them too, so that before and after meet the same load.
Needs Xvfb and libX11 (Debian: xvfb, libx11-6)."""
import argparse
import ctypes
import os
import statistics
import subprocess
import tempfile
import time

parser = argparse.ArgumentParser(description="The window's start-up beside a bare Qt window's.")
parser.add_argument("build", help="build folder with bin/zhelvincfg and bin/zhelvin_bare_window")
parser.add_argument("runs", nargs="?", type=int, default=11, help="runs of each program (default 11)")
parser.add_argument("config", nargs="?", default=os.path.join(os.path.dirname(__file__), "../../examples/config.ini"),
                    help="the configuration the window opens (default examples/config.ini)")
parser.add_argument("--before", metavar="OTHER_BUILD_DIR", help="also the window of this build, as 'before'")
arguments = parser.parse_args()
build = os.path.abspath(arguments.build)
runs = arguments.runs
config = os.path.abspath(arguments.config)
programs = {"window": [os.path.join(build, "bin/zhelvincfg"), config]}
if arguments.before:
    programs["before"] = [os.path.join(os.path.abspath(arguments.before), "bin/zhelvincfg"), config]
programs["bare"] = [os.path.join(build, "bin/zhelvin_bare_window")]

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
x11.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                   ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


x11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(WindowAttributes)]
IS_VIEWABLE = 2


def viewable_window_of(display, root, pid_atom, pid):
    """The process's top-level window once it is mapped and viewable, else None."""
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    x11.XQueryTree(display, root, ctypes.byref(root_return), ctypes.byref(parent), ctypes.byref(children),
                   ctypes.byref(count))
    found = None
    for i in range(count.value):
        window = children[i]
        kind, fmt, items, after, data = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong(), \
            ctypes.c_void_p()
        if x11.XGetWindowProperty(display, window, pid_atom, 0, 1, 0, 0, ctypes.byref(kind), ctypes.byref(fmt),
                                  ctypes.byref(items), ctypes.byref(after), ctypes.byref(data)) == 0 and data:
            owner = ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] if items.value else -1
            x11.XFree(data)
            attributes = WindowAttributes()
            if owner == pid and x11.XGetWindowAttributes(display, window, ctypes.byref(attributes)) and \
                    attributes.map_state == IS_VIEWABLE and attributes.width > 100:
                found = (window, attributes.width, attributes.height)
                break
    if count.value:
        x11.XFree(children)
    return found


def drawn(display, shown):
    """Whether the window's first paint has reached the screen: the empty
    screen is black, and both programs paint their page light."""
    window, width, height = shown
    image = x11.XGetImage(display, window, width // 2, height // 2, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    pixel = x11.XGetPixel(image, 0, 0)
    x11.XDestroyImage(image)
    return pixel & 0xFFFFFF != 0


def cpu_nanoseconds(pid):
    """Run time of all the process's threads, from the scheduler (finer than the clock ticks)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as stat:
                total += int(stat.read().split()[0])
        except FileNotFoundError:
            pass
    return total / 1e9


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0.0


def measure(command, display, root, pid_atom, home):
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local/share"), QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not (shown := viewable_window_of(display, root, pid_atom, process.pid)):
        if process.poll() is not None:
            raise SystemExit(f"{command[0]} ended before its window was shown")
        time.sleep(0.001)
    visible = time.monotonic() - start
    cpu_visible = cpu_nanoseconds(process.pid)
    while not drawn(display, shown):
        time.sleep(0.001)
    painted = time.monotonic() - start
    cpu_painted = cpu_nanoseconds(process.pid)
    time.sleep(0.5)
    cpu_settled = cpu_nanoseconds(process.pid)
    memory = resident_megabytes(process.pid)
    process.terminate()
    process.wait()
    return visible, cpu_visible, painted, cpu_painted, cpu_settled, memory


def main():
    server = subprocess.Popen(["Xvfb", ":97", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = ":97"
    try:
        display = None
        for _ in range(200):
            display = x11.XOpenDisplay(b":97")
            if display:
                break
            time.sleep(0.05)
        root = x11.XDefaultRootWindow(display)
        pid_atom = x11.XInternAtom(display, b"_NET_WM_PID", 0)
        results = {name: [] for name in programs}
        with tempfile.TemporaryDirectory() as home:
            for name, command in programs.items():  # one run each to warm the caches
                measure(command, display, root, pid_atom, home)
            for _ in range(runs):
                for name, command in programs.items():
                    results[name].append(measure(command, display, root, pid_atom, home))
        medians = {name: [statistics.median(column) for column in zip(*rows)] for name, rows in results.items()}
        print(f"medians of {runs} alternating runs: visible (s), CPU by then (s), painted (s), CPU by then (s), "
              "CPU after 0.5 s (s), RSS (MB)")
        for name, values in medians.items():
            print(f"{name:7s} " + "  ".join(f"{value:8.3f}" for value in values))
        print("first and third quartiles")
        for name, rows in results.items():
            quartiles = [statistics.quantiles(column, n=4) for column in zip(*rows)]
            print(f"{name:7s} " + "  ".join(f"{q[0]:.3f}-{q[2]:.3f}" for q in quartiles))
        print("ratios to the bare window")
        for name in programs:
            if name != "bare":
                print(f"{name:7s} " + "  ".join(f"{w / b:8.2f}" for w, b in zip(medians[name], medians["bare"])))
    finally:
        server.terminate()
        server.wait()


main()
