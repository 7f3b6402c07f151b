// The people the new-conversation and participants dialogs offer: staff,
// a client's contacts and the AI employees a viewer may message.
import { idText } from "../../api/records/identity";
import { visibleAiEmployees } from "../people/selects/org-hierarchy";
import type { OrgEmployee } from "../people/selects/org-records";

export type PickerItem = { id: string; name: string; sub?: string; tone: "staff" | "contact" };

type StaffRecord = {
  id?: unknown;
  _id?: unknown;
  name?: string;
  email?: string;
  kind?: string;
  job_title?: string;
  team_id?: string | null;
  reports_to?: string | null;
  status?: { is_active?: boolean };
  ai?: { handle?: string; state?: string } | null;
};

const idOf = (record: { id?: unknown; _id?: unknown }) => idText(record.id as string) || idText(record._id as string);

// Everyone but the signed-in employee and those no longer active, in the
// order received.
export function staffPickerItems(employees: readonly StaffRecord[] | undefined, ownEmployeeId: string): PickerItem[] {
  return (employees ?? [])
    .filter((e) => idOf(e) && idOf(e) !== ownEmployeeId && e.status?.is_active !== false)
    .map((e) => ({ id: idOf(e), name: e.name ?? "", ...(e.email ? { sub: e.email } : {}), tone: "staff" as const }));
}

type ContactRecord = { id?: unknown; _id?: unknown; first_name?: string; last_name?: string; name?: string; email?: string; title?: string };

export function contactPickerItem(contact: ContactRecord, fallbackName: string): PickerItem {
  const joined = [contact.first_name, contact.last_name].filter((part) => part && part.trim()).join(" ");
  const name = joined || contact.name || contact.email || fallbackName;
  const sub = contact.title || contact.email;
  return { id: idOf(contact), name, ...(sub ? { sub } : {}), tone: "contact" };
}

// A row passes the picker's search when its name or second line holds the
// text, ignoring case.
export function pickerMatches(item: PickerItem, search: string): boolean {
  const needle = search.trim().toLowerCase();
  if (!needle) return true;
  return item.name.toLowerCase().includes(needle) || (item.sub ?? "").toLowerCase().includes(needle);
}

export function toggleInSet(set: ReadonlySet<string>, id: string): Set<string> {
  const next = new Set(set);
  if (next.has(id)) next.delete(id);
  else next.add(id);
  return next;
}

// The AI employees a viewer may start a thread with: all active ones for a
// holder of the AI rights, else those of his team and those whose chain of
// managers reaches him; filtered by name, handle or title and sorted by name.
export function aiDialogList<T extends StaffRecord>(
  employees: readonly T[] | undefined,
  viewer: { employeeId: string; mayViewAll: boolean },
  search: string,
  locale: string,
): T[] {
  const all = (employees ?? []).filter((e) => e.kind === "ai" && e.status?.is_active !== false);
  const withIds = all.map((e) => ({ ...e, id: idOf(e) }));
  const visible = viewer.mayViewAll
    ? withIds
    : visibleAiEmployees(
        viewer.employeeId,
        (employees ?? []).map((e) => ({ ...e, id: idOf(e), _id: undefined }) as T & OrgEmployee & { id: string }),
      );
  const needle = search.trim().toLowerCase();
  const passes = (e: StaffRecord) =>
    !needle || [e.name, e.ai?.handle, e.job_title].some((text) => (text ?? "").toLowerCase().includes(needle));
  const collator = new Intl.Collator(locale);
  return (visible as unknown as T[]).filter(passes).sort((a, b) => collator.compare(a.name ?? "", b.name ?? ""));
}
