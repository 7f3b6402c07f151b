// What lies over the canvas besides the tool bar: the status row with the
// others' avatars, their cursors, the pager, the zoom controls and the
// loading veil.
import { ChevronLeft, ChevronRight, Maximize, Minus, Plus } from "lucide-react";

import { leadingInitials } from "../../ui/selects/initials";
import { cn } from "../../lib/cn";
import type { BoardController } from "./engine/controller";
import type { WhiteboardEngine } from "./engine/engine";
import { actorColor, worldToScreen } from "./engine/geometry";
import type { Viewport } from "./engine/types";
import type { WhiteboardLabels } from "./labels";
import { BarButton } from "./whiteboard-toolbar";

const pill = "inline-flex h-6 items-center rounded-full border border-border bg-card px-2.5 text-xs text-muted-foreground";

export function StatusRow({ engine, labels }: { engine: WhiteboardEngine; labels: WhiteboardLabels }) {
  const others = engine.participants.filter((p) => p.actorId !== engine.self.actorId);
  const shown = others.slice(0, 4);
  return (
    <div className="pointer-events-none absolute bottom-2.5 left-2.5 flex items-center gap-2">
      {!engine.canWrite ? <span className={pill}>{labels.readOnly}</span> : null}
      {!engine.connected ? <span className={pill}>{labels.reconnecting}</span> : null}
      {shown.length > 0 ? (
        <ul aria-label={labels.participants} className="pointer-events-auto flex items-center">
          {shown.map((p, i) => (
            <li
              key={p.actorId}
              title={p.actorName}
              className={cn("flex h-6 w-6 items-center justify-center rounded-full border-2 border-card text-[10px] font-semibold text-[#1A1712]", i > 0 && "-ml-1.5")}
              style={{ background: actorColor(p.actorId) }}
            >
              {leadingInitials(p.actorName ?? "") || "?"}
            </li>
          ))}
          {others.length > 4 ? <li className="ml-1 text-xs text-muted-foreground">+{others.length - 4}</li> : null}
        </ul>
      ) : null}
    </div>
  );
}

export function CursorLayer({ engine, viewport }: { engine: WhiteboardEngine; viewport: Viewport }) {
  return (
    <div aria-hidden="true" className="pointer-events-none absolute inset-0 overflow-hidden">
      {engine.remoteCursors().map((c) => {
        const [x, y] = worldToScreen(viewport, c.x, c.y);
        return (
          <div
            key={c.actorId}
            data-cursor={c.name}
            className="absolute left-0 top-0 transition-opacity duration-[400ms]"
            style={{ transform: `translate(${x}px, ${y}px)`, opacity: c.stale ? 0.25 : 1 }}
          >
            <svg width="14" height="17" viewBox="0 0 14 17">
              <path d="M1 1 L1 15 L5 11 L8 16 L10 15 L7 10 L13 10 Z" fill={c.color} stroke="#1A1712" strokeWidth="1" />
            </svg>
            <span
              className="ml-3 block max-w-[140px] truncate rounded px-1.5 py-0.5 text-[11px] font-medium text-[#1A1712]"
              style={{ background: c.color }}
            >
              {c.name}
            </span>
          </div>
        );
      })}
    </div>
  );
}

export function Pager({ controller, page, labels }: { controller: BoardController; page: number; labels: WhiteboardLabels }) {
  const count = controller.pages?.count ?? 0;
  return (
    <div className="absolute bottom-2.5 left-1/2 flex -translate-x-1/2 items-center gap-1 rounded-lg border border-border bg-card/95 p-1 shadow-floating">
      <BarButton icon={ChevronLeft} label={labels.pagePrev} tip={labels.pagePrev} disabled={page <= 0} onClick={() => controller.goToPage(page - 1)} />
      <span className="px-1 text-xs tabular-nums text-muted-foreground">
        {labels.pageLabel} {page + 1} / {count}
      </span>
      <BarButton icon={ChevronRight} label={labels.pageNext} tip={labels.pageNext} disabled={page >= count - 1} onClick={() => controller.goToPage(page + 1)} />
    </div>
  );
}

export function ZoomControls({ engine, controller, labels }: { engine: WhiteboardEngine; controller: BoardController; labels: WhiteboardLabels }) {
  return (
    <div className="absolute bottom-2.5 right-2.5 flex items-center gap-1 rounded-lg border border-border bg-card/95 p-1 shadow-floating">
      <BarButton icon={Minus} label={labels.zoomOut} tip={labels.zoomOut} onClick={() => controller.zoomOut()} />
      <button
        type="button"
        title={labels.zoomReset}
        aria-label={labels.zoomReset}
        onClick={() => controller.resetView()}
        className="h-[30px] min-w-12 rounded-md px-1 text-xs tabular-nums text-muted-foreground hover:bg-muted hover:text-foreground"
      >
        {Math.round(controller.viewport.scale * 100)}%
      </button>
      <BarButton icon={Plus} label={labels.zoomIn} tip={labels.zoomIn} onClick={() => controller.zoomIn()} />
      <span aria-hidden="true" className="mx-0.5 h-5 w-px bg-border" />
      <BarButton icon={Maximize} label={labels.zoomFit} tip={labels.zoomFit} disabled={engine.size === 0} onClick={() => controller.fit()} />
    </div>
  );
}

export function LoadingVeil({ label }: { label: string }) {
  return (
    <div role="status" className="absolute inset-0 flex flex-col items-center justify-center gap-3" style={{ background: "var(--wb-surface, #1A1712)" }}>
      <span aria-hidden="true" className="h-8 w-8 animate-spin rounded-full border-2 border-primary border-t-transparent" />
      <span className="text-sm text-muted-foreground">{label}</span>
    </div>
  );
}
