// `RevisionPreview`: a still picture of one saved revision, fitted into a
// box of the given height in the board's theme. Nothing moves and nothing
// is selected; it is drawn again when the box, the elements or the theme
// change.
import { Loader2 } from "lucide-react";
import { useEffect, useMemo, useRef, useState } from "react";
import { useTranslation } from "react-i18next";

import { useWhiteboardRevision } from "../../../api/resources/work/project-whiteboard";
import { elementsBounds } from "../../../domains/whiteboard/engine/geometry";
import { renderWhiteboard } from "../../../domains/whiteboard/engine/render";
import { DEFAULT_WHITEBOARD_THEME, readWhiteboardTheme, WHITEBOARD_THEME_VARS } from "../../../domains/whiteboard/engine/theme";
import type { WhiteboardTheme } from "../../../domains/whiteboard/engine/types";
import { readElements } from "../../../domains/whiteboard/engine/wire";
import { previewViewport } from "./revision-display";

export type RevisionPreviewProps = { projectId: string; revisionId: string; height: number };

const NOTHING = new Set<string>();
const NO_IMAGES = new Map<string, CanvasImageSource>();

const sameTheme = (a: WhiteboardTheme, b: WhiteboardTheme) =>
  (Object.keys(a) as (keyof WhiteboardTheme)[]).every((key) => a[key] === b[key]);

function useBoxTheme(box: React.RefObject<HTMLDivElement | null>): WhiteboardTheme {
  const [theme, setTheme] = useState<WhiteboardTheme>(DEFAULT_WHITEBOARD_THEME);
  useEffect(() => {
    const read = () => {
      const next = readWhiteboardTheme(box.current);
      setTheme((current) => (sameTheme(current, next) ? current : next));
    };
    read();
    const observer = new MutationObserver(read);
    observer.observe(document.documentElement, { attributes: true, attributeFilter: ["class", "data-theme", "style"] });
    return () => observer.disconnect();
  }, [box]);
  return theme;
}

function useBoxSize(box: React.RefObject<HTMLDivElement | null>): { width: number; height: number } {
  const [size, setSize] = useState({ width: 0, height: 0 });
  useEffect(() => {
    const node = box.current;
    if (!node) return undefined;
    const measure = () => {
      const rect = node.getBoundingClientRect();
      setSize((current) => (current.width === rect.width && current.height === rect.height ? current : { width: rect.width, height: rect.height }));
    };
    measure();
    const observer = typeof ResizeObserver === "function" ? new ResizeObserver(measure) : null;
    observer?.observe(node);
    return () => observer?.disconnect();
  }, [box]);
  return size;
}

export function RevisionPreview({ projectId, revisionId, height }: RevisionPreviewProps) {
  const { t } = useTranslation("projects");
  const boxRef = useRef<HTMLDivElement | null>(null);
  const canvasRef = useRef<HTMLCanvasElement | null>(null);
  const snapshot = useWhiteboardRevision(projectId, revisionId);
  const elements = useMemo(() => readElements(snapshot.data?.elements), [snapshot.data]);
  const theme = useBoxTheme(boxRef);
  const size = useBoxSize(boxRef);

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas || size.width <= 0 || size.height <= 0) return;
    const dpr = window.devicePixelRatio || 1;
    canvas.width = Math.round(size.width * dpr);
    canvas.height = Math.round(size.height * dpr);
    const ctx = canvas.getContext("2d");
    if (!ctx) return;
    renderWhiteboard(ctx, {
      elements,
      drafts: [],
      viewport: previewViewport(elementsBounds(elements), size.width, size.height),
      width: size.width,
      height: size.height,
      dpr,
      theme,
      selectedIds: NOTHING,
      hiddenIds: NOTHING,
      remoteSelections: [],
      marquee: null,
      pages: null,
      showHandles: false,
      images: NO_IMAGES,
    });
  }, [elements, theme, size]);

  let overlay: React.ReactNode = null;
  if (snapshot.isPending) {
    overlay = (
      <span className="flex items-center gap-2">
        <Loader2 aria-hidden="true" className="h-4 w-4 animate-spin" />
        {t("whiteboardPreviewLoading")}
      </span>
    );
  } else if (snapshot.isError) {
    overlay = <span className="text-destructive">{t("whiteboardPreviewFailed")}</span>;
  } else if (elements.length === 0) {
    overlay = <span>{t("whiteboardPreviewEmpty")}</span>;
  }

  return (
    <div
      ref={boxRef}
      className="relative w-full overflow-hidden rounded-md border border-border"
      style={{ ...WHITEBOARD_THEME_VARS, height, background: "var(--wb-surface)" }}
      data-testid="revision-preview"
    >
      <canvas ref={canvasRef} className="absolute inset-0 h-full w-full" />
      {overlay ? (
        <div className="absolute inset-0 flex items-center justify-center px-3 text-center text-xs text-muted-foreground" role="status">
          {overlay}
        </div>
      ) : null}
    </div>
  );
}
