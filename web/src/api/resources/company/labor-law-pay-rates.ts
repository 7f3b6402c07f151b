// The pay rates labour law sets for overtime, nights and holidays.
import type { LaborLawPayRate } from "../../records/time";
import { crudHooks, listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const laborLawPayRateKeys = { all: ["laborLawPayRates"] } as const;

export const laborLawPayRatesApi = pagedResource<LaborLawPayRate>("/labor-law-pay-rates");

const payRates = crudHooks(laborLawPayRateKeys.all, laborLawPayRatesApi);
export const useCreateLaborLawPayRate = payRates.useCreate;
export const useUpdateLaborLawPayRate = payRates.useUpdate;
export const useDeleteLaborLawPayRate = payRates.useDelete;

export const useLaborLawPayRates = listHook(laborLawPayRateKeys.all, laborLawPayRatesApi.getAll);
