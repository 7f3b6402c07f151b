// The board view: one column per status with its cards. A card dragged to
// another column changes the task's status; near the board's edges the board
// scrolls along. Each column draws its cards a window at a time.
import { useCallback, useEffect, useMemo, useRef, useState, type PointerEvent as ReactPointerEvent } from "react";
import { useTranslation } from "react-i18next";

import { useUpdateTask } from "../../api/resources/work/tasks";
import { edgeScrollStep } from "../../lib/board/edge-scroll";
import { archivedClientLockMessage } from "../../domains/people/approval-gate/archived-client-lock";
import { cn } from "../../lib/cn";
import { toggled } from "../../lib/toggled";
import { toast } from "../../ui/toast/toast-store";
import { statusLabel } from "./task-bits";
import { TaskCard, cardHeight } from "./task-card";
import { boardMovable, dropMove } from "./task-moves";
import type { TaskRow } from "./task-rows";
import type { StatusGroup } from "./task-view-rules";
import { useTasksContext } from "./tasks-context";
import { rowOffsets, visibleWindow } from "../../lib/windowing";

const DRAG_START_PX = 4;
const ignore = () => undefined;
const COLUMN_VIEWPORT_FALLBACK = 900;

type Drag = { row: TaskRow; pointerId: number; startX: number; startY: number; x: number; y: number; dragging: boolean; width: number };

