"""The accessibility bus of a private desktop, switched on as a screen reader switches it on, and the
programs a test starts there.

The caller runs under tests/on_desktop.sh, which gives it an X server of its own with openbox, private
settings and runtime folders, and a session bus of its own; the accessibility bus launcher is started
by D-Bus activation on that bus and ends with it. Every program started here is ended by its process
id when the session closes."""

import os
import shutil
import subprocess
import tempfile

from gi.repository import Gio, GLib


class DesktopSession:
    def __init__(self):
        if "DISPLAY" not in os.environ or "XDG_RUNTIME_DIR" not in os.environ:
            raise RuntimeError("no private desktop: run this under tests/on_desktop.sh")
        self.work = tempfile.mkdtemp(prefix="quellmar-atspi.")
        self.processes = []

    def __enter__(self):
        try:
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

    def _switch_accessibility_on(self):
        """What a screen reader does at its start: org.a11y.Status.IsEnabled on the session bus. The
        bus launcher is activated by the first call and starts the accessibility bus."""
        bus = Gio.bus_get_sync(Gio.BusType.SESSION)

        def call(interface, method, arguments, reply_type=None, name="org.a11y.Bus", path="/org/a11y/bus"):
            return bus.call_sync(name, path, interface, method, arguments,
                                 reply_type and GLib.VariantType(reply_type), Gio.DBusCallFlags.NONE,
                                 60000, None)

        # The launcher puts the accessibility bus's socket in the runtime folder: the desktop's private
        # one, or sessions running at the same time would take each other's socket.
        runtime = os.environ["XDG_RUNTIME_DIR"]
        call("org.freedesktop.DBus.Properties", "Set",
             GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))))
        address = call("org.a11y.Bus", "GetAddress", None, "(s)").unpack()[0]
        if runtime not in address:
            raise RuntimeError("the accessibility bus is not this session's own: " + address)
