// The profit charts' compact money: the symbol, then thousands with "k" and
// millions with "M". Pure.
import { currencySymbol } from "../../lib/money-format";

// Rounded on whole steps of the shown unit so that 9,999 gives 10.0k, not 9.10k.
function scaled(abs: number, unit: number, decimals: 0 | 1): string {
  if (decimals === 0) return String(Math.round(abs / unit));
  return (Math.round(abs / (unit / 10)) / 10).toFixed(1);
}

export function formatProfitShort(value: number, currency?: string | null): string {
  const symbol = currencySymbol(currency);
  const sign = value < 0 ? "-" : "";
  const abs = Math.abs(value);
  if (abs >= 1_000_000) return `${sign}${symbol}${scaled(abs, 1_000_000, 1)}M`;
  if (abs >= 1_000) return `${sign}${symbol}${scaled(abs, 1_000, abs < 10_000 ? 1 : 0)}k`;
  return `${sign}${symbol}${Math.round(abs)}`;
}

// The dialogs' value axis: thousands without decimals and "k", no symbol.
export function formatThousands(value: number): string {
  return `${Math.round(value / 1000)}k`;
}

// Axis ticks on whole thousands, at most five steps from 0, so that no two
// ticks read alike once written in thousands.
export function thousandTicks(max: number): number[] {
  const thousands = Math.max(1, Math.ceil(max / 1000));
  const step = Math.ceil(thousands / 4) * 1000;
  const top = Math.ceil((thousands * 1000) / step) * step;
  return Array.from({ length: top / step + 1 }, (_, i) => i * step);
}
