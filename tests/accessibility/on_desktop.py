"""Runs one program on a private desktop with accessibility switched on, and exits with its status:

    on_desktop.py FONTS_CONF PROGRAM [ARGUMENT...]      (under dbus-run-session)

The program runs on the X server of the desktop (never the offscreen platform), with the fonts of
FONTS_CONF only."""

import os
import subprocess
import sys

from desktop_session import DesktopSession


def main():
    fonts_conf, command = sys.argv[1], sys.argv[2:]
    with DesktopSession() as session:
        env = dict(os.environ, FONTCONFIG_FILE=fonts_conf, XDG_CACHE_HOME=os.path.join(session.work, "cache"))
        env.pop("QT_QPA_PLATFORM", None)
        return subprocess.run(command, env=env, stdin=subprocess.DEVNULL).returncode


if __name__ == "__main__":
    sys.exit(main())
