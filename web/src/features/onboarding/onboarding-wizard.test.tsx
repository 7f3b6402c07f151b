import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { connectTestSession } from "../../test/test-session";
import { envelope, installFakeHttp, type FakeHttp, type FakeRequest } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { listen } from "../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { loadOnboardingState, useOnboardingStore, type WizardData } from "../../stores/onboarding/onboarding-store";
import { useToastStore } from "../../ui/toast/toast-store";
import { OnboardingWizard } from "./onboarding-wizard";

// Every step view renders here; a loaded machine needs the time.
vi.setConfig({ testTimeout: 20_000 });

let http: FakeHttp;
const path = (r: FakeRequest) => r.path.replace(/^.*\/api\/v1/, "").split("?")[0];

beforeAll(() => loadTestTranslations("en"));

beforeEach(() => {
  connectTestSession();
  http = installFakeHttp((r) => (r.method === "PATCH" ? envelope({ ...(r.json as object) }) : envelope([])));
});

afterEach(() => {
  http.restore();
  localStorage.clear();
  useAuthStore.setState(SIGNED_OUT);
  useOnboardingStore.setState(loadOnboardingState());
  useToastStore.setState({ toasts: [] });
});

type Lists = { departments?: object[]; teams?: object[] };

function renderWizard(access_level: number, step: number, data: WizardData = {}, lists: Lists = {}) {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira", access_level, onboarding_completed: false }) });
  useOnboardingStore.setState({ currentWizardStep: step, wizardData: data });
  const client = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
  client.setQueryData(["companySettings"], [{ _id: "s1" }]);
  client.setQueryData(["departments", undefined], lists.departments ?? []);
  client.setQueryData(["teams", undefined], lists.teams ?? []);
  return render(
    <QueryClientProvider client={client}>
      <OnboardingWizard />
    </QueryClientProvider>,
  );
}

const button = (name: string) => screen.queryByRole("button", { name });

