// A card about the person a task or subtask is assigned to, shown while the
// pointer is over the avatar. Without an assignee name, or when the person is
// not found among the employees, the avatar is shown alone.
import { Fragment, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { chip, layer } from "../../../../ui/design/recipes";
import { useCloseOnScroll } from "../../../../ui/layers/use-close-on-scroll";
import { useWheelRestOpening } from "../../../../ui/layers/wheel-still";
import type { EmployeeDetails } from "../../../../domains/projects/work-item/work-item-assignee";
import { initialsOf } from "../../../../domains/projects/work-item/work-item-figures";
import { cn } from "../../../../lib/cn";
import { HOVER_CARD_WIDTH, hoverCardPlace, type HoverCardPlace } from "./hover-card-placement";

export type AssigneeHoverCardProps = {
  assigneeId?: string | null;
  assigneeName?: string | null;
  resourceRole?: string | null;
  getEmployeeDetails: (id: string) => EmployeeDetails | undefined;
  children: ReactNode;
};

export function AssigneeHoverCard({ assigneeId, assigneeName, resourceRole, getEmployeeDetails, children }: AssigneeHoverCardProps) {
  const details = assigneeName && assigneeId ? getEmployeeDetails(String(assigneeId)) : undefined;
  if (!assigneeName || !details) return <>{children}</>;
  return (
    <WithCard name={assigneeName} details={details} resourceRole={resourceRole ?? ""}>
      {children}
    </WithCard>
  );
}

function WithCard({ name, details, resourceRole, children }: { name: string; details: EmployeeDetails; resourceRole: string; children: ReactNode }) {
  const ref = useRef<HTMLSpanElement | null>(null);
  const [place, setPlace] = useState<HoverCardPlace | null>(null);
  const opening = useWheelRestOpening();
  const hide = () => {
    opening.cancel();
    setPlace(null);
  };

  const show = () =>
    opening.later(() => {
      const box = ref.current?.getBoundingClientRect();
      if (box) setPlace(hoverCardPlace(box, { width: window.innerWidth, height: window.innerHeight }));
    });

  return (
    <span ref={ref} className="inline-flex" onMouseEnter={show} onMouseLeave={hide}>
      {children}
      {place ? createPortal(<AssigneeCard place={place} name={name} details={details} resourceRole={resourceRole} onClose={hide} />, document.body) : null}
    </span>
  );
}

// Drawn only while shown: a list's avatars cost no more than their buttons.
type AssigneeCardProps = { place: HoverCardPlace; name: string; details: EmployeeDetails; resourceRole: string; onClose: () => void };

function AssigneeCard({ place, name, details, resourceRole, onClose }: AssigneeCardProps) {
  const { t } = useTranslation("projects");
  useCloseOnScroll(true, onClose);
  const lines: [string, string | undefined][] = [
    [t("tooltipEmail"), details.email],
    [t("tooltipDept"), details.department],
    [t("tooltipTeam"), details.team],
    [t("tooltipRole"), details.role],
  ];
  return (
    <div
      role="tooltip"
      className="pointer-events-none fixed rounded-lg border border-border bg-card p-3 text-card-foreground shadow-floating"
      style={{ ...place, width: HOVER_CARD_WIDTH, zIndex: layer.floating }}
    >
      <div className="flex items-center gap-2.5">
        <span className="flex h-9 w-9 shrink-0 items-center justify-center rounded-full bg-primary/15 text-sm font-semibold text-primary">
          {initialsOf(name, "")}
        </span>
        <div className="min-w-0">
          <div className="truncate text-sm font-semibold text-foreground">{details.name}</div>
          {details.job_title ? <div className="truncate text-xs text-muted-foreground">{details.job_title}</div> : null}
        </div>
      </div>
      <div className="my-2 h-px bg-border" />
      <dl className="grid grid-cols-[auto_1fr] gap-x-3 gap-y-1 text-xs">
        {lines
          .filter(([, value]) => value)
          .map(([label, value]) => (
            <Fragment key={label}>
              <dt className="text-muted-foreground">{label}</dt>
              <dd className="min-w-0 truncate text-foreground">{value}</dd>
            </Fragment>
          ))}
        {resourceRole ? (
          <>
            <dt className="text-muted-foreground">{t("tooltipAssigned")}</dt>
            <dd>
              <span className={cn(chip.sm, "font-medium")}>#{resourceRole}</span>
            </dd>
          </>
        ) : null}
      </dl>
    </div>
  );
}
