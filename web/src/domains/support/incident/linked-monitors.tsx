// The uptime monitors of the incident's project that the incident names.
import { useTranslation } from "react-i18next";

import type { Monitor } from "../../../api/records/clients";
import { useMonitors } from "../../../api/resources/clients/monitors";
import { cn } from "../../../lib/cn";
import { MONITOR_STATUS_COLORS, monitorStatus } from "../../projects/formatters";
import { useMonitorLabel, useMonitorSummary } from "../../projects/monitor-summary";
import { SidePanelLabel } from "../incident-widgets";

const DOT: Record<string, string> = { sage: "bg-sage", terracotta: "bg-terracotta", slate: "bg-slate" };

function MonitorCheckChip({ monitor }: { monitor: Monitor }) {
  const summary = useMonitorSummary(monitor);
  const labelOf = useMonitorLabel();
  return (
    <span title={summary} data-monitor={monitor.key} className="inline-flex max-w-[16rem] items-center gap-1.5 rounded-md border border-border px-2 py-0.5 text-xs">
      <span aria-hidden="true" className={cn("h-1.5 w-1.5 shrink-0 rounded-full", DOT[MONITOR_STATUS_COLORS[monitorStatus(monitor)]])} />
      <span className="min-w-0 truncate">{monitor.label || monitor.target}</span>
      <span className="shrink-0 text-muted-foreground">{labelOf(monitor)}</span>
    </span>
  );
}

export function LinkedMonitors({ projectId, keys }: { projectId: string; keys: readonly string[] }) {
  const { t } = useTranslation("support");
  const monitors = useMonitors(projectId);
  const linked = (monitors.data ?? []).filter((m) => m.key !== undefined && keys.includes(m.key));
  if (linked.length === 0) return null;
  return (
    <section className="flex flex-col gap-2">
      <SidePanelLabel>{t("monitorLinked")}</SidePanelLabel>
      <div className="flex flex-wrap gap-2">
        {linked.map((m) => (
          <MonitorCheckChip key={m.key} monitor={m} />
        ))}
      </div>
    </section>
  );
}
