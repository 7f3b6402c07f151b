import { act, fireEvent, render, screen } from "@testing-library/react";
import { useState } from "react";
import { MemoryRouter } from "react-router";
import { afterEach, beforeAll, describe, expect, it, vi } from "vitest";

import { loadOnboardingState, useOnboardingStore } from "../stores/onboarding/onboarding-store";
import "../test/cleanup";
import { loadTestTranslations } from "../test/test-i18n";
import { COACHMARK_DELAY_MS, ToggleReorderCoachmark } from "./toggle-reorder-coachmark";

beforeAll(() => loadTestTranslations("en"));
afterEach(() => {
  vi.useRealTimers();
  document.querySelectorAll("[data-dialog-backdrop]").forEach((el) => el.remove());
  localStorage.clear();
  useOnboardingStore.setState(loadOnboardingState());
});

const HINT = "These can be rearranged";

// A page with a reorderable switch where a browser would draw it, a button
// beside it and, when asked, an open dialog.
function Page({ dialog, onPress }: { dialog: boolean; onPress: () => void }) {
  return (
    <>
      <main>
        <div
          data-toggle-reorder-hint=""
          ref={(el) => {
            if (el) el.getBoundingClientRect = () => ({ top: 100, left: 100, width: 200, height: 32, right: 300, bottom: 132, x: 100, y: 100, toJSON: () => ({}) });
          }}
        >
          <span role="radio" aria-checked="true">List</span>
          <span role="radio" aria-checked="false">Board</span>
        </div>
        <button type="button" onClick={onPress}>
          New Project
        </button>
      </main>
      {dialog ? <div data-dialog-backdrop="" /> : null}
      <ToggleReorderCoachmark tourActive={false} />
    </>
  );
}

function Harness({ onPress = () => undefined, dialogAtFirst = false }: { onPress?: () => void; dialogAtFirst?: boolean }) {
  const [dialog, setDialog] = useState(dialogAtFirst);
  return (
    <MemoryRouter initialEntries={["/somewhere"]}>
      <Page dialog={dialog} onPress={onPress} />
      <button type="button" onClick={() => setDialog((d) => !d)}>
        toggle dialog
      </button>
    </MemoryRouter>
  );
}

const waitTheDelay = () => act(() => vi.advanceTimersByTime(COACHMARK_DELAY_MS + 50));
const hint = () => screen.queryByRole("dialog", { name: HINT });

describe("the reorder hint", () => {
  it("waits while a dialog is open and shows once it is closed, with the focus on its button", async () => {
    vi.useFakeTimers();
    render(<Harness dialogAtFirst />);
    waitTheDelay();
    waitTheDelay();
    expect(hint()).toBeNull();
    await act(async () => fireEvent.click(screen.getByRole("button", { name: "toggle dialog" })));
    waitTheDelay();
    expect(hint()).not.toBeNull();
    expect(document.activeElement).toBe(screen.getByRole("button", { name: "Got it" }));
  });

  it("steps aside for a dialog opened over it, and comes back after", async () => {
    vi.useFakeTimers();
    render(<Harness />);
    waitTheDelay();
    expect(hint()).not.toBeNull();
    await act(async () => {
      const backdrop = document.createElement("div");
      backdrop.setAttribute("data-dialog-backdrop", "");
      document.body.append(backdrop);
    });
    expect(hint()).toBeNull();
    await act(async () => document.querySelector("[data-dialog-backdrop]")!.remove());
    waitTheDelay();
    expect(hint()).not.toBeNull();
  });

  it.each([
    { how: "Escape", act: () => fireEvent.keyDown(document.activeElement ?? document.body, { key: "Escape" }) },
    { how: "Got it", act: () => fireEvent.click(screen.getByRole("button", { name: "Got it" })) },
  ])("is dismissed for good by $how", ({ act: dismiss }) => {
    vi.useFakeTimers();
    render(<Harness />);
    waitTheDelay();
    act(dismiss);
    expect(hint()).toBeNull();
    expect(localStorage.getItem("corvane_toggle_reorder_coachmark")).toBe("true");
  });

  it("is dismissed by a press outside the spotlight, which still reaches what was pressed", () => {
    vi.useFakeTimers();
    const pressed = vi.fn();
    render(<Harness onPress={pressed} />);
    waitTheDelay();
    const button = screen.getByRole("button", { name: "New Project" });
    fireEvent.pointerDown(button, { clientX: 600, clientY: 400 });
    fireEvent.click(button);
    expect(hint()).toBeNull();
    expect(pressed).toHaveBeenCalledTimes(1);
  });

  it("stays while the switch in the spotlight is pressed", () => {
    vi.useFakeTimers();
    render(<Harness />);
    waitTheDelay();
    fireEvent.pointerDown(screen.getByRole("radio", { name: "Board" }), { clientX: 250, clientY: 116 });
    expect(hint()).not.toBeNull();
  });
});
