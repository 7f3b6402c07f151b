import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { EditButton, SaveCancelButtons, SectionCard } from "./section-widgets";

beforeAll(() => loadTestTranslations("en"));

describe("section widgets", () => {
  it("draws a section with its title, action and content", () => {
    render(
      <SectionCard title="Schedule" action={<EditButton onClick={() => {}} />}>
        <p>Body</p>
      </SectionCard>,
    );
    expect(screen.getByRole("heading", { name: "Schedule" })).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Edit" })).toBeInTheDocument();
    expect(screen.getByText("Body")).toBeInTheDocument();
  });

  it("saves and cancels while idle", async () => {
    const onSave = vi.fn();
    const onCancel = vi.fn();
    render(<SaveCancelButtons onSave={onSave} onCancel={onCancel} saveLabel="Save schedule" />);
    await userEvent.click(screen.getByRole("button", { name: "Save schedule" }));
    await userEvent.click(screen.getByRole("button", { name: "Cancel" }));
    expect(onSave).toHaveBeenCalledTimes(1);
    expect(onCancel).toHaveBeenCalledTimes(1);
  });

  it("holds both buttons while a save runs and shows its spinner", async () => {
    const onSave = vi.fn();
    render(<SaveCancelButtons onSave={onSave} onCancel={() => {}} saving />);
    const save = screen.getByRole("button", { name: "Save" });
    expect(save).toBeDisabled();
    expect(screen.getByRole("button", { name: "Cancel" })).toBeDisabled();
    expect(screen.getByTestId("save-spinner")).toBeInTheDocument();
    await userEvent.click(save);
    expect(onSave).not.toHaveBeenCalled();
  });
});
