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
import { newElementId } from "./element-id";
import { actorColor } from "./geometry";
import { BoardHistory, invertEntry, type HistoryEntry } from "./history";
import type { BoardSelf, CursorEvent, DraftEvent, ElementEvent, SelectionEvent, WhiteboardTransport } from "./transport";
import { MAX_ELEMENTS, type BoardElement, type ElementPatch } from "./types";
import { readElement, readElements, toWire, type JoinAck, type Participant } from "./wire";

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
const JOIN_RETRY_BASE_MS = 500;
const JOIN_RETRY_MAX_MS = 4000;

export const joinRetryDelay = (n: number): number => Math.min(JOIN_RETRY_BASE_MS * 2 ** (n - 1), JOIN_RETRY_MAX_MS);

export type Clock = {
  now(): number;
  setTimeout(fn: () => void, ms: number): unknown;
  clearTimeout(handle: unknown): void;
  setInterval(fn: () => void, ms: number): unknown;
  clearInterval(handle: unknown): void;
};

const systemClock: Clock = {
  now: () => Date.now(),
  setTimeout: (fn, ms) => globalThis.setTimeout(fn, ms),
  clearTimeout: (h) => globalThis.clearTimeout(h as ReturnType<typeof setTimeout>),
  setInterval: (fn, ms) => globalThis.setInterval(fn, ms),
  clearInterval: (h) => globalThis.clearInterval(h as ReturnType<typeof setInterval>),
};

export type RemoteCursor = { actorId: string; name: string; color: string; x: number; y: number; at: number; stale: boolean };
type RemoteDraft = { element: BoardElement; color: string; at: number };
type RemoteSelection = { color: string; ids: string[] };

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

type CreateBatch = { ids: string[]; resolve: (stored: BoardElement[]) => void };
type Flight = { ids: ReadonlySet<string>; done: Promise<void> };

const asError = (e: unknown): Error => (e instanceof Error ? e : new Error(String(e)));

function chunks<T>(list: readonly T[]): T[][] {
  const out: T[][] = [];
  for (let i = 0; i < list.length; i += CHUNK_SIZE) out.push(list.slice(i, i + CHUNK_SIZE));
  return out;
}

function defaultDecode(url: string): Promise<CanvasImageSource> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("image failed to load"));
    img.src = url;
  });
}

export class WhiteboardEngine {
  private readonly transport: WhiteboardTransport;
  private readonly clock: Clock;
  private readonly onError: (error: Error, kind: ErrorKind) => void;
  private readonly isInteracting: () => boolean;
  private readonly decodeImage: (url: string) => Promise<CanvasImageSource>;
  private readonly onRemoved: (ids: string[]) => void;
  readonly self: BoardSelf;

  private elements = new Map<string, BoardElement>();
  private sorted: BoardElement[] | null = null;
  private maxZ = 0;
  readonly history = new BoardHistory();

  // Creation: queued ids wait for the next flush; a flight is out.
  private queued = new Set<string>();
  private batches: CreateBatch[] = [];
  private createTimer: unknown = null;
  private lastCreateFlush = -Infinity;
  private createFlight: Flight | null = null;

  readonly localOnly = new Set<string>();
  private ownDeletions = new Set<string>();
  private previews = new Map<string, BoardElement>();

  private coalesced = new Map<string, { before: ElementPatch; after: ElementPatch }>();
  private coalescedTimer: unknown = null;
  private lastCoalescedFlush = -Infinity;
  private coalescedChain: Promise<void> = Promise.resolve();

  private drafts = new Map<string, RemoteDraft>();
  private cursors = new Map<string, RemoteCursor>();
  private selections = new Map<string, RemoteSelection>();
  participants: Participant[] = [];

  private selection: string[] = [];
  private serverCanWrite = true;
  private pageCanWrite = true;
  connected = true;
  title = "Whiteboard";

  loaded = false;
  private loading: Promise<void> | null = null;
  private resyncAfterLoad = false;

