#!/usr/bin/env python3
"""Every pair `duplicates --repo web/src` counts, listed once.

`--most` shows 200 rows at the most, and running the tool on a smaller tree finds pairs the
whole tree does not count (a run that stands in more than 8 places of the whole tree is too
common there, but not in a part of it). So the whole tree is kept: a scratch git copy of
web/src, and for each folder F a base commit that lacks F; `--change --base <that>` then lists
exactly the pairs with one side inside F, read against the whole tree. Folders whose list would
pass 200 rows are split into their subfolders. Usage: list_pairs.py <web/src> <out.json>"""
import json, os, subprocess, sys, shutil
from concurrent.futures import ThreadPoolExecutor
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from parse import parse_text, key

SRC, OUT = sys.argv[1], sys.argv[2]
REPO = OUT + '.repo'
shutil.rmtree(REPO, ignore_errors=True); os.makedirs(REPO)
g = lambda *a, **k: subprocess.run(['git', *a], cwd=REPO, capture_output=True, text=True, check=True, **k).stdout
files = subprocess.run(['git', 'ls-files', '-co', '--exclude-standard', '.'], cwd=SRC,
                       capture_output=True, text=True).stdout.split()
files = sorted(set(f for f in files if os.path.isfile(os.path.join(SRC, f))))
for f in files:
    os.makedirs(os.path.join(REPO, os.path.dirname(f)), exist_ok=True)
    shutil.copy2(os.path.join(SRC, f), os.path.join(REPO, f))
g('init', '-q'); g('add', '-A')
ident = ['-c', 'user.email=census@local', '-c', 'user.name=census']
g(*ident, 'commit', '-qm', 'tree')
full_out = subprocess.run(['duplicates', '--repo', '.', '--most', '200', '--seconds', '400'], cwd=REPO,
                          capture_output=True, text=True).stdout
full_total, _ = parse_text(full_out)
head = full_out.splitlines()[0]

def base_without(folder, n):
    env = dict(os.environ, GIT_INDEX_FILE=os.path.join(REPO, '.git', f'idx-{n}'))
    run = lambda *a: subprocess.run(['git', *a], cwd=REPO, env=env, capture_output=True, text=True, check=True).stdout
    run('read-tree', 'HEAD'); run('rm', '-q', '--cached', '-r', '--', folder)
    tree = run('write-tree').strip()
    return subprocess.run(['git', *ident, 'commit-tree', tree, '-p', 'HEAD', '-m', 'base'], cwd=REPO,
                          capture_output=True, text=True, check=True).stdout.strip()

counter = iter(range(10**6))
def listing(folder):
    """Rows with one side in folder (a file or a directory)."""
    base = base_without(folder, next(counter))
    out = subprocess.run(['duplicates', '--repo', '.', '--change', '--base', base, '--most', '200',
                          '--seconds', '400'], cwd=REPO, capture_output=True, text=True).stdout
    total, rows = parse_text(out)
    if total is None: raise SystemExit(f'{folder}: no count line: {out[:200]}')
    if total > len(rows):
        path = os.path.join(REPO, folder)
        if not os.path.isdir(path): raise SystemExit(f'{folder}: one file with more than 200 pairs')
        return None, [os.path.join(folder, p) for p in sorted(os.listdir(path))]
    return rows, []

tops = sorted({f.split('/')[0] for f in files})
pairs, todo, runs = {}, tops, 0
with ThreadPoolExecutor(4) as ex:
    while todo:
        runs += len(todo)
        nxt = []
        for rows, parts in ex.map(listing, todo):
            nxt += parts
            for r in rows or []:
                pairs.setdefault(key(r), r)
        todo = nxt
print(f'{runs} runs', file=sys.stderr)
got = sorted(pairs.values(), key=lambda r: (r['a'], r['b']))
bp = sum(r['boilerplate'] for r in got)
print(head, file=sys.stderr)
print(f'listed {len(got)} pairs, {bp} boilerplate, {len(got)-bp} not (whole tree says {full_total})', file=sys.stderr)
json.dump(dict(head=head, total=full_total, pairs=got), open(OUT, 'w'), indent=0)
shutil.rmtree(REPO)
