// `AiOverviewTab`: who the AI employee is, which models serve it, where it
// sits and which persona version it runs, with the shift banner and the
// decider and on-call switches.
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { useAiDecidersEnabled } from "../../../api/resources/communication/approval-requests";
import { formatDate } from "../../../domains/projects/formatters";
import { CodeChip, LabeledValue } from "../../../ui/blocks/labeled-value";
import { SectionCard } from "../../../ui/sections/section-widgets";
import { AiStateBadge } from "../../../ui/status/ai-state-badge";
import { hiredOn, type PlacementNames } from "../page-derivations";
import { AiDeciderSetting } from "./ai-decider-setting";
import { AiOnCallSetting } from "./ai-on-call-setting";
import { AiShiftBanner } from "./ai-shift-banner";
import { AI_MODEL_LANES, languageCodes, modelOf, personaVersion, showsDecider, showsOnCall, showsShiftBanner } from "./overview-rules";

export type AiOverviewTabProps = {
  employeeId: string;
  employee: AiEmployee;
  canManage: boolean;
  names: PlacementNames;
  tierText: string;
  shiftTemplates: unknown;
};

const orDash = (text: string | null | undefined) => (text ? text : "—");

export function AiOverviewTab({ employeeId, employee, canManage, names, tierText, shiftTemplates }: AiOverviewTabProps) {
  const { t } = useTranslation("team");
  const decidersEnabled = useAiDecidersEnabled();
  const ai = employee.ai ?? {};
  const offboarded = employee.status?.is_active === false;

  return (
    <div className="space-y-4">
      {showsShiftBanner(employee) ? (
        <AiShiftBanner employeeId={employeeId} canManage={canManage} shiftTemplates={shiftTemplates} />
      ) : null}
      <div className="grid items-start gap-4 lg:grid-cols-2">
        <SectionCard title={t("aiDetailSectionProfile")}>
          <p className="mb-2 text-sm whitespace-pre-line text-foreground">{ai.bio ? ai.bio : t("aiDetailNoBio")}</p>
          <LabeledValue label={t("aiDetailFieldTemplate")} value={<TemplateText employee={employee} />} />
          <LabeledValue label={t("aiDetailFieldTier")} value={tierText} />
          <LabeledValue label={t("aiDetailFieldHandle")} value={ai.handle ? `@${ai.handle}` : "—"} />
          <LabeledValue label={t("aiDetailFieldEmail")} value={orDash(employee.email)} />
          <LabeledValue label={t("aiDetailFieldState")} value={<AiStateBadge state={ai.state} />} />
          <LabeledValue label={t("aiDetailFieldLanguages")} value={<Languages codes={languageCodes(employee)} />} />
        </SectionCard>
        <SectionCard title={t("aiDetailSectionModels")}>
          <p className="mb-2 text-xs text-muted-foreground">{t("aiDetailModelsHelp")}</p>
          <table className="w-full text-sm">
            <thead>
              <tr className="text-left text-[11px] tracking-wide text-muted-foreground uppercase">
                <th scope="col" className="py-1 font-medium">{t("aiDetailModelLane")}</th>
                <th scope="col" className="py-1 font-medium">{t("aiDetailModelId")}</th>
              </tr>
            </thead>
            <tbody>
              {AI_MODEL_LANES.map((lane) => (
                <tr key={lane.key} className="border-t border-border">
                  <td className="py-1.5 text-foreground">{t(lane.labelKey)}</td>
                  <td className="py-1.5 font-mono text-xs text-foreground">{orDash(modelOf(employee, lane.key))}</td>
                </tr>
              ))}
            </tbody>
          </table>
        </SectionCard>
        <SectionCard title={t("aiDetailSectionPlacement")}>
          <LabeledValue label={t("aiDetailFieldManager")} value={orDash(names.manager)} />
          <LabeledValue label={t("aiDetailFieldTeam")} value={orDash(names.team)} />
          <LabeledValue label={t("aiDetailFieldDepartment")} value={orDash(names.department)} />
          {employee.heads ? (
            <LabeledValue
              label={t("aiFieldHeads")}
              value={employee.executive_seat === true ? t("aiHeadsWithSeat", { department: employee.heads.name ?? "" }) : employee.heads.name ?? ""}
            />
          ) : null}
          {employee.works_inside ? (
            <LabeledValue
              label={t("aiFieldWorksInside")}
              value={t("aiWorksInside", { department: employee.works_inside.name ?? "", team: employee.works_inside.team_name ?? "" })}
            />
          ) : null}
          {showsDecider(employee, decidersEnabled) ? <AiDeciderSetting employeeId={employeeId} employee={employee} /> : null}
          {showsOnCall(employee) ? <AiOnCallSetting employeeId={employeeId} employee={employee} canManage={canManage} /> : null}
          <LabeledValue
            label={t("aiDetailFieldShift")}
            value={names.shift || t("aiShiftNone")}
            detail={ai.shift_template_id ? <p className="text-xs text-muted-foreground">{t("aiShiftOnCalendar")}</p> : null}
          />
          <LabeledValue label={t("aiDetailFieldHired")} value={formatDate(hiredOn(employee))} />
          {offboarded ? <LabeledValue label={t("aiDetailFieldOffboarded")} value={formatDate(employee.status?.end_date)} /> : null}
        </SectionCard>
        <SectionCard title={t("aiDetailSectionPersonaPointer")}>
          <p className="text-sm text-foreground">{t("aiDetailPersonaPointerHelp", { version: personaVersion(employee) })}</p>
        </SectionCard>
      </div>
    </div>
  );
}

function TemplateText({ employee }: { employee: AiEmployee }) {
  const { t } = useTranslation("team");
  const key = employee.ai?.template_key;
  const focus = employee.ai?.executive_focus;
  if (!key) return <>—</>;
  const focusName = focus ? t(`aiExecutiveFocusName_${focus}`, { defaultValue: focus }) : "";
  return (
    <>
      <CodeChip>{key}</CodeChip>
      {focusName ? ` · ${focusName}` : null}
    </>
  );
}

function Languages({ codes }: { codes: string[] }) {
  if (codes.length === 0) return <>—</>;
  return (
    <span className="inline-flex flex-wrap justify-end gap-1">
      {codes.map((code) => (
        <CodeChip key={code}>{code}</CodeChip>
      ))}
    </span>
  );
}
