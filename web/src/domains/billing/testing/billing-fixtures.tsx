// Small records and a provider for the billing component tests. Test-only.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router";

import type { InvoiceView } from "../billing-views";

export function invoiceView(fields: Partial<InvoiceView> = {}): InvoiceView {
  return {
    id: "inv-1",
    number: "INV-1041",
    client: "Harbor Foods",
    clientId: "c1",
    project: "",
    project_ids: [],
    issueDate: "2025-03-04",
    dueDate: "2025-04-03",
    amount: 1200,
    subtotal: 1000,
    taxRate: 20,
    taxAmount: 200,
    taxLabel: "VAT",
    paid: 0,
    currency: "EUR",
    status: "draft",
    items: 1,
    lineItems: [{ description: "Design", quantity: 10, unit: "hours", unit_price: 100, total_price: 1000, project_id: null, source_item_id: null, source_item_type: null }],
    paymentMethod: null,
    sourceItems: [],
    notes: "",
    ...fields,
  };
}

// A query cache that never refetches, filled with the given lists.
export function withQueries(data: Record<string, unknown> = {}) {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  for (const [key, value] of Object.entries(data)) client.setQueryData(JSON.parse(key) as unknown[], value);
  return function Wrapper({ children }: { children: ReactNode }) {
    return (
      <QueryClientProvider client={client}>
        <MemoryRouter>{children}</MemoryRouter>
      </QueryClientProvider>
    );
  };
}
