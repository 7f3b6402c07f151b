// Each phase of the budget with its hours, its resource table and the
// members scoped to it; phases fold open and shut while the card is shown.
import { format, isValid, parseISO } from "date-fns";
import { AlertTriangle, Check, ChevronDown, ChevronRight, Layers, Plus, X } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { buttonSecondary } from "../../../ui/design/recipes";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { cn } from "../../../lib/cn";
import { dateLocale } from "../../../lib/date-locale";
import { formatDuration } from "../../../lib/format-duration";
import { toggled } from "../../../lib/toggled";
import { filledInPhase, phaseRoleHours, progressOf, type PhaseTeam } from "./capacity-model";
import { Badge, ProgressLine, Tip } from "./team-bits";
import { NO_ROLE, roundToMinute, seatOverrunValues, type ProjectMember } from "./team-model";

export type PhasesTeamCardProps = {
  phases: readonly PhaseTeam[];
  currencySymbol: string;
  hideRates: boolean;
  readOnly: boolean;
  onAddMemberToPhase: (phaseId: string) => void;
  onEditMember: (member: ProjectMember, phaseId: string) => void;
  onRemoveMember: (member: ProjectMember) => void;
};

export function PhasesTeamCard(props: PhasesTeamCardProps) {
  const { t } = useTranslation("projects");
  const { phases } = props;
  const [collapsed, setCollapsed] = useState<ReadonlySet<string>>(new Set());
  const estimated = phases.reduce((s, p) => s + p.estimatedHours, 0);
  const actual = phases.reduce((s, p) => s + p.actualHours, 0);
  const unstaffed = phases.filter((p) => p.budget_type === "resource" && p.assignedMembers.length === 0);
  const toggle = (id: string) => setCollapsed((current) => toggled(current, id));
  return (
    <SectionCard
      title={
        <>
          {t("phasesAndTeamTitle")} <span className="text-muted-foreground">({phases.length})</span>
        </>
      }
      icon={<Layers />}
      action={
        estimated > 0 ? (
          <span className="text-xs text-muted-foreground tabular-nums">
            {formatDuration(actual)} / {formatDuration(estimated)} {t("phasedHoursAttributedHint")}
          </span>
        ) : null
      }
    >
      <div className="flex flex-col gap-3">
        {unstaffed.length > 0 ? (
          <p className="flex items-start gap-2 rounded-md bg-amber/10 px-3 py-2 text-xs text-amber">
            <AlertTriangle className="mt-0.5 h-4 w-4 shrink-0" aria-hidden />
            {t("phasesNoTeamHint", { count: unstaffed.length, names: unstaffed.map((p) => p.name).join(", ") })}
          </p>
        ) : null}
        {phases.length === 0 ? (
          <div className="py-4 text-center">
            <p className="text-sm font-medium text-foreground">{t("noPhasesDefinedTitle")}</p>
            <p className="text-xs text-muted-foreground">{t("noPhasesDefinedHint")}</p>
          </div>
        ) : null}
        {phases.map((p) => (
          <PhaseTeamRow key={p.id} phase={p} expanded={!collapsed.has(p.id)} onToggle={() => toggle(p.id)} {...props} />
        ))}
      </div>
    </SectionCard>
  );
}

const shortDate = (value: string | undefined) => {
  if (!value) return "—";
  const d = parseISO(value);
  return isValid(d) ? format(d, "MMM d", { locale: dateLocale() }) : "—";
};

type RowProps = Omit<PhasesTeamCardProps, "phases"> & { phase: PhaseTeam; expanded: boolean; onToggle: () => void };

