// `AiShiftBanner`: the warning over an AI employee that has no shift, with
// the picker that gives it one for those who may. The choice stays after a
// failure so the user can try again.
import { AlertTriangle } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateAiEmployee } from "../../../api/resources/people/ai-employees";
import { normalizeIdList } from "../../../domains/projects/formatters";
import { buttonPrimary } from "../../../ui/design/recipes";
import { Select } from "../../../ui/selects/select";
import { toast } from "../../../ui/toast/toast-store";
import { failureText } from "../use-page-actions";
import { entityId } from "../../../api/records/identity";

export type AiShiftBannerProps = { employeeId: string; canManage: boolean; shiftTemplates: unknown };

export function AiShiftBanner({ employeeId, canManage, shiftTemplates }: AiShiftBannerProps) {
  const { t } = useTranslation("team");
  const [choice, setChoice] = useState("");
  const update = useUpdateAiEmployee();
  const options = normalizeIdList<{ id?: unknown; _id?: unknown; name?: string }>(shiftTemplates).map((template) => ({
    value: entityId(template),
    label: template.name ?? "",
  }));
  const save = () => {
    if (!choice || update.isPending) return;
    update.mutate(
      { id: employeeId, changes: { shift_template_id: choice } },
      { onSuccess: () => toast.success(t("aiDetailShiftSaved")), onError: (error) => toast.error(failureText(error, t, "team:aiDetailShiftSaveFailed")) },
    );
  };

  return (
    <div role="status" className="flex flex-col gap-3 rounded-md border border-amber/40 bg-amber/10 p-4 text-sm">
      <div className="flex gap-2">
        <AlertTriangle aria-hidden="true" className="mt-0.5 h-4 w-4 shrink-0 text-amber" />
        <div>
          <p className="font-semibold text-foreground">{t("aiDetailNoShiftTitle")}</p>
          <p className="text-muted-foreground">{t(canManage ? "aiDetailNoShiftBody" : "aiDetailNoShiftAskManager")}</p>
        </div>
      </div>
      {canManage ? (
        <div className="flex flex-wrap items-center gap-2 pl-6">
          <Select
            value={choice}
            onChange={setChoice}
            options={options}
            placeholder={t("aiFieldShiftPlaceholder")}
            aria-label={t("aiDetailFieldShift")}
            className="w-64"
          />
          <button type="button" className={buttonPrimary} disabled={!choice || update.isPending} onClick={save}>
            {t("aiDetailSetShift")}
          </button>
        </div>
      ) : null}
    </div>
  );
}
