// A line diff of two texts by longest common subsequence, for the changes a
// team skill makes to the playbook. Above 4,000,000 line pairs no table is
// built: the old text is all removed and the new one all added. Pure.
export type DiffLine = { mark: "+" | "-" | " "; text: string };

export const MAX_DIFF_CELLS = 4_000_000;

export function diffLines(oldText: string, newText: string): DiffLine[] {
  const a = oldText.split("\n");
  const b = newText.split("\n");
  const n = a.length;
  const m = b.length;
  if (n * m > MAX_DIFF_CELLS) {
    return [...a.map((text) => ({ mark: "-" as const, text })), ...b.map((text) => ({ mark: "+" as const, text }))];
  }
  const width = m + 1;
  const table = new Uint32Array((n + 1) * width);
  for (let i = n - 1; i >= 0; i--) {
    for (let j = m - 1; j >= 0; j--) {
      table[i * width + j] =
        a[i] === b[j]
          ? (table[(i + 1) * width + j + 1] ?? 0) + 1
          : Math.max(table[(i + 1) * width + j] ?? 0, table[i * width + j + 1] ?? 0);
    }
  }
  const out: DiffLine[] = [];
  let i = 0;
  let j = 0;
  while (i < n && j < m) {
    if (a[i] === b[j]) {
      out.push({ mark: " ", text: a[i] as string });
      i++;
      j++;
    } else if ((table[(i + 1) * width + j] ?? 0) >= (table[i * width + j + 1] ?? 0)) {
      out.push({ mark: "-", text: a[i] as string });
      i++;
    } else {
      out.push({ mark: "+", text: b[j] as string });
      j++;
    }
  }
  for (; i < n; i++) out.push({ mark: "-", text: a[i] as string });
  for (; j < m; j++) out.push({ mark: "+", text: b[j] as string });
  return out;
}