describe("the wizard frame", () => {
  it("shows the position, marks a required step and lets only earlier steps be picked", async () => {
    renderWizard(1, 3);
    expect(await screen.findByRole("heading", { level: 1, name: "First Department" })).toBeInTheDocument();
    expect(screen.getByText("Step 4 of 15")).toBeInTheDocument();
    expect(screen.getByText("Required")).toBeInTheDocument();
    expect(screen.getByRole("progressbar")).toHaveAttribute("aria-valuenow", "4");
    const steps = screen.getByRole("navigation", { name: "Setup steps" });
    expect(steps.querySelectorAll("button:not([disabled])")).toHaveLength(3);
    await userEvent.click(screen.getByRole("button", { name: /Your timezone/ }));
    expect(await screen.findByRole("heading", { level: 1, name: "Your timezone" })).toBeInTheDocument();
  });

  it.each([
    ["without a department", [], false],
    ["with one already there", [{ _id: "d1", name: "Studio" }], true],
  ])("the department step %s offers skipping: %s", async (_case, departments, offered) => {
    renderWizard(1, 3, {}, { departments });
    await screen.findByRole("heading", { level: 1, name: "First Department" });
    expect(button("Skip Step") !== null).toBe(offered);
  });

  it("marks a skipped step as skipped, not as done", async () => {
    renderWizard(1, 3, {}, { departments: [{ _id: "d1", name: "Studio" }] });
    await screen.findByRole("heading", { level: 1, name: "First Department" });
    await userEvent.click(button("Skip Step")!);
    await screen.findByRole("heading", { level: 1, name: "Operational Team" });
    const steps = screen.getByRole("navigation", { name: "Setup steps" });
    expect(within(steps).getByRole("button", { name: /^First Department\s*\(skipped\)$/ })).toBeEnabled();
    expect(within(steps).getByRole("button", { name: /^Your timezone\s*\(done\)$/ })).toBeEnabled();
    expect(within(steps).queryByRole("button", { name: /First Department\s*\(done\)/ })).toBeNull();
  });

  it("after a team was created the create button turns secondary and Next moves on", async () => {
    renderWizard(1, 4, { createdTeamId: "t1", createdTeamName: "Core", createdTeams: [{ id: "t1", name: "Core" }] });
    await screen.findByRole("heading", { level: 1, name: "Operational Team" });
    expect(button("Skip Step")).toBeNull();
    expect(button("Create Team")).not.toHaveClass("bg-primary");
    expect(button("Next")).toHaveClass("bg-primary");
    await userEvent.click(button("Next")!);
    expect(await screen.findByRole("heading", { level: 1, name: "Create Roles" })).toBeInTheDocument();
  });

  it("a member's last step completes onboarding: the service, the timer window and this computer are told", async () => {
    const heard: unknown[] = [];
    const stop = await listen("onboarding-completed", (e) => heard.push(e.payload));
    renderWizard(5, 6);
    await screen.findByRole("heading", { level: 1, name: "Let's Go!" });
    await userEvent.click(button("Start Working")!);
    await waitFor(() => expect(useOnboardingStore.getState().wizardCompleted).toBe(true));
    expect(http.requests.filter((r) => r.method === "PATCH").map((r) => [path(r), r.json])).toEqual([["/employees/me", { onboarding_completed: true }]]);
    expect(useAuthStore.getState().employee?.onboarding_completed).toBe(true);
    await waitFor(() => expect(heard).toEqual([{}]));
    stop();
  });

  it("the company profile offers an example name in its name field", async () => {
    renderWizard(1, 1);
    await screen.findByRole("heading", { level: 1, name: "Company Profile" });
    expect(screen.getByLabelText("Company name")).toHaveAttribute("placeholder", "Acme Inc.");
  });

  const CHANGELOG = [{ doc: "tos", version: "v2.3", effective_date: "2026-12-01", summary: "Clearer export rules." }];

  it.each([
    ["a first-time owner", null, false],
    ["an owner who accepted an older version", "2026-03-02T10:00:00Z", true],
  ])("the terms step for %s (last accepted %s) lists what changed: %s", async (_who, lastAccepted, shown) => {
    http.restore();
    const terms = { requires_reacceptance: true, last_accepted_at: lastAccepted, changelog_since_accepted: CHANGELOG };
    http = installFakeHttp((r) => (path(r) === "/auth/terms-status" ? envelope(terms) : envelope([])));
    renderWizard(1, 12);
    await screen.findByRole("heading", { level: 1, name: "Accept terms" });
    await screen.findAllByRole("checkbox");
    expect(screen.queryByText("What changed since you last accepted") !== null).toBe(shown);
    expect(screen.queryByText(/2026-12-01/)).toBeNull();
    if (shown) expect(screen.getByText("(effective December 1, 2026)")).toBeInTheDocument();
  });

  it("without a signed-in employee it waits for the workspace", () => {
    render(
      <QueryClientProvider client={new QueryClient()}>
        <OnboardingWizard />
      </QueryClientProvider>,
    );
    expect(screen.getByText("Loading your workspace...")).toBeInTheDocument();
  });
});

describe("a step that holds the primary button until it is ticked", () => {
  // Every state the page passes through between tasks is noted, as the
  // browser could paint it (or a click land on it); the press goes outside
  // act so that React schedules its work as it does in the window.
  it.each([
    ["a member's monitoring notice", 5, 4, "Continue", "Workforce monitoring notice", "I understand, continue"],
    ["the owner's terms", 1, 11, "Skip for now — I'll set up later", "Accept terms", "Accept and continue"],
  ])("%s never stands on screen with the button free", async (_case, level, from, press, title, held) => {
    renderWizard(level, from);
    const trigger = await screen.findByRole("button", { name: press });
    const states: string[] = [];
    const watch = new MutationObserver(() => {
      if (document.querySelector("h1#wizard-step-title")?.textContent !== title) return;
      const primary = screen.queryByRole<HTMLButtonElement>("button", { name: held });
      states.push(primary === null ? "no button" : primary.disabled ? "held" : "free");
    });
    watch.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
    const acting = Reflect.get(globalThis, "IS_REACT_ACT_ENVIRONMENT");
    Reflect.set(globalThis, "IS_REACT_ACT_ENVIRONMENT", false);
    try {
      trigger.click();
      await waitFor(() => expect(states).toContain("held"));
    } finally {
      watch.disconnect();
      Reflect.set(globalThis, "IS_REACT_ACT_ENVIRONMENT", acting);
    }
    expect(states).not.toContain("free");
  });
});
