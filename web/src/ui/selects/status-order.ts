// Sorts client statuses for display and tells each one's phase: statuses
// from the first "active" one count as active, from the first "archived" one
// as archived, earlier ones as prospective. Pure.

export type StatusRecord = {
  id: string;
  name: string;
  order: number;
  is_system?: boolean;
  system_type?: string | null;
};

export type StatusPhase = "prospective" | "active" | "archived";

function marks(status: StatusRecord, kind: "active" | "archived"): boolean {
  return (status.is_system === true && status.system_type === kind) || status.name.trim().toLowerCase() === kind;
}

export function sortStatusesForDisplay<T extends StatusRecord>(statuses: readonly T[]): { statuses: T[]; phases: Map<string, StatusPhase> } {
  const sorted = [...statuses].sort((a, b) => a.order - b.order);
  const activeFrom = sorted.find((s) => marks(s, "active"))?.order ?? Infinity;
  const archivedFrom = sorted.find((s) => marks(s, "archived"))?.order ?? Infinity;
  const phases = new Map<string, StatusPhase>();
  for (const s of sorted) {
    const phase: StatusPhase = s.order >= archivedFrom ? "archived" : s.order >= activeFrom ? "active" : "prospective";
    phases.set(s.id, phase);
    phases.set(s.name, phase);
    phases.set(s.name.toLowerCase(), phase);
  }
  return { statuses: sorted, phases };
}
