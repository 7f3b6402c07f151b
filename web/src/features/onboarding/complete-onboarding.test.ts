import { afterEach, describe, expect, it, vi } from "vitest";

import { completeOnboarding, type CompletionSteps } from "./complete-onboarding";

function recorder(options: { signedIn?: boolean; serviceFails?: boolean } = {}) {
  const order: string[] = [];
  const steps: CompletionSteps = {
    signedIn: () => options.signedIn ?? true,
    tellService: async () => {
      order.push("PATCH /employees/me");
      if (options.serviceFails) throw new Error("unreachable");
    },
    markEmployee: () => order.push("employee onboarded"),
    tellTimerWindow: () => order.push("onboarding-completed to main"),
    completeWizard: () => order.push("wizard completed here"),
  };
  return { order, steps };
}

afterEach(() => vi.restoreAllMocks());

describe("completing the wizard", () => {
  it.each([
    ["signed in", {}, ["PATCH /employees/me", "employee onboarded", "onboarding-completed to main", "wizard completed here"]],
    ["the request fails", { serviceFails: true }, ["PATCH /employees/me", "employee onboarded", "onboarding-completed to main", "wizard completed here"]],
    ["nobody signed in", { signedIn: false }, ["wizard completed here"]],
  ])("%s", async (_case, options, expected) => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { order, steps } = recorder(options);
    await completeOnboarding(steps);
    expect(order).toEqual(expected);
  });

  it("waits for the service before the timer window hears of it", async () => {
    const { order, steps } = recorder();
    let answer: () => void = () => {};
    steps.tellService = () => new Promise<void>((done) => (answer = done)).then(() => void order.push("PATCH answered"));
    const running = completeOnboarding(steps);
    await Promise.resolve();
    expect(order).toEqual([]);
    answer();
    await running;
    expect(order).toEqual(["PATCH answered", "employee onboarded", "onboarding-completed to main", "wizard completed here"]);
  });
});
