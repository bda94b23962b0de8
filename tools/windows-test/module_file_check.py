"""Checks a built module without running it (our machines cannot run 32-bit
code): its architecture, that it exports exactly the four entry points the
system calls, by their plain names, and that it needs no DLL but Windows'
own.

    module_file_check.py MODULE ARCHITECTURE      (x64 or x86)
"""

import re
import subprocess
import sys

FORMATS = {"x64": "pei-x86-64", "x86": "pei-i386"}
EXPORTS = ["DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer", "DllUnregisterServer"]
# DLLs every Windows has; the C and C++ run-times are linked in.
SYSTEM_DLLS = {"advapi32.dll", "kernel32.dll", "msvcrt.dll", "normaliz.dll", "ole32.dll", "oleaut32.dll",
               "shell32.dll", "user32.dll"}


def problems(dump, architecture):
    """What is wrong with a module, from `objdump -p`'s description of it."""
    found = []
    file_format = re.search(r"file format (\S+)", dump)
    if not file_format or file_format.group(1) != FORMATS[architecture]:
        found.append("file format %s, not %s" % (file_format and file_format.group(1), FORMATS[architecture]))
    table = dump.split("[Ordinal/Name Pointer] Table", 1)
    exports = re.findall(r"^\s+\[\s*\d+\]\s+(\S+)$", table[1].split("\n\n", 1)[0], re.M) if len(table) > 1 else []
    if sorted(exports) != EXPORTS:
        found.append("exports %s, not %s" % (exports, EXPORTS))
    for name in re.findall(r"DLL Name: (\S+)", dump):
        if name.lower() not in SYSTEM_DLLS:
            found.append("imports " + name)
    return found


def main():
    module, architecture = sys.argv[1], sys.argv[2]
    dump = subprocess.run(["objdump", "-p", module], stdout=subprocess.PIPE, check=True).stdout.decode()
    found = problems(dump, architecture)
    for problem in found:
        print("%s: %s" % (module, problem), file=sys.stderr)
    if not found:
        print("%s: %s module, the four entry points, system DLLs only" % (module, architecture))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
