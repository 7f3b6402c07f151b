// The company's books: transactions, vendor bills, operating expenses,
// company assets and the profit-and-loss report.
import { apiClient } from "../../client";
import type { ProfitAndLoss } from "../../records/replies";
import type { CompanyAsset, OperatingExpense, Transaction, VendorBill } from "../../records/time";
import type { QueryParams } from "../../url";
import { crudHooks, listHook } from "../query-factories";
import { pagedResource } from "../rest-resource";

export const transactionKeys = { all: ["transactions"] } as const;
export const vendorBillKeys = { all: ["vendorBills"] } as const;
export const operatingExpenseKeys = { all: ["operatingExpenses"] } as const;
export const companyAssetKeys = { all: ["companyAssets"] } as const;
export const profitAndLossKeys = { all: ["profitAndLoss"] } as const;

export const companyAssetsApi = pagedResource<CompanyAsset>("/company-assets");
export const transactionsApi = pagedResource<Transaction>("/transactions");
export const operatingExpensesApi = pagedResource<OperatingExpense>("/operating-expenses");
export const vendorBillsApi = pagedResource<VendorBill>("/vendor-bills");

export const reportsApi = {
  getProfitAndLoss: (params?: QueryParams) => apiClient.get<ProfitAndLoss>("/reports/profit-and-loss", params),
};

// Cached per period and grouping, so a period seen before shows at once.
export const useProfitAndLoss = listHook(profitAndLossKeys.all, reportsApi.getProfitAndLoss);

export const useTransactions = listHook(transactionKeys.all, transactionsApi.getAll);
const transactions = crudHooks(transactionKeys.all, transactionsApi);
export const useCreateTransaction = transactions.useCreate;
export const useUpdateTransaction = transactions.useUpdate;
export const useDeleteTransaction = transactions.useDelete;

export const useVendorBills = listHook(vendorBillKeys.all, vendorBillsApi.getAll);
const bills = crudHooks(vendorBillKeys.all, vendorBillsApi);
export const useCreateVendorBill = bills.useCreate;
export const useUpdateVendorBill = bills.useUpdate;
export const useDeleteVendorBill = bills.useDelete;

export const useOperatingExpenses = listHook(operatingExpenseKeys.all, operatingExpensesApi.getAll);
const expenses = crudHooks(operatingExpenseKeys.all, operatingExpensesApi);
export const useCreateOperatingExpense = expenses.useCreate;
export const useUpdateOperatingExpense = expenses.useUpdate;
export const useDeleteOperatingExpense = expenses.useDelete;

export const useCompanyAssets = listHook(companyAssetKeys.all, companyAssetsApi.getAll);
const assets = crudHooks(companyAssetKeys.all, companyAssetsApi);
export const useCreateCompanyAsset = assets.useCreate;
export const useUpdateCompanyAsset = assets.useUpdate;
export const useDeleteCompanyAsset = assets.useDelete;

