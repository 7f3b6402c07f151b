import "@testing-library/jest-dom/vitest";
import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import type { ReactNode } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { renderWithQueries } from "../../../test/render-with-queries";
import { loadTestTranslations } from "../../../test/test-i18n";
import { registerBrowserCommand } from "../../../native/bridge";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import { ConnectionsSection, TwoFactorCard } from "./index";
import { connectionName, connectorAddress, localInstant, scopeTags, typedCode } from "./security-rules";

vi.mock("qrcode", () => ({ default: { toDataURL: vi.fn(async () => "data:image/png;base64,AAAA") } }));
vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest((request) => {
  const reply = replies[`${request.method} ${request.path.replace(/^\/api\/v1\//, "")}`];
  return reply ? reply(request.json) : { status: 404, body: { message: "Not found" } };
});
let replies: Record<string, (body: unknown) => FakeReply>;
let confirmAnswer: boolean;
let questions: unknown[];
let written: { path: unknown; data: unknown }[];
const undo: (() => void)[] = [];

beforeEach(() => {
  replies = {};
  confirmAnswer = true;
  questions = [];
  written = [];
  undo.push(
    registerBrowserCommand("plugin:dialog|confirm", (args) => {
      questions.push(args.message);
      return confirmAnswer;
    }),
    registerBrowserCommand("plugin:dialog|save", () => "/home/mira/codes.txt"),
    registerBrowserCommand("plugin:fs|write_text_file", (args) => {
      written.push({ path: args.path, data: args.data });
      return null;
    }),
  );
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira", email: "mira@example.com", access_level: 5 }) });
});

