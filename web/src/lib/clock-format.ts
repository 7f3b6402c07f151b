// The running counter's text (timer bar, dashboard title bar): hours,
// minutes and seconds, each at least two digits. Pure.

const two = (n: number) => String(n).padStart(2, "0");

export function formatClock(seconds: number): string {
  const total = Number.isFinite(seconds) && seconds > 0 ? Math.floor(seconds) : 0;
  const hours = Math.floor(total / 3600);
  const minutes = Math.floor((total % 3600) / 60);
  return `${two(hours)}:${two(minutes)}:${two(total % 60)}`;
}
