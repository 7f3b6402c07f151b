// Where the published terms and privacy documents live: the legal site (build
// setting `VITE_CORVANE_LEGAL_URL`) followed by "/" and the document's slug.
// The links open in the user's default browser; a failure to open is ignored.
import { trimTrailingSlashes } from "../config";
import { invoke } from "../../native/bridge";

export const DEFAULT_LEGAL_ORIGIN = "https://corvane.example/legal";

const configured = (import.meta.env as Record<string, string | undefined>).VITE_CORVANE_LEGAL_URL;

export const LEGAL_ORIGIN = trimTrailingSlashes(configured && configured.trim() !== "" ? configured : DEFAULT_LEGAL_ORIGIN);

export type LegalSlug = "terms" | "privacy";

export function legalDocumentUrl(slug: LegalSlug): string {
  return `${LEGAL_ORIGIN}/${slug}`;
}

export function openLegalDocument(slug: LegalSlug): void {
  invoke("plugin:opener|open_url", { url: legalDocumentUrl(slug) }).catch(() => undefined);
}
