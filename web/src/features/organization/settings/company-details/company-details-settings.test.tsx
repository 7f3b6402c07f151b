import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeRequest } from "../../../../api/testing/fake-http";
import { list, served, serviceTestEnv, signInAs } from "../../../../test/service-env";
import { useToastStore } from "../../../../ui/toast/toast-store";
import { CompanyDetailsSettings } from "./company-details-settings";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const patches = () => env.http.requests.filter((r) => served(r) === "PATCH /company-settings/s1").map((r) => r.json);

beforeEach(() => {
  Object.assign(env.routes, {
    "GET /company-settings": list([{ _id: "s1", company_name: "Larkspur", trading_name: "Lark Studio", default_tax_rate: 20 }]),
    "GET /stripe-connect/status": () => envelope({ connected: false }),
    "PATCH /company-settings/s1": (r: FakeRequest) => envelope({ _id: "s1", ...(r.json as object) }),
  });
});

const owner = () => signInAs({ id: "o", name: "O", access_level: 1 });

async function openDialog(section: string) {
  await screen.findByText("Larkspur");
  const card = await screen.findByRole("region", { name: section });
  await userEvent.click(within(card).getByRole("button", { name: "Edit" }));
  return screen.findByRole("dialog");
}

describe("the company details panel", () => {
  it("shows a record without working hours at the defaults", async () => {
    owner();
    env.render(<CompanyDetailsSettings />);
    await screen.findByText("Larkspur");
    const hours = screen.getByRole("region", { name: "Working Hours" });
    for (const text of ["8h", "40h", "6h", "30 min", "11h", "6"]) expect(within(hours).getByText(text)).toBeInTheDocument();
    expect(within(screen.getByRole("region", { name: "Banking & Invoicing" })).getByText("20% (Tax)")).toBeInTheDocument();
  });

  it("clears an emptied field and leaves out one that was empty", async () => {
    owner();
    env.render(<CompanyDetailsSettings />);
    const dialog = await openDialog("Company Details");
    await userEvent.clear(within(dialog).getByLabelText("Trading Name"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(patches()).toEqual([{ company_name: "Larkspur", trading_name: null }]);
  });

  it("refuses a working day of no hours and sends nothing", async () => {
    owner();
    env.render(<CompanyDetailsSettings />);
    const dialog = await openDialog("Working Hours");
    await userEvent.clear(within(dialog).getByLabelText("Hours per Day"));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save Changes" }));
    expect(await within(dialog).findByText("Hours per day must be more than 0")).toBeInTheDocument();
    expect(patches()).toEqual([]);
  });

  it("keeps the dialog and its draft when the save fails", async () => {
    env.routes["PATCH /company-settings/s1"] = () => ({ status: 500, body: { message: "down" } });
    owner();
    env.render(<CompanyDetailsSettings />);
    const dialog = await openDialog("Working Hours");
    const field = within(dialog).getByLabelText("Hours per Week");
    await userEvent.clear(field);
    await userEvent.type(field, "37.5");
    await userEvent.click(within(dialog).getByRole("button", { name: "Save Changes" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((toast) => toast.message)).toContain("Failed to update working hours"));
    expect(screen.getByRole("dialog")).toBeInTheDocument();
    expect(within(dialog).getByLabelText("Hours per Week")).toHaveValue(37.5);
  });

  it("offers a viewer without the settings right no Edit and no payment actions", async () => {
    signInAs({ id: "m", name: "M", access_level: 3, effective_permissions: { "workspace_settings.general.own_dept": "view" } });
    env.render(<CompanyDetailsSettings />);
    await screen.findByText("Lark Studio");
    expect(screen.queryByRole("button", { name: "Edit" })).toBeNull();
    expect(await screen.findByText("Connect with Stripe", { selector: "p" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Connect with Stripe" })).toBeNull();
  });

  it("replaces the panel by a retry when the record cannot be read", async () => {
    env.routes["GET /company-settings"] = () => ({ status: 500, body: { message: "down" } });
    owner();
    env.render(<CompanyDetailsSettings />);
    expect(await screen.findByText("Failed to load company settings")).toBeInTheDocument();
    env.routes["GET /company-settings"] = list([{ _id: "s1", company_name: "Larkspur" }]);
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    expect(await screen.findByText("Larkspur")).toBeInTheDocument();
  });
});
