"""Runs one program on a private desktop with accessibility switched on, and exits with its status:

    tests/on_desktop.sh python3 on_desktop.py PROGRAM [ARGUMENT...]

The program runs on the X server of the desktop, never on the offscreen platform."""

import os
import subprocess
import sys

from desktop_session import DesktopSession


def main():
    command = sys.argv[1:]
    with DesktopSession() as session:
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(session.work, "cache"))
        env.pop("QT_QPA_PLATFORM", None)
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main())
