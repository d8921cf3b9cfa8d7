#!/usr/bin/env python3
"""Zips a folder's tree the same way every time: names sorted, every date SOURCE_DATE_EPOCH,
fixed permissions, no owner, no extra fields.
    deterministic-zip.py <zip file> <root folder> <folder inside it to pack>"""
import os
import sys
import time
import zipfile


def main():
    archive, root, top = sys.argv[1:4]
    stamp = time.gmtime(int(os.environ.get("SOURCE_DATE_EPOCH", "315532800")))
    date_time = (max(stamp.tm_year, 1980),) + tuple(stamp[1:6])
    paths = []
    for folder, folders, files in os.walk(os.path.join(root, top)):
        folders.sort()
        paths.extend(os.path.join(folder, name) for name in files)
    paths.sort(key=lambda path: os.path.relpath(path, root).split(os.sep))
    temporary = archive + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as out:
        for path in paths:
            name = os.path.relpath(path, root).replace(os.sep, "/")
            entry = zipfile.ZipInfo(name, date_time)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 0
            entry.external_attr = 0
            with open(path, "rb") as source:
                out.writestr(entry, source.read(), compresslevel=9)
    os.replace(temporary, archive)


if __name__ == "__main__":
    main()
