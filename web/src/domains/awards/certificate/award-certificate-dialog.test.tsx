import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import type { EmployeeCopy } from "../../../stores/employee-copy";
import { useAuthStore } from "../../../stores/auth-store";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { AwardCertificateDialog } from "./award-certificate-dialog";
import { awardOf } from "./certificate-fixture";

beforeAll(() => loadTestTranslations("en"));
afterEach(() => useAuthStore.setState({ employee: null }));

const signIn = (id: string, access_level: number) =>
  useAuthStore.setState({ employee: { _id: id, id, name: "Viewer", access_level } as unknown as EmployeeCopy });

const MONEY = { user_id: "e1", reward_points: 0, monetary_value: 250, monetary_currency: "EUR", issued_by_name: "System" };

function show(fields: Record<string, unknown> = {}) {
  const onClose = vi.fn();
  render(<AwardCertificateDialog award={awardOf(fields)} onClose={onClose} />);
  return { dialog: screen.getByRole("dialog", { name: `${String(fields.title ?? "Q3 — Top Seller!")} — award detail` }), onClose };
}

describe("the award certificate", () => {
  it.each([
    ["a team member on someone else's award", "e2", 5, ["—", "No monetary reward"]],
    ["the recipient", "e1", 5, ["€250.00", "EUR"]],
    ["a team leader", "boss", 4, ["€250.00", "EUR"]],
  ])("shows the money to %s only when allowed", (_, id, level, [value, caption]) => {
    signIn(id, level);
    const { dialog } = show(MONEY);
    const box = within(dialog).getAllByText("Reward").find((el) => el.nextElementSibling?.textContent === value);
    expect(box?.nextElementSibling?.nextElementSibling?.textContent).toBe(caption);
    expect(dialog.textContent?.includes("250")).toBe(value !== "—");
  });

  it("shows a dash for no points and the system label for the service's awards", () => {
    signIn("e1", 5);
    const { dialog } = show(MONEY);
    expect(within(dialog).getByText("pts").nextElementSibling?.textContent).toBe("—");
    expect(within(dialog).getByText(/Issued by System/)).toBeInTheDocument();
  });

  it("closes the share menu on the first Escape and the dialog on the second", async () => {
    const user = userEvent.setup();
    signIn("e1", 5);
    const { onClose } = show();
    await user.click(screen.getByRole("button", { name: "Share achievement" }));
    expect(screen.getByRole("menuitem", { name: "Send via email" })).toBeInTheDocument();
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("menu")).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    await user.keyboard("{Escape}");
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("closes the menu on a press outside it, and the dialog on a backdrop click", async () => {
    const user = userEvent.setup();
    signIn("e1", 5);
    const { dialog, onClose } = show({ title: "Star" });
    await user.click(screen.getByRole("button", { name: "Share achievement" }));
    await user.click(within(dialog).getByText("Star"));
    expect(screen.queryByRole("menu")).toBeNull();
    expect(onClose).not.toHaveBeenCalled();
    const backdrop = dialog.parentElement!;
    fireEvent.pointerDown(backdrop);
    fireEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("shows the tier, the serial and the download button", () => {
    signIn("e1", 5);
    const { dialog } = show({ reward_points: 700 });
    expect(within(dialog).getAllByText("Legendary").length).toBeGreaterThan(0);
    expect(within(dialog).getByText(/CORVANE · NO\. A1B2C3/)).toBeInTheDocument();
    expect(within(dialog).getByRole("button", { name: "Download card" })).toHaveAttribute("title", "Download card");
  });
});
