// Query hooks of clients, support, payroll and finance.
import { useQuery } from "@tanstack/react-query";

import type { ChatMessage } from "../records/communication";
import type { Monitor, WarRoomSeat } from "../records/clients";
import {
  companyAssetsApi,
  operatingExpensesApi,
  payrollComponentsApi,
  payrollRunsApi,
  payrollSettingsApi,
  payslipsApi,
  reportsApi,
  transactionsApi,
  vendorBillsApi,
} from "../services/company";
import {
  changeRequestsApi,
  clientContactsApi,
  clientInvoicesApi,
  clientsApi,
  clientStatusesApi,
  clientTiersApi,
  incidentsApi,
  monitorsApi,
  portalAccessApi,
  portalDomainsApi,
  warRoomsApi,
} from "../services/clients";
import { listOf, type Id } from "../services/resource";
import type { QueryParams } from "../url";
import {
  byOrder,
  changeHook,
  crudHooks,
  listHook,
  recordHook,
  type ReadOptions,
  type UpdateVariables,
} from "./query-factories";

// ---------------------------------------------------------------- clients

export const useClients = listHook("clients", clientsApi.getAll);
export const useClient = recordHook("clients", clientsApi.getById);
export function useClientOptions() {
  return useQuery({ queryKey: ["clients", "options"], queryFn: clientsApi.getOptions });
}
const clients = crudHooks("clients", clientsApi);
export const useCreateClient = clients.useCreate;
export const useUpdateClient = clients.useUpdate;
export const useDeleteClient = clients.useDelete;

export const useClientContacts = listHook("clientContacts", clientContactsApi.getAll);
const contacts = crudHooks("clientContacts", clientContactsApi);
export const useCreateClientContact = contacts.useCreate;
export const useUpdateClientContact = contacts.useUpdate;
export const useDeleteClientContact = contacts.useDelete;

export function usePortalAccess(clientId: Id | null | undefined) {
  const params = { client_id: clientId == null ? "" : String(clientId) };
  return useQuery({
    queryKey: ["portalAccess", params],
    queryFn: () => portalAccessApi.getAll(params),
    enabled: Boolean(clientId),
  });
}

export function usePortalDomain(options: ReadOptions = {}) {
  return useQuery({ queryKey: ["portalDomain"], queryFn: portalDomainsApi.getOverview, enabled: options.enabled ?? true });
}
export const useAttachPortalDomain = changeHook((domain: string) => portalDomainsApi.attach(domain), [["portalDomain"]]);
export const useVerifyPortalDomain = changeHook((domain: string) => portalDomainsApi.verify(domain), [["portalDomain"]]);
export const useRemovePortalDomain = changeHook((domain: string) => portalDomainsApi.remove(domain), [["portalDomain"]]);

export const useClientInvoices = listHook("clientInvoices", clientInvoicesApi.getAll);
// Editing or deleting an invoice releases or binds the billable records it lists.
const invoiceSources = [
  ["clientInvoices"],
  ["incidents"],
  ["changeRequests"],
  ["vendorBills"],
  ["operatingExpenses"],
  ["companyAssets"],
] as const;
export const useCreateClientInvoice = changeHook((body: unknown) => clientInvoicesApi.create(body), [["clientInvoices"]]);
export const useUpdateClientInvoice = changeHook(
  ({ id, data }: UpdateVariables) => clientInvoicesApi.update(id, data),
  invoiceSources,
);
export const useDeleteClientInvoice = changeHook((id: Id) => clientInvoicesApi.delete(id), invoiceSources);

export function useClientStatuses(params?: QueryParams) {
  return useQuery({
    queryKey: ["clientStatuses", params],
    queryFn: () => clientStatusesApi.getAll(params),
    select: byOrder,
  });
}
const clientStatuses = crudHooks("clientStatuses", clientStatusesApi);
export const useCreateClientStatus = clientStatuses.useCreate;
export const useUpdateClientStatus = clientStatuses.useUpdate;
export const useDeleteClientStatus = clientStatuses.useDelete;

export const useClientTiers = listHook("clientTiers", clientTiersApi.getAll);
const tiers = crudHooks("clientTiers", clientTiersApi);
export const useCreateClientTier = tiers.useCreate;
export const useUpdateClientTier = tiers.useUpdate;
export const useDeleteClientTier = tiers.useDelete;

// ---------------------------------------------------------------- support

export const useIncidents = listHook("incidents", incidentsApi.getAllPages);
export const useIncident = recordHook("incidents", incidentsApi.getById);
export const useCreateIncident = changeHook((body: unknown) => incidentsApi.create(body), [["incidents"]]);
export const useUpdateIncident = changeHook(({ id, data }: UpdateVariables) => incidentsApi.update(id, data), [["incidents"]]);

export const useChangeRequests = listHook("changeRequests", changeRequestsApi.getAllPages);
export const useChangeRequest = recordHook("changeRequests", changeRequestsApi.getById);
export const useCreateChangeRequest = changeHook((body: unknown) => changeRequestsApi.create(body), [["changeRequests"]]);
export const useUpdateChangeRequest = changeHook(
  ({ id, data }: UpdateVariables) => changeRequestsApi.update(id, data),
  [["changeRequests"]],
);

// A monitor list that cannot be read shows as empty.
export function useMonitors(projectId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: ["monitors", projectId],
    queryFn: async () => {
      try {
        return listOf<Monitor>(await monitorsApi.getAll(projectId as Id));
      } catch {
        return [];
      }
    },
    enabled: enabled && Boolean(projectId),
    staleTime: 60_000,
    refetchInterval: 120_000,
  });
}

