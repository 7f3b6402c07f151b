// `AiDeciderSetting`: whether the AI decides its team's requests. The service
// says who may change it; turning it off while it holds requests asks first,
// because those requests move to a person at once.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import type { AiEmployee } from "../../../api/records/ai-employees";
import { useAiMergesEnabled, useOverseenApprovals, useSetAiDecider } from "../../../api/resources/communication/approval-requests";
import { buttonDanger, buttonSecondary } from "../../../ui/design/recipes";
import { toast } from "../../../ui/toast/toast-store";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { failureText } from "../use-page-actions";
import { SettingRow } from "./setting-row";
import { decidesRequests, deciderHelpKey, deciderKind, heldRequestCount, maySetDecider } from "./overview-rules";

export type AiDeciderSettingProps = { employeeId: string; employee: AiEmployee };

export function AiDeciderSetting({ employeeId, employee }: AiDeciderSettingProps) {
  const { t } = useTranslation(["team", "common"]);
  const mergesEnabled = useAiMergesEnabled();
  const [confirming, setConfirming] = useState(false);
  const set = useSetAiDecider();
  const on = decidesRequests(employee);
  const mayChange = maySetDecider(employee);
  const overseen = useOverseenApprovals({ decider_id: employeeId, status: "pending" }, { enabled: mayChange && on });
  const held = heldRequestCount(overseen.data, employeeId);
  // Until the count is known a click could skip the question it calls for.
  const counting = mayChange && on && overseen.isLoading;

  const send = (next: boolean) => {
    if (set.isPending) return;
    set.mutate(
      { employeeId, on: next },
      {
        onSuccess: () => {
          setConfirming(false);
          toast.success(t(next ? "team:aiDeciderSavedOn" : "team:aiDeciderSavedOff"));
        },
        onError: (error) => toast.error(failureText(error, t, "team:aiDeciderSaveFailed")),
      },
    );
  };
  const toggle = () => {
    if (on && held > 0) setConfirming(true);
    else send(!on);
  };

  return (
    <SettingRow
      label={t("team:aiDeciderLabel")}
      control={<ToggleSwitch checked={on} onToggle={toggle} disabled={!mayChange || set.isPending || confirming || counting} label={t("team:aiDeciderLabel")} />}
    >
      <p>{t(deciderHelpKey(deciderKind(employee), mergesEnabled))}</p>
      {mayChange ? null : <p className="mt-1 text-foreground">{t("team:aiDeciderReadOnly")}</p>}
      {confirming ? (
        <div role="alert" className="mt-2 flex flex-wrap items-center gap-2 rounded-md border border-amber/40 bg-amber/10 p-2 text-foreground">
          <span className="min-w-0 flex-1">{t("team:aiDeciderOffConfirm", { count: held })}</span>
          <button type="button" className={buttonSecondary} disabled={set.isPending} onClick={() => setConfirming(false)}>
            {t("common:cancel")}
          </button>
          <button type="button" className={buttonDanger} disabled={set.isPending} onClick={() => send(false)}>
            {t("team:aiDeciderTurnOff")}
          </button>
        </div>
      ) : null}
    </SettingRow>
  );
}
