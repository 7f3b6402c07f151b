// Where calendar items sit in the hour grids: side-by-side columns for the
// personal grids, stacked lanes for the team day view. An item whose end is
// at or before its start runs past midnight.

export type ClockSpan = { startHour: number; startMinute: number; endHour: number; endMinute: number };
export type ColumnPlacement = { column: number; columns: number };
export type LanePlacement = { lane: number; lanes: number };

const MINUTES_PER_DAY = 1440;

function minutesSpan(item: ClockSpan): [number, number] {
  const start = item.startHour * 60 + item.startMinute;
  let end = item.endHour * 60 + item.endMinute;
  if (end <= start) end += MINUTES_PER_DAY;
  return [start, end];
}

export function hoursSpan(item: ClockSpan): [number, number] {
  const start = item.startHour + item.startMinute / 60;
  let end = item.endHour + item.endMinute / 60;
  if (end <= start) end += 24;
  return [start, end];
}

// One placement per item, in the order given.
export function layoutColumns(items: readonly ClockSpan[]): ColumnPlacement[] {
  const spans = items.map((item, index) => ({ index, span: minutesSpan(item) }));
  spans.sort((a, b) => a.span[0] - b.span[0] || a.span[1] - b.span[1]);
  const columnEnds: number[] = [];
  const column = new Array<number>(items.length);
  for (const { index, span } of spans) {
    let c = columnEnds.findIndex((end) => end <= span[0]);
    if (c < 0) c = columnEnds.push(0) - 1;
    columnEnds[c] = span[1];
    column[index] = c;
  }
  const result = new Array<ColumnPlacement>(items.length);
  let cluster: number[] = [];
  let latestEnd = -Infinity;
  const close = () => {
    const columns = Math.max(...cluster.map((i) => column[i] ?? 0)) + 1;
    for (const i of cluster) result[i] = { column: column[i] ?? 0, columns };
    cluster = [];
  };
  for (const { index, span } of spans) {
    if (cluster.length && span[0] >= latestEnd) {
      close();
      latestEnd = -Infinity;
    }
    cluster.push(index);
    latestEnd = Math.max(latestEnd, span[1]);
  }
  if (cluster.length) close();
  return result;
}

export function layoutLanes(items: readonly ClockSpan[]): LanePlacement[] {
  const spans = items.map((item, index) => ({ index, span: hoursSpan(item) }));
  spans.sort((a, b) => a.span[0] - b.span[0]);
  const result = new Array<LanePlacement>(items.length);
  let cluster: Array<{ index: number; lane: number }> = [];
  let laneEnds: number[] = [];
  let latestEnd = -Infinity;
  const close = () => {
    for (const { index, lane } of cluster) result[index] = { lane, lanes: laneEnds.length };
    cluster = [];
    laneEnds = [];
  };
  for (const { index, span } of spans) {
    if (cluster.length && span[0] >= latestEnd) {
      close();
      latestEnd = -Infinity;
    }
    let lane = laneEnds.findIndex((end) => end <= span[0]);
    if (lane < 0) lane = laneEnds.push(0) - 1;
    laneEnds[lane] = span[1];
    cluster.push({ index, lane });
    latestEnd = Math.max(latestEnd, span[1]);
  }
  if (cluster.length) close();
  return result;
}

export type HourGrid = { hourStart: number; rows: number; rowHeight: number; firstHour: number; lastHour: number };

// The week grid shows 07:00-22:00 and draws items starting 06:00-21:59; the
// day grid 06:00-23:00 and items starting up to 22:59.
export const WEEK_GRID: HourGrid = { hourStart: 7, rows: 15, rowHeight: 56, firstHour: 6, lastHour: 21 };
export const DAY_GRID: HourGrid = { hourStart: 6, rows: 17, rowHeight: 64, firstHour: 6, lastHour: 22 };

// Top and height as fractions of the grid, or undefined when nothing of the
// item is inside it.
export function gridBox(item: ClockSpan, grid: HourGrid): { top: number; height: number } | undefined {
  if (item.startHour < grid.firstHour || item.startHour > grid.lastHour) return undefined;
  const start = item.startHour + item.startMinute / 60;
  let end = item.endHour + item.endMinute / 60;
  if (end <= start) end = 24;
  const top = Math.max(0, start - grid.hourStart);
  const bottom = Math.min(grid.rows, end - grid.hourStart);
  if (bottom <= top) return undefined;
  return { top: top / grid.rows, height: Math.max(0.02, (bottom - top) / grid.rows) };
}

// Shorter items lie above longer ones.
export function stackOrder(kind: string, item: ClockSpan): number {
  if (kind === "shift") return 10;
  if (kind === "break") return 5;
  const [start, end] = hoursSpan(item);
  return Math.round(20 + 10 / Math.max(end - start, 0.25));
}
