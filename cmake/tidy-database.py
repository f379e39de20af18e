#!/usr/bin/env python3
"""Writes a copy of the compilation database that clang-tidy can read: tidy-database.py BUILD OUT

The build includes a gcc precompiled header, whose .gch clang cannot load. The copy includes a plain copy of the
header instead, so that each file still sees what it sees when it is compiled.
"""
import json
import pathlib
import shlex
import shutil
import sys

build, out = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2]).resolve()
out.mkdir(parents=True, exist_ok=True)
header = out / "pch.hxx"
entries = []
for entry in json.loads((build / "compile_commands.json").read_text()):
    if entry["file"].startswith(str(build)):
        continue  # the precompiled header's own unit
    words = shlex.split(entry["command"])
    for i, word in enumerate(words):
        if word.endswith("cmake_pch.hxx") and words[i - 1] == "-include":
            shutil.copyfile(word, header)
            words[i] = str(header)
    entry["command"] = shlex.join(w for w in words if w not in ("-fpch-preprocess", "-Winvalid-pch", "-Werror"))
    entries.append(entry)
(out / "compile_commands.json").write_text(json.dumps(entries, indent=1))
