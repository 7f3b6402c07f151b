// The window's display currency: the company's default, remembered in local
// storage so the first paint already uses it. One value per window; the
// window event that carries a change to the other window is sent by its callers.
// Runs on the page's single event loop; listeners are called synchronously.

export const CURRENCY_CODES = ["EUR", "USD", "GBP", "BGN"] as const;
export type CurrencyCode = (typeof CURRENCY_CODES)[number];

const STORAGE_KEY = "corvane_currency";

export function isKnownCurrency(code: unknown): code is CurrencyCode {
  return typeof code === "string" && (CURRENCY_CODES as readonly string[]).includes(code);
}

function readStored(): CurrencyCode {
  try {
    const stored = globalThis.localStorage?.getItem(STORAGE_KEY);
    return isKnownCurrency(stored) ? stored : "EUR";
  } catch {
    return "EUR";
  }
}

let displayCurrency: CurrencyCode = readStored();
const listeners = new Set<() => void>();

export function getDisplayCurrency(): CurrencyCode {
  return displayCurrency;
}

export const currentCurrency = getDisplayCurrency;

export function subscribeDisplayCurrency(listener: () => void): () => void {
  listeners.add(listener);
  return () => {
    listeners.delete(listener);
  };
}

export function setDisplayCurrency(code: string): void {
  if (!isKnownCurrency(code) || code === displayCurrency) return;
  displayCurrency = code;
  try {
    globalThis.localStorage?.setItem(STORAGE_KEY, code);
  } catch {
    // The choice still holds for this page; it is only not remembered.
  }
  for (const listener of [...listeners]) listener();
}
