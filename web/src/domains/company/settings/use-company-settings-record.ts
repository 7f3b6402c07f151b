// `useCompanySettingsRecord`: the workspace's one company settings record
// (the first of the service's list), the id it is changed under, and whether
// it is still loading.
import { idText } from "../../../api/records/identity";
import type { CompanySettings } from "../../../api/records/time";
import { useCompanySettings } from "../../../api/resources/company/company-settings";
import { listOf } from "../../../api/resources/rest-resource";

export type CompanySettingsRecord = {
  settings: CompanySettings | undefined;
  id: string | undefined;
  isLoading: boolean;
};

export function recordId(settings: CompanySettings | undefined): string | undefined {
  const id = idText(settings?.id) || idText(settings?._id);
  return id === "" ? undefined : id;
}

export function useCompanySettingsRecord(): CompanySettingsRecord {
  const query = useCompanySettings();
  const settings = listOf<CompanySettings>(query.data)[0];
  return { settings, id: recordId(settings), isLoading: query.isLoading };
}
