// `Whiteboard`: the visible board. A canvas painted by the renderer at most
// once per animation frame, the tool bar, style panel, status row, the other
// people's cursors, the text editor, the pager and the zoom controls. Input
// goes to the board's controller; writes to its engine. A page gives it a
// transport and labels, and may call the handle's operations.
import { useEffect, useImperativeHandle, useRef, type CSSProperties, type ReactNode, type Ref } from "react";

import { cn } from "../../lib/cn";
import type { ErrorKind } from "./engine/engine";
import { currentPage } from "./engine/geometry";
import { renderWhiteboard } from "./engine/render";
import { DEFAULT_WHITEBOARD_THEME, readWhiteboardTheme } from "./engine/theme";
import type { WhiteboardTransport } from "./engine/transport";
import type { Pages, WhiteboardTheme } from "./engine/types";
import { DEFAULT_WHITEBOARD_LABELS, type WhiteboardLabels } from "./labels";
import { useBoard } from "./use-board";
import { useBoardInput } from "./use-board-input";
import { CursorLayer, LoadingVeil, Pager, StatusRow, ZoomControls } from "./whiteboard-overlays";
import { StylePanel } from "./whiteboard-style-panel";
import { TextEditor } from "./whiteboard-text-editor";
import { Toolbar } from "./whiteboard-toolbar";

export type WhiteboardHandle = {
  flushPendingWrites(): Promise<void>;
  reload(): Promise<void>;
  insertImage(picture: { imageKey: string; width: number; height: number; mime?: string | null }): boolean;
};

export type WhiteboardProps = {
  transport: WhiteboardTransport;
  canWrite?: boolean;
  labels?: Partial<WhiteboardLabels>;
  onError?: (error: Error, kind: ErrorKind) => void;
  refreshToken?: unknown;
  toolbarExtras?: ReactNode;
  className?: string;
  style?: CSSProperties;
  pages?: Pages | null;
  focus?: { elementId: string; nonce: number } | null;
  ref?: Ref<WhiteboardHandle>;
};

const TOOLBAR_GAP_PX = 8;

