import { act, fireEvent, render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { ConfirmDialog } from "./confirm-dialog";
import { FormSubmitFooter } from "./form-submit-footer";
import { Modal } from "./modal";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

function ModalWithTrigger({ onClose }: { onClose?: () => void }) {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Open
      </button>
      <Modal
        open={open}
        onClose={() => {
          onClose?.();
          setOpen(false);
        }}
        title="Edit project"
        description="Change the name"
        footer={<button type="button">Save</button>}
      >
        <input aria-label="Name" />
      </Modal>
    </>
  );
}

describe("Modal", () => {
  it("renders nothing while closed and is named by its title when open", () => {
    const { rerender } = render(<Modal open={false} onClose={() => {}} title="Edit project" />);
    expect(screen.queryByRole("dialog")).toBeNull();
    rerender(<Modal open onClose={() => {}} title="Edit project" description="Change the name" />);
    const dialog = screen.getByRole("dialog", { name: "Edit project" });
    expect(dialog).toHaveAccessibleDescription("Change the name");
  });

  it("takes the focus, keeps Tab inside and gives the focus back on close", async () => {
    const user = userEvent.setup();
    render(<ModalWithTrigger />);
    const trigger = screen.getByRole("button", { name: "Open" });
    await user.click(trigger);
    const dialog = screen.getByRole("dialog");
    expect(dialog).toHaveFocus();

    await user.tab();
    expect(screen.getByRole("button", { name: "Close" })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole("textbox", { name: "Name" })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole("button", { name: "Save" })).toHaveFocus();
    await user.tab();
    expect(screen.getByRole("button", { name: "Close" })).toHaveFocus();
    await user.tab({ shift: true });
    expect(screen.getByRole("button", { name: "Save" })).toHaveFocus();

    await user.keyboard("{Escape}");
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(trigger).toHaveFocus();
  });

  it.each([
    { closeOnEscape: true, closes: 1 },
    { closeOnEscape: false, closes: 0 },
  ])("Escape with closeOnEscape $closeOnEscape closes $closes time(s)", async ({ closeOnEscape, closes }) => {
    const onClose = vi.fn();
    render(<Modal open onClose={onClose} title="T" closeOnEscape={closeOnEscape} />);
    await userEvent.keyboard("{Escape}");
    expect(onClose).toHaveBeenCalledTimes(closes);
  });

  it("closes on a click on the backdrop but not on a drag that ends there", async () => {
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="T">
        <p>Body text</p>
      </Modal>,
    );
    const backdrop = document.querySelector<HTMLElement>("[data-dialog-backdrop]")!;
    fireEvent.pointerDown(screen.getByText("Body text"));
    fireEvent.click(backdrop);
    expect(onClose).not.toHaveBeenCalled();

    await userEvent.click(screen.getByText("Body text"));
    expect(onClose).not.toHaveBeenCalled();

    await userEvent.click(backdrop);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it("tells a function footer when the body is scrolled to its end", () => {
    render(
      <Modal open onClose={() => {}} title="Terms" footer={(atEnd) => <span>{atEnd ? "at end" : "reading"}</span>}>
        <p>Long text</p>
      </Modal>,
    );
    const body = document.querySelector<HTMLElement>("[data-modal-body]")!;
    Object.defineProperty(body, "scrollHeight", { value: 1000, configurable: true });
    Object.defineProperty(body, "clientHeight", { value: 300, configurable: true });
    body.scrollTop = 0;
    fireEvent.scroll(body);
    expect(screen.getByText("reading")).toBeInTheDocument();
    body.scrollTop = 692;
    fireEvent.scroll(body);
    expect(screen.getByText("at end")).toBeInTheDocument();
  });

  it("gives Escape to the confirmation over a dialog, not to both", async () => {
    const user = userEvent.setup();
    const closeModal = vi.fn();
    const closeConfirm = vi.fn();
    render(
      <>
        <Modal open onClose={closeModal} title="Form" />
        <ConfirmDialog open onClose={closeConfirm} onConfirm={() => {}} title="Discard changes?" />
      </>,
    );
    await user.keyboard("{Escape}");
    expect(closeConfirm).toHaveBeenCalledTimes(1);
    expect(closeModal).not.toHaveBeenCalled();
  });
});

describe("ConfirmDialog", () => {
  it("focuses Cancel first and reads Delete by default", () => {
    render(<ConfirmDialog open onClose={() => {}} onConfirm={() => {}} title="Delete task?" description={"Line one\nLine two"} />);
    expect(screen.getByRole("alertdialog", { name: "Delete task?" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Cancel" })).toHaveFocus();
    expect(screen.getByRole("button", { name: "Delete" })).toBeEnabled();
  });

  it("closes at once while the confirmed request is still running", async () => {
    const order: string[] = [];
    let finish: () => void = () => {};
    const onConfirm = vi.fn(() => {
      order.push("confirm");
      return new Promise<void>((resolve) => {
        finish = resolve;
      });
    });
    render(
      <ConfirmDialog
        open
        onClose={() => order.push("close")}
        onConfirm={onConfirm}
        title="Archive?"
        confirmLabel="Archive"
        variant="warning"
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: "Archive" }));
    expect(order).toEqual(["confirm", "close"]);
    await act(async () => finish());
  });

  it("stays open after confirming when the page closes it itself, so a refusal can be retried", async () => {
    const onConfirm = vi.fn();
    const onClose = vi.fn();
    const { rerender } = render(<ConfirmDialog open onClose={onClose} onConfirm={onConfirm} title="Delete?" closeOnConfirm={false} />);
    await userEvent.click(screen.getByRole("button", { name: "Delete" }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
    expect(onClose).not.toHaveBeenCalled();
    rerender(<ConfirmDialog open onClose={onClose} onConfirm={onConfirm} title="Delete?" closeOnConfirm={false} error="Kept on record" />);
    expect(screen.getByRole("alertdialog", { name: "Delete?" })).toContainElement(screen.getByRole("alert"));
    expect(screen.getByRole("alert")).toHaveTextContent("Kept on record");
  });

  it("does nothing on a disabled confirm button; Cancel and Escape close", async () => {
    const user = userEvent.setup();
    const onConfirm = vi.fn();
    const onClose = vi.fn();
    render(<ConfirmDialog open onClose={onClose} onConfirm={onConfirm} title="Delete?" disabled warning="Cannot be undone" />);
    expect(screen.getByText("Cannot be undone")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Delete" }));
    expect(onConfirm).not.toHaveBeenCalled();
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    await user.keyboard("{Escape}");
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});

describe("FormSubmitFooter", () => {
  it.each([
    { name: "idle", submitting: false, disabled: false, savingLabel: "Saving...", shown: "Save", off: false },
    { name: "saving, with its own label", submitting: true, disabled: false, savingLabel: "Saving...", shown: "Saving...", off: true },
    { name: "saving, the label already saying so", submitting: true, disabled: false, savingLabel: undefined, shown: "Save", off: true },
    { name: "held back by the form", submitting: false, disabled: true, savingLabel: undefined, shown: "Save", off: true },
  ])("$name", ({ submitting, disabled, savingLabel, shown, off }) => {
    render(<FormSubmitFooter formId="f" onCancel={vi.fn()} submitting={submitting} disabled={disabled} submitLabel="Save" submittingLabel={savingLabel} />);
    const submit = screen.getByRole("button", { name: shown });
    expect(submit).toHaveAttribute("type", "submit");
    expect((submit as HTMLButtonElement).disabled).toBe(off);
  });

  it("submits the form it names from outside it", async () => {
    const submitted = vi.fn((e: { preventDefault: () => void }) => e.preventDefault());
    render(
      <>
        <form id="f" onSubmit={submitted} />
        <FormSubmitFooter formId="f" onCancel={vi.fn()} submitting={false} submitLabel="Save" />
      </>,
    );
    await userEvent.click(screen.getByRole("button", { name: "Save" }));
    expect(submitted).toHaveBeenCalledTimes(1);
  });
});
