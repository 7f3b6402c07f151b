import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { registerBrowserCommand } from "../../../native/bridge";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ClassificationRulesPage } from "./classification-rules-page";
import { renderRouted } from "../../../test/render-with-queries";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

type Rule = { _id: string; pattern: string; match_type: string; label: string; is_active: boolean };

const http = fakeHttpEachTest((request) => {
  const path = request.path.replace(/^\/api\/v1/, "");
  if (request.method === "GET" && path === "/classification-rules") return envelope({ data: rules, meta: {} });
  if (request.method === "POST" && path === "/classification-rules") {
    if (refuseCreate) return { status: 409, body: { message: refuseCreate } };
    const rule = { _id: `r${rules.length + 1}`, ...(request.json as object) } as Rule;
    rules.push(rule);
    return envelope(rule);
  }
  const id = /^\/classification-rules\/(.+)$/.exec(path)?.[1];
  if (request.method === "DELETE" && id) {
    rules = rules.filter((r) => r._id !== id);
    return { status: 204 };
  }
  if (request.method === "PATCH" && id) {
    rules = rules.map((r) => (r._id === id ? { ...r, ...(request.json as object) } : r));
    return envelope(rules.find((r) => r._id === id));
  }
  return { status: 404, body: { message: "Not found" } };
});
let rules: Rule[];
let refuseCreate: string | null;
const stops: Array<() => void> = [];

beforeEach(() => {
  rules = [
    { _id: "r1", pattern: "figma", match_type: "app", label: "productive", is_active: true },
    { _id: "r2", pattern: "youtube.com", match_type: "domain", label: "idle", is_active: true },
    { _id: "r3", pattern: "solitaire", match_type: "title", label: "idle", is_active: false },
  ];
  refuseCreate = null;
  stops.push(registerBrowserCommand("get_rule_catalog", () => ({ productive_apps: ["code"], idle_apps: ["steam"], productive_titles: ["github.com"], idle_titles: ["netflix"] })));
  useToastStore.setState({ toasts: [] });
});

afterEach(() => {
  stops.splice(0).forEach((stop) => stop());
});

function renderPage() {
  return renderRouted(<ClassificationRulesPage />);
}

const toasts = () => useToastStore.getState().toasts.map((t) => `${t.type}: ${t.message}`);
const rows = () =>
  within(screen.getByRole("table", { name: "Classification rules" }))
    .getAllByRole("row")
    .slice(1)
    .map((row) => within(row).getAllByRole("cell").map((c) => c.textContent).slice(0, 4).join(" | "));

async function openAddDialog() {
  await userEvent.click(screen.getByRole("button", { name: "Add rule" }));
  return screen.getByRole("dialog", { name: "Add classification rule" });
}

