// The employee card: avatar with status, name, role, badges, the pending
// transfer chip and the action buttons the viewer may run. 250 x 116. Its
// anchor dots are drawn by its frame's style (card-looks.css): the chart
// draws its arrows from the layout's own points, so a card holds no
// handles for the canvas to find and measure.
import { useStore, type Node, type NodeProps } from "@xyflow/react";
import { ArrowLeftRight, Bell, Bot } from "lucide-react";
import { memo, useRef } from "react";

import { cn } from "../../../lib/cn";
import type { EmployeeCardData } from "./card-data";
import { cardViewOf } from "./card-detail";
import { useCardLook, useFrameMarks } from "./card-looks";
import { useCardTexts } from "./card-texts";
import { BADGE_DOT_CLASSES, BADGE_LABEL_KEYS, cardButtonsOf, OTHER_BADGE_DOT, statusStyleOf, type Badge, type StatusStyle } from "./card-rules";
import { OrgChartActionButton } from "./org-chart-action-button";

export type EmployeeCardNodeType = Node<EmployeeCardData, "employeeCard">;

const textKey = (key: string) => (key.includes(":") ? key : `chart.${key}`);

function ActivityStatusLabel({ style }: { style: StatusStyle }) {
  const t = useCardTexts();
  return (
    <span
      className={style.tooltipKey ? "org-chart-tip org-chart-tip-below text-[9px] leading-tight" : "text-[9px] leading-tight"}
      style={{ color: style.color }}
      data-tip={style.tooltipKey ? t(textKey(style.tooltipKey)) : undefined}
    >
      {t(textKey(style.labelKey))}
    </span>
  );
}

const FRAME = "h-full w-full rounded-lg bg-card text-card-foreground";
const frameBorder = (selected: boolean) => (selected ? "border-2 border-primary" : "border border-border");

// The frame alone follows the card's look, so dimming or selecting a card
// leaves its contents as they are. Far from the screen or zoomed out past
// reading, the card is a light box: its frame and, on the screen, its name;
// one element. The card's box on the canvas also says whether it is on the
// screen, where alone its dimming fades in and out (card-looks.css):
// hundreds of fades at once off the screen would cost every frame of them
// and show nothing.
export const EmployeeCardNode = memo(function EmployeeCardNode({ data, positionAbsoluteX, positionAbsoluteY }: NodeProps<EmployeeCardNodeType>) {
  const look = useCardLook(data.empId);
  const { level, seen } = useStore((state) => cardViewOf(state, positionAbsoluteX, positionAbsoluteY));
  const own = useRef<HTMLDivElement>(null);
  useFrameMarks(own, look, seen);
  const marks = { ref: own, "data-testid": "org-employee-card", "data-emp-id": data.empId };
  if (level === "light") {
    return (
      <div className={`${FRAME} org-card-light ${frameBorder(look.selected)}`} {...marks}>
        {seen ? data.label : null}
      </div>
    );
  }
  const detailed = level === "full";
  return (
    <div className={`${FRAME} org-card-anchors flex flex-col px-2 py-1.5 shadow-sm ${frameBorder(look.selected)}`} {...marks} data-detailed={detailed || undefined}>
      <CardContents data={data} detailed={detailed} />
    </div>
  );
});

