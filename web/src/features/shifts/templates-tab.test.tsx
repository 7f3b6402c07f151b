import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../api/testing/fake-http";
import { buildTemplateView } from "../../domains/shifts/shift-views";
import { list, serviceTestEnv, toastMessages } from "../../test/service-env";
import { sendWindowEvent } from "../../windows/window-events";
import { TemplatesTab } from "./templates-tab";

vi.mock("../../windows/window-events", () => ({ sendWindowEvent: vi.fn() }));
vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const morning = buildTemplateView({
  _id: "t1", name: "Morning Shift", startTime: "07:00", endTime: "15:00", color: "#6F8FB0", is_active: true, description: "",
  break_duration_minutes: 60, breaks: [{ start_time: "11:00", duration_minutes: 30, label: "Lunch" }],
});
const late = buildTemplateView({ _id: "t2", name: "Late", startTime: "14:00", endTime: "22:00", color: "#C9A765", is_active: false });

function show(canEdit = true) {
  vi.mocked(sendWindowEvent).mockClear();
  env.routes["GET /company-settings"] = list([{ _id: "cs", standard_hours_per_day: 8 }]);
  env.render(<TemplatesTab templates={[morning, late]} canEdit={canEdit} blockedReason={null} search="" onSearch={() => {}} onShownChange={() => {}} />);
}
const card = (name: string) => screen.getByText(name, { selector: "h3" }).closest("li") as HTMLElement;
const menuAction = async (name: string, action: string) => {
  await userEvent.click(within(card(name)).getByRole("button", { name: "Actions" }));
  await userEvent.click(await screen.findByRole("menuitem", { name: action }));
};
const changed = () => vi.mocked(sendWindowEvent).mock.calls.filter(([event]) => event === "shifts-changed").length;

