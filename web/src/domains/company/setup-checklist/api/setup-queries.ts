// The setup checklist's own read: the labour-law pay rates.
import { laborLawPayRateKeys, laborLawPayRatesApi } from "../../../../api/resources/company/labor-law-pay-rates";
import { listHook } from "../../../../api/resources/query-factories";

export const useLaborLawPayRates = listHook(laborLawPayRateKeys.all, laborLawPayRatesApi.getAll);
