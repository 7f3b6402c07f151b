// Test helper of the certificate's suites: an award view from a few fields
// and its content under English defaults, without loading the locale files.
import type { Award } from "../../../api/records/people";
import { buildAwardLookups, toAwardView, type AwardView } from "../award-view";
import { certificateContent, type CertificateContent, type CertificateViewer } from "./certificate-content";

const lookups = buildAwardLookups(
  [
    { _id: "e1", name: "Ана Петрова", team_id: "t1", department_id: "d1" },
    { _id: "e2", name: "Boris Ivanov" },
  ],
  [{ _id: "t1", name: "Platform" }],
  [{ _id: "d1", name: "Engineering" }],
);

export function awardOf(fields: Partial<Award> & Record<string, unknown>): AwardView {
  return toAwardView({ _id: "64f0c0ffeea1b2c3", user_id: "e1", title: "Q3 — Top Seller!", ...fields } as Award, lookups);
}

// The inline English default, with its {{values}} filled in.
export const englishDefaults = (key: string, options?: Record<string, unknown>): string => {
  const text = typeof options?.defaultValue === "string" ? options.defaultValue : key;
  return text.replace(/\{\{(\w+)\}\}/g, (_, name: string) => String(options?.[name] ?? ""));
};

export const LEADER: CertificateViewer = { id: "boss", atLeastTeamLeader: true };
export const MEMBER: CertificateViewer = { id: "e2", atLeastTeamLeader: false };

export function contentOf(fields: Partial<Award> & Record<string, unknown> = {}, viewer: CertificateViewer = LEADER): CertificateContent {
  return certificateContent(awardOf(fields), englishDefaults, viewer);
}