export function TaskBoardView({ groups }: { groups: readonly StatusGroup[] }) {
  const { t } = useTranslation("tasks");
  const { statuses, actor } = useTasksContext();
  const update = useUpdateTask();
  const board = useRef<HTMLDivElement | null>(null);
  const [drag, setDrag] = useState<Drag | null>(null);
  const [overColumn, setOverColumn] = useState<string | null>(null);
  const pointerX = useRef<number | null>(null);
  const columns = groups.filter((g) => g.status !== null);
  const allRows = useMemo(() => groups.flatMap((g) => g.rows), [groups]);
  const movable = boardMovable(allRows, actor);

  // While a card is dragged, the board follows the pointer towards its edges.
  useEffect(() => {
    if (!drag?.dragging) return;
    let frame = 0;
    const step = () => {
      const el = board.current;
      if (el && pointerX.current !== null) {
        const rect = el.getBoundingClientRect();
        const delta = edgeScrollStep(pointerX.current, rect.left, rect.right);
        if (delta !== 0) el.scrollLeft += delta;
      }
      frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => cancelAnimationFrame(frame);
  }, [drag?.dragging]);

  const columnAt = (x: number, y: number) =>
    (document.elementFromPoint(x, y)?.closest("[data-board-column]") as HTMLElement | null)?.dataset.boardColumn ?? null;

  const onPointerDown = useCallback(
    (row: TaskRow, e: ReactPointerEvent<HTMLElement>) => {
      if (!movable || e.button !== 0) return;
      e.currentTarget.setPointerCapture?.(e.pointerId);
      const width = e.currentTarget.getBoundingClientRect().width;
      setDrag({ row, pointerId: e.pointerId, startX: e.clientX, startY: e.clientY, x: e.clientX, y: e.clientY, dragging: false, width });
    },
    [movable],
  );

  const onPointerMove = (e: ReactPointerEvent<HTMLElement>) => {
    if (!drag || e.pointerId !== drag.pointerId) return;
    const dragging = drag.dragging || Math.hypot(e.clientX - drag.startX, e.clientY - drag.startY) > DRAG_START_PX;
    pointerX.current = e.clientX;
    setDrag({ ...drag, x: e.clientX, y: e.clientY, dragging });
    if (dragging) setOverColumn(columnAt(e.clientX, e.clientY));
  };

  const onPointerUp = (e: ReactPointerEvent<HTMLElement>) => {
    if (!drag || e.pointerId !== drag.pointerId) return;
    const target = drag.dragging ? columnAt(e.clientX, e.clientY) : null;
    setDrag(null);
    setOverColumn(null);
    pointerX.current = null;
    if (target === null) return;
    const move = dropMove(drag.row, target, statuses, actor);
    if (!move) return;
    update.mutate(
      { id: move.taskId, data: move.body },
      {
        onError: (error) => {
          const message = archivedClientLockMessage(error);
          if (message) toast.error(message);
        },
      },
    );
  };

  const handlers = { onPointerDown, onPointerMove, onPointerUp, onPointerCancel: () => setDrag(null) };

  return (
    <div ref={board} className="flex gap-3 overflow-x-auto pb-2" data-task-board="" data-board-movable={movable ? "true" : "false"}>
      {columns.map((group) => (
        <BoardColumn
          key={group.name}
          group={group}
          highlighted={drag?.dragging === true && overColumn === group.name}
          draggingId={drag?.dragging ? drag.row.id : null}
          emptyLabel={drag?.dragging && overColumn === group.name ? t("dropHere") : t("noTasks")}
          handlers={handlers}
        />
      ))}
      {drag?.dragging ? (
        <div className="pointer-events-none fixed z-[9999] opacity-90 shadow-floating" style={{ left: drag.x - drag.width / 2, top: drag.y - 24, width: drag.width }}>
          <TaskCard row={drag.row} expanded={false} onToggleSubtasks={ignore} floating />
        </div>
      ) : null}
    </div>
  );
}

type Handlers = {
  onPointerDown: (row: TaskRow, e: ReactPointerEvent<HTMLElement>) => void;
  onPointerMove: (e: ReactPointerEvent<HTMLElement>) => void;
  onPointerUp: (e: ReactPointerEvent<HTMLElement>) => void;
  onPointerCancel: () => void;
};

function BoardColumn({ group, highlighted, draggingId, emptyLabel, handlers }: { group: StatusGroup; highlighted: boolean; draggingId: string | null; emptyLabel: string; handlers: Handlers }) {
  const { t } = useTranslation("tasks");
  const [expanded, setExpanded] = useState<ReadonlySet<string>>(new Set());
  const offsets = useMemo(() => rowOffsets(group.rows.map((r) => cardHeight(r, expanded.has(r.id)))), [group.rows, expanded]);
  const box = useRef<HTMLDivElement | null>(null);
  const [view, setView] = useState({ top: 0, height: COLUMN_VIEWPORT_FALLBACK });
  const measure = () => {
    const el = box.current;
    if (el) setView({ top: el.scrollTop, height: el.clientHeight || COLUMN_VIEWPORT_FALLBACK });
  };
  const win = visibleWindow(offsets, view.top, view.height, 3);
  const color = group.status?.color ?? "#888888";
  const toggle = useCallback(
    (id: string) =>
      setExpanded((current) => toggled(current, id)),
    [],
  );

  return (
    <section
      data-board-column={group.name}
      aria-label={statusLabel(group.name, t)}
      className={cn("flex w-[300px] shrink-0 flex-col rounded-md border border-border bg-muted/30", highlighted && "border-primary bg-primary/10")}
    >
      <header className="flex items-center gap-2 px-3 py-2 text-sm font-semibold">
        <span className="h-2.5 w-2.5 rounded-full" style={{ backgroundColor: color }} />
        <span>{statusLabel(group.name, t)}</span>
        <span className="text-muted-foreground">{group.rows.length}</span>
      </header>
      <div ref={box} onScroll={measure} className="max-h-[calc(100vh-320px)] min-h-[160px] overflow-y-auto px-2 pb-2">
        {group.rows.length === 0 ? (
          <p className="rounded-md border border-dashed border-border px-3 py-6 text-center text-xs text-muted-foreground">{emptyLabel}</p>
        ) : (
          <div style={{ paddingTop: win.before, paddingBottom: win.after }}>
            {group.rows.slice(win.start, win.end).map((row) => (
              <div
                key={row.id}
                className={cn("pb-2", draggingId === row.id && "opacity-40")}
                onPointerDown={(e) => handlers.onPointerDown(row, e)}
                onPointerMove={handlers.onPointerMove}
                onPointerUp={handlers.onPointerUp}
                onPointerCancel={handlers.onPointerCancel}
              >
                <TaskCard row={row} expanded={expanded.has(row.id)} onToggleSubtasks={toggle} />
              </div>
            ))}
          </div>
        )}
      </div>
    </section>
  );
}
