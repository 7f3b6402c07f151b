// `usePayrollReadiness`: the payroll setup check, read from the shared
// settings, components and pay-rate queries.
import { useSetupReplies } from "../company/setup-checklist/setup-readiness";
import { payrollReadiness, type PayrollReadiness } from "./readiness";

export function usePayrollReadiness(): PayrollReadiness {
  const { replies, isLoading } = useSetupReplies();
  return payrollReadiness(
    { company: replies.companySettings, payroll: replies.payrollSettings, components: replies.payrollComponents, rates: replies.laborLawRates },
    isLoading,
  );
}
