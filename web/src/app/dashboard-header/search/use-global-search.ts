// `useGlobalSearch`: the debounced text, the categories on offer and the
// merged rows. The list queries are asked only while the box is active and
// the settled text is long enough; each taking-part category sends the text
// with the row limit of the current choice. Rows belong to the text in the
// field: while it differs from the one they were found for, there are none
// (the list says it is searching), so rows of an old text cannot be opened.
import { useMemo } from "react";

import { useClients } from "../../../api/resources/clients/clients";
import { useDepartments, useEmployees, useTeams } from "../../../api/resources/people/organisation";
import { useRoles } from "../../../api/resources/people/roles";
import { useProjects } from "../../../api/resources/work/projects";
import { useTasks } from "../../../api/resources/work/tasks";
import { usePermissions } from "../../../domains/people/permissions/use-permissions";
import { useDebouncedValue } from "../../../lib/use-debounced-value";
import {
  categoriesTakingPart,
  effectiveChoice,
  isActiveEmployee,
  limitFor,
  mergeResults,
  offeredCategories,
  SEARCH_DEBOUNCE_MS,
  SEARCH_MIN_CHARS,
  type SearchCategory,
  type SearchChoice,
  type SearchResult,
} from "./search-results";

export type GlobalSearchState = {
  offered: SearchCategory[];
  choice: SearchChoice;
  active: boolean;
  loading: boolean;
  results: SearchResult[];
};

export function useGlobalSearch(text: string, chosen: SearchChoice, focused: boolean): GlobalSearchState {
  const checks = usePermissions();
  const everyone = useEmployees();
  const activeEmployees = useMemo(() => (everyone.data ?? []).filter(isActiveEmployee).length, [everyone.data]);
  const offered = useMemo(
    () =>
      offeredCategories({
        activeEmployees: everyone.data ? activeEmployees : 0,
        canViewClients: checks.canViewClients(),
        atLeastManager: checks.isAtLeast("mLevelExecutive"),
      }),
    [everyone.data, activeEmployees, checks],
  );
  const choice = effectiveChoice(chosen, offered);
  const settled = useDebouncedValue(text, SEARCH_DEBOUNCE_MS);
  const active = focused && text.trim().length >= SEARCH_MIN_CHARS;
  const typing = settled !== text;
  const taking = active && !typing ? categoriesTakingPart(choice, offered) : [];
  const params = { search: settled, limit: limitFor(choice) };
  const on = (c: SearchCategory) => ({ enabled: taking.includes(c) });

  const answers = {
    employees: useEmployees(params, on("employees")),
    teams: useTeams(params, on("teams")),
    departments: useDepartments(params, on("departments")),
    projects: useProjects(params, on("projects")),
    clients: useClients(params, on("clients")),
    tasks: useTasks(params, on("tasks")),
    roles: useRoles(params, on("roles")),
  };
  const loading = (active && typing) || taking.some((c) => answers[c].isLoading);
  const data: Partial<Record<SearchCategory, unknown>> = {};
  for (const c of taking) if (answers[c].data !== undefined) data[c] = answers[c].data;
  const key = taking.map((c) => `${c}:${answers[c].dataUpdatedAt}`).join("|");
  // Keyed by the answers' update stamps, so that a re-render with the same
  // answers keeps the same rows (and the highlight on them).
  const results = useMemo(() => (taking.length > 0 ? mergeResults(choice, data) : []), [taking.length, choice, key]);
  return { offered, choice, active, loading, results };
}
