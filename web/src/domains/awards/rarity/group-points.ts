// Points grouped in thousands the way the interface language writes them.
// One formatter per language: building one is far dearer than using it, and
// a department view formats a figure per member.
import { localeTag } from "../../../lib/date-locale";

const formatters = new Map<string, Intl.NumberFormat>();

export function groupPoints(points: number): string {
  const tag = localeTag();
  let formatter = formatters.get(tag);
  if (!formatter) {
    formatter = new Intl.NumberFormat(tag, { maximumFractionDigits: 0 });
    formatters.set(tag, formatter);
  }
  return formatter.format(points);
}
