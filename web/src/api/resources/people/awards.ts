// Awards given to employees.
import type { Award } from "../../records/people";
import { changeHook, listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const awardKeys = { all: ["awards"] } as const;

export const awardsApi = pagedResource<Award>("/awards");

export const useAwards = listHook(awardKeys.all, awardsApi.getAll);
export const useCreateAward = changeHook((body: unknown) => awardsApi.create(body), [awardKeys.all]);
