// How one change of the hire form carries on to the fields that follow it
// until the user types in them: the handle follows the name, the bio the
// name, title, template and mode, the cap the tier, the department the team.
// And what picking a template card changes. Pure.
import type { AiExecutiveFocus, AiTemplate, AiTierKey } from "../../../api/records/ai-employees";
import { EXECUTIVE_TYPE } from "../templates";
import { isAiTier } from "../tiers";
import { capEurosOfTier, type AiHireValues } from "./hire-form";
import { handleFromName } from "./hire-prefills";

// Fields the user has typed in during this opening; never cleared while open.
export type TypedFlags = { handle: boolean; bio: boolean; cap: boolean; title: boolean };
export const NO_TYPING: TypedFlags = { handle: false, bio: false, cap: false, title: false };

export type FollowContext = {
  typed: TypedFlags;
  teamDepartmentOf: (teamId: string) => string | null | undefined;
  bioOf: (values: AiHireValues) => string;
};

export function followEdits(prev: AiHireValues, next: AiHireValues, ctx: FollowContext): AiHireValues {
  const out = { ...next };
  if (out.name !== prev.name && !ctx.typed.handle) out.handle = handleFromName(out.name);
  if (out.team_id !== prev.team_id && out.team_id) {
    const department = ctx.teamDepartmentOf(out.team_id);
    if (department) out.department_id = department;
  }
  if (out.tier !== prev.tier && !ctx.typed.cap) out.monthly_cap_eur = capEurosOfTier(out.tier);
  const bioInputs = (v: AiHireValues) => [v.name, v.title, v.template_key, v.executive_mode].join("\u0000");
  if (!ctx.typed.bio && bioInputs(out) !== bioInputs(prev)) out.bio = ctx.bioOf(out);
  return out;
}

// One card of the template step: a template, or one focus of the AI Executive.
export type TemplateCard = {
  id: string;
  template: AiTemplate;
  focus: AiExecutiveFocus | null;
  disabled: boolean;
};

export type TemplateEntry = {
  executiveTeam: boolean;
  asTeamLead: boolean;
  headsEntry: boolean;
  mayAppointExecutive: boolean;
};

export function listedTemplates(templates: readonly AiTemplate[], entry: TemplateEntry): AiTemplate[] {
  if (entry.executiveTeam) return templates.filter((t) => t.key === EXECUTIVE_TYPE);
  if (entry.asTeamLead) return templates.filter((t) => t.key === "team_coordinator");
  if (entry.headsEntry) return [...templates];
  return templates.filter((t) => t.key !== EXECUTIVE_TYPE);
}

export function templateCards(templates: readonly AiTemplate[], entry: TemplateEntry): TemplateCard[] {
  return listedTemplates(templates, entry).flatMap((template) => {
    const disabled = template.key === EXECUTIVE_TYPE && !entry.mayAppointExecutive;
    const focuses = template.key === EXECUTIVE_TYPE ? (template.executive_focuses ?? []) : [];
    if (focuses.length === 0) return [{ id: template.key, template, focus: null, disabled }];
    return focuses.map((focus) => ({ id: `${template.key}:${focus.key}`, template, focus, disabled }));
  });
}

// The card chosen for the user once the templates have loaded.
export function autoPickedCard(cards: readonly TemplateCard[], headsEntry: boolean): TemplateCard | undefined {
  const open = cards.filter((c) => !c.disabled);
  if (headsEntry) {
    const executive = open.find((c) => c.template.key === EXECUTIVE_TYPE);
    if (executive) return executive;
  }
  return open[0] ?? cards[0];
}

export function pickCard(values: AiHireValues, card: TemplateCard, typed: TypedFlags, titleOf: (card: TemplateCard) => string): AiHireValues {
  const next: AiHireValues = { ...values, template_key: card.template.key, executive_focus: card.focus?.key ?? "" };
  const tier = card.template.default_tier;
  if (!typed.cap && isAiTier(tier)) next.tier = tier as AiTierKey;
  if (!(typed.title && values.title.trim())) next.title = titleOf(card);
  return next;
}
