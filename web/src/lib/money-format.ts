// Money texts for the four currencies the service bills in. Amounts are always
// grouped the US-English way, whatever the interface language, so figures read
// the same in both translations. Pure functions; safe to call from anywhere.
import { getDisplayCurrency, isKnownCurrency, type CurrencyCode } from "./money-currency";

const SYMBOLS: Record<CurrencyCode, string> = { EUR: "€", USD: "$", GBP: "£", BGN: "lv" };

const twoDecimals = new Intl.NumberFormat("en-US", {
  minimumFractionDigits: 2,
  maximumFractionDigits: 2,
});
const wholeNumber = new Intl.NumberFormat("en-US", { maximumFractionDigits: 0 });

export function normalizeCurrency(code?: string | null): CurrencyCode {
  return isKnownCurrency(code) ? code : getDisplayCurrency();
}

export function currencySymbol(code?: string | null): string {
  return SYMBOLS[normalizeCurrency(code)];
}

export function formatMoney(amount: number, code?: string | null): string {
  return currencySymbol(code) + twoDecimals.format(amount);
}

// Scaled figures are rounded on the decimal amount (9,950,000 gives "10.0M"),
// using whole-number steps so binary fractions never round the wrong way.
function scaled(abs: number, unit: number, decimals: 0 | 1): string {
  if (decimals === 0) return String(Math.round(abs / unit));
  return (Math.round(abs / (unit / 10)) / 10).toFixed(1);
}

export function formatMoneyCompact(amount: number, code?: string | null): string {
  const sign = amount < 0 ? "-" : "";
  const abs = Math.abs(amount);
  const symbol = currencySymbol(code);
  if (abs >= 1_000_000) {
    return `${sign}${symbol}${scaled(abs, 1_000_000, abs < 10_000_000 ? 1 : 0)}M`;
  }
  if (abs >= 1_000) {
    return `${sign}${symbol}${scaled(abs, 1_000, abs < 100_000 ? 1 : 0)}K`;
  }
  return `${sign}${symbol}${wholeNumber.format(abs)}`;
}

export type CurrencyTotals = Map<CurrencyCode, number>;

export function sumByCurrency<T>(
  items: readonly T[],
  amountOf: (item: T) => number | null | undefined,
  currencyOf: (item: T) => string | null | undefined,
): CurrencyTotals {
  const totals: CurrencyTotals = new Map();
  for (const item of items) {
    const amount = amountOf(item);
    if (typeof amount !== "number" || !Number.isFinite(amount)) continue;
    const code = normalizeCurrency(currencyOf(item));
    totals.set(code, (totals.get(code) ?? 0) + amount);
  }
  return totals;
}

export function formatCurrencyTotals(totals: CurrencyTotals): string {
  if (totals.size === 0) return formatMoney(0);
  return [...totals].map(([code, total]) => formatMoney(total, code)).join(" + ");
}
