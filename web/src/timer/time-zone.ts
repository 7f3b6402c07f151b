// Wall-clock arithmetic in the employee's time zone: offsets, dates, hours and
// the instant of a wall time, honouring IANA zone names and daylight-saving
// changes. A missing or unknown zone means the machine's own zone. Pure
// functions; the formatters, and the last offset read, are kept per zone
// because the timer asks for them every second.

const HOUR_MS = 3_600_000;
const DAY_MS = 86_400_000;

const formatters = new Map<string, Intl.DateTimeFormat | null>();

function formatterFor(zone: string): Intl.DateTimeFormat | null {
  if (formatters.has(zone)) return formatters.get(zone) ?? null;
  let made: Intl.DateTimeFormat | null = null;
  try {
    made = new Intl.DateTimeFormat("en-US", {
      timeZone: zone,
      hourCycle: "h23",
      year: "numeric",
      month: "2-digit",
      day: "2-digit",
      hour: "2-digit",
      minute: "2-digit",
      second: "2-digit",
    });
  } catch {
    made = null;
  }
  formatters.set(zone, made);
  return made;
}

export function isValidZone(zone: string | null | undefined): zone is string {
  return typeof zone === "string" && zone.length > 0 && formatterFor(zone) !== null;
}

// The last offset read for each zone and the UTC minute it was read in. A
// zone's offsets are whole minutes and change on a whole minute, so one
// minute has one offset; the timer asks every second, and formatting the
// parts is most of what its second costs.
const lastOffsets = new Map<string, { minute: number; offset: number }>();

function offsetFromParts(zone: string, instant: number): number {
  const parts = formatterFor(zone)!.formatToParts(new Date(instant));
  const get = (type: string) => Number(parts.find((p) => p.type === type)?.value ?? 0);
  const wall = Date.UTC(get("year"), get("month") - 1, get("day"), get("hour") % 24, get("minute"), get("second"));
  const whole = instant - (((instant % 1000) + 1000) % 1000);
  return Math.round((wall - whole) / 60_000);
}

// Whole minutes by which the zone's wall clock is ahead of UTC at `instant`.
export function tzOffsetMinutes(zone: string | null | undefined, instant: number): number | null {
  if (!isValidZone(zone) || !Number.isFinite(instant)) return null;
  const minute = Math.floor(instant / 60_000);
  const last = lastOffsets.get(zone);
  if (last !== undefined && last.minute === minute) return last.offset;
  const offset = offsetFromParts(zone, instant);
  lastOffsets.set(zone, { minute, offset });
  return offset;
}

// The offset of the zone, or of the machine's zone when it has none.
function offsetOrMachine(zone: string | null | undefined, instant: number): number {
  return tzOffsetMinutes(zone, instant) ?? -new Date(instant).getTimezoneOffset();
}

function mod(value: number, by: number): number {
  return ((value % by) + by) % by;
}

function localMs(instant: number, zone: string | null | undefined): number {
  return instant + offsetOrMachine(zone, instant) * 60_000;
}

const pad = (n: number, width = 2) => String(n).padStart(width, "0");

export function dateInZone(instant: number, zone?: string | null): string {
  const d = new Date(localMs(instant, zone));
  return `${pad(d.getUTCFullYear(), 4)}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`;
}

export function hourInZone(instant: number, zone?: string | null): number {
  return Math.floor(mod(localMs(instant, zone), DAY_MS) / HOUR_MS);
}

// Milliseconds from `instant` to the end of the local clock hour it lies in.
export function msToHourEnd(instant: number, zone?: string | null): number {
  return HOUR_MS - mod(localMs(instant, zone), HOUR_MS);
}

const DATE_RE = /^(\d{4})-(\d{2})-(\d{2})$/;
const WALL_RE = /^(\d{1,2}):(\d{2})$/;

function parseDate(date: string): [number, number, number] | null {
  const m = DATE_RE.exec(date);
  if (!m) return null;
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  const check = new Date(Date.UTC(y, mo - 1, d));
  if (check.getUTCMonth() !== mo - 1 || check.getUTCDate() !== d) return null;
  return [y, mo, d];
}

export function parseWallTime(text: string): [number, number] | null {
  const m = WALL_RE.exec(text);
  if (!m) return null;
  const [h, mi] = [Number(m[1]), Number(m[2])];
  if (h > 23 || mi > 59) return null;
  return [h, mi];
}

export function addDaysToDate(date: string, days: number): string {
  const parts = parseDate(date);
  if (!parts) return date;
  const d = new Date(Date.UTC(parts[0], parts[1] - 1, parts[2] + days));
  return `${pad(d.getUTCFullYear(), 4)}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())}`;
}

// The instant at which the zone's clock shows `wall` on `date`. Near a
// daylight-saving edge the offset is taken twice: once at the naive instant,
// then at the corrected one.
export function zonedTimeToInstant(date: string, wall: string, zone?: string | null): number | null {
  const d = parseDate(date);
  const t = parseWallTime(wall);
  if (!d || !t) return null;
  if (!isValidZone(zone)) return new Date(d[0], d[1] - 1, d[2], t[0], t[1]).getTime();
  const naive = Date.UTC(d[0], d[1] - 1, d[2], t[0], t[1]);
  const first = tzOffsetMinutes(zone, naive)!;
  let instant = naive - first * 60_000;
  const second = tzOffsetMinutes(zone, instant)!;
  if (second !== first) instant = naive - second * 60_000;
  return instant;
}
