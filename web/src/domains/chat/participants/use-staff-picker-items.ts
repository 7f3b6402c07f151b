// The colleagues the chat's pickers offer, and a client's contacts.
import { useTranslation } from "react-i18next";

import { useClientContacts } from "../../../api/resources/clients/client-contacts";
import { useEmployees } from "../../../api/resources/people/organisation";
import { useAuthStore } from "../../../stores/auth-store";
import { contactPickerItem, staffPickerItems, type PickerItem } from "../picker-items";

export function useStaffPickerItems(): { items: PickerItem[]; isLoading: boolean } {
  const own = useAuthStore((s) => s.employee)?.id ?? "";
  const employees = useEmployees();
  return { items: staffPickerItems(employees.data, own), isLoading: employees.isLoading };
}

export function useContactPickerItems(clientId: string | null | undefined, enabled = true): { items: PickerItem[]; isLoading: boolean } {
  const { t } = useTranslation("chat");
  const contacts = useClientContacts(clientId ? { client_id: clientId } : undefined, { enabled: enabled && Boolean(clientId) });
  const list = Array.isArray(contacts.data) ? contacts.data : [];
  return { items: list.map((c) => contactPickerItem(c as never, t("contactFallback"))), isLoading: contacts.isLoading && enabled && Boolean(clientId) };
}
