// The projects board: one column per status of the group. A card dragged by
// its upper part to another column asks the page to move the project; in
// the proposals group only the pipeline's next steps take it. Near the
// board's edges the board scrolls along. The window hears the pointer only
// while a drag lasts.
import { memo, useEffect, useMemo, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { createPortal } from "react-dom";
import { useTranslation } from "react-i18next";

import { entityId } from "../../../api/records/identity";
import { translateSystemLabel } from "../../../api/records/system-labels";
import type { WorkStatus } from "../../../api/records/work";
import { useRowWindow } from "../../../ui/blocks/use-row-window";
import { layer } from "../../../ui/design/recipes";
import { edgeScrollStep } from "../../../lib/board/edge-scroll";
import { frameSlot } from "../../../lib/board/frame-slot";
import { followWindowPointer } from "../../../lib/board/window-pointer";
import { cn } from "../../../lib/cn";
import { toast } from "../../../ui/toast/toast-store";
import { OTHER_COLOR, type RegisterProject } from "../projects-register";
import { columnAt, dropOutcome, isValidTarget, measureColumns, type ColumnRect } from "./board-moves";
import { ProjectBoardCard } from "./project-board-card";

export type ProjectBoardProps = {
  statuses: readonly WorkStatus[];
  projectsByStatus: ReadonlyMap<string, RegisterProject[]>;
  isProposalView: boolean;
  onMoveProject: (projectId: string, from: string, to: string) => void;
  onSelectProject: (project: RegisterProject) => void;
  readOnly?: boolean;
  showBudget: boolean;
  today: string;
};

type Drag = {
  project: RegisterProject;
  source: string;
  offsetX: number;
  offsetY: number;
  width: number;
  x: number;
  y: number;
};

// A first guess at a card's height before it is drawn and measured.
const CARD_PX = 150;

// What every card of the board shares, the same object from draw to draw;
// the handlers reach the board's latest through a ref.
type CardKit = {
  isProposalView: boolean;
  showBudget: boolean;
  today: string;
  readOnly: boolean;
  grab: (project: RegisterProject, source: string, e: ReactPointerEvent<HTMLDivElement>) => void;
  open: (project: RegisterProject) => void;
};

// Drawn again when its project, its column or its being dragged changes,
// not each time its column's window moves.
const ColumnCard = memo(function ColumnCard({ project, source, dragged, kit }: { project: RegisterProject; source: string; dragged: boolean; kit: CardKit }) {
  return (
    <ProjectBoardCard
      project={project}
      isProposalView={kit.isProposalView}
      showBudget={kit.showBudget}
      today={kit.today}
      readOnly={kit.readOnly}
      dragged={dragged}
      onGrab={(e) => kit.grab(project, source, e)}
      onOpen={() => kit.open(project)}
    />
  );
});

// A column scrolls on its own: only the cards near its visible part are drawn.
function ColumnCards({ cards, source, draggedId, kit }: { cards: readonly RegisterProject[]; source: string; draggedId: string | null; kit: CardKit }) {
  const keys = useMemo(() => cards.map(entityId), [cards]);
  const win = useRowWindow({ keys, guessPx: CARD_PX, marginPx: 300 });
  return (
    <div ref={win.body} style={{ paddingTop: win.before, paddingBottom: win.after, minHeight: win.height }}>
      {win.rows.map(({ index, gap }) => {
        const key = keys[index] as string;
        return (
          <div key={key} ref={win.row} data-window-key={key} className="pb-2" style={gap ? { marginTop: gap } : undefined}>
            <ColumnCard project={cards[index] as RegisterProject} source={source} dragged={draggedId === key} kit={kit} />
          </div>
        );
      })}
    </div>
  );
}

export function ProjectBoard({ statuses, projectsByStatus, isProposalView, onMoveProject, onSelectProject, readOnly = false, showBudget, today }: ProjectBoardProps) {
  const { t } = useTranslation("projects");
  const board = useRef<HTMLDivElement | null>(null);
  const [drag, setDrag] = useState<Drag | null>(null);
  const [hovered, setHovered] = useState<string | null>(null);
  const rects = useRef<ColumnRect[]>([]);
  const pointer = useRef<{ x: number; y: number } | null>(null);
  const latest = useRef({ drag, hovered, isProposalView, onMoveProject });
  latest.current = { drag, hovered, isProposalView, onMoveProject };

  const measure = () => {
    if (board.current) rects.current = measureColumns(board.current, "data-board-column");
  };

  const dragging = drag !== null;
  useEffect(() => {
    if (!dragging) return;
    const scrolling = frameSlot();
    const scrollStep = () => {
      const el = board.current;
      const at = pointer.current;
      if (!el || !at) return;
      const box = el.getBoundingClientRect();
      const inside = at.x >= box.left && at.x <= box.right && at.y >= box.top && at.y <= box.bottom;
      const step = inside ? edgeScrollStep(at.x, box.left, box.right) : 0;
      if (step === 0) return;
      el.scrollLeft += step;
      measure();
      setHovered(columnAt(rects.current, at.x, at.y));
      scrolling.request(scrollStep);
    };
    const onMove = (e: PointerEvent) => {
      pointer.current = { x: e.clientX, y: e.clientY };
      setDrag((d) => (d ? { ...d, x: e.clientX, y: e.clientY } : d));
      scrolling.cancel();
      setHovered(columnAt(rects.current, e.clientX, e.clientY));
      scrolling.request(scrollStep);
    };
    const onEnd = () => {
      scrolling.cancel();
      const { drag: current, hovered: over, isProposalView: proposals, onMoveProject: move } = latest.current;
      if (current) {
        const outcome = dropOutcome(proposals, current.source, over);
        if (outcome.kind === "move") move(entityId(current.project), outcome.from, outcome.to);
        if (outcome.kind === "refused") {
          toast.error(t("cannotMoveStatusToast", { from: outcome.from, to: outcome.to, defaultValue: 'Cannot move from "{{from}}" to "{{to}}"' }));
        }
      }
      pointer.current = null;
      setDrag(null);
      setHovered(null);
    };
    const stopFollowing = followWindowPointer(onMove, onEnd);
    return () => {
      scrolling.cancel();
      stopFollowing();
    };
  }, [dragging, t]);

  const grab = (project: RegisterProject, source: string, e: ReactPointerEvent<HTMLDivElement>) => {
    if (readOnly || e.button !== 0) return;
    e.preventDefault();
    const card = (e.currentTarget.closest("[data-board-card]") as HTMLElement | null) ?? e.currentTarget;
    const box = card.getBoundingClientRect();
    measure();
    pointer.current = { x: e.clientX, y: e.clientY };
    setDrag({ project, source, offsetX: e.clientX - box.left, offsetY: e.clientY - box.top, width: box.width, x: e.clientX, y: e.clientY });
  };
  const handlers = useRef({ grab, open: onSelectProject });
  handlers.current = { grab, open: onSelectProject };
  const kit = useMemo<CardKit>(
    () => ({
      isProposalView,
      showBudget,
      today,
      readOnly,
      grab: (project, source, e) => handlers.current.grab(project, source, e),
      open: (project) => handlers.current.open(project),
    }),
    [isProposalView, showBudget, today, readOnly],
  );
  const draggedId = drag ? entityId(drag.project) : null;

  return (
    <div ref={board} className="flex gap-3 overflow-x-auto pb-2" data-project-board="" data-board-readonly={readOnly ? "true" : "false"}>
      {statuses.map((status) => {
        const name = status.name ?? "";
        const cards = projectsByStatus.get(name) ?? [];
        const valid = drag ? isValidTarget(isProposalView, drag.source, name) : true;
        const over = drag !== null && hovered === name;
        return (
          <section
            key={entityId(status) || name}
            data-board-column={name}
            aria-label={translateSystemLabel(name, "status")}
            className={cn(
              "flex w-[288px] shrink-0 flex-col rounded-md border border-border bg-muted/30 transition-opacity",
              drag && !valid && "opacity-40",
              over && (valid ? "border-primary bg-primary/10" : "border-destructive bg-destructive/10"),
            )}
          >
            <header className="flex items-center gap-2 px-3 py-2 text-sm font-semibold">
              <span aria-hidden="true" className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: status.color || OTHER_COLOR }} />
              <span className="min-w-0 flex-1 truncate">{translateSystemLabel(name, "status")}</span>
              <span className="rounded-full bg-muted px-2 text-xs text-muted-foreground tabular-nums">{cards.length}</span>
            </header>
            <div className="min-h-[120px] overflow-y-auto px-2" style={{ maxHeight: "calc(100vh - 280px)" }}>
              {cards.length === 0 ? (
                <p className="mb-2 rounded-md border border-dashed border-border px-3 py-6 text-center text-xs text-muted-foreground">
                  {over
                    ? valid
                      ? t("dropHereLabel", { defaultValue: "Drop here" })
                      : t("invalidTransition", { defaultValue: "Invalid transition" })
                    : t("noProjectsLabel", { defaultValue: "No projects" })}
                </p>
              ) : (
                <ColumnCards cards={cards} source={name} draggedId={draggedId} kit={kit} />
              )}
            </div>
          </section>
        );
      })}
      {drag
        ? createPortal(
            <div
              className="pointer-events-none fixed"
              style={{ zIndex: layer.floating, left: drag.x - drag.offsetX, top: drag.y - drag.offsetY, width: drag.width }}
              data-floating-card=""
            >
              <ProjectBoardCard project={drag.project} isProposalView={isProposalView} showBudget={showBudget} today={today} floating />
            </div>,
            document.body,
          )
        : null}
    </div>
  );
}
