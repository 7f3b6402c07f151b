// Where the published legal documents live: the legal site (build setting
// `VITE_CORVANE_LEGAL_URL`) followed by "/" and the document's slug, and the
// maker's two contact addresses (`VITE_CORVANE_LEGAL_EMAIL`,
// `VITE_CORVANE_PRIVACY_EMAIL`). The links open in the user's default browser
// or mail program; a failure to open is ignored.
import { trimTrailingSlashes } from "../../lib/config";
import { openExternal } from "../../native/open-external";

export const DEFAULT_LEGAL_ORIGIN = "https://corvane.example/legal";

const env = import.meta.env as Record<string, string | undefined>;

function setting(name: string, fallback: string): string {
  const value = env[name];
  return value && value.trim() !== "" ? value.trim() : fallback;
}

export const LEGAL_ORIGIN = trimTrailingSlashes(setting("VITE_CORVANE_LEGAL_URL", DEFAULT_LEGAL_ORIGIN));
export const LEGAL_CONTACT_EMAIL = setting("VITE_CORVANE_LEGAL_EMAIL", "legal@corvane.example");
export const PRIVACY_CONTACT_EMAIL = setting("VITE_CORVANE_PRIVACY_EMAIL", "privacy@corvane.example");

export type LegalSlug = string;

export function legalDocumentUrl(slug: LegalSlug): string {
  return `${LEGAL_ORIGIN}/${slug}`;
}

export function openLegalDocument(slug: LegalSlug): void {
  openExternal(legalDocumentUrl(slug));
}

export function openMailTo(address: string): void {
  openExternal(`mailto:${address}`);
}
