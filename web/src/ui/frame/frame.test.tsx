import { act, fireEvent, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState, type ReactNode } from "react";
import { MemoryRouter, Route, Routes } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { useToastStore } from "../toast/toast-store";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { ErrorBoundary } from "./error-boundary";
import { PageGuidanceContext, NO_GUIDANCE, type PageGuidance, type PageHelp } from "./page-guidance";
import { PageHeader } from "./page-header";
import { Tabs } from "./tabs";
import { holdToastSlot } from "../toast/toast-slot";
import { TOAST_LEAVE_MS, ToastView } from "../toast/toast-view";
import { TrackedTimeLabel } from "./tracked-time-label";

// Whole interactions through user-event; slow on a loaded machine.
vi.setConfig({ testTimeout: 20_000 });

beforeAll(() => loadTestTranslations("en"));

const HELP: PageHelp = {
  title: "Tasks",
  subtitle: "Everything you work on",
  description: "Manage tasks across all your projects.",
  features: [{ icon: "CheckSquare", title: "Task Board", description: "Drag tasks between columns." }],
  managementPermission: "canManageProjects",
  managementFeatures: [{ icon: "NoSuchIcon", title: "Bulk edit", description: "Change many tasks at once." }],
  quickAction: { label: "Open the board", route: "/tasks/board" },
};

function withFrame(ui: ReactNode, guidance: Partial<PageGuidance>, path = "/tasks") {
  return render(
    <MemoryRouter initialEntries={[path]}>
      <PageGuidanceContext.Provider value={{ ...NO_GUIDANCE, ...guidance }}>
        <Routes>
          <Route path="/tasks" element={ui} />
          <Route path="/tasks/board" element={<p>Board page</p>} />
        </Routes>
      </PageGuidanceContext.Provider>
    </MemoryRouter>,
  );
}

describe("PageHeader", () => {
  it("shows a dots menu with only the tour for a page with a tour and no actions", async () => {
    const requestTour = vi.fn();
    withFrame(<PageHeader title="Tasks" />, { hasTour: (r) => r === "/tasks", requestTour });
    expect(screen.getByRole("heading", { name: "Tasks" })).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "More actions" }));
    const entries = within(screen.getByRole("menu")).getAllByRole("menuitem");
    expect(entries.map((e) => e.textContent)).toEqual(["Play page tour"]);
    await userEvent.click(entries[0]!);
    expect(requestTour).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole("menu")).toBeNull();
  });

  it("shows no dots button for a page with neither tour nor help", () => {
    withFrame(<PageHeader title="Tasks" subtitle="Short" />, {});
    expect(screen.queryByRole("button", { name: "More actions" })).toBeNull();
    expect(screen.getByText("Short", { selector: "p:not([aria-hidden])" })).toBeInTheDocument();
  });

  it("adds the tour and help to the action buttons, in order after the page's own", async () => {
    const onExport = vi.fn();
    withFrame(
      <PageHeader title="Tasks" actions={<span>Pinned</span>} overflowItems={[{ key: "export", label: "Export", onClick: onExport }]} />,
      { hasTour: () => true, pageHelp: () => HELP },
    );
    const header = screen.getByRole("banner");
    expect(within(header).getAllByRole("button").map((b) => b.textContent)).toEqual(["Export", "Play page tour", "Help"]);
    expect(screen.getByText("Pinned")).toBeInTheDocument();
    await userEvent.click(within(header).getByRole("button", { name: "Export" }));
    expect(onExport).toHaveBeenCalledTimes(1);
  });

  it.each([
    { passes: true, management: true },
    { passes: false, management: false },
  ])("opens the page help; management shown when the check passes: $passes", async ({ passes, management }) => {
    const user = userEvent.setup();
    withFrame(<PageHeader title="Tasks" overflowItems={[{ key: "a", label: "New", onClick: () => {} }]} />, {
      pageHelp: () => HELP,
      passes: (check) => passes && check === "canManageProjects",
    });
    await user.click(screen.getByRole("button", { name: "Help" }));
    const dialog = screen.getByRole("dialog", { name: "Tasks" });
    expect(dialog).toHaveAccessibleDescription("Everything you work on");
    expect(within(dialog).getByText("What you can do")).toBeInTheDocument();
    expect(within(dialog).getByText("Task Board")).toBeInTheDocument();
    expect(within(dialog).queryByText("Management") !== null).toBe(management);

    await user.click(within(dialog).getByRole("button", { name: "Open the board" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(screen.getByText("Board page")).toBeInTheDocument();
  });
});

describe("ErrorBoundary", () => {
  it("shows the error card and renders the children afresh on Try Again", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    let fail = true;
    function Page() {
      if (fail) throw new Error("tasks failed to load");
      return <p>Tasks page</p>;
    }
    render(
      <ErrorBoundary>
        <Page />
      </ErrorBoundary>,
    );
    expect(screen.getByText("Something went wrong")).toBeInTheDocument();
    expect(screen.getByText("tasks failed to load")).toBeInTheDocument();
    expect(logged).toHaveBeenCalledWith("[ErrorBoundary] Caught error:", expect.any(Error), expect.anything());
    fail = false;
    await userEvent.click(screen.getByRole("button", { name: "Try Again" }));
    expect(screen.getByText("Tasks page")).toBeInTheDocument();
    logged.mockRestore();
  });

  it("shows the given fallback instead", () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    function Broken(): ReactNode {
      throw new Error("x");
    }
    render(
      <ErrorBoundary fallback={<p>Fallback</p>}>
        <Broken />
      </ErrorBoundary>,
    );
    expect(screen.getByText("Fallback")).toBeInTheDocument();
    vi.restoreAllMocks();
  });
});

