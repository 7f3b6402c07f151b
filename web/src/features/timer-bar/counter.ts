// One step of the bar's counter: the engine's clock checks, then today's
// seconds in the current state; a changed value is shown, and a value whose
// whole minutes grew sends the engine's minute flush. A refresh after a state
// change shows the new value without a flush, since the switch flushed
// already. Single event loop; allocation-free on the unchanged path.

export type CounterEngine = {
  tick(): void;
  getDisplaySeconds(): number;
  flush(): Promise<void>;
};

export type Counter = { step(): void; refresh(): void; shown(): number | null };

export function createCounter(engine: () => CounterEngine, show: (seconds: number) => void): Counter {
  let shown: number | null = null;
  const flushFailed = () => undefined;
  return {
    step() {
      const e = engine();
      e.tick();
      const seconds = e.getDisplaySeconds();
      if (seconds === shown) return;
      const crossed = shown !== null && Math.floor(seconds / 60) > Math.floor(shown / 60);
      shown = seconds;
      show(seconds);
      if (crossed) e.flush().catch(flushFailed);
    },
    refresh() {
      const seconds = engine().getDisplaySeconds();
      if (seconds === shown) return;
      shown = seconds;
      show(seconds);
    },
    shown: () => shown,
  };
}
