// The board's tool bar: the nine tools, then style, undo, redo, duplicate,
// reordering and delete, then the page's extras after a spacer.
import {
  ArrowDownToLine,
  ArrowUpRight,
  ArrowUpToLine,
  Circle,
  Copy,
  Eraser,
  MousePointer2,
  Palette,
  Pencil,
  Redo2,
  Slash,
  Square,
  StickyNote,
  Trash2,
  Type,
  Undo2,
  type LucideIcon,
} from "lucide-react";
import type { ReactNode } from "react";

import { cn } from "../../lib/cn";
import { TOOL_KEYS, TOOLS, type BoardController, type Tool } from "./engine/controller";
import type { WhiteboardEngine } from "./engine/engine";
import { Tooltip } from "../../ui/blocks/tooltip";
import type { WhiteboardLabels } from "./labels";

const TOOL_VIEW: Record<Tool, { icon: LucideIcon; label: keyof WhiteboardLabels }> = {
  select: { icon: MousePointer2, label: "select" },
  freehand: { icon: Pencil, label: "pen" },
  rect: { icon: Square, label: "rect" },
  ellipse: { icon: Circle, label: "ellipse" },
  line: { icon: Slash, label: "line" },
  arrow: { icon: ArrowUpRight, label: "arrow" },
  text: { icon: Type, label: "text" },
  note: { icon: StickyNote, label: "note" },
  eraser: { icon: Eraser, label: "eraser" },
};

export const boardButton =
  "inline-flex h-[30px] w-[30px] items-center justify-center rounded-md text-muted-foreground transition-colors hover:bg-muted hover:text-foreground disabled:pointer-events-none disabled:opacity-40 focus-visible:outline-2 focus-visible:outline-primary";

type BarButtonProps = { icon: LucideIcon; tip: string; label: string; onClick: () => void; disabled?: boolean; pressed?: boolean };

export function BarButton({ icon: Icon, tip, label, onClick, disabled, pressed }: BarButtonProps) {
  return (
    <Tooltip content={tip} placement="bottom">
      <button
        type="button"
        aria-label={label}
        aria-pressed={pressed}
        disabled={disabled}
        onClick={onClick}
        className={cn(boardButton, pressed && "bg-primary text-primary-foreground hover:bg-primary hover:text-primary-foreground")}
      >
        <Icon aria-hidden="true" className="h-4 w-4" />
      </button>
    </Tooltip>
  );
}

export type ToolbarProps = { engine: WhiteboardEngine; controller: BoardController; labels: WhiteboardLabels; extras?: ReactNode };

export function Toolbar({ engine, controller, labels, extras }: ToolbarProps) {
  const writable = engine.canWrite;
  const nothing = engine.getSelection().length === 0;
  return (
    <div
      role="toolbar"
      data-board-toolbar=""
      className="absolute left-2.5 right-2.5 top-2.5 flex flex-wrap items-center gap-1 rounded-lg border border-border bg-card/95 p-1 shadow-floating"
      onPointerDown={(e) => e.stopPropagation()}
    >
      {TOOLS.map((tool) => {
        const view = TOOL_VIEW[tool];
        const label = labels[view.label];
        return (
          <BarButton
            key={tool}
            icon={view.icon}
            label={label}
            tip={`${label} (${TOOL_KEYS[tool]})`}
            pressed={controller.tool === tool}
            disabled={!writable && tool !== "select"}
            onClick={() => controller.setTool(tool)}
          />
        );
      })}
      <span aria-hidden="true" className="mx-1 h-5 w-px bg-border" />
      <BarButton icon={Palette} label={labels.style} tip={labels.style} pressed={controller.styleOpen} disabled={!writable} onClick={() => controller.toggleStyle()} />
      <BarButton icon={Undo2} label={labels.undo} tip={`${labels.undo} (Ctrl+Z)`} disabled={!writable || !engine.canUndo} onClick={() => controller.undo()} />
      <BarButton icon={Redo2} label={labels.redo} tip={`${labels.redo} (Ctrl+Shift+Z)`} disabled={!writable || !engine.canRedo} onClick={() => controller.redo()} />
      <BarButton icon={Copy} label={labels.duplicate} tip={`${labels.duplicate} (Ctrl+D)`} disabled={!writable || nothing} onClick={() => controller.duplicate()} />
      <BarButton icon={ArrowUpToLine} label={labels.bringToFront} tip={`${labels.bringToFront} (Ctrl+])`} disabled={!writable || nothing} onClick={() => controller.bringToFront()} />
      <BarButton icon={ArrowDownToLine} label={labels.sendToBack} tip={`${labels.sendToBack} (Ctrl+[)`} disabled={!writable || nothing} onClick={() => controller.sendToBack()} />
      <BarButton icon={Trash2} label={labels.delete} tip={`${labels.delete} (Del)`} disabled={!writable || nothing} onClick={() => controller.deleteSelection()} />
      {extras ? (
        <>
          <span className="flex-1" />
          <div className="flex items-center gap-1">{extras}</div>
        </>
      ) : null}
    </div>
  );
}
