// Roles and the permission presets a role starts from.
import { useQuery } from "@tanstack/react-query";

import { apiClient } from "../../client";
import type { PermissionMap, Role } from "../../records/people";
import { seg } from "../../url";
import { changeHook, crudHooks, listHook } from "../query-factories";
import { pagedResource, type Id } from "../rest-resource";
import { employeeKeys } from "./organisation";

export const roleKeys = { all: ["roles"] } as const;
export const permissionPresetKeys = { all: ["permission-presets"] } as const;

export const rolesApi = {
  ...pagedResource<Role>("/roles"),
  propagatePermissions: (id: Id, body?: unknown) =>
    apiClient.post<unknown>(`/roles/${seg(id)}/propagate-permissions`, body),
  getPermissionPresets: () => apiClient.get<Record<string, PermissionMap> | unknown[]>("/roles/permission-presets"),
};


export function usePermissionPresets() {
  return useQuery({ queryKey: permissionPresetKeys.all, queryFn: rolesApi.getPermissionPresets, staleTime: Infinity });
}

export const useRoles = listHook(roleKeys.all, rolesApi.getAll);

const roles = crudHooks(roleKeys.all, rolesApi);
export const useCreateRole = roles.useCreate;
export const useUpdateRole = roles.useUpdate;
export const useDeleteRole = changeHook(
  (target: Id | { id: Id }) => rolesApi.delete(typeof target === "object" ? target.id : target),
  [roleKeys.all],
);
export const usePropagateRolePermissions = changeHook(
  ({ id, data }: { id: Id; data?: unknown }) => rolesApi.propagatePermissions(id, data),
  [roleKeys.all, employeeKeys.all],
);
