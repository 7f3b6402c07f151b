// Template keys with a meaning of their own; the list of templates itself
// comes from the service.
export const TEAM_COORDINATOR_ROLE = "team_coordinator";
export const EXECUTIVE_TYPE = "executive";
export const SUPPORT_ENGINEER_ROLE = "support_engineer";
export const QA_TESTER_TEMPLATE = "qa_tester";

export const KNOWN_AI_TEMPLATE_KEYS = [
  "website_designer",
  QA_TESTER_TEMPLATE,
  SUPPORT_ENGINEER_ROLE,
  "content_writer",
  "seo_specialist",
  "graphic_designer",
  TEAM_COORDINATOR_ROLE,
  EXECUTIVE_TYPE,
] as const;

export const AI_EXECUTIVE_FOCUSES = ["technology", "marketing", "product"] as const;
export type AiExecutiveFocusKey = (typeof AI_EXECUTIVE_FOCUSES)[number];

// Hosts a QA tester usually needs to load the sites it tests: two web-font
// hosts, three script-library hosts and one stock-image host.
export const CDN_HINT_HOSTS: readonly string[] = [
  "fonts.googleapis.com",
  "fonts.gstatic.com",
  "cdn.jsdelivr.net",
  "unpkg.com",
  "cdnjs.cloudflare.com",
  "images.unsplash.com",
];

// The translation key of a template's name, or nothing for a key the front
// end has no text for (the service's own name shows then).
export function aiTemplateNameKey(key: string | null | undefined): string | undefined {
  return key && (KNOWN_AI_TEMPLATE_KEYS as readonly string[]).includes(key) ? `team:aiTemplateName_${key}` : undefined;
}

export const aiExecutiveFocusKeys = (focus: AiExecutiveFocusKey) => ({
  name: `team:aiExecutiveFocusName_${focus}`,
  area: `team:aiExecutiveFocusArea_${focus}`,
  description: `team:aiExecutiveFocusDesc_${focus}`,
});
