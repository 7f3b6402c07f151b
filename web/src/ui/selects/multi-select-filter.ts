// The search of the grouped multiple choice: an item stays when its label,
// subtitle or badge holds the text, or when its group's name does; groups
// and subgroups left empty are dropped. Pure.

export type MultiItem = { value: string; label: string; subtitle?: string; badge?: string };
export type MultiSubgroup = { name: string; items: MultiItem[] };
export type MultiGroup = { name: string; items: MultiItem[]; subgroups?: MultiSubgroup[] };

const itemCount = (g: MultiGroup) => g.items.length + (g.subgroups ?? []).reduce((n, s) => n + s.items.length, 0);

export function filterMultiGroups(groups: readonly MultiGroup[], rawQuery: string): { groups: MultiGroup[]; count: number } {
  const query = rawQuery.trim().toLowerCase();
  const hit = (text?: string) => (text ?? "").toLowerCase().includes(query);
  const keep = (items: MultiItem[]) => items.filter((i) => hit(i.label) || hit(i.subtitle) || hit(i.badge));
  const out: MultiGroup[] = [];
  for (const group of groups) {
    if (query === "" || hit(group.name)) {
      out.push(group);
      continue;
    }
    const subgroups = (group.subgroups ?? [])
      .map((s) => (hit(s.name) ? s : { ...s, items: keep(s.items) }))
      .filter((s) => s.items.length > 0);
    const filtered = { ...group, items: keep(group.items), subgroups };
    if (itemCount(filtered) > 0) out.push(filtered);
  }
  return { groups: out.filter((g) => itemCount(g) > 0), count: out.reduce((n, g) => n + itemCount(g), 0) };
}

export function groupItemCount(group: MultiGroup): number {
  return itemCount(group);
}

// Adds a value at the end of the selection, or takes it out.
export function toggleValue(selected: readonly string[], value: string): string[] {
  return selected.includes(value) ? selected.filter((v) => v !== value) : [...selected, value];
}

export function multiTriggerText(label: string, selected: readonly string[], groups: readonly MultiGroup[]): string {
  if (selected.length === 0) return label;
  if (selected.length === 1) {
    const all = groups.flatMap((g) => [...g.items, ...(g.subgroups ?? []).flatMap((s) => s.items)]);
    return all.find((i) => i.value === selected[0])?.label ?? label;
  }
  return `${label} (${selected.length})`;
}
