import "@testing-library/jest-dom/vitest";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { LegalPage } from "./legal-page";
import { renderRouted } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const TERMS = {
  requires_reacceptance: true,
  last_accepted_at: "2026-03-02T10:00:00Z",
  tos_version_accepted: "v2.2",
  tos_version_required: "v2.3",
  privacy_version_accepted: "v1.0",
  privacy_version_required: "v1.0",
  dpa_version_required: "v1.1",
};

const NOTICES = [
  { id: "n-info", title: "Parking rules", version: "1", body_markdown: "Park in **bay 3**.", requires_ack: false, acknowledged: false },
  { id: "n-hours", title: "Working hours policy", version: "2", body_markdown: "Core hours are 10 to 16.", requires_ack: true, acknowledged: false },
  { id: "n-done", title: "Tools policy", version: "1", body_markdown: "Use the issued laptop.", requires_ack: true, acknowledged: true },
];

const http = fakeHttpEachTest((request) => {
  const reply = replies[`${request.method} ${request.path.replace(/^\/api\/v1\//, "")}`];
  return reply ? reply() : { status: 404, body: { message: "Not found" } };
});
let replies: Record<string, () => FakeReply>;

beforeEach(() => {
  replies = {
    "GET auth/terms-status": () => envelope(TERMS),
    "GET workforce-notices/published": () => envelope(NOTICES),
    "POST workforce-notices/n-hours/acknowledge": () => envelope({ ok: true }),
    "GET legal/privacy": () => envelope({ markdown: "# Privacy\n\nWe keep **little**." }),
  };
});

afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderPage(access_level = 5) {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira Petrova", access_level }) });
  return renderRouted(<LegalPage />);
}

// jsdom lays nothing out: the dialog body's scroll box is given by hand.
function scrollBodyTo(dialog: HTMLElement, position: "top" | "end") {
  const body = dialog.querySelector<HTMLElement>("[data-modal-body]")!;
  Object.defineProperty(body, "scrollHeight", { configurable: true, value: 900 });
  Object.defineProperty(body, "clientHeight", { configurable: true, value: 300 });
  body.scrollTop = position === "end" ? 600 : 0;
  fireEvent.scroll(body);
}

