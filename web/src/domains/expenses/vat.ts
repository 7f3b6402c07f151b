// The VAT and total of a vendor bill as its form shows and sends them: the
// VAT rounded to cents first, then the total of net and VAT rounded again,
// halves going up, in double precision and in that order, so the figure on
// screen is the one stored. Pure.

// A number field's text as a number; empty or unreadable text is 0.
export function fieldAmount(value: unknown): number {
  if (typeof value === "number") return Number.isFinite(value) ? value : 0;
  if (typeof value !== "string" || value.trim() === "") return 0;
  const n = Number(value);
  return Number.isFinite(n) ? n : 0;
}

export type BillTotals = { net: number; vat: number; total: number };

export function billTotals(amount: unknown, rate: unknown): BillTotals {
  const net = fieldAmount(amount);
  const vatRate = fieldAmount(rate);
  const vat = Math.round(((net * vatRate) / 100) * 100) / 100;
  const total = Math.round((net + vat) * 100) / 100;
  return { net, vat, total };
}

// The VAT of an amount billed on at a rate, to cents.
export function vatOf(amount: number, rate: number): number {
  return Math.round(((amount * rate) / 100) * 100) / 100;
}
