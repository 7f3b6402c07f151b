// The team box inside a department: its marks, name, member count and the
// team's buttons as the team's kind and the viewer's rights allow; off the
// screen, the buttons are left out.
import { useStore, type Node, type NodeProps } from "@xyflow/react";
import { Bot, Crown } from "lucide-react";
import { memo } from "react";

import { boxShowsButtons } from "./card-detail";
import { useCardTexts } from "./card-texts";
import type { TeamCardData } from "./card-data";
import { teamButtonsOf } from "./card-rules";
import { OrgChartActionButton } from "./org-chart-action-button";

export type TeamGroupNodeType = Node<TeamCardData, "teamGroup">;

export const TeamGroupNode = memo(function TeamGroupNode({ data, positionAbsoluteX, positionAbsoluteY, width, height }: NodeProps<TeamGroupNodeType>) {
  const t = useCardTexts();
  const withButtons = useStore((state) => boxShowsButtons(state, { x: positionAbsoluteX, y: positionAbsoluteY, width: width ?? 0, height: height ?? 0 }));
  const buttons = withButtons ? teamButtonsOf(data) : [];
  return (
    <div className="h-full w-full rounded-lg border border-border bg-muted/30" data-testid="org-team-box" data-team-id={data.teamId}>
      <div className="flex items-center gap-1.5 px-2 py-1.5" style={{ fontFamily: "'DM Sans', sans-serif" }}>
        {data.isExecutive ? (
          <span title={t("chart.executiveTeamTooltip")} aria-label={t("chart.executiveLabel")} className="text-amber">
            <Crown aria-hidden="true" className="h-3 w-3" />
          </span>
        ) : null}
        {data.isAiTeam ? (
          <span title={t("chart.aiTeamChipTooltip")} aria-label={t("chart.aiTeamChip")} className="text-teal">
            <Bot aria-hidden="true" className="h-3 w-3" />
          </span>
        ) : null}
        <span className="min-w-0 truncate text-[11px] font-semibold text-foreground" title={data.label}>
          {data.label}
        </span>
        <span className="shrink-0 text-[10px] text-muted-foreground">
          {data.employeeCount > 0 ? t("chart.membersCount", { count: data.employeeCount }) : t("chart.empty")}
        </span>
        <span className="ml-auto flex shrink-0 items-center gap-1">
          {buttons.map((button) => (
            <OrgChartActionButton
              key={button.action}
              action={button.action}
              title={t(button.titleKey.includes(":") ? button.titleKey : `chart.${button.titleKey}`)}
              icon={button.icon}
              variant={button.danger ? "danger" : "default"}
              size={18}
              deptId={data.deptId}
              teamId={data.teamId}
            />
          ))}
        </span>
      </div>
    </div>
  );
});
