// Invoices to clients.
import type { QueryClient } from "@tanstack/react-query";

import type { ClientInvoice } from "../../records/clients";
import { companyAssetKeys, operatingExpenseKeys, vendorBillKeys } from "../company/finance";
import { changeHook, listHook, type UpdateVariables } from "../query-factories";
import { pagedResource, type Id } from "../rest-resource";
import { changeRequestKeys, incidentKeys } from "./support";

export const clientInvoiceKeys = { all: ["clientInvoices"] } as const;

export const clientInvoicesApi = pagedResource<ClientInvoice>("/client-invoices");

export const useClientInvoices = listHook(clientInvoiceKeys.all, clientInvoicesApi.getAll);
// Editing or deleting an invoice releases or binds the billable records it lists.
const invoiceSources = [
  clientInvoiceKeys.all,
  incidentKeys.all,
  changeRequestKeys.all,
  vendorBillKeys.all,
  operatingExpenseKeys.all,
  companyAssetKeys.all,
] as const;
export const useCreateClientInvoice = changeHook((body: unknown) => clientInvoicesApi.create(body), [clientInvoiceKeys.all]);
export const useUpdateClientInvoice = changeHook(
  ({ id, data }: UpdateVariables) => clientInvoicesApi.update(id, data),
  invoiceSources,
);
export const useDeleteClientInvoice = changeHook((id: Id) => clientInvoicesApi.delete(id), invoiceSources);

// A change the service has accepted, put into every cached list of invoices
// at once: what is computed from an invoice right after (a second payment)
// starts from it, not from the copy read before.
export function keepInvoiceChange(queryClient: QueryClient, id: Id, change: Record<string, unknown>): void {
  queryClient.setQueriesData<ClientInvoice[]>({ queryKey: clientInvoiceKeys.all }, (old) =>
    Array.isArray(old) ? old.map((row) => (String(row.id ?? row._id ?? "") === String(id) ? { ...row, ...change } : row)) : old,
  );
}
