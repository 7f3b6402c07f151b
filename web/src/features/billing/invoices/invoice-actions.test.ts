import { describe, expect, it } from "vitest";

import { invoiceActionsFor } from "./invoice-actions";

describe("invoiceActionsFor", () => {
  it.each<[string, string[]]>([
    ["draft", ["edit", "markSent", "duplicate", "cancel!", "delete!"]],
    ["sent", ["recordPayment", "markOverdue", "duplicate", "cancel!"]],
    ["partial", ["recordPayment", "markOverdue", "duplicate", "cancel!"]],
    ["overdue", ["recordPayment", "duplicate", "cancel!"]],
    ["paid", ["duplicate"]],
    ["cancelled", ["duplicate"]],
    ["archived", []],
    ["constructor", []],
  ])("%s offers %j (! marks danger)", (status, actions) => {
    expect(invoiceActionsFor(status).map((a) => a.id + (a.danger ? "!" : ""))).toEqual(actions);
  });
});
