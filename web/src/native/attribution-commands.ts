// The native side's two commands about declared places: the programs and
// hosts this computer has seen (`recent_places`), and the check of projects'
// declarations against them and against each other (`check_declarations`).
// Replies are read defensively: anything that is not a row is dropped, so a
// newer native side with more fields or an older one with fewer never breaks
// the caller. A failure rejects with the native error text.
import type { DeclarationCheckRow, DeclarationField, DeclaredInput, RecentPlaces, SeenPlace } from "./attribution-places";
import "./attribution-stand-in";
import { invoke } from "./bridge";

export type { DeclarationCheckRow, DeclarationField, DeclaredInput, RecentPlaces, SeenPlace } from "./attribution-places";

const FIELDS: ReadonlySet<string> = new Set(["domains", "apps", "keywords"]);

const text = (value: unknown) => (typeof value === "string" ? value : "");

function seenPlaces(list: unknown): SeenPlace[] {
  if (!Array.isArray(list)) return [];
  return list.flatMap((item: unknown) => {
    if (!item || typeof item !== "object") return [];
    const { value, minutes } = item as { value?: unknown; minutes?: unknown };
    if (typeof value !== "string" || value === "") return [];
    return [{ value, minutes: typeof minutes === "number" && Number.isFinite(minutes) ? Math.max(0, Math.floor(minutes)) : 0 }];
  });
}

export function readRecentPlaces(reply: unknown): RecentPlaces {
  const [apps, hosts] = Array.isArray(reply) ? reply : [];
  return { apps: seenPlaces(apps), hosts: seenPlaces(hosts) };
}

export function readDeclarationRows(reply: unknown): DeclarationCheckRow[] {
  if (!Array.isArray(reply)) return [];
  return reply.flatMap((item: unknown) => {
    if (!item || typeof item !== "object") return [];
    const row = item as Record<string, unknown>;
    if (typeof row.project_id !== "string" || !FIELDS.has(text(row.field)) || typeof row.value !== "string") return [];
    return [{ project_id: row.project_id, field: row.field as DeclarationField, value: row.value, status: text(row.status), code: text(row.code), detail: text(row.detail) }];
  });
}

export async function recentPlaces(): Promise<RecentPlaces> {
  return readRecentPlaces(await invoke<unknown>("recent_places"));
}

export async function checkDeclarations(projects: readonly DeclaredInput[]): Promise<DeclarationCheckRow[]> {
  return readDeclarationRows(await invoke<unknown>("check_declarations", { projects }));
}
