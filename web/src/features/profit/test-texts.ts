// A stand-in translation for the profit suites: the key itself, with the
// English month names of the common namespace and the full-year label.
import type { TFunction } from "i18next";

const MONTHS: Record<string, string> = {
  monthJan: "Jan", monthFeb: "Feb", monthMar: "Mar", monthApr: "Apr", monthMay: "May", monthJun: "Jun",
  monthJul: "Jul", monthAug: "Aug", monthSep: "Sep", monthOct: "Oct", monthNov: "Nov", monthDec: "Dec",
};

export const testT = ((key: string, options?: Record<string, unknown>) => {
  if (key in MONTHS) return MONTHS[key];
  if (key === "fullYearLabel") return `Full Year ${String(options?.year)}`;
  return key;
}) as unknown as TFunction;
