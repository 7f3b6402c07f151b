// A code push as the dialog shows it: the payload with safe types, the diff
// cut into one section per file, and the tone of each diff line. Pure.
export type PushPayload = {
  repo_full_name: string;
  branch: string;
  base: string;
  title: string;
  body: string;
  head_sha: string;
  note: string;
  commits: { sha: string; subject: string }[];
  diffstat: { files: number; insertions: number; deletions: number };
  files: string[];
  diff: string;
  diff_truncated: boolean;
};

const MAX_PATH = 500;

const text = (value: unknown): string => (typeof value === "string" ? value : "");
const count = (value: unknown): number => (typeof value === "number" && Number.isFinite(value) ? value : 0);

export function normalizePushPayload(payload: unknown): PushPayload {
  const p = payload && typeof payload === "object" ? (payload as Record<string, unknown>) : {};
  const stat = p.diffstat && typeof p.diffstat === "object" ? (p.diffstat as Record<string, unknown>) : {};
  const commits = Array.isArray(p.commits) ? p.commits : [];
  return {
    repo_full_name: text(p.repo_full_name),
    branch: text(p.branch),
    base: text(p.base),
    title: text(p.title),
    body: text(p.body),
    head_sha: text(p.head_sha),
    note: text(p.note),
    commits: commits
      .filter((c): c is Record<string, unknown> => typeof c === "object" && c !== null && typeof (c as { sha?: unknown }).sha === "string")
      .map((c) => ({ sha: c.sha as string, subject: text(c.subject) })),
    diffstat: { files: count(stat.files), insertions: count(stat.insertions), deletions: count(stat.deletions) },
    files: Array.isArray(p.files) ? p.files.filter((f): f is string => typeof f === "string").map((f) => f.slice(0, MAX_PATH)) : [],
    diff: text(p.diff),
    diff_truncated: p.diff_truncated === true,
  };
}

export type DiffSection = { path: string; text: string };

const HEADER = /^diff --git a\/(.*?) b\/(.*)$/;

export function splitDiffByFile(diff: string): DiffSection[] {
  if (diff.trim() === "") return [];
  const sections: string[] = [];
  let current: string[] = [];
  for (const line of diff.split("\n")) {
    if (line.startsWith("diff --git ") && current.length > 0) {
      sections.push(current.join("\n"));
      current = [];
    }
    current.push(line);
  }
  sections.push(current.join("\n"));
  return sections
    .filter((section) => section.trim() !== "")
    .map((section) => {
      let path = "";
      for (const line of section.split("\n")) {
        const match = HEADER.exec(line);
        if (match) {
          path = match[2] ?? "";
          break;
        }
      }
      return { path, text: section };
    });
}

export type DiffTone = "muted" | "added" | "removed" | "hunk" | "plain";

export function diffLineTone(line: string): DiffTone {
  if (line.startsWith("+++") || line.startsWith("---")) return "muted";
  if (line.startsWith("+")) return "added";
  if (line.startsWith("-")) return "removed";
  if (line.startsWith("@@")) return "hunk";
  if (line.startsWith("diff ") || line.startsWith("index ")) return "muted";
  return "plain";
}
