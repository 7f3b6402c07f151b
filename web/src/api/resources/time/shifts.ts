// Shift templates and the shifts assigned from them. Shift records may carry
// their identifiers as `{ $oid }` objects; they are read as text.
import { keepPreviousData, useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import { idText, withId } from "../../records/identity";
import type { AssignedShift, ShiftTemplate } from "../../records/time";
import type { QueryParams } from "../../url";
import { changeHook, crudHooks, listHook, type ReadOptions, type UpdateVariables } from "../query-factories";
import { mapPage, pageResource, type Id, type PageReply } from "../rest-resource";

export const shiftTemplateKeys = { all: ["shiftTemplates"] } as const;
export const assignedShiftKeys = { all: ["assignedShifts"] } as const;

// Shift records may carry their identifiers as `{ $oid }` objects.
const SHIFT_ID_FIELDS = ["_id", "employeeId", "templateId"] as const;

export function flattenShiftIds<T extends Record<string, unknown>>(record: T): T {
  if (!record || typeof record !== "object") return record;
  const copy: Record<string, unknown> = { ...record };
  for (const field of SHIFT_ID_FIELDS) {
    const value = copy[field];
    if (value !== null && typeof value === "object") copy[field] = idText(value);
  }
  if (copy.id !== null && typeof copy.id === "object") copy.id = idText(copy.id);
  return withId(copy) as T;
}

function shiftResource<T extends Record<string, unknown>>(base: string) {
  const inner = pageResource<T>(base);
  return {
    ...inner,
    getAll: async (params?: QueryParams): Promise<PageReply<T>> =>
      mapPage(await inner.getAll(params), flattenShiftIds),
    getAllPages: async (params?: QueryParams): Promise<T[]> =>
      (await inner.getAllPages(params)).map(flattenShiftIds),
    getById: async (id: Id): Promise<T> => flattenShiftIds(await inner.getById(id)),
  };
}

export const shiftTemplatesApi = shiftResource<ShiftTemplate & Record<string, unknown>>("/shift-templates");

export const assignedShiftsApi = {
  ...shiftResource<AssignedShift & Record<string, unknown>>("/assigned-shifts"),
  bulkAssign: (body: unknown) => apiClient.post<{ created?: number; replaced?: number }>("/assigned-shifts/bulk", body),
};

export function useShiftTemplates(options: ReadOptions = {}) {
  return useQuery({
    queryKey: shiftTemplateKeys.all,
    queryFn: () => shiftTemplatesApi.getAllPages(),
    enabled: options.enabled ?? true,
  });
}

const templates = crudHooks(shiftTemplateKeys.all, shiftTemplatesApi);
export const useCreateShiftTemplate = templates.useCreate;
export const useUpdateShiftTemplate = templates.useUpdate;
export const useDeleteShiftTemplate = templates.useDelete;

export const useAssignedShifts = listHook([...assignedShiftKeys.all, "all"] as const, assignedShiftsApi.getAllPages);

// The one-page form keeps showing the previous result while the next loads.
export function useAssignedShiftsPage(params?: QueryParams, options: ReadOptions = {}) {
  return useQuery({
    queryKey: [...assignedShiftKeys.all, params],
    queryFn: () => assignedShiftsApi.getAll(params),
    placeholderData: keepPreviousData,
    enabled: options.enabled ?? true,
  });
}

export const useBulkAssignShifts = changeHook((body: unknown) => assignedShiftsApi.bulkAssign(body), [assignedShiftKeys.all]);
export const useUpdateAssignedShift = changeHook(
  ({ id, data }: UpdateVariables) => assignedShiftsApi.update(id, data),
  [assignedShiftKeys.all],
);
export const useDeleteAssignedShift = changeHook((id: Id) => assignedShiftsApi.delete(id), [assignedShiftKeys.all]);
