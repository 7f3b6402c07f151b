import { act, render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { TOUR_OFFER_DELAY_MS, TOUR_OFFER_RETRIES, TOUR_OFFER_RETRY_MS } from "./use-page-tour";
import { loadOnboardingState, useOnboardingStore } from "../stores/onboarding/onboarding-store";
import "../test/cleanup";
import { loadTestTranslations } from "../test/test-i18n";
import { TourHost } from "./tour-host";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));
afterEach(() => {
  vi.useRealTimers();
  localStorage.clear();
  useOnboardingStore.setState(loadOnboardingState());
});

// A page with some of a tour's anchors.
function Page({ anchors }: { anchors: string[] }) {
  return (
    <main>
      {anchors.map((a) => (
        <section key={a} data-tour={a}>
          {a}
        </section>
      ))}
    </main>
  );
}

function renderAt(route: string, page: ReactNode) {
  return render(
    <MemoryRouter initialEntries={[route]}>
      {page}
      <TourHost />
    </MemoryRouter>,
  );
}

const card = () => screen.findByRole("dialog", {}, { timeout: TOUR_OFFER_DELAY_MS + 2000 });
const heading = () => screen.getByRole("dialog").querySelector("h2")?.textContent;
const OFFER_GIVES_UP_MS = TOUR_OFFER_DELAY_MS + TOUR_OFFER_RETRIES * TOUR_OFFER_RETRY_MS + 100;
const passTheOffer = () => act(() => vi.advanceTimersByTime(OFFER_GIVES_UP_MS));

describe("the page tour", () => {
  it("walks only the steps whose element is on the page, back and on, and is seen once finished", async () => {
    useOnboardingStore.setState({ wizardCompleted: true });
    renderAt("/tasks", <Page anchors={["tasks-stats", "tasks-content"]} />);
    expect(screen.queryByRole("dialog")).toBeNull();
    await card();
    expect(heading()).toBe("Task Metrics");
    expect(screen.queryByRole("button", { name: "Back" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Next" }));
    expect(heading()).toBe("Task Content");
    await userEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(heading()).toBe("Task Metrics");
    await userEvent.click(screen.getByRole("button", { name: "Next" }));
    await userEvent.click(screen.getByRole("button", { name: "Finish" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(useOnboardingStore.getState().toursCompleted).toEqual({ "/tasks": true });
  });

  it("skipped on the team page, it is not offered there again", async () => {
    useOnboardingStore.setState({ wizardCompleted: true });
    const first = renderAt("/team", <Page anchors={["team-tabs", "team-table"]} />);
    await card();
    await userEvent.click(screen.getByRole("button", { name: "Skip tour" }));
    expect(JSON.parse(localStorage.getItem("corvane_onboarding_tours_completed")!)).toEqual({ "/team": true });
    first.unmount();
    vi.useFakeTimers();
    renderAt("/team", <Page anchors={["team-tabs", "team-table"]} />);
    passTheOffer();
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it.each<[string, boolean, string[]]>([
    ["before the wizard was completed here", false, ["tasks-stats"]],
    ["when none of its elements is on the page", true, ["something-else"]],
  ])("does not start %s", async (_case, wizardCompleted, anchors) => {
    useOnboardingStore.setState({ wizardCompleted });
    vi.useFakeTimers();
    renderAt("/tasks", <Page anchors={anchors} />);
    passTheOffer();
    expect(screen.queryByRole("dialog")).toBeNull();
  });

  it("offered while the page is still loading, it starts once the page's elements arrive", async () => {
    useOnboardingStore.setState({ wizardCompleted: true });
    vi.useFakeTimers();
    const { rerender } = renderAt("/tasks", <Page anchors={[]} />);
    act(() => vi.advanceTimersByTime(TOUR_OFFER_DELAY_MS + TOUR_OFFER_RETRY_MS));
    rerender(
      <MemoryRouter initialEntries={["/tasks"]}>
        <Page anchors={["tasks-content"]} />
        <TourHost />
      </MemoryRouter>,
    );
    act(() => vi.advanceTimersByTime(TOUR_OFFER_RETRY_MS));
    expect(heading()).toBe("Task Content");
  });

  it("asked for from the page, it starts at once even when seen, and the request is cleared", async () => {
    useOnboardingStore.setState({ wizardCompleted: false, toursCompleted: { "/tasks": true } });
    renderAt("/tasks", <Page anchors={["tasks-filters"]} />);
    act(() => useOnboardingStore.getState().requestTour());
    expect(await screen.findByRole("dialog")).toBeInTheDocument();
    expect(heading()).toBe("Filters");
    expect(useOnboardingStore.getState().tourRequested).toBe(false);
  });

  it("a step whose element has gone says it is not visible", async () => {
    useOnboardingStore.setState({ wizardCompleted: true });
    const { rerender } = renderAt("/tasks", <Page anchors={["tasks-stats", "tasks-content"]} />);
    await card();
    rerender(
      <MemoryRouter initialEntries={["/tasks"]}>
        <Page anchors={["tasks-stats"]} />
        <TourHost />
      </MemoryRouter>,
    );
    await userEvent.click(screen.getByRole("button", { name: "Next" }));
    await waitFor(() => expect(screen.getByText("Element not visible on screen")).toBeInTheDocument());
  });
});
