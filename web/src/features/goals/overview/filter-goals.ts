// The search and filter rule of the goals page, shared by its own list, a
// member's list on the organization tab and the export, so the three always
// agree on which goals pass. Pure.

export type FilterableGoal = {
  title: string;
  description: string;
  owner_name: string;
  status: string;
  type: string;
};

// The filter's "active" means work that is open and not flagged: at-risk and
// overdue goals have filters of their own.
const ACTIVE_FILTER_STATUSES: ReadonlySet<string> = new Set(["in_progress", "not_started"]);
const OWN_FILTER_STATUSES: ReadonlySet<string> = new Set(["completed", "at_risk", "overdue", "failed"]);

function matchesSearch(goal: FilterableGoal, needle: string): boolean {
  return [goal.title, goal.description, goal.owner_name].some((text) => text.toLowerCase().includes(needle));
}

function matchesStatus(goal: FilterableGoal, status: string): boolean {
  if (status === "active") return ACTIVE_FILTER_STATUSES.has(goal.status);
  if (OWN_FILTER_STATUSES.has(status)) return goal.status === status;
  return true;
}

export function filterGoals<G extends FilterableGoal>(goals: readonly G[], search: string, status: string, type: string): G[] {
  // A search that is only blanks filters nothing; one with text is matched as
  // typed, so a trailing blank narrows to words followed by one.
  const needle = search.trim() === "" ? null : search.toLowerCase();
  return goals.filter(
    (goal) =>
      (needle === null || matchesSearch(goal, needle)) &&
      matchesStatus(goal, status) &&
      (type === "all" || goal.type === type),
  );
}
