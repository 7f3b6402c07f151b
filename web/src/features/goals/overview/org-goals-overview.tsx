// The organization tab's tree of departments, teams and members; until it
// lands, the members who own goals in the scope, each opening their goals.
import type { GoalView } from "../../../domains/goals/goal-view";

export type OrgGoalsOverviewProps = { goals: readonly GoalView[]; onEmployeeClick: (id: string, name: string) => void };

export function OrgGoalsOverview({ goals, onEmployeeClick }: OrgGoalsOverviewProps) {
  const owners = [...new Map(goals.map((g) => [g.owner_id, g.owner_name])).entries()];
  return (
    <ul className="flex flex-col gap-2">
      {owners.map(([id, name]) => (
        <li key={id}>
          <button type="button" onClick={() => onEmployeeClick(id, name)} className="w-full rounded-md border border-border bg-card px-4 py-2 text-left hover:bg-muted">
            {name || id}
          </button>
        </li>
      ))}
    </ul>
  );
}
