// The last step: everything the hire will send, in words, with the price
// and the beta notice, before the one request goes out.
import { useTranslation } from "react-i18next";

import { findById, idOf } from "../placement/placement-records";
import { SUPPORT_ENGINEER_ROLE, TEAM_COORDINATOR_ROLE, aiTemplateNameKey } from "../templates";
import { AI_TIER_LABEL_KEYS, AI_TIERS, formatEuroCents } from "../tiers";
import { capEuros } from "./hire-form";
import { HireNote } from "./hire-fields";
import type { AiHireWizardState } from "./use-ai-hire-wizard";

const MISSING = "--";

export function AiHireReview({ wizard }: { wizard: AiHireWizardState }) {
  const { t } = useTranslation("team");
  const { values: v, data, executive, template } = wizard;
  const nameOf = (list: readonly { id?: unknown; _id?: unknown; name?: string }[], id: string) => findById(list, id)?.name || MISSING;
  const tier = AI_TIERS[v.tier];
  const templateName = template ? t(aiTemplateNameKey(template.key) ?? "", { defaultValue: template.name ?? template.key }) : MISSING;
  const focus = template?.executive_focuses?.find((f) => f.key === v.executive_focus);
  const focusName = focus ? t(`aiExecutiveFocusName_${focus.key}`, { defaultValue: focus.name ?? focus.key }) : "";
  const rows: [string, string][] = [
    [t("aiReviewTemplate"), focusName ? `${templateName} · ${focusName}` : templateName],
    [t("aiReviewName"), v.name.trim() || MISSING],
    [t("aiReviewHandle"), v.handle ? `@${v.handle}` : MISSING],
    [t("aiReviewTitle"), v.title.trim() || MISSING],
  ];
  if (!executive) {
    rows.push([t("aiReviewTeam"), nameOf(data.teams, v.team_id)], [t("aiReviewDepartment"), nameOf(data.departments, v.department_id)]);
  } else if (v.executive_mode === "heads") {
    const heads = v.heads_mode === "new" ? t("aiHeadsNewDepartmentValue", { name: v.new_department_name.trim() }) : nameOf(data.departments, v.heads_department_id);
    rows.push([t("aiFieldHeads"), heads], [t("aiExecutiveSeatLabel"), t(v.executive_seat ? "aiYes" : "aiNo")]);
  } else {
    rows.push([t("aiReviewWorksInside"), nameOf(data.departments, v.inside_department_id)], [t("aiReviewMemberOf"), wizard.insideTeam?.name || MISSING]);
  }
  if (!executive && v.template_key === SUPPORT_ENGINEER_ROLE && data.supportProjects) {
    const ticked = data.supportProjects.filter((p) => !wizard.unticked.has(idOf(p))).map((p) => p.name ?? idOf(p));
    rows.push([t("aiReviewProjects"), ticked.length ? ticked.join(", ") : t("aiReviewProjectsNone")]);
  }
  if (!executive && v.template_key === TEAM_COORDINATOR_ROLE && data.proposal) {
    const label = { team: t("aiLeadOptionTeam"), ai_members: t("aiLeadOptionAiMembers"), none: t("aiLeadOptionNone") }[wizard.inForce];
    rows.push([t("aiReviewLeadership"), label]);
  }
  rows.push([t("aiReviewReportsTo"), nameOf(data.activeEmployees, v.reports_to)]);
  const roleRow = reviewRoleRow(wizard, t);
  if (roleRow) rows.push(roleRow);
  rows.push(
    [t("aiReviewShift"), findById(data.shifts, v.shift_template_id)?.name ?? MISSING],
    [t("aiReviewTier"), t(AI_TIER_LABEL_KEYS[v.tier])],
    [t("aiReviewCap"), t("aiReviewCapPerMonth", { price: formatEuroCents(Math.round((capEuros(v.monthly_cap_eur) ?? 0) * 100)) })],
  );

  return (
    <div className="flex flex-col gap-4">
      <HireNote tone="warning">
        <p className="font-medium text-foreground">{t("aiBetaNoticeTitle")}</p>
        <p className="mt-1">{t("aiBetaNoticeBody")}</p>
      </HireNote>
      <dl className="grid grid-cols-[minmax(140px,auto)_1fr] gap-x-4 gap-y-1.5 text-sm">
        {rows.map(([label, value]) => (
          <div key={label} className="contents">
            <dt className="text-muted-foreground">{label}</dt>
            <dd className="min-w-0 break-words text-foreground">{value}</dd>
          </div>
        ))}
      </dl>
      <div className="rounded-md border border-border p-3 text-sm">
        <p className="font-semibold text-foreground">{t("aiTierPerMonth", { price: formatEuroCents(tier.monthly_cents) })}</p>
        <p className="text-muted-foreground">{t("aiReviewPriceDetail", { hours: tier.included_active_hours, overage: formatEuroCents(tier.overage_cents_per_hour) })}</p>
        <p className="mt-1 text-xs text-muted-foreground">{t("aiReviewExpensesNote")}</p>
      </div>
      {v.bio.trim() ? (
        <div className="text-sm">
          <p className="font-medium text-foreground">{t("aiReviewBio")}</p>
          <p className="whitespace-pre-line text-muted-foreground">{v.bio.trim()}</p>
        </div>
      ) : null}
    </div>
  );
}

function reviewRoleRow(wizard: AiHireWizardState, t: (key: string, values?: Record<string, unknown>) => string): [string, string] | null {
  const { values: v, data, executive } = wizard;
  if (executive || v.template_key === TEAM_COORDINATOR_ROLE) {
    const role = data.leadAccess?.role;
    if (!role) return null;
    let text = role.name ?? MISSING;
    if (role.created) text += ` ${t("aiRoleAccessCreated")}`;
    const movesNow = data.leadAccess?.lead_role && (executive || wizard.inForce !== "none");
    if (movesNow) text += ` → ${data.leadAccess?.lead_role?.name ?? ""}`;
    return [t("aiReviewAccessRole"), text];
  }
  if (!wizard.choosesRole || !data.assignableRoles) return null;
  const chosen = data.assignableRoles.find((r) => r._id === v.role_id);
  return [t("aiReviewRole"), chosen?.name ?? t("aiRoleDefaultCreate")];
}
