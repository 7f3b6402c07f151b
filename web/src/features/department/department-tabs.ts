// The department page's views and the address that names one: `tab` picks
// the view (performance when missing or not offered to the viewer), and
// choosing a view keeps `team` only for the teams view, which keeps its open
// members dialog there. Pure.
import type { DepartmentView } from "./department-export";

export const DEPARTMENT_TABS: readonly { id: DepartmentView; labelKey: string }[] = [
  { id: "performance", labelKey: "tabPerformance" },
  { id: "teams", labelKey: "tabTeams" },
  { id: "projects", labelKey: "tabAssignments" },
];

export function offeredViews(isTeamLeaderOrAbove: boolean): DepartmentView[] {
  return DEPARTMENT_TABS.map((tab) => tab.id).filter((id) => id !== "projects" || isTeamLeaderOrAbove);
}

export function shownView(tab: string | null, offered: readonly DepartmentView[]): DepartmentView {
  return offered.find((id) => id === tab) ?? "performance";
}

export function addressForView(current: URLSearchParams, view: DepartmentView): URLSearchParams {
  const next = new URLSearchParams(current);
  next.set("tab", view);
  if (view !== "teams") next.delete("team");
  return next;
}
