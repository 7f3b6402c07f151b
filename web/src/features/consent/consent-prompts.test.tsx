import "@testing-library/jest-dom/vitest";
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { listen } from "../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../stores/auth-store";
import { buildEmployeeCopy } from "../../stores/employee-copy";
import { useToastStore } from "../../ui/toast/toast-store";
import { ConsentPrompts, consentPromptDue } from "./consent-prompts";
import { renderWithQueries } from "../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const CURRENT = { requires_reacceptance: false, tos_version_required: "v2.3", tos_version_accepted: "v2.3" };
const OUTDATED = {
  requires_reacceptance: true,
  tos_version_accepted: "v2.2",
  tos_version_required: "v2.3",
  privacy_version_required: "v1.0",
  dpa_version_required: "v1.1",
  changelog_since_accepted: [{ doc: "tos", version: "v2.3", effective_date: "2026-12-01", summary: "Clearer rules on exports." }],
};
const notice = (id: string, body: string) => ({ id, title: `Notice ${id}`, version: "3", body_markdown: body });

const http = fakeHttpEachTest((request) => {
  const reply = replies[`${request.method} ${request.path.replace(/^\/api\/v1\//, "")}`];
  return reply ? reply() : { status: 404, body: { message: "Not found" } };
});
let terms: Record<string, unknown>;
let pending: ReturnType<typeof notice>[];
let replies: Record<string, () => FakeReply>;

beforeEach(() => {
  terms = CURRENT;
  pending = [];
  replies = {
    "GET auth/terms-status": () => envelope(terms),
    "GET workforce-notices/pending": () => envelope(pending),
    "POST auth/accept-terms": () => {
      terms = CURRENT;
      return envelope(CURRENT);
    },
    "POST workforce-notices/n1/acknowledge": () => {
      pending = pending.slice(1);
      return envelope({ ok: true });
    },
  };
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira Petrova", access_level: 5 }) });
});

