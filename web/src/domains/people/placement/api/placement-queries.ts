// The roles and the placement change of the newcomers' dialog.
import { employeeKeys, employeesApi, teamKeys } from "../../../../api/resources/people/organisation";
import { roleKeys, rolesApi } from "../../../../api/resources/people/roles";
import { changeHook, listHook, type UpdateVariables } from "../../../../api/resources/query-factories";

export const useRoles = listHook(roleKeys.all, rolesApi.getAll);

export const usePlaceEmployee = changeHook(
  ({ id, data }: UpdateVariables) => employeesApi.place(id, data),
  [employeeKeys.all, teamKeys.all],
);
