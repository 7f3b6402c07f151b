// The whiteboard engine: the local copy of one board and every write to it.
// Shapes are drawn at once and stored in batches (at least 250 ms apart and at
// most one flush per 700 ms, 200 elements a request); style changes are
// coalesced the same way; a refused write is rolled back; undo and redo
// replay the user's own actions; what others change is merged as it arrives.
// Joining the board's channel is retried a few times before the board turns
// read-only. Everything runs on the page's single event loop; the only
// concurrency is between outstanding requests, and at most one creation flush
// and one coalesced flush are out at a time. Any change to an element whose
// creation is still out waits for that creation, so the service never hears
// of an element it has not stored.
import { BoardHistory } from "./history";
import { defaultDecode } from "./image-decode";
import type { BoardSelf, WhiteboardTransport } from "./transport";
import { MAX_ELEMENTS, type BoardElement, type ElementPatch } from "./types";
import { readElements, type Participant } from "./wire";

export type ErrorKind = "load" | "create" | "update" | "delete" | "limit";

export const BOARD_LIMIT_MESSAGE = `Board limit reached (${MAX_ELEMENTS} elements).`;
export const CHUNK_SIZE = 200;
export const FLUSH_MIN_DELAY_MS = 250;
export const FLUSH_SPACING_MS = 700;
export const DRAFT_INTERVAL_MS = 33;
export const CURSOR_INTERVAL_MS = 40;
export const CURSOR_STALE_MS = 2500;
export const CURSOR_GONE_MS = 8000;
export const DRAFT_GONE_MS = 10_000;
export const STALE_CHECK_MS = 700;
export const JOIN_RETRIES = 4;
export const JOIN_RETRY_BASE_MS = 500;
export const JOIN_RETRY_MAX_MS = 4000;

export const joinRetryDelay = (n: number): number => Math.min(JOIN_RETRY_BASE_MS * 2 ** (n - 1), JOIN_RETRY_MAX_MS);

