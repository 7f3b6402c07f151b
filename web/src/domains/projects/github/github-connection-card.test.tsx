import { screen, waitFor } from "@testing-library/react";
import { useLocation } from "react-router";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { useToastStore } from "../../../ui/toast/toast-store";
import "../../../test/cleanup";
import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { renderRouted } from "../../../test/render-with-queries";
import { loadTestTranslations } from "../../../test/test-i18n";
import { GithubConnectionCard } from "./github-connection-card";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest((request) => {
  const path = request.path.replace(/^\/api\/v1/, "");
  if (request.method === "GET" && path === "/integrations/github/installations") {
    return envelope([{ installation_id: 7, account_login: "northwind", account_type: "Organization", repository_selection: "selected" }]);
  }
  if (request.method === "GET") return envelope([]);
  return { status: 404, body: { message: "Not found" } };
});

const signIn = (rights: Record<string, string>) =>
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "me", name: "Mira", access_level: 3, custom_permissions: rights, effective_permissions: rights }) });

function Address() {
  const location = useLocation();
  return <output aria-label="address">{location.search}</output>;
}

beforeEach(() => useToastStore.setState({ toasts: [] }));
afterEach(() => useAuthStore.setState(SIGNED_OUT));

describe("the GitHub connection card", () => {
  it("offers connecting without the list to one who may connect but not see", async () => {
    signIn({ "workspace_settings.general.own_dept": "edit" });
    renderRouted(<GithubConnectionCard />);
    expect(screen.getByRole("button", { name: "Connect GitHub" })).toBeInTheDocument();
    expect(screen.getByText("Connected GitHub accounts are visible with the right to edit project details.")).toBeInTheDocument();
    expect(http.requests.filter((r) => r.path.includes("/integrations/"))).toEqual([]);
  });

  it("lists the accounts without connect or disconnect to one who may only see", async () => {
    signIn({ "projects.details.own_dept": "edit" });
    renderRouted(<GithubConnectionCard />);
    expect(await screen.findByText("northwind")).toBeInTheDocument();
    expect(screen.getByText("Selected repositories")).toBeInTheDocument();
    expect(screen.queryByRole("button")).toBeNull();
  });

  it("greets a return from GitHub and drops only its own parameter", async () => {
    signIn({});
    renderRouted(
      <>
        <GithubConnectionCard />
        <Address />
      </>,
      { at: "/settings?tab=company&github=connected" },
    );
    await waitFor(() => expect(screen.getByRole("status", { name: "address" })).toHaveTextContent("?tab=company"));
    expect(screen.getByRole("status", { name: "address" })).not.toHaveTextContent("github");
    expect(useToastStore.getState().toasts.map((t) => t.message)).toEqual(["GitHub connected"]);
  });
});
