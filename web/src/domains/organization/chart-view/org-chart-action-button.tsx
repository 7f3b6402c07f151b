// A card's action button. It only names what it is for: the view hosting the
// chart catches clicks on every card through one listener and acts on the
// `data-` attributes, so a chart of hundreds of cards carries no handlers.
// It holds no state either: its tooltip is drawn from its label by CSS.
import { memo } from "react";

import type { OrgChartIconName } from "./card-rules";
import { OrgChartIcon } from "./org-chart-icons";

export const ACTION_BUTTON_CLASS = "org-chart-action-btn";

// The button's side in pixels and its icon's, as classes, so a card's dozen
// buttons set no style of their own.
const SIZES = {
  16: { box: "h-4 w-4", icon: "h-2 w-2" },
  18: { box: "h-[18px] w-[18px]", icon: "h-[9px] w-[9px]" },
  20: { box: "h-5 w-5", icon: "h-2.5 w-2.5" },
} as const;

// Joined by hand: none of these classes contend, and the class merger's
// work, small once, is not small thousands of times over.
const BUTTON_BASE = `${ACTION_BUTTON_CLASS} org-chart-tip org-chart-tip-above nodrag nopan inline-flex shrink-0 items-center justify-center rounded border transition-colors`;
const DEFAULT_LOOK = "border-border bg-card text-muted-foreground hover:bg-muted hover:text-foreground";
const DANGER_LOOK = "border-destructive/40 text-destructive hover:bg-destructive/10";

export type OrgChartActionButtonProps = {
  action: string;
  title: string;
  icon: OrgChartIconName;
  variant?: "default" | "danger";
  size?: keyof typeof SIZES;
  deptId?: string;
  teamId?: string;
  empId?: string;
};

export const OrgChartActionButton = memo(function OrgChartActionButton(props: OrgChartActionButtonProps) {
  const { action, title, icon, variant = "default", size = 20, deptId, teamId, empId } = props;
  const sized = SIZES[size];
  return (
    <button
      type="button"
      className={`${BUTTON_BASE} ${sized.box} ${variant === "danger" ? DANGER_LOOK : DEFAULT_LOOK}`}
      aria-label={title}
      data-tip={title}
      data-action={action}
      data-dept-id={deptId}
      data-team-id={teamId}
      data-emp-id={empId}
    >
      <OrgChartIcon name={icon} className={sized.icon} />
    </button>
  );
});