describe("ToastView", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    useToastStore.setState({ toasts: [] });
  });
  afterEach(() => vi.useRealTimers());

  const add = (message: string, duration = 4000) =>
    act(() => {
      useToastStore.getState().addToast(message, "success", duration);
    });

  it("lists the newest first", () => {
    render(<ToastView />);
    add("first");
    add("second");
    expect(screen.getAllByRole("alert").map((a) => a.textContent)).toEqual(["second", "first"]);
  });

  it("keeps clear of an open dialog's title: at the top without a dialog, at the bottom while one is open", async () => {
    const view = render(<ToastView />);
    add("A rule for this pattern already exists");
    const place = () => screen.getByRole("alert").closest("[aria-live]") as HTMLElement;
    expect(place().style.top).toBe("52px");
    const dialog = render(<div data-dialog-backdrop="" role="presentation" />);
    await act(async () => undefined);
    expect(place().style.top).toBe("");
    expect(place().style.bottom).toBe("16px");
    dialog.unmount();
    await act(async () => undefined);
    expect(place().style.top).toBe("52px");
    view.unmount();
  });

  it("shows in the slot a screen holds, and floats again once the screen is gone", () => {
    const screenWithSlot = render(
      <main>
        <div ref={holdToastSlot} data-testid="slot" />
      </main>,
    );
    render(<ToastView />);
    add("Invalid code");
    expect(screen.getByTestId("slot")).toContainElement(screen.getByRole("alert"));
    screenWithSlot.unmount();
    expect(screen.getByRole("alert").closest("main")).toBeNull();
  });

  it("keeps a hovered toast and lets the rest of its time run out after the pointer leaves", () => {
    render(<ToastView />);
    add("Saved", 4000);
    const card = screen.getByRole("alert");
    act(() => vi.advanceTimersByTime(1000));
    fireEvent.pointerEnter(card);
    act(() => vi.advanceTimersByTime(10_000));
    expect(useToastStore.getState().toasts).toHaveLength(1);
    fireEvent.pointerLeave(card);
    act(() => vi.advanceTimersByTime(2999));
    expect(useToastStore.getState().toasts).toHaveLength(1);
    act(() => vi.advanceTimersByTime(1));
    act(() => vi.advanceTimersByTime(TOAST_LEAVE_MS));
    expect(useToastStore.getState().toasts).toHaveLength(0);
  });

  it("removes a dismissed toast from the store once, after it faded", () => {
    const remove = vi.spyOn(useToastStore.getState(), "removeToast");
    render(<ToastView />);
    add("Saved");
    fireEvent.click(screen.getByRole("button", { name: "Dismiss notification" }));
    fireEvent.click(screen.getByRole("button", { name: "Dismiss notification" }));
    act(() => vi.advanceTimersByTime(TOAST_LEAVE_MS - 1));
    expect(useToastStore.getState().toasts).toHaveLength(1);
    act(() => vi.advanceTimersByTime(5000));
    expect(useToastStore.getState().toasts).toHaveLength(0);
    expect(remove).toHaveBeenCalledTimes(1);
  });
});

describe("small frame pieces", () => {
  it.each([
    { minutes: 90, estimate: 1.5, text: "1h 30m", over: true },
    { minutes: 89, estimate: 1.5, text: "1h 29m", over: false },
    { minutes: 45, estimate: 0, text: "45m", over: false },
  ])("TrackedTimeLabel $minutes min against $estimate h", ({ minutes, estimate, text, over }) => {
    render(<TrackedTimeLabel minutes={minutes} estimatedHours={estimate} />);
    const label = screen.getByText(text);
    expect(label.hasAttribute("data-over-estimate")).toBe(over);
    expect(label).toHaveClass(over ? "text-amber" : "text-muted-foreground");
  });

  it("TrackedTimeLabel draws nothing without time", () => {
    const { container } = render(<TrackedTimeLabel minutes={0} />);
    expect(container).toBeEmptyDOMElement();
  });

  it("Tabs mark the active tab and report a change", async () => {
    function Strip() {
      const [tab, setTab] = useState("open");
      return (
        <Tabs
          tabs={[
            { id: "open", label: "Open", count: 4 },
            { id: "done", label: "Done" },
          ]}
          activeTab={tab}
          onTabChange={setTab}
          aria-label="Task lists"
        />
      );
    }
    render(<Strip />);
    expect(screen.getByRole("tablist", { name: "Task lists" })).toBeInTheDocument();
    expect(screen.getByRole("tab", { name: /^Open/ })).toHaveAttribute("aria-selected", "true");
    await userEvent.click(screen.getByRole("tab", { name: "Done" }));
    expect(screen.getByRole("tab", { name: "Done" })).toHaveAttribute("aria-selected", "true");
  });
});