afterEach(() => {
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderPrompts() {
  return renderWithQueries(<ConsentPrompts />);
}

function posts() {
  return http.requests.filter((r) => r.method === "POST").map((r) => [r.path.replace(/^\/api\/v1\//, ""), r.json]);
}

describe("consentPromptDue", () => {
  it.each([
    { signedIn: false, reaccept: true, pending: [1], due: null },
    { signedIn: true, reaccept: true, pending: [1], due: "reacceptance" },
    { signedIn: true, reaccept: false, pending: [1], due: "notice" },
    { signedIn: true, reaccept: false, pending: [], due: null },
    { signedIn: true, reaccept: undefined, pending: [1], due: null },
  ])("signed in $signedIn, re-acceptance $reaccept, $pending.length pending: $due", ({ signedIn, reaccept, pending: list, due }) => {
    expect(consentPromptDue(signedIn, reaccept, list)).toBe(due);
  });
});

describe("LegalReacceptancePrompt", () => {
  it("asks for both statements, records the acceptance and lets the waiting notice follow", async () => {
    terms = OUTDATED;
    pending = [notice("n1", "Short.")];
    renderPrompts();
    const dialog = await screen.findByRole("dialog", { name: "We've updated our legal documents" });
    expect(within(dialog).getByText("TOS")).toBeInTheDocument();
    expect(within(dialog).getByText("Clearer rules on exports.")).toBeInTheDocument();
    expect(screen.queryByRole("dialog", { name: "Notice n1" })).toBeNull();

    const accept = within(dialog).getByRole("button", { name: "Accept the updates" });
    const [tos, dpa] = within(dialog).getAllByRole("checkbox");
    await userEvent.click(tos!);
    expect(accept).toBeDisabled();
    await userEvent.click(dpa!);
    await userEvent.click(accept);

    expect(await screen.findByRole("dialog", { name: "Notice n1" })).toBeInTheDocument();
    expect(screen.queryByRole("dialog", { name: "We've updated our legal documents" })).toBeNull();
    const [, body] = posts().find(([path]) => path === "auth/accept-terms")!;
    expect(body).toMatchObject({ tos_accepted: true, dpa_accepted: true, tos_version: "v2.3", privacy_version: "v1.0", dpa_version: "v1.1", aup_version: "v1.0" });
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Thanks — your acceptance is recorded."]);
  });

  it("cannot be closed, shows the service's refusal, and signs out only by asking the timer window", async () => {
    terms = OUTDATED;
    replies["POST auth/accept-terms"] = () => ({ status: 422, body: { message: "Versions are out of date" } });
    const heard: unknown[] = [];
    const stop = await listen("logout-request", (e) => heard.push(e.payload));
    renderPrompts();
    const dialog = await screen.findByRole("dialog", { name: "We've updated our legal documents" });
    await userEvent.click(within(dialog).getByRole("button", { name: "Close" }));
    await userEvent.keyboard("{Escape}");
    expect(screen.getByRole("dialog", { name: "We've updated our legal documents" })).toBeInTheDocument();

    for (const box of within(dialog).getAllByRole("checkbox")) await userEvent.click(box);
    await userEvent.click(within(dialog).getByRole("button", { name: "Accept the updates" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Versions are out of date"]));

    await userEvent.click(within(dialog).getByRole("button", { name: "Sign out" }));
    await waitFor(() => expect(heard).toEqual([null]));
    expect(http.requests.some((r) => r.path.includes("logout"))).toBe(false);
    stop();
  });
});

// jsdom lays nothing out: the dialog body's scroll box is given by hand.
function scrollBody(dialog: HTMLElement, scrollHeight: number, scrollTop: number) {
  const body = dialog.querySelector<HTMLElement>("[data-modal-body]")!;
  Object.defineProperty(body, "scrollHeight", { configurable: true, value: scrollHeight });
  Object.defineProperty(body, "clientHeight", { configurable: true, value: 300 });
  body.scrollTop = scrollTop;
  fireEvent.scroll(body);
}

describe("WorkforceNoticePrompt", () => {
  it("takes the acknowledgement only at the end of a long notice, then shows the next one", async () => {
    pending = [notice("n1", "Long text.\n\n".repeat(40)), notice("n2", "The second.")];
    renderPrompts();
    const dialog = await screen.findByRole("dialog", { name: "Notice n1" });
    expect(within(dialog).getByText(/requires you to read and acknowledge this notice \(version 3\)/)).toBeInTheDocument();
    const button = within(dialog).getByRole("button", { name: "I have read and acknowledge this" });
    scrollBody(dialog, 1200, 0);
    expect(button).toBeDisabled();
    expect(within(dialog).getByText("Scroll to the end to continue.")).toBeInTheDocument();
    scrollBody(dialog, 1200, 893);
    expect(button).toBeEnabled();
    expect(within(dialog).getByText("2 to review")).toBeInTheDocument();

    await userEvent.click(button);
    expect(await screen.findByRole("dialog", { name: "Notice n2" })).toBeInTheDocument();
    expect(posts()).toEqual([["workforce-notices/n1/acknowledge", {}]]);
  });

  it("enables a short notice at once", async () => {
    pending = [notice("n1", "Fits.")];
    renderPrompts();
    const dialog = await screen.findByRole("dialog", { name: "Notice n1" });
    scrollBody(dialog, 300, 0);
    expect(within(dialog).getByRole("button", { name: "I have read and acknowledge this" })).toBeEnabled();
    expect(within(dialog).queryByText(/to review/)).toBeNull();
  });

  it("shows a hostile body as text, and an empty one as such", async () => {
    pending = [notice("n1", "<script>window.ran = true</script><img src=x onerror=\"window.ran = true\">")];
    const { unmount } = renderPrompts();
    const dialog = await screen.findByRole("dialog", { name: "Notice n1" });
    expect(dialog.querySelector("script, img")).toBeNull();
    expect(within(dialog).getByText(/<script>window.ran = true<\/script>/)).toBeInTheDocument();
    expect((window as { ran?: boolean }).ran).toBeUndefined();
    unmount();

    pending = [notice("n1", "")];
    renderPrompts();
    expect(await screen.findByText("This notice has no content.")).toBeInTheDocument();
  });

  it("keeps the notice when the acknowledgement fails", async () => {
    pending = [notice("n1", "Short.")];
    replies["POST workforce-notices/n1/acknowledge"] = () => ({ status: 500, body: { message: "down" } });
    renderPrompts();
    const dialog = await screen.findByRole("dialog", { name: "Notice n1" });
    await userEvent.click(within(dialog).getByRole("button", { name: "I have read and acknowledge this" }));
    await waitFor(() => expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["Could not record your acknowledgment. Please try again."]));
    expect(screen.getByRole("dialog", { name: "Notice n1" })).toBeInTheDocument();
  });
});
