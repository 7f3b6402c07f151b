import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import { normaliseDomain } from "../../../api/resources/clients/portal";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeReply, type FakeRequest } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import { PortalDomainSettings, recordPurposeLabel, sampleDomain } from "./portal-domain-settings";

const http = fakeHttpEachTest((r) => routes[served(r)]?.(r) ?? envelope({}));
let client: QueryClient;
let routes: Record<string, (r: FakeRequest) => FakeReply>;

const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "").split("?")[0]}`;
const overview = {
  portal_host: "portal.larkspur.example",
  subdomain_host: "larkspur.portal.example",
  provisioning_configured: true,
  cname_target: "edge.portal.example",
  domains: [
    { domain: "clients.larkspur.example", status: "active" },
    { domain: "help.larkspur.example", status: "error", error: "Certificate failed" },
  ],
};

beforeEach(() => {
  routes = { "GET /portal-domains": () => envelope(overview) };
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
  useToastStore.setState({ toasts: [] });
});

const signIn = (access_level: number) =>
  useAuthStore.setState({
    isAuthenticated: true,
    employee: buildEmployeeCopy({ id: "me", name: "Elena", email: "elena@larkspur.example", access_level }),
  });

const renderPanel = () =>
  render(
    <QueryClientProvider client={client}>
      <PortalDomainSettings />
    </QueryClientProvider>,
  );
const toasts = () => useToastStore.getState().toasts.map((t) => t.message);
const writes = () => http.requests.filter((r) => r.method !== "GET").map((r) => [served(r), r.json ?? null, r.query.get("domain")]);

describe("domain texts", () => {
  it.each([
    ["  Portal.Larkspur.EXAMPLE  ", "portal.larkspur.example"],
    ["\tclients.example.com\n", "clients.example.com"],
    ["already.fine", "already.fine"],
    ["   ", ""],
  ])("%j is sent as %j", (typed, sent) => expect(normaliseDomain(typed)).toBe(sent));

  it.each([
    ["cname", "Routes traffic"],
    ["txt", "Validates ownership"],
    ["", "Validates ownership"],
  ])("purpose %j reads %s", (purpose, label) => expect(recordPurposeLabel(purpose)).toBe(label));

  it.each([
    ["ana@Larkspur.Example", "portal.larkspur.example"],
    [undefined, "portal.example.com"],
    ["no-at-sign", "portal.example.com"],
  ])("the sample for %s is %s", (email, sample) => expect(sampleDomain(email)).toBe(sample));
});

describe("the panel", () => {
  it("adds a domain trimmed and in lower case and shows its records", async () => {
    signIn(2);
    routes["POST /portal-domains"] = () =>
      envelope({
        domain: "work.larkspur.example",
        status: "pending",
        verification_records: [
          { type: "CNAME", purpose: "cname", name: "work", value: "edge.portal.example" },
          { type: "TXT", purpose: "ownership", name: "_verify.work", value: "token-1" },
        ],
      });
    renderPanel();
    const input = await screen.findByLabelText("Add a custom domain");
    expect(screen.getByText(/Also reachable at larkspur.portal.example/)).toBeInTheDocument();
    await userEvent.type(input, "  Work.Larkspur.Example {Enter}");
    await waitFor(() => expect(writes()).toEqual([["POST /portal-domains", { domain: "work.larkspur.example" }, null]]));
    await waitFor(() => expect(input).toHaveValue(""));
    expect(toasts()).toContain("Domain added — add the DNS records below to verify it.");
    // The overview is read again and the new domain shows its records.
    routes["GET /portal-domains"] = () =>
      envelope({ ...overview, domains: [...overview.domains, { domain: "work.larkspur.example", status: "pending" }] });
    await client.invalidateQueries();
    const item = await screen.findByRole("listitem", { name: "work.larkspur.example" });
    expect(within(item).getByText("Pending verification")).toBeInTheDocument();
    expect(within(item).getByText("Routes traffic")).toBeInTheDocument();
    expect(within(item).getByText("Validates ownership")).toBeInTheDocument();
    expect(within(item).getByText("token-1")).toBeInTheDocument();
  });

  it("verifies, and removes with the domain as a query parameter, toasting the outcome", async () => {
    signIn(1);
    routes["POST /portal-domains/verify"] = () => envelope({ domain: "clients.larkspur.example", status: "pending" });
    renderPanel();
    const item = await screen.findByRole("listitem", { name: "clients.larkspur.example" });
    await userEvent.click(within(item).getByRole("button", { name: "Re-check" }));
    await waitFor(() => expect(toasts()).toContain("Still pending — DNS changes can take a while to propagate."));
    await userEvent.click(within(item).getByRole("button", { name: "Remove" }));
    await waitFor(() => expect(toasts()).toContain("Domain removed."));
    expect(writes()).toEqual([
      ["POST /portal-domains/verify", { domain: "clients.larkspur.example" }, null],
      ["DELETE /portal-domains", null, "clients.larkspur.example"],
    ]);
    const other = screen.getByRole("listitem", { name: "help.larkspur.example" });
    expect(within(other).getByText("Certificate failed")).toBeInTheDocument();
    expect(within(other).getByRole("button", { name: "Verify / show records" })).toBeInTheDocument();
  });

  it("toasts the service's refusal of an add", async () => {
    signIn(1);
    routes["POST /portal-domains"] = () => ({ status: 409, body: { message: "Domain already in use" } });
    renderPanel();
    await userEvent.type(await screen.findByLabelText("Add a custom domain"), "taken.example{Enter}");
    await waitFor(() => expect(toasts()).toContain("Domain already in use"));
  });

  it("a manager below executive sees the domains but no buttons", async () => {
    signIn(3);
    renderPanel();
    const item = await screen.findByRole("listitem", { name: "clients.larkspur.example" });
    expect(within(item).getByText("Active")).toBeInTheDocument();
    expect(screen.queryAllByRole("button").map((b) => b.textContent)).toEqual(["Copy"]);
    expect(screen.queryByLabelText("Add a custom domain")).toBeNull();
    expect(screen.getByText("Only workspace owners and admins can manage custom domains.")).toBeInTheDocument();
  });

  it("without provisioning warns and disables adding", async () => {
    signIn(1);
    routes["GET /portal-domains"] = () => envelope({ ...overview, provisioning_configured: false, portal_host: null });
    renderPanel();
    expect(await screen.findByRole("alert")).toHaveTextContent("Custom domain provisioning isn't available right now.");
    expect(screen.getByLabelText("Add a custom domain")).toBeDisabled();
    expect(screen.getByRole("button", { name: "Add" })).toBeDisabled();
    expect(screen.getByText("Portal hosting isn't configured yet — please contact support.")).toBeInTheDocument();
  });

  it("a failed overview says so", async () => {
    signIn(1);
    routes["GET /portal-domains"] = () => ({ status: 500, body: { message: "down" } });
    renderPanel();
    expect(await screen.findByText("Couldn't load portal domain settings. Please try again.")).toBeInTheDocument();
  });
});