export function useWarRooms(params?: QueryParams, enabled = true) {
  return useQuery({
    queryKey: ["warRooms", params],
    queryFn: () => warRoomsApi.getAllPages(params),
    enabled,
  });
}
export const useWarRoom = recordHook("warRooms", warRoomsApi.getById);

export function useWarRoomEvents(roomId: Id | null | undefined) {
  return useQuery({
    queryKey: ["warRoomEvents", roomId],
    queryFn: async () => listOf(await warRoomsApi.events(roomId as Id, { limit: 50 })),
    enabled: Boolean(roomId),
  });
}

export function useWarRoomSeats(roomId: Id | null | undefined) {
  return useQuery({
    queryKey: ["warRoomSeats", roomId],
    queryFn: async () => listOf<WarRoomSeat>(await warRoomsApi.seats(roomId as Id)),
    enabled: Boolean(roomId),
  });
}

export function useSeatableContacts(subjectId: Id | null | undefined, enabled = true) {
  return useQuery({
    queryKey: ["seatableContacts", subjectId],
    queryFn: async () => listOf(await warRoomsApi.seatableContacts(subjectId as Id)),
    enabled: enabled && Boolean(subjectId),
  });
}

export function useWarRoomClientMessages(roomId: Id | null | undefined) {
  return useQuery({
    queryKey: ["warRoomClientMessages", roomId],
    queryFn: async () => listOf<ChatMessage>(await warRoomsApi.clientMessages(roomId as Id)),
    enabled: Boolean(roomId),
    refetchInterval: 60_000,
  });
}

const subjects = [["warRooms"], ["incidents"], ["changeRequests"]] as const;
export const useCreateWarRoom = changeHook(
  (body: { title?: string; subject_type: string; subject_id: string }) => warRoomsApi.create(body),
  subjects,
);
export const useCloseWarRoom = changeHook(
  ({ id, close_summary }: { id: Id; close_summary?: string }) => warRoomsApi.close(id, close_summary),
  [...subjects, ["warRoomEvents"]],
);
export const useJoinWarRoom = changeHook(
  ({ id, data }: { id: Id; data?: unknown }) => warRoomsApi.join(id, data),
  [["warRooms"], ["warRoomEvents"]],
);
export const useLeaveWarRoom = changeHook((id: Id) => warRoomsApi.leave(id), [["warRooms"], ["warRoomEvents"]]);
export const useReopenWarRoom = changeHook((id: Id) => warRoomsApi.reopen(id), [["warRooms"], ["warRoomEvents"]]);
export const useEnableWarRoomClientParticipation = changeHook(
  ({ id, notice_version }: { id: Id; notice_version: string }) => warRoomsApi.enableClientParticipation(id, notice_version),
  [["warRooms"]],
);
export const useCreateWarRoomSeat = changeHook(
  ({ id, data }: { id: Id; data: unknown }) => warRoomsApi.createSeat(id, data),
  [["warRoomSeats"], ["warRooms"]],
);
export const useRevokeWarRoomSeat = changeHook(
  ({ id, seatId, reason }: { id: Id; seatId: Id; reason?: string }) => warRoomsApi.revokeSeat(id, seatId, reason),
  [["warRoomSeats"], ["warRooms"]],
);
export const usePostWarRoomClientMessage = changeHook(
  ({ id, body }: { id: Id; body: string }) => warRoomsApi.postClientMessage(id, body),
  ({ id }) => [["warRoomClientMessages", id]],
);

// ------------------------------------------------------ payroll, finance

export const usePayrollSettings = listHook("payroll-settings", payrollSettingsApi.getAll);
export const useUpdatePayrollSettings = changeHook(
  ({ id, data }: UpdateVariables) => payrollSettingsApi.update(id, data),
  [["payroll-settings"]],
);

export const usePayrollComponents = listHook("payroll-components", payrollComponentsApi.getAll);
const components = crudHooks("payroll-components", payrollComponentsApi);
export const useCreatePayrollComponent = components.useCreate;
export const useUpdatePayrollComponent = components.useUpdate;
export const useDeletePayrollComponent = components.useDelete;

export const usePayrollRuns = listHook("payroll-runs", payrollRunsApi.getAll);
export const useUpdatePayrollRun = changeHook(
  ({ id, data }: UpdateVariables) => payrollRunsApi.update(id, data),
  [["payroll-runs"], ["payslips"]],
);
export const usePayslips = listHook("payslips", payslipsApi.getAll);

export const useTransactions = listHook("transactions", transactionsApi.getAll);
const transactions = crudHooks("transactions", transactionsApi);
export const useCreateTransaction = transactions.useCreate;
export const useUpdateTransaction = transactions.useUpdate;
export const useDeleteTransaction = transactions.useDelete;

export const useVendorBills = listHook("vendorBills", vendorBillsApi.getAll);
const bills = crudHooks("vendorBills", vendorBillsApi);
export const useCreateVendorBill = bills.useCreate;
export const useUpdateVendorBill = bills.useUpdate;
export const useDeleteVendorBill = bills.useDelete;

export const useOperatingExpenses = listHook("operatingExpenses", operatingExpensesApi.getAll);
const expenses = crudHooks("operatingExpenses", operatingExpensesApi);
export const useCreateOperatingExpense = expenses.useCreate;
export const useUpdateOperatingExpense = expenses.useUpdate;
export const useDeleteOperatingExpense = expenses.useDelete;

export const useCompanyAssets = listHook("companyAssets", companyAssetsApi.getAll);
const assets = crudHooks("companyAssets", companyAssetsApi);
export const useCreateCompanyAsset = assets.useCreate;
export const useUpdateCompanyAsset = assets.useUpdate;
export const useDeleteCompanyAsset = assets.useDelete;

export const useProfitAndLoss = listHook("profitAndLoss", reportsApi.getProfitAndLoss);
