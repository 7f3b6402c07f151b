// The words of an uptime monitor: its status text, and the summary its
// tooltips show (status, since when, the service's detail).
import { useTranslation } from "react-i18next";

import type { Monitor } from "../../api/records/clients";
import { formatDateTime, MONITOR_STATUS_ENGLISH, MONITOR_STATUS_KEYS, monitorStatus } from "./formatters";

export function useMonitorLabel() {
  const { t } = useTranslation("projects");
  return (monitor: Pick<Monitor, "status"> | null | undefined) => {
    const status = monitorStatus(monitor);
    return t(MONITOR_STATUS_KEYS[status], { defaultValue: MONITOR_STATUS_ENGLISH[status] });
  };
}

export function useMonitorSummary(monitor: Monitor | null | undefined): string {
  const { t } = useTranslation("projects");
  const labelOf = useMonitorLabel();
  if (!monitor) return "";
  const parts = [labelOf(monitor)];
  if (monitor.since) parts.push(t("monitorSince", { date: formatDateTime(monitor.since), defaultValue: "since {{date}}" }));
  if (monitor.detail) parts.push(monitor.detail);
  return parts.join(" · ");
}
