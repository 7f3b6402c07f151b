// Small builders of employees, teams and departments for the placement tests.
import type { PlacementDepartment, PlacementEmployee, PlacementTeam } from "./placement-records";

type Extra<T> = Omit<T, "id" | "_id">;
// Ids as text, so the builders also fit the pickers' record shapes.
type Built<T> = Omit<T, "id" | "_id"> & { id: string };

export const person = (id: string, extra: Extra<PlacementEmployee> = {}): Built<PlacementEmployee> => ({ id, name: id, kind: "human", ...extra });

export const ai = (id: string, template: string, extra: Extra<PlacementEmployee> = {}): Built<PlacementEmployee> => ({
  id,
  name: id,
  ...extra,
  kind: "ai",
  ai: { template_key: template, ...extra.ai },
});

export const executive = (id: string, extra: Extra<PlacementEmployee> = {}) => ai(id, "executive", extra);

export const inactive = { status: { is_active: false } };

export const team = (id: string, extra: Extra<PlacementTeam> = {}): Built<PlacementTeam> => ({ id, name: id, ...extra });

export const department = (id: string, extra: Extra<PlacementDepartment> = {}): Built<PlacementDepartment> => ({ id, name: id, ...extra });
