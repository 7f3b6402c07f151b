// The priority badge of a task or subtask row, which opens the four
// priorities beneath it; a read-only view shows the badge alone.
import { useTranslation } from "react-i18next";

import { cn } from "../../../../lib/cn";
import { focusRing } from "../../../../components/design/recipes";
import { FloatingPanel } from "../../../../components/layers/floating-panel";
import { usePopupLayer } from "../../../../components/layers/use-popup-layer";
import { PriorityBadge, Triangle } from "../../../../components/status/priority-badge";
import { priorityStyleOf } from "../../../../components/status/status-styles";
import { PRIORITIES, type WorkPriority } from "./priority-write";

const MARKER: Record<WorkPriority, string> = { critical: "#D32F2F", high: "#FB923C", medium: "#FFC107", low: "#888888" };
const LABEL_KEY: Record<WorkPriority, string> = {
  critical: "priorityCritical",
  high: "priorityHigh",
  medium: "priorityMedium",
  low: "priorityLow",
};

export type PriorityMenuProps = {
  priority: string | null | undefined;
  readOnly: boolean;
  onChoose: (priority: WorkPriority) => void;
};

export function PriorityMenu({ priority, readOnly, onChoose }: PriorityMenuProps) {
  const { t } = useTranslation(["projects", "common"]);
  const { open, toggle, close, buttonRef, panelRef } = usePopupLayer();
  if (readOnly) return <PriorityBadge priority={priority} />;

  return (
    <>
      <button
        ref={buttonRef}
        type="button"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-label={`${t("projects:priorityLabel")}: ${t(`common:${priorityStyleOf(priority).labelKey}`)}`}
        className={cn(focusRing, "inline-flex rounded-md")}
        onPointerDown={(e) => e.stopPropagation()}
        onClick={(e) => {
          e.stopPropagation();
          toggle();
        }}
      >
        <PriorityBadge priority={priority} />
      </button>
      {open ? (
        <FloatingPanel
          anchorRef={buttonRef}
          panelRef={panelRef}
          role="menu"
          className="min-w-[9rem]"
          onPointerDown={(e) => e.stopPropagation()}
          onClick={(e) => e.stopPropagation()}
          place={(anchor, size, vp) => ({
            left: Math.max(8, Math.min(anchor.left, vp.width - size.width - 8)),
            top: anchor.bottom + 4 + size.height > vp.height ? Math.max(8, anchor.top - 4 - size.height) : anchor.bottom + 4,
          })}
        >
          {PRIORITIES.map((value) => (
            <button
              key={value}
              type="button"
              role="menuitemradio"
              aria-checked={value === priority}
              className={cn(
                "flex w-full items-center gap-2 rounded-md px-2.5 py-1.5 text-left text-sm text-foreground hover:bg-muted",
                value === priority && "bg-muted",
              )}
              onClick={() => {
                close();
                onChoose(value);
              }}
            >
              <Triangle color={MARKER[value]} />
              {t(`common:${LABEL_KEY[value]}`)}
            </button>
          ))}
        </FloatingPanel>
      ) : null}
    </>
  );
}
