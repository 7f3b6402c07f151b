// The AI employees' query keys: their ledger and activity are read by pages
// still to come, and approvals, roles and shifts mark them stale already.
export const aiEmployeeKeys = { all: ["aiEmployees"] } as const;
export const aiEmployeeLedgerKeys = { all: ["aiEmployeeLedger"] } as const;
export const aiEmployeeActivityKeys = { all: ["aiEmployeeActivity"] } as const;
