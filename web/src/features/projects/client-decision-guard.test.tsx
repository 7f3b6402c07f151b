import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import i18next from "i18next";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { useClientDecisionGuard } from "./client-decision-guard";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => i18next.changeLanguage("en"));

function Mover({ target, commit }: { target: string; commit: () => void }) {
  const { guard, confirmDialog } = useClientDecisionGuard();
  return (
    <>
      <button type="button" onClick={() => guard(target, commit)}>
        Move
      </button>
      {confirmDialog}
    </>
  );
}

describe("useClientDecisionGuard", () => {
  it.each(["Under Review", "Budget Proposed", "Proposal Submitted"])("commits a move to %s at once", async (target) => {
    const commit = vi.fn();
    render(<Mover target={target} commit={commit} />);
    await userEvent.click(screen.getByRole("button", { name: "Move" }));
    expect(commit).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("alertdialog")).toBeNull();
  });

  it.each(["Structure Approved", "Client Approved", "Client Rejected", "Revisions Requested"])(
    "asks before recording %s and commits once confirmed",
    async (target) => {
      const commit = vi.fn();
      render(<Mover target={target} commit={commit} />);
      await userEvent.click(screen.getByRole("button", { name: "Move" }));
      expect(commit).not.toHaveBeenCalled();
      const dialog = screen.getByRole("alertdialog", { name: "Record the client’s decision?" });
      expect(dialog.textContent).toContain(`This sets the proposal to “${target}” on the client’s behalf.`);
      await userEvent.click(screen.getByRole("button", { name: "Record it" }));
      expect(commit).toHaveBeenCalledTimes(1);
      expect(screen.queryByRole("alertdialog")).toBeNull();
    },
  );

  it("drops the move when the confirmation is cancelled", async () => {
    const commit = vi.fn();
    render(<Mover target="Client Approved" commit={commit} />);
    await userEvent.click(screen.getByRole("button", { name: "Move" }));
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(screen.queryByRole("alertdialog")).toBeNull();
    expect(commit).not.toHaveBeenCalled();
  });

  it("names the status in the interface language", async () => {
    await i18next.changeLanguage("bg");
    render(<Mover target="Client Approved" commit={vi.fn()} />);
    await userEvent.click(screen.getByRole("button", { name: "Move" }));
    expect(screen.getByRole("alertdialog").textContent).toContain("„Одобрено от клиента“");
  });
});
