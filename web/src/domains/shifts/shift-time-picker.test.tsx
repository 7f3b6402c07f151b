import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { ShiftTimePicker } from "./shift-time-picker";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

function Field({ initial, onChange }: { initial: string; onChange: (v: string) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <>
      <ShiftTimePicker
        aria-label="Start"
        value={value}
        onChange={(v) => {
          setValue(v);
          onChange(v);
        }}
      />
      <p>outside</p>
    </>
  );
}

describe("ShiftTimePicker", () => {
  it("keeps a time off the five-minute grid, marking no minute, and reports the hour with it", async () => {
    const onChange = vi.fn();
    render(<Field initial="07:07" onChange={onChange} />);
    await userEvent.click(screen.getByRole("button", { name: "Start" }));
    expect(screen.getByRole("button", { name: "Start" })).toHaveTextContent("07:07");
    const minutes = screen.getByRole("listbox", { name: "Min" });
    expect(within(minutes).queryAllByRole("option", { selected: true })).toHaveLength(0);
    expect(within(minutes).getAllByRole("option").map((o) => o.textContent)).toEqual(["00", "05", "10", "15", "20", "25", "30", "35", "40", "45", "50", "55"]);
    await userEvent.click(within(screen.getByRole("listbox", { name: "Hour" })).getByRole("option", { name: "08" }));
    expect(onChange).toHaveBeenLastCalledWith("08:07");
    expect(screen.getByRole("listbox", { name: "Hour" })).toBeInTheDocument();
    await userEvent.click(within(minutes).getByRole("option", { name: "30" }));
    expect(onChange).toHaveBeenLastCalledWith("08:30");
    expect(screen.queryByRole("listbox", { name: "Hour" })).toBeNull();
  });

  it("reads an empty value as midnight and closes on a press outside", async () => {
    render(<Field initial="" onChange={() => {}} />);
    expect(screen.getByRole("button", { name: "Start" })).toHaveTextContent("00:00");
    await userEvent.click(screen.getByRole("button", { name: "Start" }));
    expect(within(screen.getByRole("listbox", { name: "Hour" })).getByRole("option", { selected: true })).toHaveTextContent("00");
    fireEvent.pointerDown(screen.getByText("outside"));
    expect(screen.queryByRole("listbox", { name: "Hour" })).toBeNull();
  });
});
