import { describe, expect, it } from "vitest";

import { dashboardAddress, onboardingAddress, recordPaymentStatus, shownAccountId, shownPaymentStatus, type PaymentAccountAnswer } from "./payment-account-rules";

describe("the payment account's state", () => {
  it.each([
    [{ stripe_connect_enabled: true, stripe_connect_onboarding_complete: true }, "connected"],
    [{ stripe_connect_enabled: true }, "onboarding"],
    [{ stripe_connect_onboarding_complete: true }, "not_connected"],
    [undefined, "not_connected"],
  ] as const)("a record %j reads %s", (record, expected) => {
    expect(recordPaymentStatus(record)).toBe(expected);
  });

  it.each<[string, PaymentAccountAnswer | undefined, string]>([
    ["no answer keeps the record's state", undefined, "connected"],
    ["connected with charges enabled is connected", { connected: true, onboarding_complete: false, charges_enabled: true }, "connected"],
    ["connected with onboarding complete is connected", { connected: true, onboarding_complete: true }, "connected"],
    ["connected with neither is onboarding", { connected: true }, "onboarding"],
    ["not connected wins over the record", { connected: false, onboarding_complete: true, charges_enabled: true }, "not_connected"],
  ])("%s", (_case, answer, expected) => {
    expect(shownPaymentStatus(answer, "connected")).toBe(expected);
  });

  it.each<[PaymentAccountAnswer | undefined, string]>([
    [{ account_id: "acct_2" }, "acct_2"],
    [{ account_id: "" }, "acct_1"],
    [undefined, "acct_1"],
  ])("shows the account id of %j", (answer, expected) => {
    expect(shownAccountId(answer, "acct_1")).toBe(expected);
  });
});

describe("the addresses handed to the system's opener", () => {
  it.each([
    ["https://connect.example/setup/1", "https://connect.example/setup/1"],
    [" https://connect.example/a b ", "https://connect.example/a%20b"],
    ["http://connect.example/setup", null],
    ["file:///etc/passwd", null],
    ["javascript:alert(1)", null],
    ["connect.example/setup", null],
    [undefined, null],
  ])("onboarding at %j opens %j", (url, expected) => {
    expect(onboardingAddress(url)).toBe(expected);
  });

  it.each([
    ["https://dash.example/accounts/", "acct_1", "https://dash.example/accounts/acct_1"],
    ["https://dash.example/accounts", "../x?y", "https://dash.example/accounts/..%2Fx%3Fy"],
    ["https://dash.example/accounts", "", null],
  ])("the dashboard at %s for %j", (base, id, expected) => {
    expect(dashboardAddress(base, id)).toBe(expected);
  });
});
