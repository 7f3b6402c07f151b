import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { invoiceView, withQueries } from "../../../domains/billing/testing/billing-fixtures";
import { RecordPaymentDialog } from "./record-payment-dialog";

beforeAll(() => loadTestTranslations("en"));

const open = (onSubmit: (amount: number) => Promise<boolean> | boolean, onClose = vi.fn()) => {
  render(<RecordPaymentDialog open onClose={onClose} onSubmit={onSubmit} invoice={invoiceView({ amount: 1000, paid: 400, status: "sent" })} />, { wrapper: withQueries() });
  return { field: screen.getByLabelText(/Payment Amount/), submit: screen.getByRole("button", { name: "Record Payment" }), onClose };
};

describe("RecordPaymentDialog", () => {
  it("starts at the balance and refuses what it cannot take", async () => {
    const onSubmit = vi.fn(() => true);
    const { field, submit } = open(onSubmit);
    expect(field).toHaveValue(600);
    for (const [typed, message] of [
      ["600.01", "Amount cannot exceed balance of €600.00"],
      ["0", "Amount must be greater than 0"],
      ["", "Amount must be greater than 0"],
    ] as const) {
      await userEvent.clear(field);
      if (typed) await userEvent.type(field, typed);
      await userEvent.click(submit);
      expect(screen.getByRole("alert")).toHaveTextContent(message);
    }
    expect(onSubmit).not.toHaveBeenCalled();
  });

  it("stays disabled while the payment is recorded and closes once it is", async () => {
    let finish: (ok: boolean) => void = () => undefined;
    const onSubmit = vi.fn(() => new Promise<boolean>((resolve) => (finish = resolve)));
    const { field, submit, onClose } = open(onSubmit);
    await userEvent.clear(field);
    await userEvent.type(field, "250");
    await userEvent.click(submit);
    expect(screen.getByRole("button", { name: "Recording..." })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Recording..." }));
    expect(onSubmit).toHaveBeenCalledTimes(1);
    expect(onSubmit).toHaveBeenCalledWith(250);
    finish(true);
    await vi.waitFor(() => expect(onClose).toHaveBeenCalled());
  });

  it("keeps the amount typed when the payment fails", async () => {
    const { field, submit, onClose } = open(() => Promise.resolve(false));
    await userEvent.clear(field);
    await userEvent.type(field, "125.5");
    await userEvent.click(submit);
    await screen.findByRole("button", { name: "Record Payment" });
    expect(onClose).not.toHaveBeenCalled();
    expect(field).toHaveValue(125.5);
  });
});
