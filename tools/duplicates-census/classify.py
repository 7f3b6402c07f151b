#!/usr/bin/env python3
"""Sort the pairs `duplicates` does not mark boilerplate into declarations and logic/markup.

Each line of the pair's named run (both sides) is put in one of three bins:
  thin  - blank, comment, lone punctuation (`}`, `)}`, `/>`, `];`), `return (`, `<>`: not counted;
  decl  - a type member or union arm, a JSX attribute on its own line, an object/array literal entry
          whose value is a constant (string, number, boolean, name, path, literal array/object, a
          t('key') word), a row of a table (`[1, 'a'],` / `{ a: 1, b: 'x' },`), an import/export
          list item, a CSS property, a type head (`type X = {`, `export type X = {`);
  code  - everything else: statements, calls, hooks, arrow functions, conditions, JSX elements
          with their own tags or text.
A pair is a declaration when decl lines are at least 60 % of the counted lines of both sides
together; otherwise it is logic/markup. Usage: classify.py <pairs.json> <src> [out.json]"""
import json, re, sys, os

CONST = r"""(?:'[^']*'|"[^"]*"|`[^`$]*`|-?\d[\d_.]*|true|false|null|undefined|[A-Za-z_$][\w$]*(?:\.[\w$]+)*|\[[^\]]*\]|\{[^{}]*\}|t\(['"][^'"]+['"]\)|[\w$.]+\s+as\s+const)"""
PATTERNS = [
    ('thin', r'^$'),
    ('thin', r'^(//|/\*|\*|\*/)'),
    ('thin', r'^[\])}>;,/(]*[\])}>;,]\s*;?$'),          # lone closers
    ('thin', r'^(return \(|\(|<>|</>|\)\s*[;,]?|\}\s*else\s*\{)$'),
    ('decl', r'^(import|export\s+(\{|\*|type\s*\{)|\}\s*from\s)'),   # import / re-export lists
    ('decl', r'^(export\s+)?(type|interface)\s+\w+(<[^>]*>)?\s*=?\s*\{?$'),   # type head
    ('decl', r'^(export\s+)?type\s+\w+(<[^>]*>)?\s*=\s*(?!.*=>).*;?$'),      # one-line type alias
    ('decl!', r'^(export\s+)?const\s+[\w$]+(\s*:\s*[^=]+)?\s*=\s*' + CONST + r'(\s+as\s+const)?;$'),  # constant
    ('decl!', r'^(export\s+)?const\s+[A-Z][\w$]*\s*=\s*[\w$]+\([\w$.]+\);$'),   # const FooIcon = wrap(Foo);
    ('decl', r'^type\s+[\w$]+,$'),                                   # import list item
    ('decl', r'^\|\s*'),                                            # union arm
    ('decl', r'^(readonly\s+)?[\w$\'"]+\??\s*:\s*[^=;(]*(\([^)]*\)\s*=>\s*[^;]*)?[;,]?$' + r'(?<!\{)'),  # type member (incl. callback type)
    ('decl', r'^[\w$-]+(\s*=\s*(\{[^{}]*\}|"[^"]*"|\'[^\']*\'))?$'),  # JSX attribute / list item name
    ('decl', r'^[\w$.]+\(\s*(' + CONST + r'\s*,\s*)*' + CONST + r'?\s*\),?$'),   # table row as a call of constants
    ('decl', r'^[\w$-]+\s*=\s*\{.*\}$'),                             # JSX attribute with expression
    ('decl', r'^[\w$]+,$'),                                          # list item
    ('decl', r'^\.\.\.[\w$.]+,?$'),                                  # spread entry
    ('decl', r'^[\w$\'"\[\].-]+\s*:\s*' + CONST + r'\s*,?$'),         # literal entry
    ('decl', r'^\{[^{}]*\}\s*,?$'),                                  # table row {…},
    ('decl', r'^\[[^\[\]]*\]\s*,?$'),                                # table row […],
    ('decl', r'^[\w$\'"]+\s*:\s*[\[{]$'),                           # nested literal opener
    ('decl', r'^[a-z-]+\s*:\s*[^;{}]+;$'),                           # CSS property
    ('decl', r'^' + CONST + r',?$'),                                 # array element
]
PATTERNS = [(k, re.compile(p)) for k, p in PATTERNS]

CODE_HINT = re.compile(r'=>|\b(return|if|await|const|let|for|while|switch|case)\b|\buse[A-Z]\w*\(|<[A-Za-z]')

def kind(line):
    s = line.strip()
    s = re.sub(r'\s*//.*$', '', s) if not s.startswith(('http', "'", '"')) else s
    for k, p in PATTERNS:
        if p.search(s):
            if k == 'decl!':
                return 'decl'
            if k == 'decl' and CODE_HINT.search(s) and not s.startswith(('import', 'export', '|')) \
                    and not re.match(r'^[\w$\'"?]+\s*:\s*\(.*\)\s*=>\s*[\w<>\[\]|. ]+[;,]?$', s):
                return 'code'          # a value that is a function, a hook call or an element
            return k
    return 'code'

def lines(src, path, a, b):
    with open(os.path.join(src, path), encoding='utf-8', errors='replace') as f:
        return f.read().splitlines()[a - 1:b]

def verdict(src, r):
    ls = lines(src, r['a'], r['a1'], r['a2']) + lines(src, r['b'], r['b1'], r['b2'])
    kinds = [kind(l) for l in ls]
    decl, code = kinds.count('decl'), kinds.count('code')
    if r['a'].endswith('.css') and r['b'].endswith('.css'):
        return 'declaration', decl, code
    return ('declaration' if decl >= 0.6 * max(1, decl + code) else 'logic'), decl, code

if __name__ == '__main__':
    data = json.load(open(sys.argv[1])); src = sys.argv[2]
    out = []
    for r in data['pairs']:
        if r['boilerplate']:
            r['class'] = 'boilerplate'
        else:
            r['class'], r['decl'], r['code'] = verdict(src, r)
        out.append(r)
    from collections import Counter
    c = Counter(r['class'] for r in out)
    print(f"all {len(out)}  boilerplate {c['boilerplate']}  declaration {c['declaration']}  logic/markup {c['logic']}")
    top = lambda path: path.split('/')[0]
    by_folders = Counter(' ~ '.join(sorted((top(r['a']), top(r['b'])))) for r in out if r['class'] == 'logic')
    for folders, n in by_folders.most_common():
        print(f"  {n:4d}  {folders}")
    if len(sys.argv) > 3:
        json.dump(out, open(sys.argv[3], 'w'), indent=0)
