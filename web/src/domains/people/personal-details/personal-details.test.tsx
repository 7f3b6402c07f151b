import { screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { list, serviceTestEnv, signInAs } from "../../../test/service-env";
import { PersonalDetailsDialog } from "./personal-details-dialog";
import { firstLastInitials as detailInitials } from "../../../lib/name-initials";
import { contractLabel, detailTabs, payText, personalSections, type DetailTexts } from "./personal-details-rules";

vi.setConfig({ testTimeout: 20_000 });

const env = serviceTestEnv();
const { routes, writes } = env;

const echo = (key: string) => key;
const TEXTS: DetailTexts = { t: echo, date: (v) => (typeof v === "string" ? v : ""), hours: (h) => `${h}h`, number: (n) => n.toLocaleString("en") };

describe("personal details rules", () => {
  it.each([
    [52000, "USD", "perHour", "52,000 USD (perHour)"],
    [0, undefined, undefined, "0 EUR (fixed)"],
    [undefined, "USD", "fixed", ""],
    [null, "USD", "fixed", ""],
  ])("pay %s %s %s reads %j", (amount, currency, type, expected) => {
    expect(payText(amount, currency, type, TEXTS.number)).toBe(expected);
  });

  it.each([
    ["full_time", "contractFullTime"],
    ["fullTime", "contractFullTime"],
    ["contractor", "contractContract"],
    ["seasonal", "seasonal"],
  ])("contract type %s", (value, expected) => expect(contractLabel(value, echo)).toBe(expected));

  it.each([
    ["Ana Maria Lopez", "AL"],
    ["ana", "A"],
    ["   ", "?"],
    [undefined, "?"],
  ])("initials of %j", (name, expected) => expect(detailInitials(name)).toBe(expected));

  it.each([
    ["only the first two", {}, ["personal", "employment"]],
    ["skills bring qualifications", { skills: ["Go"] }, ["personal", "employment", "qualifications"]],
    ["empty lists do not", { skills: [], languages: [], education: [] }, ["personal", "employment"]],
    ["an emergency contact with a phone", { emergency_contact: { phone: "1" } }, ["personal", "employment", "emergency"]],
    ["a relationship alone is no contact", { emergency_contact: { relationship: "sister" } }, ["personal", "employment"]],
    ["a termination", { termination: { reason: "other" } }, ["personal", "employment", "termination"]],
  ])("tabs: %s", (_name, employee, expected) => expect(detailTabs(employee)).toEqual(expected));

  it("shows only the e-mail under contact and no personal section when the rest is missing", () => {
    expect(personalSections({ email: "a@x.test", address: { street: " " } }, TEXTS)).toEqual([
      { title: "dialogContactInformationTitle", rows: [{ label: "detailEmail", value: "a@x.test" }] },
    ]);
  });
});

const ANA = {
  _id: "e1",
  name: "Ana Petrova",
  email: "ana@x.test",
  team_id: "t1",
  department_id: "d1",
  base_salary: 52000,
  salary_currency: "USD",
  salary_type: "perHour",
  contract_type: "full_time",
  contracted_hours_per_week: 37.5,
  status: { is_active: false, start_date: "2021-03-04" },
  termination: { reason: "endOfContract", effective_date: "2024-05-31" },
};

beforeEach(() => {
  Object.assign(routes, {
    "GET /teams": list([{ _id: "t1", name: "Product" }]),
    "GET /departments": list([{ _id: "d1", name: "Studio" }]),
  });
});

describe("personal details dialog", () => {
  it("shows the employment terms with pay to a viewer who may see salaries, and the termination", async () => {
    signInAs({ id: "owner", access_level: 1 });
    env.render(<PersonalDetailsDialog open onClose={() => {}} employee={ANA} roleName="Designer" />);
    expect(screen.getByRole("dialog", { name: "Personal Details" })).toBeTruthy();
    expect(screen.getByText("Inactive")).toBeTruthy();
    await userEvent.click(screen.getByRole("tab", { name: "Employment" }));
    const employment = screen.getByRole("region", { name: "Employment" });
    await within(employment).findByText("Studio");
    expect(within(employment).getByText("Product")).toBeTruthy();
    expect(within(employment).getByText("Full Time")).toBeTruthy();
    expect(within(employment).getByText("37h 30m")).toBeTruthy();
    expect(within(employment).getByText("Mar 4, 2021")).toBeTruthy();
    expect(within(screen.getByRole("region", { name: "Compensation" })).getByText("52,000 USD (perHour)")).toBeTruthy();
    await userEvent.click(screen.getByRole("tab", { name: "Termination" }));
    expect(screen.getByText("End of Contract")).toBeTruthy();
    expect(writes()).toEqual([]);
  });

  it("hides pay from a viewer without salary rights and heads an AI executive with its title", async () => {
    signInAs({ id: "tm", access_level: 5, effective_permissions: { "employees.edit.own_team": "view" } });
    env.render(<PersonalDetailsDialog open onClose={() => {}} employee={{ ...ANA, job_title: "Chief of Ops" }} roleName="Designer" executiveTitle="Chief Operating Officer" />);
    expect(screen.getByText("Chief Operating Officer")).toBeTruthy();
    expect(screen.getByText("Chief of Ops")).toBeTruthy();
    await userEvent.click(screen.getByRole("tab", { name: "Employment" }));
    expect(within(screen.getByRole("region", { name: "Employment" })).getByText("Designer")).toBeTruthy();
    expect(screen.queryByRole("region", { name: "Compensation" })).toBeNull();
  });
});
