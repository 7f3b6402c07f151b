// The employee's time zone: the zone the timer files days and hours by. A
// choice is sent at once (the select waits meanwhile); on success the
// session's copy takes it and the timer window is told to push a new work
// context.
import { Globe } from "lucide-react";
import { useState } from "react";
import { useTranslation } from "react-i18next";

import { employeesApi } from "../../api/resources/people/organisation";
import { TimezoneSelect } from "../../ui/selects/timezone-select";
import { deviceTimezone } from "../../ui/selects/timezones";
import { sendWindowEvent } from "../../windows/window-events";
import { useAuthStore } from "../../stores/auth-store";
import { toast } from "../../ui/toast/toast-store";

export function TimeZoneSetting() {
  const { t } = useTranslation("settings");
  const zone = useAuthStore((s) => s.employee?.timezone) ?? "";
  const [saving, setSaving] = useState(false);
  const device = deviceTimezone() ?? "UTC";

  const choose = async (timezone: string) => {
    if (timezone === zone) return;
    setSaving(true);
    try {
      await employeesApi.updateTimezone(timezone);
      const session = useAuthStore.getState();
      session.setEmployee({ timezone });
      void session.refreshEmployee();
      sendWindowEvent("timezone-changed", null);
      toast.success(t("timezone.saved"));
    } catch {
      toast.error(t("timezone.saveError"));
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="space-y-2">
      <h3 className="flex items-center gap-2 text-sm font-semibold text-foreground">
        <Globe aria-hidden="true" className="h-4 w-4 text-muted-foreground" />
        {t("timezone.title")}
      </h3>
      <TimezoneSelect value={zone || device} onChange={(z) => void choose(z)} disabled={saving} label={t("timezone.selectLabel")} className="max-w-md" />
      <p className="text-xs text-muted-foreground">{t("timezone.deviceHint", { zone: device })}</p>
      <p className="text-xs text-muted-foreground">{t("timezone.purpose")}</p>
    </div>
  );
}
