// `SupportRequestDetails`: an AI employee's proposed incident resolution or
// its change request, with a way to the support page.
import { ExternalLink } from "lucide-react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import type { ApprovalRecord } from "../approval-record";
import { formatDateTime } from "../../projects/formatters";
import { MainSection, MonoChip } from "../detail-frame";

const text = (value: unknown): string => (typeof value === "string" ? value : "");

const PRIORITY_KEYS: Readonly<Record<string, string>> = {
  p1: "priorityP1Critical",
  p2: "priorityP2High",
  p3: "priorityP3Medium",
  p4: "priorityP4Low",
};
const RESOLUTION_KEYS: Readonly<Record<string, string>> = {
  solved: "actionSolved",
  workaround: "actionWorkaround",
  not_solved: "actionNotSolved",
  cancelled: "actionCancelled",
  duplicate: "actionDuplicate",
  cannot_reproduce: "actionCannotReproduce",
  known_error: "actionKnownError",
  third_party: "actionThirdParty",
};
const TYPE_KEYS: Readonly<Record<string, string>> = { standard: "crTypeStandard", normal: "crTypeNormal", emergency: "crTypeEmergency" };
const RISK_KEYS: Readonly<Record<string, string>> = { low: "riskLow", medium: "riskMedium", high: "riskHigh", critical: "riskCritical" };

export function SupportRequestDetails({ request, aiName }: { request: ApprovalRecord; aiName: string }) {
  const { t } = useTranslation(["approvals", "support"]);
  const navigate = useNavigate();
  const p = request.payload ?? {};
  const resolution = request.action === "incident_resolve";
  const label = (table: Readonly<Record<string, string>>, value: string) => (table[value] ? t(`support:${table[value]}`) : value);

  const chips = resolution
    ? [text(p.incident_number), label(PRIORITY_KEYS, text(p.priority)), label(RESOLUTION_KEYS, text(p.resolution_code))]
    : [
        text(p.change_number),
        label(TYPE_KEYS, text(p.type)),
        text(p.risk_level) ? `${t("support:riskLevelLabel")}: ${label(RISK_KEYS, text(p.risk_level))}` : "",
      ];
  const targetId = text(resolution ? p.incident_id : p.change_request_id);
  const open = () => navigate(`/support?${resolution ? "incident" : "change_request"}=${encodeURIComponent(targetId)}`);
  const planned = [
    text(p.planned_start_date) ? `${t("support:plannedStartLabel")}: ${formatDateTime(text(p.planned_start_date))}` : "",
    text(p.planned_end_date) ? `${t("support:plannedEndLabel")}: ${formatDateTime(text(p.planned_end_date))}` : "",
  ].filter((part) => part !== "");
  const sections: [string, string][] = resolution
    ? [
        [t("support:resolutionNotesLabel"), text(p.resolution_notes)],
        [t("support:rootCauseLabel"), text(p.root_cause)],
        [t("supportVerification"), text(p.verification)],
        [t("supportPostmortem"), text(p.postmortem)],
      ]
    : [
        [t("support:sectionDescription"), text(p.description)],
        [t("support:sectionJustification"), text(p.justification)],
        [t("support:implementationPlanLabel"), text(p.implementation_plan)],
        [t("support:rollbackPlanLabel"), text(p.rollback_plan)],
        [t("support:testPlanLabel"), text(p.test_plan)],
      ];

  return (
    <MainSection title={t(resolution ? "supportResolveSection" : "supportChangeSection")}>
      <div className="space-y-2.5">
        <p className="text-sm text-muted-foreground">{t(resolution ? "supportResolveHelp" : "supportChangeHelp", { ai: aiName })}</p>
        <div className="space-y-1.5 rounded-md border border-border px-3 py-2 text-sm">
          <div className="flex flex-wrap items-center gap-1.5">
            {chips.filter((c) => c !== "").map((c) => (
              <MonoChip key={c}>{c}</MonoChip>
            ))}
            {targetId ? (
              <button type="button" className="ml-auto inline-flex items-center gap-1 text-sm text-primary hover:underline" onClick={() => void open()}>
                <ExternalLink aria-hidden="true" className="h-3.5 w-3.5" />
                {t(resolution ? "supportOpenIncident" : "supportOpenChange")}
              </button>
            ) : null}
          </div>
          {!resolution && text(p.title) ? <div className="font-medium">{text(p.title)}</div> : null}
          {!resolution && planned.length > 0 ? <div className="text-xs text-muted-foreground">{planned.join(" · ")}</div> : null}
          {!resolution && text(p.linked_incident_number) ? (
            <div className="text-xs">
              {t("support:sectionLinkedIncident")}: <span className="font-mono">{text(p.linked_incident_number)}</span>
            </div>
          ) : null}
        </div>
        {sections
          .filter(([, value]) => value !== "")
          .map(([title, value]) => (
            <div key={title}>
              <h4 className="mb-1 text-xs font-semibold text-muted-foreground">{title}</h4>
              <p className="max-h-[18rem] overflow-y-auto rounded-md border border-border px-3 py-2 text-sm whitespace-pre-wrap">{value}</p>
            </div>
          ))}
      </div>
    </MainSection>
  );
}
