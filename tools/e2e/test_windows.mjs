// Windows of the user's own work on the virtual display, for the checks that
// need one in front: small xmessage windows, made active through the window
// manager, with the pointer moved so that the display reads as a user at work.
import { execFileSync, spawn } from "node:child_process";

// Opens a small X window titled `title` (the `at`-th side by side) and waits
// until it is mapped.
export async function openTestWindow(title, at, waitFor, xWindowByTitle) {
  const child = spawn("xmessage", ["-title", title, "-geometry", `360x120+${120 + at * 400}+200`, title], { stdio: "ignore" });
  const id = await waitFor(`the window "${title}"`, () => xWindowByTitle(title), 5000);
  return { child, id };
}

export function makeActive(id) {
  // --sync waits for the window manager; the bound keeps a refusal from hanging the run.
  execFileSync("xdotool", ["windowactivate", "--sync", id], { timeout: 5000 });
  nudgePointer();
}

// Moves the pointer through XTEST, so the display's idle counter (which
// WebDriver's own input never moves) reads as a user at work.
export function nudgePointer() {
  execFileSync("xdotool", ["mousemove_relative", "--", "1", "1"], { timeout: 5000 });
}
