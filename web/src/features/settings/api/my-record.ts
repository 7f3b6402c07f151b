// The signed-in employee's own record as the settings page edits it: how AI
// employees address them and in which language.
import { useQuery } from "@tanstack/react-query";

import type { Employee } from "../../../api/records/people";
import { employeeKeys, employeesApi } from "../../../api/resources/people/organisation";

export type MyRecord = Employee & { form_of_address?: string | null; ai_language?: string | null };

export function useMyRecord() {
  return useQuery({
    queryKey: [...employeeKeys.all, "me"],
    queryFn: async () => (await employeesApi.getMe()) as MyRecord,
  });
}
