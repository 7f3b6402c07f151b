import { act, cleanup, renderHook } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { useDialogOpen } from "./use-dialog-open";

// What the page changes and whether a dialog is open after it.
type Step = { change: (body: HTMLElement) => void; open: boolean };

const add = (html: string) => (body: HTMLElement) => {
  const holder = document.createElement("div");
  holder.innerHTML = html;
  body.append(holder);
};
const removeFirst = (selector: string) => (body: HTMLElement) => body.querySelector(selector)?.closest("body > div")?.remove();

// Lets the watcher hear the page's changes.
const settle = () => act(() => new Promise<void>((done) => setTimeout(done, 0)));

afterEach(() => {
  cleanup();
  document.body.innerHTML = "";
  vi.restoreAllMocks();
});

describe("useDialogOpen", () => {
  it.each<[string, Step[]]>([
    ["a dialog's layer added and taken away", [
      { change: add('<div data-dialog-backdrop=""><section role="dialog" aria-modal="true">Edit</section></div>'), open: true },
      { change: removeFirst("[data-dialog-backdrop]"), open: false },
    ]],
    ["an alert deep inside what was added", [{ change: add('<div><div><div role="alertdialog">Sure?</div></div></div>'), open: true }]],
    ["a dialog that is not modal", [{ change: add('<div role="dialog">Hint</div>'), open: false }]],
    ["something else taken away while a dialog stays", [
      { change: add("<p class='row'>Row</p>"), open: false },
      { change: add('<div role="alertdialog">Sure?</div>'), open: true },
      { change: removeFirst(".row"), open: true },
    ]],
  ])("%s", async (_, steps) => {
    const { result } = renderHook(() => useDialogOpen());
    for (const step of steps) {
      step.change(document.body);
      await settle();
      expect(result.current).toBe(step.open);
    }
  });

  it("does not search the whole page while rows come and go with no dialog open", async () => {
    const { result } = renderHook(() => useDialogOpen());
    const search = vi.spyOn(document, "querySelector");
    for (let i = 0; i < 5; i += 1) {
      const row = document.createElement("div");
      row.innerHTML = `<span role="cell">Row ${i}</span>`;
      document.body.append(row);
      await settle();
      row.remove();
      await settle();
    }
    expect(result.current).toBe(false);
    expect(search).not.toHaveBeenCalled();
  });

  it("tells every user from one watcher, and opens for a dialog already there", async () => {
    add('<div data-dialog-backdrop=""></div>')(document.body);
    const first = renderHook(() => useDialogOpen());
    const second = renderHook(() => useDialogOpen());
    expect([first.result.current, second.result.current]).toEqual([true, true]);
    removeFirst("[data-dialog-backdrop]")(document.body);
    await settle();
    expect([first.result.current, second.result.current]).toEqual([false, false]);
  });
});
