import { describe, expect, it } from "vitest";

import type { WorkStatus } from "../../../api/records/work";
import { codeAfterRename, projectCodeFromName } from "./project-code";
import { adoptsCompanyCurrency, basicsErrors, clientOptions, companyCurrency, withClient, withoutClient, type WizardClient } from "./wizard-basics";
import { openedWizardState, type WizardState } from "./wizard-state";
import { wizardSteps } from "./wizard-steps";

const t = (_key: string, o: { defaultValue: string }) => o.defaultValue;

describe("projectCodeFromName", () => {
  it.each<[string, string]>([
    ["Acme Website Redesign", "ACM-WEB-RED"],
    ["  acme   website\tredesign ", "ACM-WEB-RED"],
    ["Q3 Big Launch Plan Now", "Q3-BIG-LAU-P"],
    ["Café Déjà-vu", "CAF-DJV"],
    ["Проект Алфа", ""],
    ["!!!", ""],
    ["", ""],
    ["a b", "A-B"],
  ])("%j gives %j", (name, code) => {
    expect(projectCodeFromName(name)).toBe(code);
  });

  it.each<[string, string, string, string, string]>([
    ["an empty code follows the name", "", "", "Acme", "ACM"],
    ["a derived code keeps following", "ACM-WEB", "Acme Web", "Acme Website Redesign", "ACM-WEB-RED"],
    ["a code of the user's own stays", "ACME", "Acme Website Redesign", "Acme Web", "ACME"],
  ])("%s", (_name, code, previous, next, expected) => {
    expect(codeAfterRename(code, previous, next)).toBe(expected);
  });
});

describe("wizardSteps", () => {
  const all = { canCreateMilestones: true, canCreateTasks: false };
  const none = { canCreateMilestones: false, canCreateTasks: false };
  it.each<[string, WizardState["project_type"], typeof all, string[]]>([
    ["before a type", null, all, ["type"]],
    ["internal", "internal", all, ["type", "preset", "basics", "structure", "review"]],
    ["client", "client", all, ["type", "preset", "basics", "budgetType", "budgetConfig", "structure", "review"]],
    ["proposal with tasks only", "proposal", { canCreateMilestones: false, canCreateTasks: true }, ["type", "preset", "basics", "budgetType", "budgetConfig", "structure", "review"]],
    ["internal without structure rights", "internal", none, ["type", "basics", "review"]],
    ["client without structure rights", "client", none, ["type", "basics", "budgetType", "budgetConfig", "review"]],
  ])("%s", (_name, type, rights, expected) => {
    expect(wizardSteps(type, rights)).toEqual(expected);
  });
});

describe("company currency", () => {
  it.each<[string, unknown, string]>([
    ["a list", [{ default_currency: "GBP" }], "GBP"],
    ["data holding a list", { data: [{ default_currency: "BGN" }] }, "BGN"],
    ["data holding the record", { data: { default_currency: "USD" } }, "USD"],
    ["a record without a currency", { data: { company_name: "x" } }, "EUR"],
    ["a bare record", { default_currency: "USD" }, "EUR"],
    ["nothing yet", undefined, "EUR"],
    ["an empty list", [], "EUR"],
  ])("%s", (_name, settings, expected) => {
    expect(companyCurrency(settings)).toBe(expected);
  });

  it.each<[string, string | null, string, string, boolean]>([
    ["an empty currency takes it", null, "", "GBP", true],
    ["the fallback takes it", null, "EUR", "GBP", true],
    ["a chosen client keeps its own", "c1", "EUR", "GBP", false],
    ["a currency taken from elsewhere stays", null, "USD", "GBP", false],
    ["the same currency changes nothing", null, "EUR", "EUR", false],
  ])("%s", (_name, client, current, company, expected) => {
    expect(adoptsCompanyCurrency({ client_id: client, currency: current }, company)).toBe(expected);
  });
});

describe("choosing a client", () => {
  const client: WizardClient = {
    _id: "c1",
    name: "Harbor Foods",
    account_manager_id: "emp-2",
    billing_overrides: { currency: "USD", payment_terms_days: 45, default_hourly_rate: 80, tax_rate: 20, rates_by_role: [{ role: "Designer", hourly_rate: 70, extra: 1 }] },
  };

  it("carries the client's billing into the budget, and clearing brings the company's back", () => {
    const opened = { ...openedWizardState("GBP"), manager_id: "emp-1" };
    const chosen = withClient(opened, client);
    expect(chosen).toMatchObject({ client_id: "c1", client_name: "Harbor Foods", currency: "USD", payment_terms_days: 45, default_hourly_rate: 80, tax_rate: 20, manager_id: "emp-2" });
    expect(chosen.rates_by_role).toEqual([{ role: "Designer", hourly_rate: 70 }]);
    expect(withoutClient(chosen, "GBP")).toMatchObject({ client_id: null, client_name: "", currency: "GBP", payment_terms_days: 30, default_hourly_rate: 0, tax_rate: 0, rates_by_role: [], manager_id: "emp-2" });
  });

  it("keeps the current currency, terms and lead when the client has none", () => {
    const opened = { ...openedWizardState("GBP"), manager_id: "emp-1", payment_terms_days: 14, default_hourly_rate: 55 };
    expect(withClient(opened, { id: "c2", name: "Plain" })).toMatchObject({ currency: "GBP", payment_terms_days: 14, default_hourly_rate: 0, tax_rate: 0, rates_by_role: [], manager_id: "emp-1" });
  });

  it("offers every client not archived, and the chosen one in any case", () => {
    const statuses: WorkStatus[] = [
      { _id: "cs-prospect", name: "Prospect", order: 0 },
      { _id: "cs-active", name: "Active", order: 1, is_system: true, system_type: "active" },
      { _id: "cs-archived", name: "Archived", order: 2, is_system: true, system_type: "archived" },
    ];
    const clients: WizardClient[] = [
      { _id: "a", name: "Harbor", status_id: "cs-active", industry: "Food" },
      { _id: "b", name: "Old Oak", status_id: "cs-archived" },
      { _id: "c", name: "Birchwood", status_id: "cs-prospect" },
      { _id: "d", name: "Gone too", status_id: "cs-archived" },
    ];
    expect(clientOptions(clients, statuses, "d")).toEqual([
      { value: "a", label: "Harbor", sublabel: "Food" },
      { value: "c", label: "Birchwood" },
      { value: "d", label: "Gone too" },
    ]);
  });
});

describe("basicsErrors", () => {
  it.each<[string, Partial<WizardState>, string[]]>([
    ["a name of one character", { name: "A", project_type: "internal" }, ["name"]],
    ["a name of spaces", { name: "    ", project_type: "internal" }, ["name"]],
    ["a client project without a client", { name: "Shop", project_type: "client" }, ["client_id"]],
    ["a proposal without a client", { name: "Shop", project_type: "proposal" }, ["client_id"]],
    ["an internal project needs no client", { name: "Wiki", project_type: "internal" }, []],
    ["a client project with its client", { name: "Shop", project_type: "client", client_id: "c1" }, []],
  ])("%s", (_name, fields, expected) => {
    const errors = basicsErrors({ ...openedWizardState("EUR"), ...fields }, t);
    expect(Object.keys(errors)).toEqual(expected);
  });

  it("says why", () => {
    expect(basicsErrors({ name: "A", project_type: "client", client_id: null }, t)).toEqual({ name: "Name must be at least 2 characters", client_id: "Client is required" });
  });
});
