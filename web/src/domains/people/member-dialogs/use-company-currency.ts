// The company's currency, in which member pay is set: the first settings
// record's default currency, "EUR" when there is none.
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { companyCurrency } from "../add-member/add-member-rules";

export function useCompanyCurrency(enabled = true): string {
  return companyCurrency(useCompanySettings({ enabled }).data);
}
