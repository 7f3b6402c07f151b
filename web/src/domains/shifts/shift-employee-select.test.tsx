import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { list, serviceTestEnv } from "../../test/service-env";
import { selectableEmployees, ShiftEmployeeSelect } from "./shift-employee-select";

vi.setConfig({ testTimeout: 20_000 });

const EMPLOYEES = [
  { _id: "e1", name: "Ana Petrova" },
  { _id: "e2", name: "Boris Kolev", status: { is_active: false } },
  { _id: "e3", name: "Cvetan Dimov", status: { is_active: true } },
];

describe("selectableEmployees", () => {
  it.each([
    { name: "no limit: every active employee", allowed: undefined, ids: ["e1", "e3"] },
    { name: "an allowed set narrows the active ones", allowed: new Set(["e3"]), ids: ["e3"] },
    { name: "an inactive person stays out even when allowed", allowed: new Set(["e2", "e3"]), ids: ["e3"] },
    { name: "an empty allowed set offers nobody", allowed: new Set<string>(), ids: [] },
  ])("$name", ({ allowed, ids }) => {
    expect(selectableEmployees(EMPLOYEES, allowed).map((e) => e._id)).toEqual(ids);
  });
});

const env = serviceTestEnv();
beforeEach(() => {
  env.routes["GET /employees"] = list(EMPLOYEES);
});

function Field({ allowedIds, onChange }: { allowedIds?: ReadonlySet<string>; onChange: (id: string) => void }) {
  const [value, setValue] = useState("");
  return (
    <ShiftEmployeeSelect
      label="Employee"
      allowedIds={allowedIds}
      value={value}
      onChange={(id) => {
        setValue(id);
        onChange(id);
      }}
    />
  );
}

describe("ShiftEmployeeSelect", () => {
  it("offers the allowed active employees under its placeholder and reports the chosen id", async () => {
    const onChange = vi.fn();
    env.render(<Field allowedIds={new Set(["e1", "e2"])} onChange={onChange} />);
    expect(screen.getByText("Employee")).toBeInTheDocument();
    const trigger = screen.getByRole("button", { name: "Employee" });
    expect(trigger).toHaveTextContent("Select employee...");
    await userEvent.click(trigger);
    await userEvent.click(await screen.findByRole("option", { name: /Ana Petrova/ }));
    expect(screen.queryByRole("option", { name: /Boris Kolev/ })).toBeNull();
    expect(onChange).toHaveBeenLastCalledWith("e1");
    expect(screen.getByRole("button", { name: "Employee" })).toHaveTextContent("Ana Petrova");
  });

  it("with an empty allowed set offers nobody", async () => {
    env.render(<Field allowedIds={new Set()} onChange={() => {}} />);
    // The people must have arrived, or an empty list proves nothing.
    await waitFor(() => expect(env.client.getQueryCache().find({ queryKey: ["employees"], exact: false })?.state.status).toBe("success"));
    await userEvent.click(screen.getByRole("button", { name: "Employee" }));
    expect(await screen.findByText("No results found")).toBeInTheDocument();
    expect(screen.queryAllByRole("option")).toHaveLength(0);
  });
});
