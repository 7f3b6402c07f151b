// Milestones of a project.
import type { Milestone } from "../../records/work";
import { crudHooks, listHook, listQuery } from "../query-factories";
import { pagedResource } from "../rest-resource";
import { projectKeys } from "./projects";

export const milestoneKeys = { all: ["milestones"] } as const;

export const milestonesApi = pagedResource<Milestone>("/milestones");

export const milestonesQuery = listQuery(milestoneKeys.all, milestonesApi.getAll);
export const useMilestones = listHook(milestoneKeys.all, milestonesApi.getAll);
const milestones = crudHooks(milestoneKeys.all, milestonesApi, [projectKeys.all]);
export const useCreateMilestone = milestones.useCreate;
export const useUpdateMilestone = milestones.useUpdate;
export const useDeleteMilestone = milestones.useDelete;
