// Identifiers for budget phases made in the front end, before the service
// has seen them. Random; never read back for meaning.

export function newPhaseId(): string {
  const platform = globalThis.crypto;
  if (platform && typeof platform.randomUUID === "function") return platform.randomUUID();
  const random = Math.random().toString(36).slice(2, 10).padEnd(8, "0");
  return `phase-${random}${Date.now().toString(36)}`;
}

export function ensurePhaseIds<T extends { id?: string | null }>(phases: readonly T[]): T[] {
  return phases.map((phase) => (phase.id ? phase : { ...phase, id: newPhaseId() }));
}
