"""make_zip.py FOLDER ZIP EPOCH: ZIP holds the files under FOLDER and nothing
of the machine or the moment that made it, so that the same files always give
the same bytes: the entries in the order of their names, each with the time
EPOCH (seconds since 1970, UTC) and the attributes of a file anyone may read
(and run, for a program), deflated; no folder entries and no extra fields
(no owner, no other times)."""
import os
import sys
import time
import zipfile

folder, output, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
# A zip's times start in 1980 and are kept to two seconds, with no time zone:
# UTC, so that every machine writes the same.
date_time = time.gmtime(max(epoch, 315532800))[:6]

names = sorted(
    os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/")
    for root, _, files in os.walk(folder)
    for name in files)
with zipfile.ZipFile(output, "w") as archive:
    for name in names:
        path = os.path.join(folder, name)
        info = zipfile.ZipInfo(name, date_time)
        # Unix attributes, the mode of a regular file: unzip on Linux sets it.
        info.create_system = 3
        mode = 0o755 if os.stat(path).st_mode & 0o100 else 0o644
        info.external_attr = (0o100000 | mode) << 16
        info.compress_type = zipfile.ZIP_DEFLATED
        with open(path, "rb") as file:
            archive.writestr(info, file.read(), compresslevel=9)
year, month, day, hour, minute, second = date_time
print(f"{os.path.basename(output)}: {len(names)} files dated "
      f"{year}-{month:02}-{day:02} {hour:02}:{minute:02}:{second - second % 2:02} UTC")
