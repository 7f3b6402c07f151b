// The one way the budget screens save a project's budget record. A save
// builds the outgoing record at the moment of the click from the newest
// copy the cache holds (a write still in flight counts as newest), so no
// editor sends back a budget older than what another tab, window or
// realtime refetch already brought in; editors hold only their own fields.
// While the request runs the sent record stays in the cached project, even
// when a refetch lands before the service has stored it; once the request
// settles the projects are read again and the service's answer wins.
import { useQueryClient, type QueryClient } from "@tanstack/react-query";
import { useState } from "react";

import { entityId } from "../../../api/records/identity";
import type { Project } from "../../../api/records/work";
import { markStale } from "../../../api/resources/query-factories";
import { projectKeys, useUpdateProject } from "../../../api/resources/work/projects";
import { budgetRecordOf, type BudgetRecord } from "./budget-record";
import type { BudgetChange } from "./budget-writes";
import { freshestCachedProject } from "./freshest-project";

type InFlight = { token: number; budget: BudgetRecord };
type ClientWrites = { byProject: Map<string, InFlight>; unsubscribe: () => void };

const writesOf = new WeakMap<QueryClient, ClientWrites>();
let nextToken = 1;

const isProjectsKey = (key: readonly unknown[]) => key[0] === projectKeys.all[0];

const sameRecord = (a: unknown, b: unknown) => a === b || JSON.stringify(a) === JSON.stringify(b);

function withBudget(data: unknown, projectId: string, budget: BudgetRecord): unknown {
  const swap = (item: unknown): unknown => {
    if (item === null || typeof item !== "object" || entityId(item as Project) !== projectId) return item;
    const project = item as Project;
    // The cache shares structure, so what it holds is a copy: compared by value.
    return sameRecord(project.budget, budget) ? project : { ...project, budget_structure: budget, budget };
  };
  if (Array.isArray(data)) {
    const next = data.map(swap);
    return next.some((item, index) => item !== data[index]) ? next : data;
  }
  return swap(data);
}

function overlay(queryClient: QueryClient, projectId: string, budget: BudgetRecord, key?: readonly unknown[]) {
  const queries = key ? [queryClient.getQueryCache().find({ queryKey: key, exact: true })] : queryClient.getQueryCache().findAll({ queryKey: projectKeys.all });
  for (const query of queries) {
    if (!query || query.state.data === undefined) continue;
    const next = withBudget(query.state.data, projectId, budget);
    // Same data back means nothing to put in, which also ends the echo of
    // our own update through the cache's listener.
    if (next !== query.state.data) queryClient.setQueryData(query.queryKey, next, { updatedAt: query.state.dataUpdatedAt });
  }
}

function writesFor(queryClient: QueryClient): ClientWrites {
  const known = writesOf.get(queryClient);
  if (known) return known;
  const byProject = new Map<string, InFlight>();
  const unsubscribe = queryClient.getQueryCache().subscribe((event) => {
    if (event.type !== "updated" || event.action.type !== "success" || !isProjectsKey(event.query.queryKey)) return;
    for (const [projectId, write] of byProject) overlay(queryClient, projectId, write.budget, event.query.queryKey);
  });
  const writes = { byProject, unsubscribe };
  writesOf.set(queryClient, writes);
  return writes;
}

// The record a save starts from: the one still being sent, else the newest
// cached copy, else the caller's own.
export function latestBudget(queryClient: QueryClient, project: Project): BudgetRecord {
  const projectId = entityId(project);
  const inFlight = writesOf.get(queryClient)?.byProject.get(projectId);
  if (inFlight) return inFlight.budget;
  return budgetRecordOf(freshestCachedProject(queryClient, projectId) ?? project);
}

export type BudgetWriter = {
  // Resolves once the service has stored the record; rejects when it did not.
  save: (change: BudgetChange) => Promise<void>;
  isSaving: boolean;
};

export function useBudgetWriter(project: Project): BudgetWriter {
  const queryClient = useQueryClient();
  const update = useUpdateProject();
  const [running, setRunning] = useState(0);

  const save = async (change: BudgetChange) => {
    const projectId = entityId(project);
    const budget = change(latestBudget(queryClient, project));
    const writes = writesFor(queryClient);
    const token = nextToken++;
    writes.byProject.set(projectId, { token, budget });
    overlay(queryClient, projectId, budget);
    setRunning((n) => n + 1);
    try {
      await update.mutateAsync({ id: projectId, data: { budget_structure: budget } });
    } catch (error) {
      // The sent record was never stored: read back what the service holds.
      void markStale(queryClient, [projectKeys.all]);
      throw error;
    } finally {
      if (writes.byProject.get(projectId)?.token === token) writes.byProject.delete(projectId);
      setRunning((n) => n - 1);
    }
  };

  return { save, isSaving: running > 0 };
}
