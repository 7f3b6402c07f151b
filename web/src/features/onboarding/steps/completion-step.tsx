// `completion`: what the owner's wizard created, row by row, and the
// company-setup checklist, read-only and shown even when complete.
import { useTranslation } from "react-i18next";

import { card } from "../../../ui/design/recipes";
import { SetupChecklist } from "../../../domains/company/setup-checklist/setup-checklist";
import { cn } from "../../../lib/cn";
import type { WizardData } from "../../../stores/onboarding/onboarding-store";
import type { StepProps } from "../step-props";

export type SummaryRow = { key: string; value: string | null };

// The created name of each kind, or none; the member count in words.
export function summaryRows(data: WizardData, membersText: (count: number) => string): SummaryRow[] {
  const names = (data.createdRoles ?? []).map((r) => r.name).filter(Boolean);
  const invited = data.invitedMembers?.length ?? 0;
  return [
    { key: "department", value: data.createdDepartmentName ?? null },
    { key: "team", value: data.createdTeamName ?? null },
    { key: "roles", value: names.length > 0 ? names.join(", ") : null },
    { key: "shiftTemplate", value: data.createdShiftTemplateName ?? null },
    { key: "membersInvited", value: invited > 0 ? membersText(invited) : null },
    { key: "client", value: data.createdClientName ?? null },
    { key: "project", value: data.createdProjectName ?? null },
  ];
}

export function CompletionStep({ wizardData }: StepProps) {
  const { t } = useTranslation("onboarding");
  const rows = summaryRows(wizardData, (count) => t("steps.completion.members", { count }));
  return (
    <div className="flex flex-col gap-5">
      <p className="text-sm text-muted-foreground">{t("steps.completion.later")}</p>
      <section aria-labelledby="setup-summary" className={cn(card, "p-4")}>
        <h2 id="setup-summary" className="text-sm font-semibold text-foreground">{t("steps.completion.summary")}</h2>
        <dl className="mt-3 grid grid-cols-[max-content_1fr] gap-x-6 gap-y-2 text-sm">
          {rows.map((row) => (
            <div key={row.key} className="contents">
              <dt className="text-muted-foreground">{t(`steps.completion.rows.${row.key}`)}</dt>
              <dd className="min-w-0 truncate text-foreground">{row.value ?? "—"}</dd>
            </div>
          ))}
        </dl>
      </section>
      <SetupChecklist readOnly keepWhenComplete />
    </div>
  );
}