describe("LegalPage", () => {
  it("sums up the accepted terms and marks an outdated ToS acceptance amber with the current version", async () => {
    renderPage();
    expect(await screen.findByText(/You accepted the legal terms on/)).toBeInTheDocument();
    expect(screen.getByText("Accepted versions: ToS v2.2 · Privacy v1.0 · DPA —.")).toBeInTheDocument();
    expect(screen.getByText(/re-acceptance will be requested on your next sign-in/)).toBeInTheDocument();
    const privacy = screen.getByRole("img", { name: "You accepted v1.0" });
    expect(privacy).toHaveAttribute("data-current", "true");
  });

  it.each([
    ["en", "March 2, 2026"],
    ["bg", "2 март 2026 г."],
  ])("in %s writes the acceptance day in the language's own date form", async (language, day) => {
    localStorage.setItem("corvane_language", language);
    try {
      renderPage();
      expect(await screen.findByText((text) => text.includes(day))).toBeInTheDocument();
    } finally {
      localStorage.clear();
    }
  });

  it.each([
    { who: "a team member", level: 5, agreement: false },
    { who: "a team leader", level: 4, agreement: false },
    { who: "a manager", level: 3, agreement: true },
    { who: "an executive", level: 2, agreement: true },
  ])("shows the organisation's agreement to $who: $agreement", async ({ level, agreement }) => {
    renderPage(level);
    await screen.findByText("Notices that apply to you");
    expect(screen.queryByRole("heading", { name: "Your organisation's agreement with Corvane" }) !== null).toBe(agreement);
    if (agreement) {
      const dot = await screen.findByRole("img", { name: "Current is v2.3" });
      expect(dot).toHaveAttribute("data-current", "false");
    }
  });

  it("lists the employer's notices with their states", async () => {
    renderPage();
    const section = (await screen.findByRole("heading", { name: "Your employer's notices" })).closest("section")!;
    const rows = within(section).getAllByRole("button").map((b) => b.textContent);
    expect(rows).toEqual([
      expect.stringContaining("Informational"),
      expect.stringContaining("Acknowledgment required"),
      expect.stringContaining("Acknowledged"),
    ]);
  });

  it("hides the summary when the terms status fails, and the notices when they fail", async () => {
    replies["GET auth/terms-status"] = () => ({ status: 500, body: { message: "down" } });
    replies["GET workforce-notices/published"] = () => ({ status: 500, body: { message: "down" } });
    renderPage(3);
    await screen.findByText("Notices that apply to you");
    await waitFor(() => expect(screen.queryByRole("status")).toBeNull());
    expect(screen.queryByText(/You accepted the legal terms on/)).toBeNull();
    expect(screen.queryByRole("img")).toBeNull();
    expect(screen.queryByRole("heading", { name: "Your employer's notices" })).toBeNull();
  });

  it("opens an informational notice without an acknowledgement", async () => {
    renderPage();
    await userEvent.click(await screen.findByRole("button", { name: /Parking rules/ }));
    const dialog = screen.getByRole("dialog", { name: "Parking rules" });
    expect(within(dialog).getByText("bay 3")).toBeInTheDocument();
    expect(within(dialog).queryByRole("button", { name: "I have read and acknowledge this" })).toBeNull();
  });

  it("takes a required acknowledgement only after the notice was scrolled to its end", async () => {
    renderPage();
    await userEvent.click(await screen.findByRole("button", { name: /Working hours policy/ }));
    const dialog = screen.getByRole("dialog", { name: "Working hours policy" });
    expect(within(dialog).getByText("Version 2")).toBeInTheDocument();
    const button = within(dialog).getByRole("button", { name: "I have read and acknowledge this" });
    scrollBodyTo(dialog, "top");
    expect(button).toBeDisabled();
    expect(within(dialog).getByText("Scroll to the end to continue.")).toBeInTheDocument();

    scrollBodyTo(dialog, "end");
    expect(button).toBeEnabled();
    await userEvent.click(button);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(http.requests.filter((r) => r.method === "POST").map((r) => [r.path, r.json])).toEqual([
      ["/api/v1/workforce-notices/n-hours/acknowledge", {}],
    ]);
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Acknowledged — thank you"]);
  });

  it("keeps the dialog open and says so when the acknowledgement fails", async () => {
    replies["POST workforce-notices/n-hours/acknowledge"] = () => ({ status: 500, body: { message: "down" } });
    renderPage();
    await userEvent.click(await screen.findByRole("button", { name: /Working hours policy/ }));
    const dialog = screen.getByRole("dialog", { name: "Working hours policy" });
    scrollBodyTo(dialog, "end");
    await userEvent.click(within(dialog).getByRole("button", { name: "I have read and acknowledge this" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Could not record your acknowledgment"]));
    expect(screen.getByRole("dialog", { name: "Working hours policy" })).toBeInTheDocument();
  });

  it("fetches a document by its slug, and says so when it cannot", async () => {
    renderPage();
    await userEvent.click(await screen.findByRole("button", { name: /Privacy Policy/ }));
    const dialog = screen.getByRole("dialog", { name: "Privacy Policy" });
    expect(await within(dialog).findByText("little")).toBeInTheDocument();
    await userEvent.click(within(dialog).getAllByRole("button", { name: "Close" })[0]!);

    await userEvent.click(screen.getByRole("button", { name: /Cookie Policy/ }));
    const failed = screen.getByRole("dialog", { name: "Cookie Policy" });
    expect(await within(failed).findByRole("alert")).toHaveTextContent("Couldn't load this document.");
  });
});
