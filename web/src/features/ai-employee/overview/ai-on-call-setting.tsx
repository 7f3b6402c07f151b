// `AiOnCallSetting`: whether a support engineer may be woken outside its
// shifts. Once the service says the user is not in this AI's line, the row
// stays read-only for as long as the tab is open.
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { isApiError } from "../../../api/api-error";
import type { AiEmployee } from "../../../api/records/ai-employees";
import { useSetAiOnCall } from "../../../api/resources/people/ai-employees";
import { toast } from "../../../ui/toast/toast-store";
import { ToggleSwitch } from "../../../ui/widgets/toggle-switch";
import { failureText } from "../use-page-actions";
import { isOnCall } from "./overview-rules";
import { SettingRow } from "./setting-row";

const NOT_IN_LINE = "AI_ON_CALL_NOT_IN_LINE";

const isNotInLine = (error: unknown) =>
  isApiError(error) && typeof error.data === "object" && error.data !== null && (error.data as { code?: unknown }).code === NOT_IN_LINE;

export type AiOnCallSettingProps = { employeeId: string; employee: AiEmployee; canManage: boolean };

export function AiOnCallSetting({ employeeId, employee, canManage }: AiOnCallSettingProps) {
  const { t } = useTranslation("team");
  const [refused, setRefused] = useState(false);
  const set = useSetAiOnCall();
  const on = isOnCall(employee);
  const mayChange = canManage && !refused;

  const toggle = () => {
    if (!mayChange || set.isPending) return;
    const next = !on;
    set.mutate(
      { id: employeeId, on: next },
      {
        onSuccess: () => toast.success(t(next ? "aiOnCallSavedOn" : "aiOnCallSavedOff")),
        onError: (error) => {
          if (isNotInLine(error)) setRefused(true);
          else toast.error(failureText(error, t, "team:aiOnCallSaveFailed"));
        },
      },
    );
  };

  return (
    <SettingRow
      label={t("aiOnCall")}
      control={<ToggleSwitch checked={on} onToggle={toggle} disabled={!mayChange || set.isPending} label={t("aiOnCall")} />}
    >
      <p>{t("aiOnCallHelp")}</p>
      {mayChange ? null : <p className="mt-1 text-foreground">{t("aiOnCallNotInLine")}</p>}
    </SettingRow>
  );
}
