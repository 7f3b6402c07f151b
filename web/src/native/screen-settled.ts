// Tells the program's web process that a window's screen has settled: its
// first picture drawn and the data it asked for arrived. The process gives
// back then, once, the memory its start-up left behind (the engine would keep
// it until a collection it paces by the last one's yield, which can be long).
// The process's module puts the function in the page as the page starts; in
// a plain browser, or a shell without the module, there is none and nothing
// is told.

type SettleHost = { __corvaneScreenSettled?: () => void };

export function tellScreenSettled(host: SettleHost = window as Window & SettleHost): void {
  const tell = host.__corvaneScreenSettled;
  if (typeof tell === "function") tell();
}
