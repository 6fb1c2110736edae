"""A private desktop for one test run: an X server of its own (the first free display, found with
-displayfd), openbox with its stock configuration, and the accessibility bus that a screen reader
uses, switched on as a screen reader switches it on.

The caller runs under dbus-run-session, so the session bus is private too; the accessibility bus
launcher is started by D-Bus activation on that bus and ends with it. Everything started here is
ended by its process id when the session closes."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib


def wait_until(predicate, seconds, step=0.05):
    """Polls until predicate() is true; returns its last value."""
    deadline = time.monotonic() + seconds
    while True:
        value = predicate()
        if value or time.monotonic() >= deadline:
            return value
        time.sleep(step)


class DesktopSession:
    def __init__(self, width=1024, height=768):
        self.size = (width, height)
        self.work = tempfile.mkdtemp(prefix="quellmar-atspi.")
        self.processes = []

    def __enter__(self):
        try:
            self._start_display_and_window_manager()
            self._switch_accessibility_on()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self, argv, env=None, log_name=None):
        """Starts a program on this desktop; it is ended with the session if still running."""
        with open(os.path.join(self.work, (log_name or os.path.basename(argv[0])) + ".log"), "wb") as log:
            process = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT)
        self.processes.append(process)
        return process

    def log_of(self, name):
        path = os.path.join(self.work, name + ".log")
        if not os.path.exists(path):
            return ""
        with open(path, "rb") as f:
            return f.read().decode("utf-8", "replace")

    def stop(self, process, seconds=10):
        if process in self.processes:
            self.processes.remove(process)
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(seconds)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def close(self):
        for process in reversed(list(self.processes)):
            self.stop(process)
        shutil.rmtree(self.work, ignore_errors=True)

    def _start_display_and_window_manager(self, tries=3):
        """A display that has been seen to take clients, with openbox managing it. A server that
        refuses its first clients is kept running, so that its display number stays taken, until one
        on another display has worked."""
        refused = []
        for attempt in range(1, tries + 1):
            xvfb = self._start_display(f"xvfb-{attempt}")
            taken = lambda: xvfb.poll() is not None or self._root_property("_NET_SUPPORTED") is not None
            if wait_until(taken, 30) and xvfb.poll() is None and self._start_window_manager():
                for process in refused:
                    self.stop(process)
                return
            print(f"attempt {attempt}: display {os.environ['DISPLAY']} did not work; Xvfb: "
                  f"{self.log_of(f'xvfb-{attempt}')!r}; openbox: {self.log_of('openbox')!r}", file=sys.stderr)
            refused.append(xvfb)
            for process in list(self.processes):
                if process not in refused:
                    self.stop(process)
        raise RuntimeError("no display with a window manager could be started")

    def _start_display(self, log_name):
        read_end, write_end = os.pipe()
        width, height = self.size
        with open(os.path.join(self.work, log_name + ".log"), "wb") as log:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                 # No reset when the last client ends: the readiness check is that client, and
                 # openbox connecting during the reset would be refused.
                 "-noreset"],
                pass_fds=[write_end], stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT)
        self.processes.append(xvfb)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        os.environ["DISPLAY"] = ":" + display
        os.environ.pop("WAYLAND_DISPLAY", None)
        return xvfb

    def _root_property(self, name):
        """The root window's property as xprop prints it; None while the display takes no clients."""
        probe = subprocess.run(["xprop", "-root", name], capture_output=True, text=True)
        return probe.stdout if probe.returncode == 0 else None

    def _start_window_manager(self):
        config = os.path.join(self.work, "config")
        os.makedirs(config, exist_ok=True)
        env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_CACHE_HOME=os.path.join(self.work, "cache"))
        openbox = self.start(["openbox"], env=env)
        managed = lambda: openbox.poll() is not None or "window id" in (self._root_property("_NET_SUPPORTING_WM_CHECK") or "")
        return wait_until(managed, 30) and openbox.poll() is None

    def _switch_accessibility_on(self):
        """What a screen reader does at its start: org.a11y.Status.IsEnabled on the session bus. The
        bus launcher is activated by the first call and starts the accessibility bus."""
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)

        def call(interface, method, arguments, reply_type=None, name="org.a11y.Bus", path="/org/a11y/bus"):
            return bus.call_sync(name, path, interface, method, arguments,
                                 reply_type and GLib.VariantType(reply_type), Gio.DBusCallFlags.NONE,
                                 60000, None)

        # The launcher puts the accessibility bus's socket in the runtime folder: a private one, or
        # sessions running at the same time would take each other's socket.
        runtime = os.path.join(self.work, "runtime")
        os.makedirs(runtime, mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        call("org.freedesktop.DBus", "UpdateActivationEnvironment",
             GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": runtime, "DISPLAY": os.environ["DISPLAY"]},)),
             name="org.freedesktop.DBus", path="/org/freedesktop/DBus")
        call("org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))))
        address = call("org.a11y.Bus", "GetAddress", None, "(s)").unpack()[0]
        if runtime not in address:
            raise RuntimeError("the accessibility bus is not this session's own: " + address)
