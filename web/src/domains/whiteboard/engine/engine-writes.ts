// The board's own writes: shapes created in batches, changes and style
// changes coalesced, deletions, and undo and redo of the user's own actions,
// each rolled back when the service refuses it.
import { newElementId } from "./element-id";
import { invertEntry, type HistoryEntry } from "./history";
import { MAX_ELEMENTS, type BoardElement, type ElementPatch } from "./types";
import { readElements, toWire } from "./wire";
import { BOARD_LIMIT_MESSAGE, CHUNK_SIZE, FLUSH_MIN_DELAY_MS, FLUSH_SPACING_MS, type Flight, chunks, EngineStore } from "./engine-store";

export abstract class EngineWrites extends EngineStore {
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
  protected countWithout(committing: BoardElement[]): number {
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

  protected async awaitCreation(ids: Iterable<string>): Promise<void> {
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

  protected applyPatches(patches: readonly ElementPatch[]): void {
    for (const patch of patches) {
      const el = this.elements.get(patch.element_id);
      if (el) this.elements.set(patch.element_id, { ...el, ...patch });
    }
  }

  protected async sendUpdates(before: ElementPatch[], after: ElementPatch[], how: { record: boolean; overwrite: boolean }): Promise<void> {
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

  protected armCoalesced(): void {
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

  protected async step(direction: "undo" | "redo"): Promise<void> {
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

  protected async perform(entry: HistoryEntry): Promise<boolean> {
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
}
