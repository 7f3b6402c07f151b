"""Reads the rows `duplicates` prints into pairs."""
import re
ROW = re.compile(r'^D\d+ (\S+):(\d+)-(\d+) ~ (\S+):(\d+)-(\d+)( shape)?( boilerplate)?( \(\+(\d+) more runs?\))?( \(both added\))?$')
HEAD = re.compile(r'^(\d+) pairs? of places')
def parse_text(text, prefix=''):
    rows, total = [], None
    for line in text.splitlines():
        line = line.strip()
        m = HEAD.match(line)
        if m: total = int(m.group(1)); continue
        if line.startswith('no duplicates'): total = 0; continue
        if line.startswith('incomplete'): raise SystemExit(line)
        m = ROW.match(line)
        if m:
            rows.append(dict(a=prefix+m.group(1), a1=int(m.group(2)), a2=int(m.group(3)), b=prefix+m.group(4),
                             b1=int(m.group(5)), b2=int(m.group(6)), shape=bool(m.group(7)),
                             boilerplate=bool(m.group(8)), more=int(m.group(10) or 0)))
        elif re.match(r'^D\d+ ', line):
            raise SystemExit('unparsed: ' + line)
    return total, rows
def parse(path, prefix=''):
    return parse_text(open(path).read(), prefix)[1]
def key(r):
    return tuple(sorted((r['a'], r['b'])))