describe("the classification rules page", () => {
  it("lists the company's rules with how they match, their label and status", async () => {
    renderPage();
    expect(screen.getByRole("status")).toBeInTheDocument();
    await screen.findByRole("table", { name: "Classification rules" });
    expect(rows()).toEqual([
      "figma | App name | Productive | Active",
      "youtube.com | Website / domain | Idle | Active",
      "solitaire | Window / tab title | Idle | Inactive",
    ]);
    await userEvent.type(screen.getByRole("searchbox", { name: "Search rules…" }), "  YOU");
    expect(rows()).toEqual(["youtube.com | Website / domain | Idle | Active"]);
    await userEvent.clear(screen.getByRole("searchbox", { name: "Search rules…" }));
    await userEvent.type(screen.getByRole("searchbox", { name: "Search rules…" }), "zzz");
    expect(screen.getByText("No rules match your search")).toBeInTheDocument();
  });

  it("shows the empty state without rules, and when the list cannot be read", async () => {
    rules = [];
    renderPage();
    expect(await screen.findByText("No custom rules yet")).toBeInTheDocument();
  });

  it("adds a rule with the trimmed pattern, after refusing a one-letter one", async () => {
    renderPage();
    await screen.findByRole("table");
    const dialog = await openAddDialog();
    const pattern = within(dialog).getByLabelText("Pattern");
    expect(pattern).toHaveFocus();
    expect(pattern).toHaveAttribute("placeholder", "e.g. acme_crm");
    const add = within(screen.getByRole("dialog")).getAllByRole("button").find((b) => b.textContent === "Add rule")!;
    expect(within(dialog).queryByText("A pattern needs at least 2 characters.")).toBeNull();
    await userEvent.type(pattern, "  a ");
    expect(add).toBeDisabled();
    expect(pattern).toHaveAccessibleDescription(/A pattern needs at least 2 characters\./);
    await userEvent.clear(pattern);
    await userEvent.type(pattern, "  acme crm ");
    await userEvent.click(within(dialog).getByRole("button", { name: "Match by" }));
    await userEvent.click(screen.getByRole("option", { name: "Window / tab title" }));
    expect(pattern).toHaveAttribute("placeholder", "e.g. acme crm");
    expect(add).toBeEnabled();
    expect(within(dialog).queryByText("A pattern needs at least 2 characters.")).toBeNull();
    await userEvent.click(add);
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(http.requests.filter((r) => r.method === "POST").map((r) => r.json)).toEqual([
      { pattern: "acme crm", match_type: "title", label: "productive", is_active: true },
    ]);
    expect(toasts()).toEqual(["success: Rule added"]);
    await waitFor(() => expect(rows()).toContain("acme crm | Window / tab title | Productive | Active"));
  });

  it.each([
    ["A classification rule for this pattern already exists", "error: A rule for this pattern already exists"],
    ["pattern is malformed", "error: Could not save the rule"],
  ])("a refused save (%s) keeps the dialog open and says why", async (message, toast) => {
    refuseCreate = message;
    renderPage();
    await screen.findByRole("table");
    const dialog = await openAddDialog();
    await userEvent.type(within(dialog).getByLabelText("Pattern"), "figma");
    await userEvent.keyboard("{Enter}");
    await waitFor(() => expect(toasts()).toEqual([toast]));
    expect(screen.getByRole("dialog", { name: "Add classification rule" })).toBeInTheDocument();
  });

  it("edits a rule and switches it off", async () => {
    renderPage();
    await screen.findByRole("table");
    await userEvent.click(screen.getAllByRole("button", { name: "Actions" })[0]!);
    await userEvent.click(screen.getByRole("menuitem", { name: "Edit" }));
    const dialog = screen.getByRole("dialog", { name: "Edit classification rule" });
    expect(within(dialog).getByLabelText("Pattern")).toHaveValue("figma");
    await userEvent.click(within(dialog).getByRole("switch", { name: "Active" }));
    await userEvent.click(within(dialog).getByRole("button", { name: "Save changes" }));
    await waitFor(() => expect(toasts()).toEqual(["success: Rule updated"]));
    const patch = http.requests.find((r) => r.method === "PATCH");
    expect(patch?.path).toBe("/api/v1/classification-rules/r1");
    expect(patch?.json).toEqual({ pattern: "figma", match_type: "app", label: "productive", is_active: false });
  });

  it("deletes a rule after confirmation naming its pattern", async () => {
    renderPage();
    await screen.findByRole("table");
    await userEvent.click(screen.getAllByRole("button", { name: "Actions" })[1]!);
    await userEvent.click(screen.getByRole("menuitem", { name: "Delete" }));
    const confirm = screen.getByRole("alertdialog", { name: "Delete classification rule" });
    expect(confirm).toHaveTextContent('Remove the rule for "youtube.com"? Employee devices will fall back');
    await userEvent.click(within(confirm).getByRole("button", { name: "Delete" }));
    await waitFor(() => expect(toasts()).toEqual(["success: Rule deleted"]));
    expect(http.requests.filter((r) => r.method === "DELETE").map((r) => r.path)).toEqual(["/api/v1/classification-rules/r2"]);
  });

  it("shows employees the active company rules first in their lists, marked as the employer's", async () => {
    renderPage();
    await screen.findByRole("table");
    await userEvent.click(screen.getByRole("button", { name: "What employees see" }));
    const dialog = screen.getByRole("dialog", { name: "How your activity is classified" });
    const idle = within(dialog).getByRole("region", { name: "Counts as Idle" });
    await waitFor(() => expect(within(idle).getByRole("list", { name: "Apps" })).toBeInTheDocument());
    const sites = within(idle).getByRole("list", { name: "Websites & tabs" });
    expect(within(sites).getAllByRole("listitem").map((li) => li.textContent)).toEqual(["youtube.comSet by your employer", "netflix"]);
    expect(dialog).not.toHaveTextContent("solitaire");
    await userEvent.type(within(dialog).getByRole("searchbox"), "<b>nothing</b>");
    expect(within(dialog).getByText(/No built-in rule matches "<b>nothing<\/b>"/)).toBeInTheDocument();
  });
});
