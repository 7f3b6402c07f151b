// How long ago a member last worked, in one whole unit rounded to the
// nearest, written in the interface language. Pure.
export type AgoUnit = "second" | "minute" | "hour" | "day" | "month" | "year";

export function agoParts(from: Date, now: Date): { value: number; unit: AgoUnit } {
  const seconds = Math.max(0, (now.getTime() - from.getTime()) / 1000);
  if (seconds < 60) return { value: Math.round(seconds), unit: "second" };
  const minutes = seconds / 60;
  if (minutes < 60) return { value: Math.round(minutes), unit: "minute" };
  const hours = minutes / 60;
  if (hours < 24) return { value: Math.round(hours), unit: "hour" };
  const days = hours / 24;
  if (days < 30) return { value: Math.round(days), unit: "day" };
  if (days < 365) {
    const months = Math.round(days / 30);
    return months >= 12 ? { value: 1, unit: "year" } : { value: months, unit: "month" };
  }
  return { value: Math.round(days / 365), unit: "year" };
}

export function agoText(from: Date, now: Date, locale: string): string {
  const { value, unit } = agoParts(from, now);
  return new Intl.NumberFormat(locale, { style: "unit", unit, unitDisplay: "long" }).format(value);
}
