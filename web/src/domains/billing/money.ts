// Money as the billing screens count it. Amounts arrive as double-precision
// numbers in their record's currency; every comparison and every sum goes
// through whole cents, so 33.37 + 66.73 is exactly 100.10 and a payment of
// the shown balance is never refused by a binary remainder. Amounts of
// different currencies are never added here: callers group by currency
// first. Pure functions.
import { normalizeCurrency, type CurrencyTotals } from "../../lib/money-format";


// Whole cents of an amount: times 100, halves going up. Anything that is
// not a finite number counts as 0.
export function toCents(amount: unknown): number {
  const value = typeof amount === "number" ? amount : Number(amount);
  if (!Number.isFinite(value)) return 0;
  return Math.round(value * 100);
}

export function fromCents(cents: number): number {
  return cents / 100;
}

// An amount rounded to cents: 0.125 gives 0.13, and 1.005, whose double lies
// just below it, gives 1.00.
export function roundCents(amount: number): number {
  return fromCents(toCents(amount));
}

// The sum of amounts of one currency, added in cents.
export function sumAmounts(amounts: readonly number[]): number {
  let cents = 0;
  for (const amount of amounts) cents += toCents(amount);
  return fromCents(cents);
}

// What is left to pay, in cents; never below 0.
export function balanceCents(amount: number, paid: number): number {
  return Math.max(0, toCents(amount) - toCents(paid));
}

// Totals per currency, each added in cents, in the order the currencies
// are first met; written with `formatCurrencyTotals`.
export function totalsByCurrency<T>(items: readonly T[], amountOf: (item: T) => number, currencyOf: (item: T) => string): CurrencyTotals {
  const cents: CurrencyTotals = new Map();
  for (const item of items) {
    const code = normalizeCurrency(currencyOf(item));
    cents.set(code, (cents.get(code) ?? 0) + toCents(amountOf(item)));
  }
  return new Map([...cents].map(([code, total]) => [code, fromCents(total)]));
}
