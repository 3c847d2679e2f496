"""The manifest records what the committed outputs were made from: the SHA-256 of every
generator source and of every output. The content test recomputes the source hashes
and fails when a source changed without regenerating. The source rule here and in
tests/content/ContentManifestTest.cpp must stay the same."""

import hashlib
import os

HEADER = ("# Written by tools/content/generate; do not edit by hand.\n"
          "# source <sha256> <path>: an input of the generator\n"
          "# output <sha256> <path>: a generated file\n")

# Every file below tools/content/ is a source except: names starting with a dot,
# __pycache__ folders, and these files at the top of tools/content/.
NOT_SOURCES = {"manifest.txt", "README.md", "contact_sheet", "contact_sheet.py", "preview", "preview.py"}
SKIPPED_DIR = "__pycache__"


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def source_files(repo, content_dir):
    """Repository-relative paths of every generator source, sorted byte-wise."""
    found = []
    for folder, dirs, files in os.walk(content_dir):
        dirs[:] = [d for d in dirs if d != SKIPPED_DIR and not d.startswith(".")]
        for name in files:
            if name.startswith(".") or (name in NOT_SOURCES and folder == content_dir):
                continue
            found.append(os.path.relpath(os.path.join(folder, name), repo))
    return sorted(found, key=lambda p: p.encode("utf-8"))


def read_outputs(path):
    """Output paths listed by an existing manifest (empty when there is none)."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as handle:
        return [line.split(" ", 2)[2].rstrip("\n") for line in handle if line.startswith("output ")]


def write(path, repo, sources, outputs):
    """sources: repo-relative paths; outputs: {repo-relative path: bytes}."""
    lines = [HEADER]
    for source in sources:
        with open(os.path.join(repo, source), "rb") as handle:
            lines.append(f"source {sha256(handle.read())} {source}\n")
    for output in sorted(outputs, key=lambda p: p.encode("utf-8")):
        lines.append(f"output {sha256(outputs[output])} {output}\n")
    with open(path, "w", encoding="utf-8", newline="\n") as handle:
        handle.write("".join(lines))
