// Translation keys of the calendar panels (common namespace), Monday first.

export const WEEKDAY_KEYS = ["dayMon", "dayTue", "dayWed", "dayThu", "dayFri", "daySat", "daySun"] as const;

export const MONTH_KEYS = [
  "monthJanuary",
  "monthFebruary",
  "monthMarch",
  "monthApril",
  "monthMay",
  "monthJune",
  "monthJuly",
  "monthAugust",
  "monthSeptember",
  "monthOctober",
  "monthNovember",
  "monthDecember",
] as const;

const SHORT = ["monthJan", "monthFeb", "monthMar", "monthApr", "", "monthJun", "monthJul", "monthAug", "monthSep", "monthOct", "monthNov", "monthDec"];

// May's short name is its own key in the month panel, and the full name's key
// in the quarter selector's month menu.
export const MONTH_SHORT_KEYS = SHORT.map((k) => k || "monthMayShort");
export const MONTH_MENU_KEYS = SHORT.map((k) => k || "monthMay");
