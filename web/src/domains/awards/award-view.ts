// `AwardView`: the one shape every awards screen reads. A service award
// arrives with `_id` or `id`, the recipient under `user_id` or
// `recipient_id`, dates under three names and numbers as text or missing;
// this turns it into a record whose every field is present and typed. The
// recipient's team and department come from the employee list, never from
// the award itself.
import { Award as AwardGlyph, Clock, DollarSign, Flame, Gift, Medal, Star, Trophy, type LucideIcon } from "lucide-react";

import { idText } from "../../api/records/identity";
import { listOf } from "../../api/records/list-reply";
import type { Award } from "../../api/records/people";
import { numericOr } from "../../lib/finite-number";
import { buildGoalLookups, type GoalLookups } from "../goals/goal-view";

export type AwardView = {
  id: string;
  tenant_id: string;
  title: string;
  description: string;
  type: string;
  icon: string;
  badge_url: string;
  recipient_id: string;
  recipient_name: string;
  recipient_avatar_url: string;
  recipient_department_id: string;
  recipient_team_id: string;
  recipient_department_name: string;
  recipient_team_name: string;
  issued_by_id: string;
  issued_by_name: string;
  issued_at: string;
  nominated_by_id: string | null;
  nominated_by_name: string;
  nomination_reason: string;
  reward_points: number;
  monetary_value: number;
  monetary_currency: string;
  is_public: boolean;
  is_featured: boolean;
  category: string;
  tags: string[];
  created_at: string;
  updated_at: string;
};

// Names by id from the employee, team and department lists, plus the
// signed-in employee, whose own awards are named even while the employee
// list is missing.
export type AwardLookups = GoalLookups;

export function buildAwardLookups(employees: unknown, teams: unknown, departments: unknown, self?: { id: string; name: string }): AwardLookups {
  return buildGoalLookups(employees, teams, departments, self);
}

// Shown for a recipient the employee list does not know: naming the
// signed-in person there would hand their name to someone else's award.
export const UNKNOWN_RECIPIENT = "—";

// The issuer the service writes for awards nobody issued by hand; shown
// with the translated `systemLabel`.
export const SYSTEM_ISSUER = "System";

export type AwardType = "recognition" | "achievement" | "milestone" | "peer_nomination" | "performance";

export type AwardTypeEntry = { labelKey: string; color: string };

export const AWARD_TYPES: Readonly<Record<AwardType, AwardTypeEntry>> = {
  recognition: { labelKey: "typeRecognition", color: "#42A5F5" },
  achievement: { labelKey: "typeAchievement", color: "#4CAF50" },
  milestone: { labelKey: "typeMilestone", color: "#AB47BC" },
  peer_nomination: { labelKey: "typePeerNomination", color: "#FF9800" },
  performance: { labelKey: "typePerformance", color: "#EF5350" },
};

export const AWARD_TYPE_ORDER = Object.keys(AWARD_TYPES) as AwardType[];

// The entry of a stored type, or undefined for a type this client does not know.
export function awardTypeEntry(type: string): AwardTypeEntry | undefined {
  return Object.hasOwn(AWARD_TYPES, type) ? AWARD_TYPES[type as AwardType] : undefined;
}

export const AWARD_ICONS: Readonly<Record<string, LucideIcon>> = {
  trophy: Trophy,
  star: Star,
  dollar: DollarSign,
  clock: Clock,
  medal: Medal,
  award: AwardGlyph,
  flame: Flame,
  gift: Gift,
};

// Any other name (the goals page stores "check" for self-reported
// completions) shows the trophy.
export function awardIcon(name: string): LucideIcon {
  return Object.hasOwn(AWARD_ICONS, name) ? (AWARD_ICONS[name] as LucideIcon) : Trophy;
}

const text = (value: unknown, fallback = ""): string => {
  if (typeof value === "string") return value;
  if (typeof value === "number" || typeof value === "boolean") return String(value);
  return idText(value) || fallback;
};
const firstText = (...values: unknown[]): string => {
  for (const value of values) {
    const found = text(value);
    if (found !== "") return found;
  }
  return "";
};
function recipientNameOf(recipientId: string, lookups: AwardLookups): string {
  const known = lookups.employees.get(recipientId);
  if (known) return known.name;
  if (lookups.self && recipientId !== "" && lookups.self.id === recipientId) return lookups.self.name;
  return UNKNOWN_RECIPIENT;
}

export function toAwardView(raw: Award, lookups: AwardLookups): AwardView {
  const r = raw as Award & Record<string, unknown>;
  const recipientId = idText(r.user_id) || idText(r.recipient_id);
  const person = lookups.employees.get(recipientId);
  const departmentId = person?.departmentId ?? "";
  const teamId = person?.teamId ?? "";
  const nominator = idText(r.nominated_by_id);
  return {
    id: idText(r._id) || idText(r.id),
    tenant_id: text(r.tenant_id),
    title: firstText(r.title, r.name),
    description: text(r.description),
    type: text(r.type) || "achievement",
    icon: firstText(r.icon, r.icon_path) || "trophy",
    badge_url: text(r.badge_url),
    recipient_id: recipientId,
    recipient_name: recipientNameOf(recipientId, lookups),
    recipient_avatar_url: "",
    recipient_department_id: departmentId,
    recipient_team_id: teamId,
    recipient_department_name: departmentId ? (lookups.departments.get(departmentId) ?? "") : "",
    recipient_team_name: teamId ? (lookups.teams.get(teamId) ?? "") : "",
    issued_by_id: idText(r.issued_by_id),
    issued_by_name: text(r.issued_by_name) || SYSTEM_ISSUER,
    issued_at: firstText(r.issued_at, r.date_earned, r.created_at),
    nominated_by_id: nominator === "" ? null : nominator,
    nominated_by_name: text(r.nominated_by_name),
    nomination_reason: text(r.nomination_reason),
    reward_points: numericOr(r.reward_points),
    monetary_value: numericOr(r.monetary_value),
    monetary_currency: text(r.monetary_currency) || "USD",
    is_public: r.is_public !== false,
    is_featured: r.is_featured === true || (r.is_featured as unknown) === "true",
    category: text(r.category),
    tags: Array.isArray(r.tags) ? r.tags.map((tag) => text(tag)) : [],
    created_at: firstText(r.created_at, r.date_earned),
    updated_at: text(r.updated_at),
  };
}

// The award list may be a bare list or `{ data: [...] }`; anything else is empty.
export function toAwardViews(answer: unknown, lookups: AwardLookups): AwardView[] {
  return listOf<Award>(answer).map((award) => toAwardView(award, lookups));
}