afterEach(() => {
  for (const stop of undo.splice(0)) stop();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

function renderWith(node: ReactNode) {
  return renderWithQueries(node);
}

const toasts = () => useToastStore.getState().toasts.map((t) => t.message);
const posted = () => http.requests.filter((r) => r.method !== "GET").map((r) => `${r.method} ${r.path.replace(/^\/api\/v1\//, "")}`);

describe("security rules", () => {
  it.each([
    ["123 456", "123456"],
    [" 12 34 ", "1234"],
    ["1234567", "123456"],
  ])("a code typed as %j is kept as %j", (typed, kept) => {
    expect(typedCode(typed)).toBe(kept);
  });

  it.each([
    [{ id: "c1", client_name: "Claude", client_id: "https://a.example/app" }, "Claude"],
    [{ id: "c2", client_name: "", client_id: "https://assist.example.com/oauth" }, "assist.example.com"],
    [{ id: "c3", client_name: null, client_id: "https://tools.example:8443/x" }, "tools.example:8443"],
  ])("names the connection %o as %s", (c, name) => {
    expect(connectionName(c)).toBe(name);
  });

  it.each([
    ["corvane:read corvane:write", ["scopeWrite"]],
    ["corvane:support", ["scopeRead", "scopeSupport"]],
    ["corvane:write corvane:support", ["scopeWrite", "scopeSupport"]],
    ["", ["scopeRead"]],
  ])("tags the scope %j as %o", (scope, tags) => {
    expect(scopeTags(scope)).toEqual(tags);
  });

  it("writes a connection's instants in the interface language, not the machine's", () => {
    localStorage.setItem("corvane_language", "bg");
    try {
      expect(localInstant(new Date(2026, 11, 8, 0, 40, 26).toISOString())).toBe("8.12.2026 г., 00:40:26 ч.");
    } finally {
      localStorage.removeItem("corvane_language");
    }
  });

  it("connects assistants at the service's origin", () => {
    expect(connectorAddress("https://api.corvane.example/")).toBe("https://api.corvane.example/mcp");
  });
});

describe("TwoFactorCard", () => {
  beforeEach(() => {
    replies["GET auth/2fa/status"] = () => envelope({ enabled: false });
    replies["POST auth/2fa/enroll"] = () => envelope({ otpauth_uri: "otpauth://totp/Corvane:mira?secret=KEY", secret: "JBSWY3DP" });
    replies["POST auth/2fa/verify-enroll"] = (body) =>
      (body as { code?: string }).code === "246810" ? envelope({ backup_codes: ["AAAA-1111", "BBBB-2222"] }) : { status: 400, body: { message: "Invalid code" } };
    replies["POST auth/2fa/regenerate-backup-codes"] = () => envelope({ backup_codes: ["CCCC-3333"] });
    replies["POST auth/2fa/disable"] = () => envelope({});
  });

  it("enrols with the QR code, shows the backup codes and saves them through the save dialog", async () => {
    renderWith(<TwoFactorCard />);
    await userEvent.click(await screen.findByRole("button", { name: "Set up two-factor" }));
    expect(await screen.findByRole("img", { name: "QR code for your authenticator app" })).toHaveAttribute("width", "172");
    await userEvent.click(screen.getByRole("button", { name: "Can't scan? Enter the key manually" }));
    expect(screen.getByText("JBSWY3DP")).toBeInTheDocument();

    const field = screen.getByRole("textbox", { name: "Verification code" });
    const verify = screen.getByRole("button", { name: "Verify and enable" });
    await userEvent.type(field, "24681");
    expect(verify).toBeDisabled();
    await userEvent.type(field, "0");
    await userEvent.click(verify);

    const codes = await screen.findByRole("list", { name: "Backup codes" });
    expect(within(codes).getAllByRole("listitem").map((li) => li.textContent)).toEqual(["AAAA-1111", "BBBB-2222"]);
    expect(toasts()).toEqual(["Two-factor authentication is on"]);
    expect(http.requests.find((r) => r.path.endsWith("verify-enroll"))?.json).toEqual({ code: "246810" });

    await userEvent.click(screen.getByRole("button", { name: "Download .txt" }));
    await waitFor(() => expect(written).toHaveLength(1));
    expect(written[0]!.path).toBe("/home/mira/codes.txt");
    expect(String(written[0]!.data)).toMatch(/^Corvane — backup codes for mira@example.com\nGenerated .+\nEach code is single-use. Store them somewhere safe.\n\nAAAA-1111\nBBBB-2222\n$/);

    await userEvent.click(screen.getByRole("button", { name: "I've saved them" }));
    expect(screen.queryByRole("list", { name: "Backup codes" })).toBeNull();
    expect(screen.getByRole("button", { name: "Regenerate backup codes" })).toBeInTheDocument();
  });

  it("keeps the enrolment open on a wrong code, with the service's message", async () => {
    renderWith(<TwoFactorCard />);
    await userEvent.click(await screen.findByRole("button", { name: "Set up two-factor" }));
    await userEvent.type(await screen.findByRole("textbox", { name: "Verification code" }), "111111");
    await userEvent.click(screen.getByRole("button", { name: "Verify and enable" }));
    await waitFor(() => expect(toasts()).toEqual(["Invalid code"]));
    expect(screen.getByRole("button", { name: "Verify and enable" })).toBeInTheDocument();
  });

  it("regenerates only when the platform's question is answered yes, and disables with the password", async () => {
    replies["GET auth/2fa/status"] = () => envelope({ enabled: true });
    renderWith(<TwoFactorCard />);
    const regenerate = await screen.findByRole("button", { name: "Regenerate backup codes" });
    expect(screen.queryByRole("button", { name: "Set up two-factor" })).toBeNull();

    confirmAnswer = false;
    await userEvent.click(regenerate);
    await waitFor(() => expect(questions).toEqual(["Generate a new set of backup codes? Existing codes will stop working."]));
    expect(posted()).toEqual([]);

    confirmAnswer = true;
    await userEvent.click(regenerate);
    expect(await screen.findByText("CCCC-3333")).toBeInTheDocument();

    const disable = screen.getByRole("button", { name: "Disable 2FA" });
    expect(disable).toBeDisabled();
    await userEvent.type(screen.getByLabelText("Current password"), "secret");
    await userEvent.click(disable);
    expect(await screen.findByRole("button", { name: "Set up two-factor" })).toBeInTheDocument();
    expect(http.requests.find((r) => r.path.endsWith("2fa/disable"))?.json).toEqual({ password: "secret" });
    expect(posted()).toEqual(["POST auth/2fa/regenerate-backup-codes", "POST auth/2fa/disable"]);
    expect(toasts()).toEqual(["New backup codes generated", "Two-factor authentication disabled"]);
  });
});

describe("ConnectionsSection", () => {
  const CONNECTIONS = [
    { id: "c1", client_name: "", client_id: "https://assist.example.com/oauth", scope: "corvane:support", connected_at: "2026-11-02T09:00:00Z", last_used_at: null, writes: 1 },
  ];

  beforeEach(() => {
    replies["GET me/connections"] = () => envelope(CONNECTIONS);
    let enabled = true;
    replies["GET me/connections/policy"] = () => envelope({ assistant_connections_enabled: enabled, can_manage: true });
    replies["PUT me/connections/policy"] = (body) => {
      enabled = (body as { assistant_connections_enabled: boolean }).assistant_connections_enabled;
      return envelope({ assistant_connections_enabled: enabled, can_manage: true });
    };
    replies["GET me/connections/c1/activity"] = () => envelope([{ at: "2026-11-03T10:00:00Z", tool: "update_task", target: "Checkout flow", inverse: "set status back to To do" }]);
    replies["DELETE me/connections/c1"] = () => envelope({});
  });

  it("lists a connection by its host, with its scopes, use and activity", async () => {
    renderWith(<ConnectionsSection />);
    expect(await screen.findByText("assist.example.com")).toBeInTheDocument();
    expect(screen.getByText("Read only")).toBeInTheDocument();
    expect(screen.getByText("Incidents & changes")).toBeInTheDocument();
    expect(screen.getByText(/Never used · 1 change$/)).toBeInTheDocument();
    expect(screen.getByText(connectorAddress())).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Activity" }));
    expect(await screen.findByText(/update_task · Checkout flow/)).toBeInTheDocument();
    expect(screen.getByText("↩ set status back to To do")).toBeInTheDocument();
  });

  it("turning the policy off asks first: no sends nothing, yes puts the new value", async () => {
    renderWith(<ConnectionsSection />);
    const toggle = await screen.findByRole("switch", { name: "Allow AI assistant connections for this workspace" });
    confirmAnswer = false;
    await userEvent.click(toggle);
    await waitFor(() => expect(questions).toHaveLength(1));
    expect(posted()).toEqual([]);

    confirmAnswer = true;
    await userEvent.click(toggle);
    await waitFor(() => expect(toasts()).toEqual(["AI assistant connections are turned off"]));
    expect(http.requests.find((r) => r.method === "PUT")?.json).toEqual({ assistant_connections_enabled: false });
    expect(screen.queryByText("Connect an assistant")).toBeNull();
  });

  it("tells a member when an administrator turned connections off, and shows the empty list", async () => {
    replies["GET me/connections/policy"] = () => envelope({ assistant_connections_enabled: false });
    replies["GET me/connections"] = () => envelope([]);
    renderWith(<ConnectionsSection />);
    expect(await screen.findByText("AI assistant connections are turned off for this workspace by an administrator.")).toBeInTheDocument();
    expect(await screen.findByText("No assistants are connected to your account.")).toBeInTheDocument();
    expect(screen.queryByRole("switch")).toBeNull();
  });

  it("disconnects after the platform's question", async () => {
    renderWith(<ConnectionsSection />);
    await userEvent.click(await screen.findByRole("button", { name: "Disconnect" }));
    await waitFor(() => expect(toasts()).toEqual(["Disconnected"]));
    expect(questions).toEqual(["Disconnect assist.example.com? It loses access immediately."]);
    expect(posted()).toEqual(["DELETE me/connections/c1"]);
  });
});
