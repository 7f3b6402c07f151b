// The records of a board as the engine, the renderer and the service share
// them. Element keys are snake_case because the service stores them so and
// the wire form is the in-memory form.

export type ElementType = "freehand" | "rect" | "ellipse" | "line" | "arrow" | "text" | "note" | "image";

export type BoardElement = {
  element_id: string;
  type: ElementType;
  x: number;
  y: number;
  w: number;
  h: number;
  points?: number[];
  stroke: string | null;
  fill: string | null;
  stroke_width: number;
  opacity: number;
  font_size: number;
  rotation: number;
  z: number;
  text?: string;
  image_key?: string;
  image_mime?: string | null;
  created_at?: string;
  updated_at?: string;
  deleted_at?: string | null;
};

// `element_id` plus the fields that changed.
export type ElementPatch = { element_id: string } & Partial<Omit<BoardElement, "element_id">>;

export type Rect = { x: number; y: number; w: number; h: number };

export type Viewport = { x: number; y: number; scale: number };

export type Pages = { width: number; height: number; gap: number; count: number };

export type WhiteboardTheme = {
  surface: string;
  grid: string;
  stroke: string;
  text: string;
  selection: string;
  selectionFill: string;
  handleFill: string;
  handleStroke: string;
  noteFill: string;
  noteText: string;
  fontFamily: string;
};

export type Draft = { element: BoardElement; color?: string };

export type RemoteSelection = { color: string; ids: readonly string[] };

export type Scene = {
  elements: readonly BoardElement[];
  drafts: readonly Draft[];
  viewport: Viewport;
  width: number;
  height: number;
  dpr: number;
  theme: WhiteboardTheme;
  selectedIds: ReadonlySet<string>;
  hiddenIds: ReadonlySet<string>;
  remoteSelections: readonly RemoteSelection[];
  marquee: Rect | null;
  pages: Pages | null;
  showHandles: boolean;
  images: ReadonlyMap<string, CanvasImageSource>;
};

export const MAX_ELEMENTS = 5000;
export const MAX_TEXT_LENGTH = 2000;
export const GRID_STEP = 24;
export const GRID_MIN_SCREEN_STEP = 9;
export const LINE_HEIGHT = 1.32;
export const NOTE_PADDING = 12;
export const NOTE_RADIUS = 6;
export const HANDLE_SIZE = 8;
export const HANDLE_SLOP = 5;
export const HIT_TOLERANCE_PX = 6;
export const MIN_SCALE = 0.1;
export const MAX_SCALE = 5;
export const STANDARD_PAGE: Omit<Pages, "count"> = { width: 794, height: 1123, gap: 48 };

export const clamp = (value: number, min: number, max: number): number => Math.min(max, Math.max(min, value));
