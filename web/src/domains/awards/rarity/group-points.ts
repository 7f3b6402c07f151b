// Points grouped in thousands the way the interface language writes them.
import { localeTag } from "../../../lib/date-locale";

export function groupPoints(points: number): string {
  return new Intl.NumberFormat(localeTag(), { maximumFractionDigits: 0 }).format(points);
}
