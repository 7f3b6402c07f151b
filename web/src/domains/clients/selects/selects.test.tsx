import { fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { beforeAll, describe, expect, it, vi } from "vitest";

import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { ClientFilterView } from "./client-filter-view";
import { EmployeePicker } from "../../people/selects/employee-picker";
import { FilterDropdown } from "../../../ui/selects/filter-dropdown";
import { GroupedMultiSelect } from "../../../ui/selects/grouped-multi-select";
import { SearchableSelect, type SearchableOption } from "../../../ui/selects/searchable-select";
import { Select } from "../../../ui/selects/select";
import { TeamPicker } from "../../people/selects/team-picker";
import { TimezoneSelect } from "../../../ui/selects/timezone-select";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

const optionNames = () => screen.getAllByRole("option").map((o) => o.textContent);

describe("Select", () => {
  function Field({ onChange = () => {} }: { onChange?: (v: string) => void }) {
    const [value, setValue] = useState("");
    return (
      <>
        <Select
          aria-label="Status"
          value={value}
          onChange={(v) => {
            setValue(v);
            onChange(v);
          }}
          options={[
            { value: "todo", label: "To do", group: "Open", dotColor: "#6F8FB0" },
            { value: "doing", label: "Doing", group: "Open", hint: "3" },
            { value: "done", label: "Done", group: "Closed", disabled: true },
          ]}
        />
        <p>Page text</p>
      </>
    );
  }

  it("lists groups and hints, skips disabled options and shows the choice", async () => {
    const onChange = vi.fn();
    const user = userEvent.setup();
    render(<Field onChange={onChange} />);
    const trigger = screen.getByRole("button", { name: "Status" });
    expect(trigger).toHaveTextContent("Select…");
    await user.click(trigger);
    expect(screen.getByText("Open")).toBeInTheDocument();
    expect(screen.getByText("Closed")).toBeInTheDocument();
    await user.click(screen.getByRole("option", { name: "Done" }));
    expect(onChange).not.toHaveBeenCalled();
    await user.click(screen.getByRole("option", { name: /^Doing/ }));
    expect(onChange).toHaveBeenCalledWith("doing");
    expect(screen.queryByRole("listbox")).toBeNull();
    expect(trigger).toHaveTextContent("Doing");
  });

  it("stays open while its own list scrolls and closes when the page scrolls or on Escape", async () => {
    const user = userEvent.setup();
    render(<Field />);
    await user.click(screen.getByRole("button", { name: "Status" }));
    fireEvent.scroll(screen.getByRole("listbox"));
    expect(screen.getByRole("listbox")).toBeInTheDocument();
    fireEvent.scroll(document);
    expect(screen.queryByRole("listbox")).toBeNull();
    await user.click(screen.getByRole("button", { name: "Status" }));
    await user.keyboard("{Escape}");
    expect(screen.queryByRole("listbox")).toBeNull();
  });

  it("says so when there are no options", async () => {
    render(<Select aria-label="Empty" value="" onChange={() => {}} options={[]} />);
    await userEvent.click(screen.getByRole("button", { name: "Empty" }));
    expect(screen.getByText("No options")).toBeInTheDocument();
  });
});

describe("FilterDropdown", () => {
  function Filter() {
    const [value, setValue] = useState("all_statuses");
    return (
      <FilterDropdown
        ariaLabel="Status filter"
        value={value}
        onChange={setValue}
        options={[
          { value: "all_statuses", label: "All statuses" },
          { value: "open", label: "Open", dotColor: "#6F8FB0" },
        ]}
      />
    );
  }

  it("puts a separator after an all_ option and stays neutral while it is chosen", async () => {
    const user = userEvent.setup();
    render(<Filter />);
    const trigger = screen.getByRole("button", { name: "Status filter" });
    expect(trigger).toHaveClass("border-border");
    await user.click(trigger);
    const list = screen.getByRole("listbox");
    expect(within(list).getAllByRole("separator")).toHaveLength(1);
    await user.click(within(list).getByRole("option", { name: "Open" }));
    expect(trigger).toHaveClass("text-primary");
    expect(trigger).toHaveTextContent("Open");
  });
});

describe("ClientFilterView", () => {
  const statuses = [
    { _id: "active", name: "Active", order: 1, color: "#6B9A6E" },
    { _id: "gone", name: "Archived", order: 2, is_system: true, system_type: "archived" },
  ];
  const clients = [
    { _id: "c1", name: "Beta", status_id: "active" },
    { _id: "c2", name: "Old", status_id: "gone" },
  ];

  it.each([
    { extra: undefined, listed: ["All clients", "Beta"] },
    { extra: { c2: "Old" }, listed: ["All clients", "Beta", "Old"] },
  ])("lists an archived client only when named: $extra", async ({ extra, listed }) => {
    const onChange = vi.fn();
    render(<ClientFilterView clients={clients} statuses={statuses} value="all" onChange={onChange} extraClients={extra} />);
    await userEvent.click(screen.getByRole("button", { name: "All clients" }));
    expect(optionNames()).toEqual(listed);
    if (extra) expect(within(screen.getByRole("group", { name: "Archived" })).getByText("Old")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("option", { name: "Beta" }));
    expect(onChange).toHaveBeenCalledWith("c1");
  });
});

describe("SearchableSelect", () => {
  const options: SearchableOption[] = [
    { value: "p1", label: "Website", sublabel: "Acme", group: "Client work" },
    { value: "p2", label: "Payroll", group: "Internal" },
    { value: "p3", label: "Mobile app", sublabel: "Acme", group: "Client work" },
    { value: "p4", label: "Misc" },
  ];

  function Field() {
    const [value, setValue] = useState<string | null>(null);
    const [reported, setReported] = useState("");
    return (
      <>
        <SearchableSelect
          label="Project"
          required
          options={options}
          value={value}
          onChange={(v, option) => {
            setValue(v);
            setReported(`${v}:${option?.label ?? "none"}`);
          }}
        />
        <output aria-label="reported">{reported}</output>
        <p>Outside</p>
      </>
    );
  }

  it("groups by first appearance with ungrouped last, searches and reports the choice", async () => {
    const user = userEvent.setup();
    render(<Field />);
    await user.click(screen.getByRole("button", { name: "Project*" }));
    expect(screen.getByRole("searchbox")).toHaveFocus();
    expect(screen.getAllByRole("group").map((g) => g.getAttribute("aria-label"))).toEqual(["Client work", "Internal", null]);
    await user.keyboard("acme");
    expect(optionNames()).toEqual(["WebsiteAcme", "Mobile appAcme"]);
    expect(screen.getByText("2 found")).toBeInTheDocument();
    await user.click(screen.getByRole("option", { name: /Mobile app/ }));
    expect(screen.getByLabelText("reported")).toHaveTextContent("p3:Mobile app");

    await user.click(screen.getByRole("button", { name: "Project*" }));
    expect(screen.getByRole("searchbox")).toHaveValue("");
    await user.keyboard("zzz");
    expect(screen.getByText("No results found")).toBeInTheDocument();
    await user.click(screen.getByText("Outside"));
    await user.click(screen.getByRole("button", { name: "Clear" }));
    expect(screen.getByLabelText("reported")).toHaveTextContent("null:none");
  });

  it("shows an error under the field", () => {
    render(<SearchableSelect options={options} value={null} onChange={() => {}} label="Project" error="Required" />);
    expect(screen.getByRole("button", { name: "Project" })).toHaveAccessibleDescription("Required");
  });
});

describe("TimezoneSelect", () => {
  it("still offers a zone missing from the platform's list", async () => {
    render(<TimezoneSelect value="Mars/Olympus_Mons" onChange={() => {}} />);
    const trigger = screen.getByRole("button", { name: /Mars/ });
    expect(trigger).toHaveTextContent("Mars/Olympus Mons");
    await userEvent.click(trigger);
    expect(within(screen.getByRole("group", { name: "Mars" })).getByRole("option")).toHaveAttribute("aria-selected", "true");
  });
});

describe("GroupedMultiSelect", () => {
  function People() {
    const [selected, setSelected] = useState<string[]>(["ana"]);
    return (
      <>
        <GroupedMultiSelect
          label="People"
          selected={selected}
          onChange={setSelected}
          highlights={["ana"]}
          groups={[
            { name: "Design", items: [{ value: "ana", label: "Ana" }], subgroups: [{ name: "Contractors", items: [{ value: "bo", label: "Bo", badge: "ext" }] }] },
            { name: "Sales", items: [{ value: "cy", label: "Cy", subtitle: "Sofia" }] },
          ]}
        />
        <output aria-label="selected">{selected.join(",")}</output>
      </>
    );
  }

  it("reads the only choice, then the count, and adds to the end or removes", async () => {
    const user = userEvent.setup();
    render(<People />);
    expect(screen.getByRole("button", { name: "Ana" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Ana" }));
    expect(within(screen.getByRole("option", { name: /Ana/ })).getByText("You")).toBeInTheDocument();
    await user.click(screen.getByRole("option", { name: /Cy/ }));
    await user.click(screen.getByRole("option", { name: /Bo/ }));
    expect(screen.getByLabelText("selected")).toHaveTextContent("ana,cy,bo");
    expect(screen.getByRole("button", { name: "People (3)" })).toBeInTheDocument();
    await user.click(screen.getByRole("option", { name: /Ana/ }));
    expect(screen.getByRole("button", { name: "People (2)" })).toBeInTheDocument();

    await user.type(screen.getByRole("searchbox"), "sales");
    expect(optionNames().map((n) => n?.slice(0, 2))).toEqual(["Cy"]);
    await user.clear(screen.getByRole("searchbox"));
    await user.keyboard("ext");
    expect(screen.getByText("Contractors")).toBeInTheDocument();
    expect(optionNames()).toHaveLength(1);

    await user.click(screen.getByRole("button", { name: "Clear selection" }));
    expect(screen.getByLabelText("selected")).toHaveTextContent("");
  });
});

describe("EmployeePicker and TeamPicker", () => {
  const employees = [
    { id: "1", name: "Ana Petrova", email: "ana@x.bg" },
    { id: "2", name: "Boris Ivanov", email: "boris@x.bg" },
  ];

  it("offers a flat searchable list without departments, the none option only before searching", async () => {
    const onChange = vi.fn();
    const user = userEvent.setup();
    render(<EmployeePicker employees={employees} value="" onChange={onChange} noneOption={{ label: "Nobody", value: "none" }} />);
    await user.click(screen.getByRole("button", { name: "Select an employee..." }));
    expect(optionNames()).toEqual(["Nobody", "APAna Petrovaana@x.bg", "BIBoris Ivanovboris@x.bg"]);
    await user.keyboard("boris");
    expect(optionNames()).toEqual(["BIBoris Ivanovboris@x.bg"]);
    await user.click(screen.getByRole("option"));
    expect(onChange).toHaveBeenCalledWith("2");
  });

  it("clears the chosen employee to an empty id", async () => {
    const onChange = vi.fn();
    render(<EmployeePicker employees={employees} value="1" onChange={onChange} />);
    expect(screen.getByRole("button", { name: "Ana Petrova" })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Clear" }));
    expect(onChange).toHaveBeenCalledWith("");
  });

  it("never offers office teams and says when nothing matches", async () => {
    const user = userEvent.setup();
    render(
      <TeamPicker
        teams={[
          { id: "t1", name: "Web", department_id: "d" },
          { id: "t2", name: "Front desk", department_id: "d", is_office: true },
        ]}
        departments={[{ id: "d", name: "Engineering" }]}
        value=""
        onChange={() => {}}
        error="Pick a team"
      />,
    );
    expect(screen.getByText("Pick a team")).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Select a team…" }));
    expect(optionNames()).toEqual(["WebEngineering"]);
    await user.keyboard("desk");
    expect(screen.getByText("No teams found")).toBeInTheDocument();
  });
});