describe("the templates tab", () => {
  it("creates a template from the editor's plan and tells the other windows", async () => {
    env.routes["POST /shift-templates"] = (r) => envelope({ _id: "n1", ...(r.json as object) });
    show();
    await userEvent.click(screen.getByRole("button", { name: "New Template" }));
    const editor = screen.getByRole("dialog", { name: "New Shift Template" });
    expect(within(editor).getByPlaceholderText("e.g. Morning Shift")).toBe(document.activeElement);
    const create = within(editor).getByRole("button", { name: "Create" }) as HTMLButtonElement;
    expect(create.disabled).toBe(true);
    await userEvent.type(within(editor).getByPlaceholderText("e.g. Morning Shift"), "Day");
    await userEvent.click(within(editor).getByRole("radio", { name: "Amber" }));
    await userEvent.click(create);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(env.writes()).toEqual([
      ["POST /shift-templates", {
        name: "Day", startTime: "09:00", endTime: "17:00", description: "", break_duration_minutes: 30,
        breaks: [{ start_time: "12:45", duration_minutes: 30, label: "Lunch" }], break_start_time: "12:45",
        total_hours: 7.5, color: "#C9A765", is_overnight: false, is_active: true,
      }],
    ]);
    expect(toastMessages()).toEqual(["Template created"]);
    expect(changed()).toBe(1);
  });

  it("keeps the editor open with every value when the service refuses the new template", async () => {
    env.routes["POST /shift-templates"] = () => ({ status: 409, body: { code: "SHIFTS_NOT_READY", message: "not ready" } });
    show();
    await userEvent.click(screen.getByRole("button", { name: "New Template" }));
    const editor = screen.getByRole("dialog", { name: "New Shift Template" });
    await userEvent.type(within(editor).getByPlaceholderText("e.g. Morning Shift"), "Day");
    await userEvent.type(within(editor).getByPlaceholderText("Optional description"), "Front desk");
    await userEvent.click(within(editor).getByRole("button", { name: "Create" }));
    await waitFor(() => expect(toastMessages()).toEqual(["Company Settings is incomplete. Configure the working-hours fields in General settings before creating shifts."]));
    expect((within(editor).getByPlaceholderText("e.g. Morning Shift") as HTMLInputElement).value).toBe("Day");
    expect((within(editor).getByPlaceholderText("Optional description") as HTMLTextAreaElement).value).toBe("Front desk");
    expect((within(editor).getByRole("button", { name: "Create" }) as HTMLButtonElement).disabled).toBe(false);
    // A click beside the editor does not throw the work away.
    fireEvent.pointerDown(document.querySelector("[data-dialog-backdrop]") as Element);
    fireEvent.click(document.querySelector("[data-dialog-backdrop]") as Element);
    expect(screen.getByRole("dialog", { name: "New Shift Template" })).toBeTruthy();
    expect(changed()).toBe(0);
  });

  it("blocks saving once the only break of a long shift is removed", async () => {
    show();
    await userEvent.click(screen.getByRole("button", { name: "New Template" }));
    const editor = screen.getByRole("dialog", { name: "New Shift Template" });
    await userEvent.type(within(editor).getByPlaceholderText("e.g. Morning Shift"), "Day");
    await userEvent.click(within(editor).getByRole("button", { name: "Remove break" }));
    expect(within(editor).getByText("No breaks scheduled")).toBeTruthy();
    expect(within(editor).getByText("No breaks scheduled. A break is required after 6h of work.")).toBeTruthy();
    expect((within(editor).getByRole("checkbox", { name: "Auto-schedule" }) as HTMLInputElement).checked).toBe(false);
    expect((within(editor).getByRole("button", { name: "Create" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("edits a template with its own breaks and sends the change", async () => {
    env.routes["PATCH /shift-templates/t1"] = (r) => envelope({ _id: "t1", ...(r.json as object) });
    show();
    await userEvent.click(within(card("Morning Shift")).getByRole("button", { name: "Edit" }));
    const editor = screen.getByRole("dialog", { name: "Edit Template" });
    const name = within(editor).getByPlaceholderText("e.g. Morning Shift");
    await userEvent.clear(name);
    await userEvent.type(name, "Early");
    await userEvent.click(within(editor).getByRole("button", { name: "Save" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    const [[route, body]] = env.writes() as [[string, Record<string, unknown>]];
    expect(route).toBe("PATCH /shift-templates/t1");
    expect(body).toMatchObject({ name: "Early", startTime: "07:00", breaks: [{ start_time: "11:00", duration_minutes: 30, label: "Lunch" }], color: "#6F8FB0", total_hours: 7.5 });
    expect(toastMessages()).toEqual(["Template updated"]);
    expect(changed()).toBe(1);
  });

  it("duplicates, deactivates after asking and activates at once", async () => {
    env.routes["POST /shift-templates"] = (r) => envelope({ _id: "c1", ...(r.json as object) });
    env.routes["PATCH /shift-templates/t1"] = (r) => envelope({ _id: "t1", ...(r.json as object) });
    env.routes["PATCH /shift-templates/t2"] = (r) => envelope({ _id: "t2", ...(r.json as object) });
    show();
    await menuAction("Morning Shift", "Duplicate");
    await menuAction("Morning Shift", "Deactivate template");
    const ask = screen.getByRole("alertdialog");
    expect(within(ask).getByText('Are you sure you want to deactivate "Morning Shift"?')).toBeTruthy();
    await userEvent.click(within(ask).getByRole("button", { name: "Deactivate" }));
    await userEvent.click(screen.getByRole("checkbox", { name: "Show inactive (1)" }));
    await menuAction("Late", "Activate");
    await waitFor(() => expect(env.writes()).toHaveLength(3));
    const [copy, off, on] = env.writes();
    expect(copy?.[0]).toBe("POST /shift-templates");
    expect(copy?.[1]).toMatchObject({ name: "Morning Shift (Copy)", startTime: "07:00", endTime: "15:00", color: "#6F8FB0", is_active: true });
    expect(off).toEqual(["PATCH /shift-templates/t1", { is_active: false }]);
    expect(on).toEqual(["PATCH /shift-templates/t2", { is_active: true }]);
    await waitFor(() => expect(toastMessages()).toEqual(["Template duplicated", "Template deactivated", "Template activated"]));
    expect(changed()).toBe(3);
  });

  it("shows why a template still in use cannot be deleted", async () => {
    env.routes["DELETE /shift-templates/t1"] = () => ({ status: 409, body: { message: "Template is used by 4 assigned shifts" } });
    show();
    await menuAction("Morning Shift", "Delete template");
    const ask = screen.getByRole("alertdialog");
    expect(within(ask).getByText('Are you sure you want to delete "Morning Shift"? This cannot be undone.')).toBeTruthy();
    await userEvent.click(within(ask).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toastMessages()).toEqual(["Template is used by 4 assigned shifts"]));
    expect(changed()).toBe(0);
    expect(card("Morning Shift")).toBeTruthy();
  });

  it("lets a viewer only look: details count the listed breaks and offer no edit", async () => {
    show(false);
    expect(screen.queryByRole("button", { name: "New Template" })).toBeNull();
    expect(within(card("Morning Shift")).getAllByRole("button").map((b) => b.textContent)).toEqual(["View details"]);
    await userEvent.click(within(card("Morning Shift")).getByRole("button", { name: "View details" }));
    const details = screen.getByRole("dialog", { name: "Morning Shift" });
    const tile = (key: string) => (details.querySelector(`[data-tile='${key}']`) as HTMLElement).textContent;
    expect([tile("gross"), tile("breaks"), tile("net")]).toEqual(["Gross8h", "Breaks30m", "Net7h 30m"]);
    expect(within(details).getByText("Breaks (1)")).toBeTruthy();
    expect(within(details).queryByRole("button", { name: "Edit" })).toBeNull();
  });
});
