// What the exports of a project's lists share: the file name built from the
// project's name and the time written in local time. Pure.
import { format, isValid } from "date-fns";

// "Q3 / Launch!" with "activity" gives "q3-launch--activity".
export function projectExportName(projectName: string | null | undefined, suffix: string): string {
  const base = (projectName || "project").replace(/[^A-Za-z0-9-]+/g, "-").toLowerCase();
  return `${base}-${suffix}`;
}

// Local time, the stored text when it cannot be read.
export function exportTimestamp(value: string | null | undefined): string {
  const date = new Date(value ?? "");
  return value && isValid(date) ? format(date, "yyyy-MM-dd HH:mm:ss") : (value ?? "");
}
