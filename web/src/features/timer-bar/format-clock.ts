// Seconds as the bar's counter shows them: hours, minutes and seconds, each at
// least two digits. Pure.

const two = (n: number) => String(n).padStart(2, "0");

export function formatClock(totalSeconds: number): string {
  const s = Number.isFinite(totalSeconds) ? Math.max(0, Math.floor(totalSeconds)) : 0;
  return `${two(Math.floor(s / 3600))}:${two(Math.floor((s % 3600) / 60))}:${two(s % 60)}`;
}
