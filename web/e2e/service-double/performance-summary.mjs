// The service's performance summary, computed from the double's time
// entries: one row per bucket of the period that holds `date` (the hours of
// a day, the weekdays of its week from Monday, the days of its month, the
// months of its year), with the minutes per state, per source and the count
// of hand-edited records. Dates are the entries' calendar dates.

const STATES = ["productive", "idle", "break", "overtime"];
const SOURCES = ["auto", "manual", "corrected", "mixed"];

/** @param {string} iso */
const dayOf = (iso) => new Date(`${iso.slice(0, 10)}T00:00:00Z`);

/**
 * Which bucket an entry's date falls in, or null outside the period.
 * @param {string} entryDate @param {string} date @param {string} period
 */
function bucketOf(entryDate, date, period) {
  const day = dayOf(entryDate);
  const at = dayOf(date);
  if (period === "week") {
    const monday = new Date(at.getTime() - ((at.getUTCDay() + 6) % 7) * 86_400_000);
    const offset = Math.round((day.getTime() - monday.getTime()) / 86_400_000);
    return offset >= 0 && offset < 7 ? offset : null;
  }
  if (period === "month") {
    return day.getUTCFullYear() === at.getUTCFullYear() && day.getUTCMonth() === at.getUTCMonth() ? day.getUTCDate() - 1 : null;
  }
  if (period === "year") return day.getUTCFullYear() === at.getUTCFullYear() ? day.getUTCMonth() : null;
  return entryDate.slice(0, 10) === date.slice(0, 10) ? -1 : null;
}

/**
 * @param {Record<string, any>[]} entries the entries to count (one person's or a team's)
 * @param {string} date yyyy-MM-dd
 * @param {string} period day, week, month or year
 */
export function performanceSummary(entries, date, period) {
  /** @type {Map<number, Record<string, any>>} */
  const rows = new Map();
  const row = (/** @type {number} */ index) => {
    let r = rows.get(index);
    if (!r) {
      r = { period: index, productive: 0, idle: 0, break: 0, overtime: 0, bySource: Object.fromEntries(SOURCES.map((s) => [s, 0])), edited: 0 };
      rows.set(index, r);
    }
    return r;
  };
  for (const entry of entries) {
    if (typeof entry.date !== "string") continue;
    const bucket = bucketOf(entry.date, date, period);
    if (bucket === null) continue;
    for (const [hour, states] of Object.entries(entry.hours ?? {})) {
      for (const state of STATES) {
        const record = states?.[state];
        const minutes = Number(record?.duration) / 60;
        if (!(minutes > 0)) continue;
        const r = row(bucket === -1 ? Number(hour) : bucket);
        r[state] += minutes;
        const source = SOURCES.includes(record.source) ? record.source : "auto";
        r.bySource[source] += minutes;
        if (source === "manual" || source === "corrected") r.edited += 1;
      }
    }
  }
  return [...rows.values()].sort((a, b) => a.period - b.period);
}