export type Clock = {
  now(): number;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  setInterval(fn: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
};

export const systemClock: Clock = {
  now: () => Date.now(),
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (h) => globalThis.clearTimeout(h as ReturnType<typeof setTimeout>),
  setInterval: (fn, ms) => globalThis.setInterval(fn, ms),
  clearInterval: (h) => globalThis.clearInterval(h as ReturnType<typeof setInterval>),
};

export type RemoteCursor = { actorId: string; name: string; color: string; x: number; y: number; at: number; stale: boolean };
export type RemoteDraft = { element: BoardElement; color: string; at: number };
export type RemoteSelection = { color: string; ids: string[] };

export type EngineOptions = {
  transport: WhiteboardTransport;
  onError?: (error: Error, kind: ErrorKind) => void;
  clock?: Clock;
  // True while the user drags, draws or selects: a coalesced flush waits.
  isInteracting?: () => boolean;
  // Turns a picture's URL into something the canvas can draw.
  decodeImage?: (url: string) => Promise<CanvasImageSource>;
  // Ids the engine itself removed (a remote deletion, a reload), so the
  // component can drop them from its own gesture state.
  onRemoved?: (ids: string[]) => void;
};

export type CreateBatch = { ids: string[]; resolve: (stored: BoardElement[]) => void };
export type Flight = { ids: ReadonlySet<string>; done: Promise<void> };

export const asError = (e: unknown): Error => (e instanceof Error ? e : new Error(String(e)));

export function chunks<T>(list: readonly T[]): T[][] {
  const out: T[][] = [];
  for (let i = 0; i < list.length; i += CHUNK_SIZE) out.push(list.slice(i, i + CHUNK_SIZE));
  return out;
}

export abstract class EngineStore {
  protected readonly transport: WhiteboardTransport;
  protected readonly clock: Clock;
  protected readonly onError: (error: Error, kind: ErrorKind) => void;
  protected readonly isInteracting: () => boolean;
  protected readonly decodeImage: (url: string) => Promise<CanvasImageSource>;
  protected readonly onRemoved: (ids: string[]) => void;
  readonly self: BoardSelf;

  protected elements = new Map<string, BoardElement>();
  protected sorted: BoardElement[] | null = null;
  protected maxZ = 0;
  readonly history = new BoardHistory();

  // Creation: queued ids wait for the next flush; a flight is out.
  protected queued = new Set<string>();
  protected batches: CreateBatch[] = [];
  protected createTimer: unknown = null;
  protected lastCreateFlush = -Infinity;
  protected createFlight: Flight | null = null;

  readonly localOnly = new Set<string>();
  protected ownDeletions = new Set<string>();
  protected previews = new Map<string, BoardElement>();

  protected coalesced = new Map<string, { before: ElementPatch; after: ElementPatch }>();
  protected coalescedTimer: unknown = null;
  protected lastCoalescedFlush = -Infinity;
  protected coalescedChain: Promise<void> = Promise.resolve();

  protected drafts = new Map<string, RemoteDraft>();
  protected cursors = new Map<string, RemoteCursor>();
  protected selections = new Map<string, RemoteSelection>();
  participants: Participant[] = [];

  protected selection: string[] = [];
  protected serverCanWrite = true;
  protected pageCanWrite = true;
  connected = true;
  title = "Whiteboard";

  loaded = false;
  protected loading: Promise<void> | null = null;
  protected resyncAfterLoad = false;

  protected retries = 0;
  protected retryTimer: unknown = null;
  protected staleTimer: unknown = null;
  protected unsubscribe: (() => void) | null = null;
  protected closed = false;

  protected images = new Map<string, CanvasImageSource>();
  protected imageRequested = new Set<string>();
  protected objectUrls: string[] = [];

  protected lastDraftSent = -Infinity;
  protected draftTimer: unknown = null;
  protected pendingDraft: BoardElement | null = null;
  protected lastCursorSent = -Infinity;
  protected cursorTimer: unknown = null;
  protected pendingCursor: [number, number] | null = null;

  protected listeners = new Set<() => void>();
  version = 0;

  constructor(options: EngineOptions) {
    this.transport = options.transport;
    this.clock = options.clock ?? systemClock;
    this.onError = options.onError ?? (() => undefined);
    this.isInteracting = options.isInteracting ?? (() => false);
    this.decodeImage = options.decodeImage ?? defaultDecode;
    this.onRemoved = options.onRemoved ?? (() => undefined);
    this.self = this.transport.self();
  }

  // ------------------------------------------------------------ observing

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  protected changed(elementsToo = false): void {
    if (elementsToo) this.sorted = null;
    this.version += 1;
    for (const listener of this.listeners) listener();
  }

  // Stacking order: by z, then by arrival.
  list(): BoardElement[] {
    if (!this.sorted) {
      this.sorted = [...this.elements.values()].sort((a, b) => a.z - b.z);
    }
    return this.sorted;
  }

  // What the renderer shows: preview copies in place of the stored elements.
  shownList(): BoardElement[] {
    const list = this.list();
    if (this.previews.size === 0) return list;
    return list.map((el) => this.previews.get(el.element_id) ?? el);
  }

  get(id: string): BoardElement | undefined {
    return this.elements.get(id);
  }

  get size(): number {
    return this.elements.size;
  }

  get highestZ(): number {
    return this.maxZ;
  }

  lowestZ(): number {
    const list = this.list();
    return list.length === 0 ? 0 : list[0]!.z;
  }

  get canWrite(): boolean {
    return this.pageCanWrite && this.serverCanWrite;
  }

  setPageCanWrite(value: boolean): void {
    if (this.pageCanWrite === value) return;
    this.pageCanWrite = value;
    this.changed();
  }

  get canUndo(): boolean {
    return this.history.undoStack.length > 0;
  }

  get canRedo(): boolean {
    return this.history.redoStack.length > 0;
  }

  getSelection(): readonly string[] {
    return this.selection;
  }

  setSelection(ids: readonly string[], tellOthers = true): void {
    const next = [...new Set(ids)].filter((id) => this.elements.has(id));
    if (next.length === this.selection.length && next.every((id, i) => id === this.selection[i])) return;
    this.selection = next;
    if (tellOthers) this.transport.sendSelection(next);
    this.changed();
  }

  protected dropFromSelection(ids: Iterable<string>, tellOthers: boolean): void {
    const gone = new Set(ids);
    if (!this.selection.some((id) => gone.has(id))) return;
    this.selection = this.selection.filter((id) => !gone.has(id));
    if (tellOthers) this.transport.sendSelection(this.selection);
  }

  remoteDrafts(): { element: BoardElement; color: string }[] {
    return [...this.drafts.values()];
  }

  remoteCursors(): RemoteCursor[] {
    return [...this.cursors.values()];
  }

  remoteSelections(): RemoteSelection[] {
    return [...this.selections.values()];
  }

  imageMap(): ReadonlyMap<string, CanvasImageSource> {
    return this.images;
  }

  get hasPendingCoalesced(): boolean {
    return this.coalesced.size > 0;
  }

  protected report(error: unknown, kind: ErrorKind): void {
    if (this.closed) return;
    this.onError(asError(error), kind);
  }

  // -------------------------------------------------------------- loading

  reload(): Promise<void> {
    if (this.loading) {
      if (this.loaded) this.resyncAfterLoad = true;
      return this.loading;
    }
    const run = (async () => {
      try {
        const reply = await this.transport.loadBoard();
        if (this.closed) return;
        this.merge(readElements(reply?.elements));
        const board = reply?.board as { title?: unknown } | undefined;
        if (board && typeof board.title === "string" && board.title !== "") this.title = board.title;
        this.loaded = true;
      } catch (error) {
        this.report(error, "load");
      } finally {
        this.loading = null;
        this.changed(true);
      }
      if (this.resyncAfterLoad && !this.closed) {
        this.resyncAfterLoad = false;
        await this.reload();
      }
    })();
    this.loading = run;
    return run;
  }

  get isFirstLoading(): boolean {
    return this.loading !== null && !this.loaded;
  }

  protected merge(loaded: BoardElement[]): void {
    const next = new Map<string, BoardElement>();
    for (const el of loaded) if (!el.deleted_at) next.set(el.element_id, el);
    for (const id of [...this.localOnly, ...this.queued, ...(this.createFlight?.ids ?? [])]) {
      const mine = this.elements.get(id);
      if (mine && !next.has(id)) next.set(id, mine);
    }
    for (const [id, { after }] of this.coalesced) {
      const el = next.get(id);
      if (el) next.set(id, { ...el, ...after });
    }
    const gone = [...this.elements.keys()].filter((id) => !next.has(id));
    this.elements = next;
    this.history.forget(gone);
    this.dropFromSelection(gone, false);
    this.maxZ = 0;
    for (const el of next.values()) this.maxZ = Math.max(this.maxZ, el.z);
    this.previews.clear();
    if (gone.length > 0) this.onRemoved(gone);
    this.loadImages();
  }

  // -------------------------------------------------------------- pictures

  protected loadImages(): void {
    const load = this.transport.loadImage;
    if (!load) return;
    for (const el of this.elements.values()) {
      const key = el.image_key;
      if (!key || this.imageRequested.has(key)) continue;
      this.imageRequested.add(key);
      void (async () => {
        try {
          const url = await load.call(this.transport, key);
          if (!url || this.closed) return;
          if (url.startsWith("blob:")) this.objectUrls.push(url);
          const picture = await this.decodeImage(url);
          if (this.closed) return;
          this.images.set(key, picture);
          this.changed();
        } catch {
          // The placeholder stays.
        }
      })();
    }
  }
}
