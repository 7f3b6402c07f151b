// The roles a member can hold in a project, and their categories (read by
// pages still to come).
import { listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const projectRoleKeys = { all: ["projectRoles"] } as const;
export const projectRoleCategoryKeys = { all: ["projectRoleCategories"] } as const;

export const projectRolesApi = pagedResource<Record<string, unknown>>("/project-roles");

export const useProjectRoles = listHook(projectRoleKeys.all, projectRolesApi.getAll);
