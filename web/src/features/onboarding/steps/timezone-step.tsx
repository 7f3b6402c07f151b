// `timezone`: the zone in which this person's tracked time counts. It starts
// at the employee's zone, else the computer's, else UTC; saving moves on even
// when the request fails, with the chosen zone kept in this window's copy of
// the employee, and tells both windows that the zone changed.
import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";

import { employeesApi } from "../../../api/resources/people/organisation";
import { TimezoneSelect } from "../../../ui/selects/timezone-select";
import { deviceTimezone } from "../../../ui/selects/timezones";
import { emit } from "../../../native/bridge";
import { useAuthStore } from "../../../stores/auth-store";
import type { StepProps } from "../step-props";
import { useAdvanceGate } from "../use-advance-gate";

export function TimezoneStep({ onNext, setBusy, setCanAdvance }: StepProps) {
  const { t } = useTranslation("onboarding");
  const device = deviceTimezone();
  const [zone, setZone] = useState(() => useAuthStore.getState().employee?.timezone || device || "UTC");
  useAdvanceGate(setCanAdvance, zone !== "");

  const submit = async (event: FormEvent) => {
    event.preventDefault();
    if (zone === "") return;
    setBusy(true);
    try {
      await employeesApi.updateTimezone(zone);
    } catch (error) {
      console.error("[onboarding] time zone request failed:", error);
    }
    useAuthStore.getState().setEmployee({ timezone: zone });
    await emit("timezone-changed", null).catch(() => undefined);
    setBusy(false);
    onNext();
  };

  return (
    <form id="timezone-form" noValidate onSubmit={(e) => void submit(e)} className="flex flex-col gap-3">
      <TimezoneSelect value={zone} onChange={setZone} label={t("steps.timezone.label")} required />
      {device ? <p className="text-xs text-muted-foreground">{t("steps.timezone.detected", { zone: device })}</p> : null}
      <p className="text-xs text-muted-foreground">{t("steps.timezone.later")}</p>
    </form>
  );
}
