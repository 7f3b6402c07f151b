// The legal documents that concern a user, in the order they are listed,
// with the audience that decides where each is offered ("worker": read in
// the application; "company": the workspace's agreement, read on the legal
// site) and the version this build presents. The login page, the legal page,
// the re-acceptance prompt and the acceptance request all read this table.

export type LegalAudience = "worker" | "company";

export type LegalDocument = {
  key: string;
  slug: string;
  title: string;
  shortTitle: string;
  description: string;
  audience: LegalAudience;
};

export const LEGAL_DOCUMENTS: readonly LegalDocument[] = [
  { key: "tos", slug: "terms", title: "Terms of Service", shortTitle: "Terms", description: "The agreement that governs your use of Corvane.", audience: "company" },
  { key: "privacy", slug: "privacy", title: "Privacy Policy", shortTitle: "Privacy", description: "What we collect, why, how long we keep it, and your rights.", audience: "worker" },
  { key: "dpa", slug: "dpa", title: "Data Processing Agreement", shortTitle: "DPA", description: "How Corvane processes personal data on your behalf.", audience: "company" },
  { key: "ai_notice", slug: "ai-notice", title: "Automated Processing Notice", shortTitle: "AI Notice", description: "How the on-device activity classifier works — plain English.", audience: "worker" },
  { key: "monitoring_notice", slug: "monitoring-notice", title: "Employee Monitoring Notice", shortTitle: "Monitoring", description: "Template your workspace publishes to its workforce.", audience: "company" },
  { key: "manual_time_entry_notice", slug: "manual-time-entry", title: "Manual Time Entry Notice", shortTitle: "Manual Entries", description: "Audit log, Edited badge, and accuracy obligations.", audience: "worker" },
  { key: "aup", slug: "aup", title: "Acceptable Use Policy", shortTitle: "AUP", description: "What you may and may not do with the Service.", audience: "company" },
  { key: "cookies", slug: "cookies", title: "Cookie Policy", shortTitle: "Cookies", description: "Storage we use across the website, dashboard, and apps.", audience: "worker" },
  { key: "subprocessors", slug: "subprocessors", title: "Sub-processors", shortTitle: "Sub-processors", description: "Third parties that process your data on our behalf.", audience: "company" },
  { key: "sla", slug: "sla", title: "Service Level Agreement", shortTitle: "SLA", description: "Uptime commitments and credit policy.", audience: "company" },
  { key: "eula_desktop", slug: "eula", title: "EULA — Client Applications", shortTitle: "EULA", description: "Licence for the desktop and mobile binaries.", audience: "worker" },
  { key: "open-source", slug: "open-source", title: "Open-Source Licences", shortTitle: "Open Source", description: "Attribution for OSS components bundled in the apps.", audience: "company" },
  { key: "imprint", slug: "imprint", title: "Imprint", shortTitle: "Imprint", description: "Company identification (Bulgarian / EU / German law).", audience: "company" },
];

export const LEGAL_VERSIONS: Readonly<Record<string, string>> = {
  tos: "v2.3",
  privacy: "v1.0",
  dpa: "v1.1",
  ai_notice: "v1.1",
  monitoring_notice: "v1.0",
  manual_time_entry_notice: "v1.0",
  aup: "v1.0",
  cookies: "v1.0",
  eula_desktop: "v1.0",
  ai_employees_notice: "v1.19",
};

export function legalDocument(key: string): LegalDocument | undefined {
  return LEGAL_DOCUMENTS.find((d) => d.key === key);
}