  private retries = 0;
  private retryTimer: unknown = null;
  private staleTimer: unknown = null;
  private unsubscribe: (() => void) | null = null;
  private closed = false;

  private images = new Map<string, CanvasImageSource>();
  private imageRequested = new Set<string>();
  private objectUrls: string[] = [];

  private lastDraftSent = -Infinity;
  private draftTimer: unknown = null;
  private pendingDraft: BoardElement | null = null;
  private lastCursorSent = -Infinity;
  private cursorTimer: unknown = null;
  private pendingCursor: [number, number] | null = null;

  private listeners = new Set<() => void>();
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

  private changed(elementsToo = false): void {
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

  private dropFromSelection(ids: Iterable<string>, tellOthers: boolean): void {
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

  // ------------------------------------------------------------ lifecycle

  start(): void {
    this.unsubscribe = this.transport.subscribe({
      onJoined: (ack) => this.onJoined(ack),
      onElement: (e) => this.onElement(e),
      onDraft: (e) => this.onDraft(e),
      onCursor: (e) => this.onCursor(e),
      onSelection: (e) => this.onSelection(e),
      onPresence: (e) => this.onPresence(e.participants),
      onConnectionChange: (c) => this.onConnectionChange(c),
    });
    this.staleTimer = this.clock.setInterval(() => this.sweepStale(), STALE_CHECK_MS);
    this.join();
    void this.reload();
  }

  async close(): Promise<void> {
    if (this.closed) return;
    const flushed = Promise.all([this.flushCoalesced(), this.flushCreates()]);
    this.closed = true;
    for (const timer of [this.retryTimer, this.draftTimer, this.cursorTimer]) if (timer !== null) this.clock.clearTimeout(timer);
    if (this.staleTimer !== null) this.clock.clearInterval(this.staleTimer);
    this.transport.sendDraft(null);
    this.transport.leave();
    this.unsubscribe?.();
    this.unsubscribe = null;
    this.listeners.clear();
    for (const url of this.objectUrls) URL.revokeObjectURL(url);
    this.objectUrls = [];
    await flushed.catch(() => undefined);
  }

  private report(error: unknown, kind: ErrorKind): void {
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

  private merge(loaded: BoardElement[]): void {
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

  private loadImages(): void {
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

  // ------------------------------------------------------------- creating

  nextZ(): number {
    this.maxZ += 1;
    return this.maxZ;
  }

  // A text or note that exists only here until its first text is committed.
  addLocal(el: BoardElement): void {
    this.localOnly.add(el.element_id);
    this.elements.set(el.element_id, el);
    this.maxZ = Math.max(this.maxZ, el.z);
    this.changed(true);
  }

  patchLocal(id: string, patch: Partial<BoardElement>): void {
    const el = this.elements.get(id);
    if (!el) return;
    this.elements.set(id, { ...el, ...patch });
    this.changed(true);
  }

  discardLocal(id: string): void {
    if (!this.localOnly.delete(id)) return;
    this.elements.delete(id);
    this.dropFromSelection([id], true);
    this.changed(true);
  }

  createElements(list: BoardElement[], options: { fromHistory?: boolean; flushNow?: boolean } = {}): Promise<BoardElement[]> {
    if (list.length === 0) return Promise.resolve([]);
    const fresh = list.filter((el) => !this.elements.has(el.element_id) || this.localOnly.has(el.element_id));
    if (this.countWithout(fresh) + fresh.length > MAX_ELEMENTS) {
      for (const el of fresh) this.discardLocal(el.element_id);
      this.report(new Error(BOARD_LIMIT_MESSAGE), "limit");
      return Promise.resolve([]);
    }
    for (const el of fresh) {
      this.localOnly.delete(el.element_id);
      this.elements.set(el.element_id, el);
      this.maxZ = Math.max(this.maxZ, el.z);
      this.queued.add(el.element_id);
    }
    if (!options.fromHistory) {
      const entry: HistoryEntry = { kind: "create", elements: fresh };
      if (this.coalesced.size > 0) void this.flushCoalesced().then(() => this.history.record(entry));
      else this.history.record(entry);
    }
    this.changed(true);
    const stored = new Promise<BoardElement[]>((resolve) => this.batches.push({ ids: fresh.map((el) => el.element_id), resolve }));
    if (options.flushNow || this.queued.size >= CHUNK_SIZE) {
      void this.flushCreates();
    } else if (this.createTimer === null) {
      const delay = Math.max(FLUSH_MIN_DELAY_MS, this.lastCreateFlush + FLUSH_SPACING_MS - this.clock.now());
      this.createTimer = this.clock.setTimeout(() => {
        this.createTimer = null;
        void this.flushCreates();
      }, delay);
    }
    return stored;
  }

  // Elements on the board other than local-only ones being committed now.
  private countWithout(committing: BoardElement[]): number {
    let n = this.elements.size;
    for (const el of committing) if (this.elements.has(el.element_id)) n -= 1;
    return n;
  }

  async flushCreates(): Promise<void> {
    if (this.createTimer !== null) {
      this.clock.clearTimeout(this.createTimer);
      this.createTimer = null;
    }
    while (this.createFlight) await this.createFlight.done;
    const batches = this.batches;
    this.batches = [];
    const ids = batches.flatMap((b) => b.ids).filter((id) => this.queued.has(id));
    if (ids.length === 0) {
      for (const b of batches) b.resolve([]);
      return;
    }
    for (const id of ids) this.queued.delete(id);
    this.lastCreateFlush = this.clock.now();
    let finish = () => undefined as void;
    const flight: Flight = { ids: new Set(ids), done: new Promise<void>((r) => (finish = r)) };
    this.createFlight = flight;
    const storedById = new Map<string, BoardElement>();
    const failedIds = new Set<string>();
    try {
      const parts = chunks(ids);
      const results = await Promise.allSettled(
        parts.map((part) =>
          this.transport.createElements(part.flatMap((id) => {
            const el = this.elements.get(id);
            return el ? [toWire(el)] : [];
          })),
        ),
      );
      let firstFailure: unknown = null;
      results.forEach((result, i) => {
        const part = parts[i]!;
        if (result.status === "rejected") {
          firstFailure ??= result.reason;
          for (const id of part) failedIds.add(id);
          return;
        }
        for (const el of readElements(result.value)) storedById.set(el.element_id, el);
      });
      if (this.closed) return;
      if (failedIds.size > 0) {
        for (const id of failedIds) this.elements.delete(id);
        this.history.forget(failedIds);
        this.dropFromSelection(failedIds, true);
        this.onRemoved([...failedIds]);
        this.report(firstFailure, "create");
      }
      for (const [id, stored] of storedById) {
        if (!this.elements.has(id)) continue;
        // A coalesced change made while the creation was out stays on top.
        const after = this.coalesced.get(id)?.after;
        this.elements.set(id, after ? { ...stored, ...after } : stored);
        this.maxZ = Math.max(this.maxZ, stored.z);
      }
      this.changed(true);
    } finally {
      this.createFlight = null;
      finish();
      for (const batch of batches) {
        batch.resolve(batch.ids.flatMap((id) => {
          if (failedIds.has(id)) return [];
          const el = storedById.get(id) ?? this.elements.get(id);
          return el ? [el] : [];
        }));
      }
    }
  }

  private async awaitCreation(ids: Iterable<string>): Promise<void> {
    const flight = this.createFlight;
    if (!flight) return;
    for (const id of ids) {
      if (flight.ids.has(id)) {
        await flight.done;
        return;
      }
    }
  }

  // ------------------------------------------------------------- updating

  // Preview copies of elements being moved or resized: drawn in place of
  // the stored ones, and they win over remote changes until released.
  setPreviews(list: readonly BoardElement[]): void {
    this.previews = new Map(list.map((el) => [el.element_id, el]));
    this.changed();
  }

  clearPreviews(): void {
    if (this.previews.size === 0) return;
    this.previews.clear();
    this.changed();
  }

  async updateElements(before: ElementPatch[], after: ElementPatch[], options: { fromHistory?: boolean } = {}): Promise<void> {
    this.applyPatches(after);
    this.previews.clear();
    this.changed(true);
    if (this.coalesced.size > 0) await this.flushCoalesced();
    await this.sendUpdates(before, after, { record: !options.fromHistory, overwrite: true });
  }

  private applyPatches(patches: readonly ElementPatch[]): void {
    for (const patch of patches) {
      const el = this.elements.get(patch.element_id);
      if (el) this.elements.set(patch.element_id, { ...el, ...patch });
    }
  }

  private async sendUpdates(before: ElementPatch[], after: ElementPatch[], how: { record: boolean; overwrite: boolean }): Promise<void> {
    const beforeById = new Map(before.map((p) => [p.element_id, p]));
    const queuedOnly = after.filter((p) => this.queued.has(p.element_id));
    let toSend = after.filter((p) => !this.queued.has(p.element_id) && !this.localOnly.has(p.element_id));
    await this.awaitCreation(toSend.map((p) => p.element_id));
    toSend = toSend.filter((p) => this.elements.has(p.element_id));
    const succeeded: ElementPatch[] = [...queuedOnly];
    const parts = chunks(toSend);
    const results = await Promise.allSettled(parts.map((part) => this.transport.updateElements(part)));
    if (this.closed) return;
    let firstFailure: unknown = null;
    results.forEach((result, i) => {
      const part = parts[i]!;
      if (result.status === "rejected") {
        firstFailure ??= result.reason;
        this.applyPatches(part.flatMap((p) => {
          const b = beforeById.get(p.element_id);
          return b ? [b] : [];
        }));
        return;
      }
      succeeded.push(...part);
      if (!how.overwrite) return;
      for (const stored of readElements(result.value)) {
        if (this.elements.has(stored.element_id)) this.elements.set(stored.element_id, stored);
      }
    });
    if (firstFailure !== null) this.report(firstFailure, "update");
    if (how.record) {
      const ok = new Set(succeeded.map((p) => p.element_id));
      this.history.record({
        kind: "update",
        before: before.filter((p) => ok.has(p.element_id)),
        after: succeeded,
      });
    }
    this.changed(true);
  }

  // Stroke, fill, width, opacity and text size: applied now, sent later as
  // one update; `before` keeps the state from before the first change.
  applyStyle(before: ElementPatch[], after: ElementPatch[]): void {
    this.applyPatches(after);
    const beforeById = new Map(before.map((p) => [p.element_id, p]));
    for (const a of after) {
      const b = beforeById.get(a.element_id) ?? { element_id: a.element_id };
      const entry = this.coalesced.get(a.element_id);
      if (!entry) {
        this.coalesced.set(a.element_id, { before: { ...b }, after: { ...a } });
        continue;
      }
      entry.after = { ...entry.after, ...a };
      entry.before = { ...b, ...entry.before };
    }
    this.armCoalesced();
    this.changed(true);
  }

  private armCoalesced(): void {
    if (this.coalescedTimer !== null) this.clock.clearTimeout(this.coalescedTimer);
    const delay = Math.max(FLUSH_MIN_DELAY_MS, this.lastCoalescedFlush + FLUSH_SPACING_MS - this.clock.now());
    this.coalescedTimer = this.clock.setTimeout(() => {
      this.coalescedTimer = null;
      if (this.isInteracting()) this.armCoalesced();
      else void this.flushCoalesced();
    }, delay);
  }

  flushCoalesced(): Promise<void> {
    if (this.coalescedTimer !== null) {
      this.clock.clearTimeout(this.coalescedTimer);
      this.coalescedTimer = null;
    }
    if (this.coalesced.size === 0) return this.coalescedChain;
    const taken = [...this.coalesced.values()];
    this.coalesced = new Map();
    this.lastCoalescedFlush = this.clock.now();
    this.coalescedChain = this.coalescedChain.then(() =>
      this.sendUpdates(taken.map((e) => e.before), taken.map((e) => e.after), { record: true, overwrite: false }),
    );
    return this.coalescedChain;
  }

  flushPendingWrites(): Promise<void> {
    return this.flushCoalesced().then(() => this.flushCreates());
  }

  // ------------------------------------------------------------- deleting

  async deleteElements(ids: readonly string[], options: { fromHistory?: boolean } = {}): Promise<void> {
    const present = ids.filter((id) => this.elements.has(id) && !this.localOnly.has(id));
    if (present.length === 0) return;
    const removed = present.map((id) => this.elements.get(id)!);
    for (const id of present) this.coalesced.delete(id);
    const queuedOnly = new Set(present.filter((id) => this.queued.has(id)));
    for (const id of queuedOnly) this.queued.delete(id);
    for (const id of present) {
      this.elements.delete(id);
      this.previews.delete(id);
    }
    const others = present.filter((id) => !queuedOnly.has(id));
    for (const id of others) this.ownDeletions.add(id);
    this.dropFromSelection(present, true);
    this.changed(true);
    const coalescedDone = this.coalesced.size > 0 ? this.flushCoalesced() : Promise.resolve();
    const record = (list: BoardElement[]) => {
      if (!options.fromHistory) void coalescedDone.then(() => this.history.record({ kind: "delete", elements: list }));
    };
    if (others.length === 0) {
      record(removed);
      return;
    }
    await this.awaitCreation(others);
    const parts = chunks(others);
    const results = await Promise.allSettled(parts.map((part) => this.transport.deleteElements(part)));
    if (this.closed) return;
    const failed = new Set<string>();
    let firstFailure: unknown = null;
    results.forEach((result, i) => {
      if (result.status === "fulfilled") return;
      firstFailure ??= result.reason;
      for (const id of parts[i]!) failed.add(id);
    });
    for (const el of removed) {
      if (!failed.has(el.element_id)) continue;
      this.ownDeletions.delete(el.element_id);
      this.elements.set(el.element_id, el);
    }
    if (firstFailure !== null) this.report(firstFailure, "delete");
    record(removed.filter((el) => !failed.has(el.element_id)));
    this.changed(true);
  }

  // -------------------------------------------------------- undo and redo

  async undo(): Promise<void> {
    await this.step("undo");
  }

  async redo(): Promise<void> {
    await this.step("redo");
  }

  private async step(direction: "undo" | "redo"): Promise<void> {
    if (!this.canWrite) return;
    if (this.coalesced.size > 0) await this.flushCoalesced();
    const h = this.history;
    const from = direction === "undo" ? h.undoStack : h.redoStack;
    const entry = from.pop();
    if (!entry) return;
    (direction === "undo" ? h.redoStack : h.undoStack).push(entry);
    const performed = await this.perform(direction === "undo" ? invertEntry(entry) : entry);
    if (performed) {
      this.changed();
      return;
    }
    // Nothing applied: the entry goes back where it came from.
    const to = direction === "undo" ? h.redoStack : h.undoStack;
    const at = to.lastIndexOf(entry);
    if (at < 0) return;
    to.splice(at, 1);
    (direction === "undo" ? h.undoStack : h.redoStack).push(entry);
    this.changed();
  }

  private async perform(entry: HistoryEntry): Promise<boolean> {
    if (entry.kind === "delete") {
      const ids = entry.elements.map((el) => el.element_id).filter((id) => this.elements.has(id));
      if (ids.length === 0) return false;
      await this.deleteElements(ids, { fromHistory: true });
      return true;
    }
    if (entry.kind === "update") {
      const alive = (p: ElementPatch) => this.elements.has(p.element_id);
      const after = entry.after.filter(alive);
      if (after.length === 0) return false;
      await this.updateElements(entry.before.filter(alive), after, { fromHistory: true });
      return true;
    }
    const renames = new Map<string, string>();
    const fresh = entry.elements.map((el) => {
      const id = newElementId();
      renames.set(el.element_id, id);
      const copy: BoardElement = { ...el, element_id: id, z: this.nextZ(), deleted_at: null };
      delete copy.created_at;
      delete copy.updated_at;
      return copy;
    });
    const waiting = this.createElements(fresh, { fromHistory: true, flushNow: true });
    if (!fresh.some((el) => this.elements.has(el.element_id))) return false;
    this.history.rename(renames);
    this.setSelection(fresh.map((el) => el.element_id));
    await waiting;
    return true;
  }

  // ------------------------------------------------------- remote changes

  private onElement(event: ElementEvent): void {
    if (this.closed) return;
    if (event.action === "cleared") {
      const keep = new Set([...this.localOnly, ...this.queued, ...(this.createFlight?.ids ?? [])]);
      const gone = [...this.elements.keys()].filter((id) => !keep.has(id));
      for (const id of gone) this.elements.delete(id);
      this.history.clear();
      this.selection = [];
      this.previews.clear();
      if (gone.length > 0) this.onRemoved(gone);
      this.changed(true);
      return;
    }
    if (event.action === "deleted") {
      const ids = (event.elements ?? []).flatMap((raw) => {
        const id = typeof raw === "string" ? raw : (raw as { element_id?: unknown } | null)?.element_id;
        return typeof id === "string" ? [id] : [];
      });
      for (const id of ids) {
        this.elements.delete(id);
        this.previews.delete(id);
        if (this.ownDeletions.delete(id)) continue;
        this.history.forget([id]);
      }
      this.dropFromSelection(ids, false);
      this.onRemoved(ids);
      this.changed(true);
      return;
    }
    const removed: string[] = [];
    for (const raw of event.elements ?? []) {
      const el = readElement(raw);
      if (!el || this.previews.has(el.element_id)) continue;
      if (el.deleted_at) {
        if (this.elements.delete(el.element_id)) removed.push(el.element_id);
        continue;
      }
      if (this.ownDeletions.has(el.element_id)) continue;
      this.elements.set(el.element_id, el);
      this.maxZ = Math.max(this.maxZ, el.z);
    }
    if (removed.length > 0) {
      this.dropFromSelection(removed, false);
      this.onRemoved(removed);
    }
    this.loadImages();
    this.changed(true);
  }

  private isMe(actorId: unknown): boolean {
    return typeof actorId !== "string" || actorId === this.self.actorId;
  }

  private onDraft(event: DraftEvent): void {
    if (this.isMe(event.actorId)) return;
    const el = event.element == null ? null : readElement(event.element);
    if (el) this.drafts.set(event.actorId, { element: el, color: actorColor(event.actorId), at: this.clock.now() });
    else this.drafts.delete(event.actorId);
    this.changed();
  }

  private onCursor(event: CursorEvent): void {
    if (this.isMe(event.actorId) || typeof event.x !== "number" || typeof event.y !== "number") return;
    this.cursors.set(event.actorId, {
      actorId: event.actorId,
      name: event.actorName || "Someone",
      color: actorColor(event.actorId),
      x: event.x,
      y: event.y,
      at: this.clock.now(),
      stale: false,
    });
    this.changed();
  }

  private onSelection(event: SelectionEvent): void {
    if (this.isMe(event.actorId)) return;
    const ids = Array.isArray(event.elementIds) ? event.elementIds.filter((id) => typeof id === "string") : [];
    if (ids.length === 0) this.selections.delete(event.actorId);
    else this.selections.set(event.actorId, { color: actorColor(event.actorId), ids });
    this.changed();
  }

  private onPresence(participants: unknown): void {
    this.participants = Array.isArray(participants) ? (participants as Participant[]) : [];
    const present = new Set(this.participants.map((p) => p.actorId));
    for (const map of [this.drafts, this.cursors, this.selections] as Map<string, unknown>[]) {
      for (const actor of [...map.keys()]) if (!present.has(actor)) map.delete(actor);
    }
    this.changed();
  }

  private sweepStale(): void {
    const now = this.clock.now();
    let touched = false;
    for (const [actor, draft] of this.drafts) {
      if (now - draft.at > DRAFT_GONE_MS) {
        this.drafts.delete(actor);
        touched = true;
      }
    }
    for (const [actor, cursor] of this.cursors) {
      const age = now - cursor.at;
      if (age > CURSOR_GONE_MS) {
        this.cursors.delete(actor);
        touched = true;
        continue;
      }
      const stale = age > CURSOR_STALE_MS;
      if (stale !== cursor.stale) {
        cursor.stale = stale;
        touched = true;
      }
    }
    if (touched) this.changed();
  }

  // ------------------------------------------------- joining, connection

  private join(): void {
    if (this.closed) return;
    try {
      const answer = this.transport.join();
      if (answer && typeof (answer as Promise<unknown>).catch === "function") {
        (answer as Promise<unknown>).catch((error: unknown) => this.report(error, "load"));
      }
    } catch (error) {
      this.report(error, "load");
    }
  }

  private onJoined(ack: JoinAck): void {
    if (this.closed) return;
    if (ack.ok) {
      this.retries = 0;
      this.serverCanWrite = ack.canWrite;
      if (ack.participants) this.onPresence(ack.participants);
      this.changed();
      return;
    }
    if (ack.retry && this.retries < JOIN_RETRIES) {
      this.retries += 1;
      if (this.retryTimer !== null) this.clock.clearTimeout(this.retryTimer);
      this.retryTimer = this.clock.setTimeout(() => {
        this.retryTimer = null;
        this.join();
      }, joinRetryDelay(this.retries));
      return;
    }
    this.serverCanWrite = false;
    this.changed();
  }

  private onConnectionChange(connected: boolean): void {
    if (this.closed || connected === this.connected) return;
    this.connected = connected;
    if (!connected) {
      if (this.retryTimer !== null) this.clock.clearTimeout(this.retryTimer);
      this.retryTimer = null;
      this.drafts.clear();
      this.cursors.clear();
      this.selections.clear();
      this.participants = [];
      this.changed();
      return;
    }
    this.retries = 0;
    this.join();
    void this.reload();
    this.changed();
  }

  // ------------------------------------------------------- what I show

  sendDraft(el: BoardElement | null): void {
    if (el === null) {
      if (this.draftTimer !== null) this.clock.clearTimeout(this.draftTimer);
      this.draftTimer = null;
      this.pendingDraft = null;
      this.transport.sendDraft(null);
      return;
    }
    this.pendingDraft = el;
    if (this.draftTimer !== null) return;
    const wait = this.lastDraftSent + DRAFT_INTERVAL_MS - this.clock.now();
    const send = () => {
      this.draftTimer = null;
      if (!this.pendingDraft || this.closed) return;
      this.lastDraftSent = this.clock.now();
      this.transport.sendDraft(this.pendingDraft);
      this.pendingDraft = null;
    };
    if (wait <= 0) send();
    else this.draftTimer = this.clock.setTimeout(send, wait);
  }

  sendCursor(x: number, y: number): void {
    this.pendingCursor = [Math.round(x * 10) / 10, Math.round(y * 10) / 10];
    if (this.cursorTimer !== null) return;
    const wait = this.lastCursorSent + CURSOR_INTERVAL_MS - this.clock.now();
    const send = () => {
      this.cursorTimer = null;
      if (!this.pendingCursor || this.closed) return;
      this.lastCursorSent = this.clock.now();
      this.transport.sendCursor(this.pendingCursor[0], this.pendingCursor[1]);
      this.pendingCursor = null;
    };
    if (wait <= 0) send();
    else this.cursorTimer = this.clock.setTimeout(send, wait);
  }
}
