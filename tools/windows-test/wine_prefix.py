"""Runs Windows programs under Wine for the Windows module's tests.

Every run is headless (no display) in the Wine prefix named by WINEPREFIX
(else Veltra's own in the cache folder); the registry is read with Wine's
reg.exe.
"""

import os
import subprocess
import tempfile
import time

REGISTRY_ROOTS = {
    "HKCR": "HKEY_CLASSES_ROOT",
    "HKLM": "HKEY_LOCAL_MACHINE",
}


def wine_environment(prefix=None):
    """The environment of a headless Wine run in `prefix` (default: the
    caller's WINEPREFIX)."""
    env = dict(os.environ)
    if prefix:
        env["WINEPREFIX"] = prefix
    elif "WINEPREFIX" not in env:
        # Veltra's own prefix, as cmake/wine-run.sh uses it, never ~/.wine.
        cache = env.get("VELTRA_CACHE") or os.path.join(env.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"),
                                                        "veltra")
        env["WINEPREFIX"] = os.path.join(cache, "wine-prefix")
    env.pop("DISPLAY", None)
    env.setdefault("WINEDEBUG", "-all")
    # winedbg off: a crashing program ends at once instead of waiting on a debugger.
    env.setdefault("WINEDLLOVERRIDES", "mscoree,mshtml=;winedbg.exe=d")
    env.setdefault("WINEARCH", "win64")
    return env


def windows_path(path):
    """A Linux path as Wine's drive Z: shows it."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


def run(args, prefix=None, extra_env=None, timeout=600):
    """Runs `wine args...`; returns (exit status, output with CRLF made LF)."""
    env = wine_environment(prefix)
    env.update(extra_env or {})
    done = subprocess.run(["wine"] + list(args), env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          timeout=timeout, check=False)
    return done.returncode, done.stdout.decode("utf-8", "replace").replace("\r\n", "\n")


def wait_for_exit(prefix=None, timeout=300):
    """Waits until every Wine process of the prefix has ended."""
    subprocess.run(["wineserver", "-w"], env=wine_environment(prefix), timeout=timeout, check=False)


def stop(prefix=None):
    """Ends the prefix's Wine server and its processes."""
    subprocess.run(["wineserver", "-k"], env=wine_environment(prefix), timeout=60, check=False)


def query_key(key, prefix=None, attempts=1):
    """The values of one registry key as {name: data} ("" is the default
    value), or None when the key does not exist. `key` begins with HKCR or
    HKLM. The key is exported to a file (UTF-16, so that every letter
    survives, which reg.exe's console output in the OEM code page would
    not), and its own section is read back. A key that should be there is
    asked for up to `attempts` times: on a heavily loaded machine Wine's
    reg.exe was seen to miss a key that registration had written."""
    text = _exported_key(key, prefix)
    for _ in range(attempts - 1):
        if text is not None:
            break
        time.sleep(1)
        text = _exported_key(key, prefix)
    if text is None:
        return None
    root, _, rest = key.partition("\\")
    header = "[%s\\%s]" % (REGISTRY_ROOTS[root], rest)
    values = {}
    inside = False
    for line in text.splitlines():
        if line.startswith("["):
            inside = line.lower() == header.lower()
        elif inside and "=" in line:
            name, _, data = line.partition("=")
            name = "" if name == "@" else _unquote(name)
            values[name] = _unquote(data) if data.startswith('"') else data
    return values


def _exported_key(key, prefix):
    """The .reg text of the key, or None when reg.exe cannot export it."""
    with tempfile.TemporaryDirectory(prefix="veltra-reg-") as folder:
        exported = os.path.join(folder, "key.reg")
        status, _ = run(["reg", "export", key, windows_path(exported), "/y"], prefix=prefix)
        if status != 0 or not os.path.isfile(exported):
            return None
        with open(exported, "rb") as file:
            return file.read().decode("utf-16")


def _unquote(text):
    """A quoted .reg string without its quotes and escapes."""
    return text[1:-1].replace('\\"', '"').replace("\\\\", "\\")
