// Invoices to clients.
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
