// The shape both bridge back ends share: the WebKit message handler of the
// desktop shell, and the in-page stand-in for plain browsers. Back ends run on
// the page's one event loop; handlers are called from it, never re-entrantly
// from inside emit().

export type BridgeEvent<T> = { event: string; payload: T };

export type EventHandler<T> = (e: BridgeEvent<T>) => void;

export type CommandArgs = Record<string, unknown>;

export type BridgeBackend = {
  readonly label: string;
  invoke(cmd: string, args: CommandArgs): Promise<unknown>;
  listen(event: string, handler: EventHandler<unknown>): () => void;
  emit(event: string, payload?: unknown): Promise<void>;
  emitTo(target: string, event: string, payload?: unknown): Promise<void>;
};

// The events the shell sends often and only to the pages that asked for them;
// a page that starts to listen to one hears the last one sent to all at once.
export const ON_REQUEST_EVENTS: ReadonlySet<string> = new Set(["timer-update"]);
