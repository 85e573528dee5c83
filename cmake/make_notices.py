"""make_notices.py MAP NOTICES: NOTICES holds the licences of what the link
whose map is MAP took from outside the build into the program: the runtime
objects and the archives it used members of, each traced to the Debian
package that installed it, and that package's copyright file in full, as
Debian states the package's licences. Packages whose copyright files are the
same text share one copy. The same installed packages always give the same
bytes."""
import os
import re
import subprocess
import sys

map_path, output = sys.argv[1], sys.argv[2]


def linked_system_files(lines):
    """The files outside the build that gave the program code: the archives
    a member was taken from, and the objects loaded whole. The build's own
    files are named relative to the build folder, the system's absolutely."""
    files = set()
    in_members = False
    for line in lines:
        if line.startswith("Archive member included"):
            in_members = True
        elif in_members and line and not line[0].isspace():
            member = re.match(r"([^(]+\.a)\(", line)
            if member:
                files.add(member.group(1))
            else:
                in_members = False
        if line.startswith("LOAD /") and line.endswith(".o"):
            files.add(line[len("LOAD "):])
    return sorted(os.path.normpath(f) for f in files if os.path.isabs(f))


def dpkg_query(*arguments):
    try:
        return subprocess.run(["dpkg-query", *arguments], capture_output=True, text=True)
    except FileNotFoundError:
        sys.exit("make_notices.py: no dpkg-query: the notices come from Debian's packages, so the package is made on Debian")


def owning_package(path):
    for candidate in dict.fromkeys([path, os.path.realpath(path)]):
        found = dpkg_query("--search", candidate)
        if found.returncode == 0:
            # "package[:arch][, package...]: path"; a file diverted or shared
            # by several packages names the first that installed it.
            return found.stdout.split(": ", 1)[0].split(", ")[0].split(":")[0]
    sys.exit(f"make_notices.py: no Debian package installed {path}, so its licence is unknown")


def installed_version(package):
    shown = dpkg_query("--show", "--showformat=${Version}", package)
    if shown.returncode != 0 or not shown.stdout:
        sys.exit(f"make_notices.py: dpkg-query knows no version of {package}: {shown.stderr.strip()}")
    return shown.stdout


with open(map_path, encoding="utf-8", errors="replace") as file:
    linked = linked_system_files(file.read().splitlines())
if not linked:
    sys.exit(f"make_notices.py: {map_path} names no runtime file outside the build")

files_of = {}
for path in linked:
    files_of.setdefault(owning_package(path), []).append(os.path.basename(path))

packages_of_text = {}
for package in sorted(files_of):
    copyright_path = f"/usr/share/doc/{package}/copyright"
    try:
        with open(copyright_path, encoding="utf-8") as file:
            text = file.read()
    except OSError as error:
        sys.exit(f"make_notices.py: {package} has no readable {copyright_path}: {error}")
    packages_of_text.setdefault(text, []).append(package)

parts = ["""Licences of the parts of other projects in TorugaEdit.exe

TorugaEdit.exe is built with mingw-w64 and GCC, and holds parts of their
runtime libraries, linked statically into the program. These are the Debian
packages those parts come from, with the files the program took parts of,
followed by the packages' copyright files as Debian ships them. Where a text
below points at a licence under /usr/share/common-licenses/ (a folder of
Debian systems), the same licence is at https://www.gnu.org/licenses/.
"""]
for package in sorted(files_of):
    parts.append(f"- {package} {installed_version(package)}: {', '.join(sorted(set(files_of[package])))}")
for text, packages in packages_of_text.items():
    rule = "=" * 76
    parts.append(f"\n{rule}\nThe copyright file of {', '.join(packages)}\n{rule}\n\n{text.rstrip()}")
with open(output, "w", encoding="utf-8", newline="\n") as file:
    file.write("\n".join(parts) + "\n")
print(f"{os.path.basename(output)}: the licences of {', '.join(sorted(files_of))}")
