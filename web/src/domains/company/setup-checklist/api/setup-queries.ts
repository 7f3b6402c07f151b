// The setup checklist's own read: the labour-law pay rates.
export { useLaborLawPayRates } from "../../../../api/resources/company/labor-law-pay-rates";