const CardContents = memo(function CardContents({ data, detailed }: { data: EmployeeCardData; detailed: boolean }) {
  const t = useCardTexts();
  const status = statusStyleOf(data);
  const buttons = detailed ? cardButtonsOf(data) : [];
  const pending = data.pendingActionsCount ?? 0;
  const ids = { empId: data.empId, teamId: data.teamId || undefined, deptId: data.deptId || undefined };
  const titleOf = (action: string, key: string) => data.requestTitles?.[action] ?? t(textKey(key));
  return (
    <>
      <div className="flex min-h-[18px] items-center gap-0.5">
        {detailed && pending > 0 ? (
          <button
            type="button"
            className="org-chart-action-btn nodrag nopan inline-flex items-center gap-0.5 rounded bg-amber/15 px-1 text-[9px] font-semibold text-amber"
            data-action="emp-pending-actions"
            data-emp-id={data.empId}
            data-team-id={ids.teamId}
            title={t("chart.pendingActionsTooltip", { count: pending })}
            aria-label={t("chart.pendingActionsTooltip", { count: pending })}
          >
            <Bell aria-hidden="true" className="h-2.5 w-2.5" />
            {pending}
          </button>
        ) : null}
        <span className="ml-auto flex flex-wrap justify-end gap-0.5">
          {buttons.map((button) => (
            <OrgChartActionButton
              key={button.action}
              action={button.action}
              title={titleOf(button.action, button.titleKey)}
              icon={button.icon}
              variant={button.danger ? "danger" : "default"}
              size={16}
              {...ids}
            />
          ))}
        </span>
      </div>
      <div className="mt-1 flex min-h-0 flex-1 gap-2">
        <div className="flex w-[54px] shrink-0 flex-col items-center gap-0.5">
          <span className="relative flex h-[50px] w-[50px] items-center justify-center rounded-full bg-muted text-sm font-semibold text-foreground">
            {data.kind === "ai" ? <Bot aria-hidden="true" className="h-6 w-6" /> : data.initials}
            {status ? (
              <span
                aria-hidden="true"
                className="absolute bottom-0 right-0 h-[11px] w-[11px] rounded-full border-2 border-card"
                style={{ backgroundColor: status.color }}
                data-testid="org-status-dot"
              />
            ) : null}
          </span>
          {detailed && status ? <ActivityStatusLabel style={status} /> : null}
        </div>
        <div className="flex min-w-0 flex-1 flex-col gap-0.5">
          <span className="truncate text-[11px] font-semibold" title={data.label}>
            {data.label}
          </span>
          {data.roleName ? <span className="truncate text-[9px] text-muted-foreground">{data.roleName}</span> : null}
          {detailed && (data.badges.length > 0 || data.seniority || data.pendingTransfer) ? (
            <span className="flex flex-wrap gap-0.5">
              {data.badges.map((badge) => (
                <span key={badge} className="inline-flex items-center gap-0.5 rounded border border-border px-1 text-[8px]">
                  <span aria-hidden="true" className={cn("h-1.5 w-1.5 rounded-full", BADGE_DOT_CLASSES[badge as Badge] ?? OTHER_BADGE_DOT)} />
                  {Object.hasOwn(BADGE_LABEL_KEYS, badge) ? t(`chart.${BADGE_LABEL_KEYS[badge as Badge]}`) : badge}
                </span>
              ))}
              {data.seniority ? (
                <span className="inline-flex items-center gap-0.5 rounded border border-border px-1 text-[8px]">
                  <span aria-hidden="true" className={cn("h-1.5 w-1.5 rounded-full", OTHER_BADGE_DOT)} />
                  {data.seniority}
                </span>
              ) : null}
              {data.pendingTransfer ? (
                <button
                  type="button"
                  className="org-chart-action-btn nodrag nopan inline-flex items-center gap-0.5 rounded border border-amber/50 bg-amber/10 px-1 text-[8px] text-amber"
                  data-action="emp-pending-transfer"
                  data-emp-id={data.empId}
                  data-team-id={ids.teamId}
                  title={
                    data.pendingTransfer.targetTeamName
                      ? t("chart.pendingTransferToTooltip", { team: data.pendingTransfer.targetTeamName })
                      : t("chart.pendingTransferTooltip")
                  }
                >
                  <ArrowLeftRight aria-hidden="true" className="h-2 w-2" />
                  {t("chart.pendingTransferPill")}
                </button>
              ) : null}
            </span>
          ) : null}
        </div>
      </div>
    </>
  );
});
