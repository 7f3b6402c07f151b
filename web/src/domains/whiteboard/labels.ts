// The board's texts: English defaults that every binding may override, and
// the table of the `projects` namespace keys the bindings pass.
import type { TFunction } from "i18next";

export const DEFAULT_WHITEBOARD_LABELS = {
  select: "Select",
  pen: "Draw",
  rect: "Rectangle",
  ellipse: "Ellipse",
  line: "Line",
  arrow: "Arrow",
  text: "Text",
  note: "Sticky note",
  eraser: "Erase",
  undo: "Undo",
  redo: "Redo",
  duplicate: "Duplicate",
  bringToFront: "Bring to front",
  sendToBack: "Send to back",
  delete: "Delete",
  zoomIn: "Zoom in",
  zoomOut: "Zoom out",
  zoomFit: "Fit to content",
  zoomReset: "Reset zoom",
  strokeColor: "Stroke",
  fillColor: "Fill",
  noFill: "No fill",
  strokeWidth: "Width",
  opacity: "Opacity",
  fontSize: "Text size",
  style: "Style",
  readOnly: "Read only",
  reconnecting: "Reconnecting…",
  loading: "Loading board…",
  empty: "Nothing drawn yet — pick a tool and start sketching.",
  textPlaceholder: "Type…",
  participants: "On this board",
  pagePrev: "Previous page",
  pageNext: "Next page",
  pageLabel: "Page",
};

export type WhiteboardLabels = typeof DEFAULT_WHITEBOARD_LABELS;
export type WhiteboardLabelKey = keyof WhiteboardLabels;

const PROJECT_KEYS: Partial<Record<WhiteboardLabelKey, string>> = {
  select: "projects:whiteboardToolSelect",
  pen: "projects:whiteboardToolPen",
  rect: "projects:whiteboardToolRect",
  ellipse: "projects:whiteboardToolEllipse",
  line: "projects:whiteboardToolLine",
  arrow: "projects:whiteboardToolArrow",
  text: "projects:whiteboardToolText",
  note: "projects:whiteboardToolNote",
  eraser: "projects:whiteboardToolEraser",
  undo: "projects:whiteboardUndo",
  redo: "projects:whiteboardRedo",
  duplicate: "projects:whiteboardDuplicate",
  bringToFront: "projects:whiteboardBringToFront",
  sendToBack: "projects:whiteboardSendToBack",
  zoomIn: "projects:whiteboardZoomIn",
  zoomOut: "projects:whiteboardZoomOut",
  zoomFit: "projects:whiteboardZoomFit",
  zoomReset: "projects:whiteboardZoomReset",
  strokeColor: "projects:whiteboardStrokeColor",
  fillColor: "projects:whiteboardFillColor",
  noFill: "projects:whiteboardNoFill",
  strokeWidth: "projects:whiteboardStrokeWidth",
  opacity: "projects:whiteboardOpacity",
  fontSize: "projects:whiteboardFontSize",
  style: "projects:whiteboardStyle",
  readOnly: "projects:whiteboardReadOnly",
  reconnecting: "projects:whiteboardReconnecting",
  loading: "projects:whiteboardLoading",
  empty: "projects:whiteboardEmpty",
  textPlaceholder: "projects:whiteboardTextPlaceholder",
  participants: "projects:whiteboardParticipants",
  delete: "common:delete",
};

// The labels every binding passes, each falling back to its default.
export function projectWhiteboardLabels(t: TFunction): Partial<WhiteboardLabels> {
  const out: Partial<WhiteboardLabels> = {};
  for (const [label, key] of Object.entries(PROJECT_KEYS) as [WhiteboardLabelKey, string][]) {
    out[label] = t(key, { defaultValue: DEFAULT_WHITEBOARD_LABELS[label] });
  }
  return out;
}
