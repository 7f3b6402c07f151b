import { act, render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, describe, expect, it } from "vitest";

import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { listen } from "../../native/bridge";
import { INITIAL_UPDATER, useUpdaterStore } from "../../stores/updater-store";
import { UpdateButton } from "./update-button";

beforeAll(() => loadTestTranslations("en"));
afterEach(() => useUpdaterStore.setState(INITIAL_UPDATER));

const ready = () => useUpdaterStore.setState({ status: "ready", version: "1.27.0", progress: 100 });

describe("UpdateButton", () => {
  it("shows nothing until an update is ready", () => {
    useUpdaterStore.setState({ status: "downloading", version: "1.27.0" });
    const { container } = render(<UpdateButton collapsed={false} />);
    expect(container).toBeEmptyDOMElement();
  });

  it("asks before sending the install request to the timer window, then stays busy until the status moves on", async () => {
    const sent: unknown[] = [];
    const stop = await listen("update-install-request", (e) => sent.push(e.payload));
    ready();
    render(<UpdateButton collapsed={false} />);
    expect(screen.getByRole("heading", { name: "Update ready" })).toBeInTheDocument();
    expect(screen.getByText("Version 1.27.0")).toBeInTheDocument();

    await userEvent.click(screen.getByRole("button", { name: "Restart to update" }));
    expect(screen.getByText(/restart to install version 1\.27\.0\. If a timer is running/)).toBeInTheDocument();
    expect(sent).toEqual([]);
    const dialog = screen.getByRole("alertdialog", { name: "Install update?" });
    await userEvent.click(within(dialog).getByRole("button", { name: "Restart to update" }));
    expect(sent).toEqual([{}]);
    expect(screen.getByRole("button", { name: "Restarting…" })).toBeDisabled();

    act(() => useUpdaterStore.setState({ status: "error" }));
    act(ready);
    expect(screen.getByRole("button", { name: "Restart to update" })).toBeEnabled();
    stop();
  });

  it("narrow: an icon button named by the tooltip text", () => {
    ready();
    render(<UpdateButton collapsed />);
    expect(screen.getByRole("button", { name: "Update ready — restart to install version 1.27.0" })).toBeInTheDocument();
  });
});
