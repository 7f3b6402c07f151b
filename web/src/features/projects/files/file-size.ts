// A byte count as people read it: "0 B" for nothing, else in the largest
// unit (B, KB, MB, GB, TB, steps of 1024) the count reaches, one decimal
// below 100 and none from 100 on (1.5 KB, 150 KB, 25.0 MB).
const UNITS = ["B", "KB", "MB", "GB", "TB"] as const;

export function formatFileSize(bytes: number | null | undefined): string {
  if (!bytes || !Number.isFinite(bytes) || bytes <= 0) return "0 B";
  let unit = 0;
  while (unit < UNITS.length - 1 && bytes >= 1024 ** (unit + 1)) unit += 1;
  const value = bytes / 1024 ** unit;
  return `${value < 100 ? value.toFixed(1) : value.toFixed(0)} ${UNITS[unit]}`;
}
