// Notification preferences: the e-mail master switch and one switch per
// category. Each press sends that one field; every switch waits while a save
// runs, and shows the service's value, so a refused save leaves it as it was.
import { useQueryClient } from "@tanstack/react-query";
import { Mail } from "lucide-react";
import { useTranslation } from "react-i18next";

import type { NotificationPreferences } from "../../api/records/communication";
import {
  notificationPreferenceKeys,
  useNotificationPreferences,
  useUpdateNotificationPreferences,
} from "../../api/resources/people/organisation";
import { LoadingState } from "../../ui/blocks/loading-state";
import { ToggleSwitch } from "../../ui/widgets/toggle-switch";
import { toast } from "../../ui/toast/toast-store";
import { categoriesEnabled, CATEGORY_SWITCHES, MASTER_SWITCH, shownOn, toggledField, type NotificationSwitch } from "./notification-switches";
import { SettingRow, SettingsSection } from "./settings-section";

export function NotificationsSection() {
  const { t } = useTranslation("settings");
  const queryClient = useQueryClient();
  const prefsQuery = useNotificationPreferences();
  const prefs = prefsQuery.isError ? undefined : prefsQuery.data;
  const save = useUpdateNotificationPreferences();
  const enabled = categoriesEnabled(prefs);

  const press = (s: NotificationSwitch) => {
    if (save.isPending) return;
    const change = toggledField(prefs, s);
    save.mutate(change, {
      onSuccess: (reply) => {
        const next: NotificationPreferences =
          reply && typeof reply === "object" && !Array.isArray(reply) ? reply : { ...(prefs ?? {}), ...change };
        queryClient.setQueryData(notificationPreferenceKeys.all, next);
        toast.success(t("notifications.saved"));
      },
      onError: () => toast.error(t("notifications.saveError")),
    });
  };

  const row = (s: NotificationSwitch, disabled: boolean) => (
    <SettingRow key={s.field} label={t(s.key)} description={t(`${s.key}Description`)}>
      <ToggleSwitch checked={shownOn(prefs, s)} disabled={disabled} label={t(s.key)} onToggle={() => press(s)} />
    </SettingRow>
  );

  if (prefsQuery.isPending) {
    return (
      <SettingsSection icon={Mail} title={t("notifications.title")}>
        <LoadingState className="py-4" />
      </SettingsSection>
    );
  }

  return (
    <SettingsSection icon={Mail} title={t("notifications.title")}>
      {row(MASTER_SWITCH, save.isPending)}
      <div className="space-y-3 border-t border-border pt-4">
        {!enabled ? <p className="text-xs text-muted-foreground">{t("notifications.categoriesDisabledHint")}</p> : null}
        {CATEGORY_SWITCHES.map((s) => row(s, !enabled || save.isPending))}
      </div>
    </SettingsSection>
  );
}
