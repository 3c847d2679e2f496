"""Regenerates every file under Resources/ that the content families describe, then
writes tools/content/manifest.txt. Deterministic: the same sources give the same bytes.

Usage: tools/content/generate [--jobs N] [--only FAMILY ...]"""

import argparse
import importlib
import multiprocessing
import os
import pkgutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(REPO, "Resources")
MANIFEST = os.path.join(HERE, "manifest.txt")

sys.path.insert(0, HERE)

import families  # noqa: E402
from kit import manifest, sheets  # noqa: E402


def family_modules():
    names = sorted(info.name for info in pkgutil.iter_modules(families.__path__))
    return [importlib.import_module(f"families.{name}") for name in names]


def collect_jobs(modules):
    jobs, owner = [], {}
    for module in modules:
        for job in module.jobs():
            if job.path in owner:
                raise SystemExit(f"generate: {job.path} is made by both {owner[job.path]} and {module.__name__}")
            owner[job.path] = module.__name__
            jobs.append(job)
    return jobs


def run_job(job):
    return job.run()


def write_file(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, "rb") as handle:
            if handle.read() == data:
                return False
    with open(path, "wb") as handle:
        handle.write(data)
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", nargs="*", default=None,
                        help="regenerate only these families (the manifest is then not rewritten)")
    args = parser.parse_args()

    modules = family_modules()
    if args.only:
        modules = [m for m in modules if m.__name__.split(".")[-1] in args.only]
    jobs = collect_jobs(modules)

    with multiprocessing.get_context("fork").Pool(max(1, args.jobs)) as pool:
        results = pool.map(run_job, jobs, chunksize=1)

    outputs, changed = {}, 0
    for job, data in zip(jobs, results):
        outputs[os.path.join("Resources", job.path)] = data
    sheets.add_sheets(outputs, REPO)
    for rel, data in outputs.items():
        changed += write_file(os.path.join(REPO, rel), data)
    print(f"generate: {len(outputs)} files, {changed} changed")
    if args.only:
        return

    for stale in manifest.read_outputs(MANIFEST):
        if stale not in outputs and os.path.exists(os.path.join(REPO, stale)):
            os.remove(os.path.join(REPO, stale))
            print(f"generate: removed {stale}")
    manifest.write(MANIFEST, REPO, manifest.source_files(REPO, HERE), outputs)


if __name__ == "__main__":
    main()
