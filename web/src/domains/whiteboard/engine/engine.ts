// `WhiteboardEngine`, the whiteboard engine as pages use it: starting and
// closing, what others change merged as it arrives, joining the board's
// channel (retried a few times before the board turns read-only), and what
// the user shows others (drafts, cursor, selection).
import { actorColor } from "./geometry";
import type { CursorEvent, DraftEvent, ElementEvent, SelectionEvent } from "./transport";
import { type BoardElement } from "./types";
import { readElement, type JoinAck, type Participant } from "./wire";
import { EngineWrites } from "./engine-writes";
import {
  DRAFT_INTERVAL_MS,
  CURSOR_INTERVAL_MS,
  CURSOR_STALE_MS,
  CURSOR_GONE_MS,
  DRAFT_GONE_MS,
  STALE_CHECK_MS,
  JOIN_RETRIES,
  joinRetryDelay,
} from "./engine-store";

export class WhiteboardEngine extends EngineWrites {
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

export * from "./engine-store";