export function Whiteboard(props: WhiteboardProps) {
  const { transport, canWrite = true, refreshToken, toolbarExtras, className, style, pages = null, focus = null, ref } = props;
  const labels: WhiteboardLabels = { ...DEFAULT_WHITEBOARD_LABELS, ...props.labels };
  const rootRef = useRef<HTMLDivElement | null>(null);
  const canvasRef = useRef<HTMLCanvasElement | null>(null);
  const themeRef = useRef<WhiteboardTheme>(DEFAULT_WHITEBOARD_THEME);
  const dprRef = useRef(1);
  const board = useBoard(transport, props.onError, () => themeRef.current.fontFamily);
  const engine = board?.engine ?? null;
  const controller = board?.controller ?? null;

  useImperativeHandle(
    ref,
    () => ({
      flushPendingWrites: () => engine?.flushPendingWrites() ?? Promise.resolve(),
      reload: () => engine?.reload() ?? Promise.resolve(),
      insertImage: (picture) => controller?.insertImage(picture) ?? false,
    }),
    [engine, controller],
  );

  useEffect(() => engine?.setPageCanWrite(canWrite), [engine, canWrite]);
  useEffect(() => {
    if (controller) controller.pages = pages && pages.count > 0 ? pages : null;
  }, [controller, pages]);

  // A changed token reloads; the first value does not.
  const firstToken = useRef(refreshToken);
  useEffect(() => {
    if (!engine || refreshToken === firstToken.current) return;
    firstToken.current = refreshToken;
    void engine.reload();
  }, [engine, refreshToken]);

  // Theme: read on open and whenever the document root's look changes.
  useEffect(() => {
    if (!controller) return;
    const read = () => {
      themeRef.current = readWhiteboardTheme(rootRef.current);
      controller.adoptSurface(themeRef.current.surface);
    };
    read();
    const observer = new MutationObserver(read);
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ["class", "data-theme", "style"] });
    return () => observer.disconnect();
  }, [controller]);

  // The tool bar lies over the canvas's top: the views that place content
  // keep it below the bar, however many lines the bar wraps to.
  useEffect(() => {
    const bar = rootRef.current?.querySelector<HTMLElement>("[data-board-toolbar]");
    if (!controller || !bar) return;
    const measure = () => controller.setTopInset(bar.offsetHeight > 0 ? bar.offsetTop + bar.offsetHeight + TOOLBAR_GAP_PX : 0);
    measure();
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(measure) : null;
    observer?.observe(bar);
    return () => observer?.disconnect();
  }, [controller, engine]);

  // Size: the container in CSS pixels, the backing store times the ratio.
  useEffect(() => {
    const root = rootRef.current;
    const canvas = canvasRef.current;
    if (!controller || !root || !canvas) return;
    const measure = () => {
      const box = root.getBoundingClientRect();
      const width = Math.max(1, Math.round(box.width));
      const height = Math.max(1, Math.round(box.height));
      const dpr = Math.min(3, Math.max(1, window.devicePixelRatio || 1));
      dprRef.current = dpr;
      canvas.width = Math.round(width * dpr);
      canvas.height = Math.round(height * dpr);
      canvas.style.width = `${width}px`;
      canvas.style.height = `${height}px`;
      controller.setSize(width, height);
    };
    measure();
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(measure) : null;
    observer?.observe(root);
    window.addEventListener("resize", measure);
    return () => {
      observer?.disconnect();
      window.removeEventListener("resize", measure);
    };
  }, [controller]);

  // Focus requests: each new nonce once, as soon as the element exists.
  const focusDone = useRef<number | null>(null);
  useEffect(() => {
    if (!engine || !controller || !focus || !engine.loaded || focusDone.current === focus.nonce) return;
    if (controller.focusElement(focus.elementId)) focusDone.current = focus.nonce;
  });

  // One paint per animation frame, whatever changed.
  const frame = useRef<number | null>(null);
  useEffect(() => {
    if (!engine || !controller || frame.current !== null) return;
    frame.current = requestAnimationFrame(() => {
      frame.current = null;
      const ctx = canvasRef.current?.getContext("2d");
      if (!ctx) return;
      const draft = controller.localDraft;
      const remote = engine.remoteDrafts().map((d) => ({ element: d.element, color: d.color }));
      renderWhiteboard(ctx, {
        elements: engine.shownList(),
        drafts: draft ? [...remote, { element: draft }] : remote,
        viewport: controller.viewport,
        width: controller.size.width,
        height: controller.size.height,
        dpr: dprRef.current,
        theme: themeRef.current,
        selectedIds: new Set(engine.getSelection()),
        hiddenIds: controller.hiddenIds,
        remoteSelections: engine.remoteSelections(),
        marquee: controller.marquee,
        pages: controller.pages,
        showHandles: controller.showHandles,
        images: engine.imageMap(),
      });
    });
  });
  useEffect(() => () => {
    if (frame.current !== null) cancelAnimationFrame(frame.current);
  }, []);

  const input = useBoardInput(rootRef, controller);

  const page = controller ? currentPage(controller.pages, controller.viewport, controller.size.height) : 0;
  const empty = !!engine && engine.loaded && engine.size === 0 && !controller?.editing;

  return (
    <div
      ref={rootRef}
      role="application"
      aria-label={engine?.title ?? "Whiteboard"}
      tabIndex={0}
      className={cn("relative overflow-hidden rounded-lg border border-border outline-none", className)}
      style={{ background: "var(--wb-surface, #1A1712)", ...style }}
      {...input.rootHandlers}
    >
      <canvas ref={canvasRef} className="absolute inset-0 touch-none" style={{ cursor: controller?.cursor ?? "default" }} {...input.canvasHandlers} />
      {empty ? (
        <p className="pointer-events-none absolute inset-0 flex items-center justify-center px-8 text-center text-sm text-muted-foreground">
          {labels.empty}
        </p>
      ) : null}
      {engine && controller ? (
        <>
          <Toolbar engine={engine} controller={controller} labels={labels} extras={toolbarExtras} />
          {controller.styleOpen && engine.canWrite ? <StylePanel controller={controller} labels={labels} /> : null}
          <StatusRow engine={engine} labels={labels} />
          <CursorLayer engine={engine} viewport={controller.viewport} />
          {controller.editing ? <TextEditor engine={engine} controller={controller} labels={labels} theme={themeRef.current} /> : null}
          {controller.pages ? <Pager controller={controller} page={page} labels={labels} /> : null}
          <ZoomControls engine={engine} controller={controller} labels={labels} />
        </>
      ) : null}
      {!engine || engine.isFirstLoading ? <LoadingVeil label={labels.loading} /> : null}
    </div>
  );
}
