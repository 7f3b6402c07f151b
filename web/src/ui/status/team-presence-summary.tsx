// "3/8 online" for a group of people, with a dot that pulses while anyone is
// on the clock.
import { useTranslation } from "react-i18next";

import { cn } from "../../lib/cn";
import { chip, chipText } from "../design/recipes";
import { BadgeDot } from "./badge-dot";
import { PRESENCE_COLORS } from "./status-styles";

const WORKING: ReadonlySet<string> = new Set(["productive", "idle", "break", "overtime"]);

export type TeamPresenceSummaryProps = {
  members: ReadonlyArray<{ activity_status?: string | null }>;
  size?: "sm" | "md";
  className?: string;
};

export function TeamPresenceSummary({ members, size = "sm", className }: TeamPresenceSummaryProps) {
  const { t } = useTranslation("common");
  const statuses = members.map((m) => m.activity_status ?? "");
  const online = statuses.filter((s) => s !== "" && s !== "offline").length;
  const working = statuses.some((s) => WORKING.has(s));
  const color = working ? PRESENCE_COLORS.productive : online > 0 ? PRESENCE_COLORS.online : PRESENCE_COLORS.offline;
  const label = t("teamOnlineSummary", { count: online, total: members.length });
  return (
    <span className={cn(chip[size], className)} title={label}>
      <BadgeDot color={color} size={size} pulse={working} />
      <span className={chipText}>{label}</span>
    </span>
  );
}
