// A card's action button. It only names what it is for: the view hosting the
// chart catches clicks on every card through one listener and acts on the
// `data-` attributes, so a chart of hundreds of cards carries no handlers.
import { memo, useState } from "react";

import { cn } from "../../../lib/cn";
import type { OrgChartIconName } from "./card-rules";
import { OrgChartIcon } from "./org-chart-icons";

export const ACTION_BUTTON_CLASS = "org-chart-action-btn";

export type OrgChartActionButtonProps = {
  action: string;
  title: string;
  icon: OrgChartIconName;
  variant?: "default" | "danger";
  size?: number;
  iconSize?: number;
  deptId?: string;
  teamId?: string;
  empId?: string;
};

export const OrgChartActionButton = memo(function OrgChartActionButton(props: OrgChartActionButtonProps) {
  const { action, title, icon, variant = "default", size = 20, iconSize = 10, deptId, teamId, empId } = props;
  const [hover, setHover] = useState(false);
  return (
    <button
      type="button"
      className={cn(
        ACTION_BUTTON_CLASS,
        "nodrag nopan relative inline-flex shrink-0 items-center justify-center rounded border transition-colors",
        variant === "danger"
          ? "border-destructive/40 text-destructive hover:bg-destructive/10"
          : "border-border bg-card text-muted-foreground hover:bg-muted hover:text-foreground",
      )}
      style={{ width: size, height: size }}
      aria-label={title}
      data-action={action}
      data-dept-id={deptId}
      data-team-id={teamId}
      data-emp-id={empId}
      onPointerEnter={() => setHover(true)}
      onPointerLeave={() => setHover(false)}
    >
      <OrgChartIcon name={icon} size={iconSize} />
      {hover ? (
        <span
          role="tooltip"
          className="pointer-events-none absolute bottom-full left-1/2 z-50 mb-1.5 -translate-x-1/2 whitespace-nowrap rounded bg-foreground px-1.5 py-0.5 text-[10px] text-background"
        >
          {title}
        </span>
      ) : null}
    </button>
  );
});
