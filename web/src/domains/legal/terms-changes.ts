// What changed in the legal documents since the user last accepted them, as
// the terms status lists it; entries of another shape are left out.
import type { TermsStatus } from "../../api/records/replies";

export type TermsChange = { doc: string; version: string; effective_date: string; summary: string };

export function termsChanges(status: TermsStatus): TermsChange[] {
  const list = status.changelog_since_accepted;
  if (!Array.isArray(list)) return [];
  return list
    .filter((e): e is Record<string, unknown> => typeof e === "object" && e !== null)
    .map((e) => ({
      doc: String(e.doc ?? ""),
      version: String(e.version ?? ""),
      effective_date: String(e.effective_date ?? ""),
      summary: String(e.summary ?? ""),
    }));
}