function PhaseTeamRow({ phase: p, expanded, onToggle, currencySymbol, hideRates, readOnly, onAddMemberToPhase, onEditMember, onRemoveMember }: RowProps) {
  const { t } = useTranslation("projects");
  const isResource = p.budget_type === "resource";
  const progress = progressOf(p.actualHours, p.estimatedHours);
  const roleHours = phaseRoleHours(p);
  return (
    <div className="rounded-md border border-border" data-phase={p.name}>
      <div className="flex flex-col gap-2 px-3 py-2">
        <div className="flex flex-wrap items-center gap-2">
          <button type="button" onClick={onToggle} aria-expanded={expanded} aria-label={t("togglePhaseLabel")} className="text-muted-foreground hover:text-foreground">
            {expanded ? <ChevronDown className="h-4 w-4" aria-hidden /> : <ChevronRight className="h-4 w-4" aria-hidden />}
          </button>
          <span className="text-sm font-medium text-foreground">{p.name}</span>
          <Badge tone={isResource ? "plum" : "teal"}>{isResource ? t("phaseTypeResource") : t("phaseTypeFixed")}</Badge>
          {p.start_date || p.end_date ? (
            <Badge>
              {shortDate(p.start_date)} → {shortDate(p.end_date)}
            </Badge>
          ) : null}
          <span className="flex-1" />
          <span className="text-xs text-muted-foreground tabular-nums">
            {formatDuration(p.actualHours)} / {formatDuration(p.estimatedHours)}
          </span>
          {!readOnly && isResource ? (
            <Tip title={t("addToPhaseTooltipTitle")} body={t("addToPhaseTooltip")}>
              <button type="button" className={cn(buttonSecondary, "h-7 px-2 text-xs")} onClick={() => onAddMemberToPhase(p.id)}>
                <Plus className="h-3.5 w-3.5" aria-hidden />
                {t("addToPhaseShortBtn")}
              </button>
            </Tip>
          ) : null}
        </div>
        <ProgressLine percent={progress.percent} tone={progress.tone} />
      </div>
      {expanded ? (
        <div className="flex flex-col gap-3 border-t border-border px-3 py-2">
          {isResource && p.resources.length > 0 ? (
            <div className="overflow-x-auto">
              <table className="w-full min-w-[560px] text-xs">
                <thead className="text-left text-muted-foreground">
                  <tr>
                    <th className="py-1 font-medium">{t("colRole")}</th>
                    <th className="py-1 font-medium">{t("colSeats")}</th>
                    {!hideRates ? <th className="py-1 font-medium">{t("colRate")}</th> : null}
                    <th className="py-1 text-right font-medium">{t("colEstHours")}</th>
                    <th className="py-1 text-right font-medium">{t("colActHours")}</th>
                  </tr>
                </thead>
                <tbody>
                  {p.resources.map((r, i) => {
                    const filled = filledInPhase(p, r.role);
                    const full = r.quantity > 0 && filled >= r.quantity;
                    const est = r.hours * r.quantity;
                    const act = roundToMinute(roleHours[r.role] ?? 0);
                    return (
                      <tr key={`${r.role}-${i}`} className="border-t border-border">
                        <td className="py-1 text-foreground">
                          <span className="inline-flex items-center gap-1">
                            {r.role}
                            {full ? (
                              <Tip title={t("phaseRoleFullTooltipTitle")} body={t("phaseRoleFullTooltip")}>
                                <Check className="h-3.5 w-3.5 text-primary" aria-hidden />
                              </Tip>
                            ) : null}
                          </span>
                        </td>
                        <td className="py-1 tabular-nums">
                          <span className={full ? "text-primary" : undefined}>{filled}</span> / {r.quantity}
                        </td>
                        {!hideRates ? (
                          <td className="py-1 tabular-nums">
                            {currencySymbol}
                            {r.rate}/h
                          </td>
                        ) : null}
                        <td className="py-1 text-right tabular-nums">{formatDuration(est)}</td>
                        <td className={cn("py-1 text-right tabular-nums", est > 0 && act > est && "text-terracotta")}>{formatDuration(act)}</td>
                      </tr>
                    );
                  })}
                </tbody>
              </table>
            </div>
          ) : null}
          {!isResource ? <p className="text-xs text-muted-foreground">{t("fixedPhaseNote")}</p> : null}
          {isResource || p.assignedMembers.length > 0 ? (
            <div className="flex flex-col gap-1">
              <span className="text-[11px] font-semibold tracking-wide text-muted-foreground uppercase">{t("phaseAssignedMembersLabel")}</span>
              {p.assignedMembers.length === 0 ? (
                <p className="text-xs text-muted-foreground">{t("phaseNoMembersAssigned")}</p>
              ) : (
                <div className="flex flex-wrap gap-1.5">
                  {p.assignedMembers.map((m) => (
                    <PhaseMemberChip key={m.employee_id} member={m} phase={p} readOnly={readOnly} onEdit={() => onEditMember(m, p.id)} onRemove={() => onRemoveMember(m)} />
                  ))}
                </div>
              )}
            </div>
          ) : null}
        </div>
      ) : null}
    </div>
  );
}

function PhaseMemberChip({ member: m, phase, readOnly, onEdit, onRemove }: { member: ProjectMember; phase: PhaseTeam; readOnly: boolean; onEdit: () => void; onRemove: () => void }) {
  const { t } = useTranslation("projects");
  const inPhase = m.hoursByPhaseId[phase.id] ?? 0;
  const seat = phase.resources.find((r) => r.role === m.role && r.hours > 0);
  const used = m.hoursByRole[m.role] ?? 0;
  const over = seat !== undefined && used > seat.hours;
  const body = (
    <span className="flex flex-col gap-1">
      <span>{t("phaseMemberHoursTooltip", { hours: formatDuration(inPhase), total: formatDuration(m.hoursLogged) })}</span>
      {over && seat ? <span className="text-amber">{t("memberOverBudgetTooltipBody", { name: m.name, role: m.role, ...seatOverrunValues({ used, limit: seat.hours, role: m.role }) })}</span> : null}
      {!readOnly ? <span>{t("phaseMemberClickToEdit")}</span> : null}
    </span>
  );
  const label = (
    <>
      {over ? <AlertTriangle className="h-3 w-3" aria-hidden /> : null}
      {m.name}
      {m.role !== NO_ROLE ? ` · ${m.role}` : ""} · {formatDuration(inPhase)}
    </>
  );
  return (
    <span className={cn("inline-flex items-center gap-1 rounded-full px-2 py-0.5 text-xs", over ? "bg-amber/15 text-amber" : "bg-muted text-foreground")}>
      <Tip title={m.name} body={body}>
        {readOnly ? (
          <span className="inline-flex items-center gap-1">{label}</span>
        ) : (
          <button type="button" className="inline-flex items-center gap-1" onClick={onEdit}>
            {label}
          </button>
        )}
      </Tip>
      {!readOnly && !m.isLead ? (
        <button type="button" aria-label={t("removeFromPhaseLabel")} className="text-muted-foreground hover:text-terracotta" onClick={onRemove}>
          <X className="h-3 w-3" aria-hidden />
        </button>
      ) : null}
    </span>
  );
}
