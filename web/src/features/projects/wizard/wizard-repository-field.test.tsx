import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../../test/fake-http-each-test";
import { envelope, type FakeRequest } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { SIGNED_OUT, useAuthStore } from "../../../stores/auth-store";
import { buildEmployeeCopy } from "../../../stores/employee-copy";
import { WizardRepositoryField } from "./wizard-repository-field";
import type { RepositoryChoice } from "./wizard-state";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest((r) => {
  const path = served(r);
  if (path === "GET /integrations/github/installations") return envelope(installations);
  if (path === "GET /integrations/github/installations/41/repos") return envelope([{ repository_id: 7, full_name: "acme/web-API", default_branch: "main" }]);
  return envelope([]);
});
let installations: unknown[];
let client: QueryClient;
const served = (r: FakeRequest) => `${r.method} ${r.path.replace(/^.*\/api\/v1/, "")}`;

beforeEach(() => {
  useAuthStore.setState({ isAuthenticated: true, employee: buildEmployeeCopy({ id: "e1", name: "Mira", access_level: 3, effective_permissions: { "projects.details.own_dept": "edit" } }) });
  installations = [
    { installation_id: 41, account_login: "acme", account_type: "Organization" },
    { installation_id: 42, account_login: "gone", uninstalled: true },
  ];
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  client.clear();
  useAuthStore.setState(SIGNED_OUT);
});

function Field({ type = "internal" as const }: { type?: "internal" | "client" | "proposal" }) {
  const [choice, setChoice] = useState<RepositoryChoice | null>(null);
  return <WizardRepositoryField projectType={type} value={choice} onChange={setChoice} />;
}

const renderField = (type?: "internal" | "client" | "proposal") =>
  render(
    <QueryClientProvider client={client}>
      <Field type={type} />
    </QueryClientProvider>,
  );

describe("WizardRepositoryField", () => {
  it("records a linked repository, then a new private one, and sends nothing", async () => {
    renderField();
    expect(await screen.findByText("None. You can add one later on the project's Team tab.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Choose" }));
    await userEvent.type(await screen.findByRole("textbox", { name: "Search repositories…" }), "API");
    await userEvent.click(await screen.findByRole("button", { name: "Link" }));
    expect(screen.getByText("acme/web-API will be linked once the project is created.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Change" }));
    const name = screen.getByRole("textbox", { name: "repository-name" });
    await userEvent.type(name, "has space");
    expect(screen.getByRole("button", { name: "Create" })).toBeDisabled();
    await userEvent.clear(name);
    await userEvent.type(name, "docs.site_v2");
    await userEvent.click(screen.getByRole("button", { name: "Create" }));
    expect(screen.getByText("The new private repository acme/docs.site_v2 will be created once the project is.")).toBeInTheDocument();
    await userEvent.click(screen.getByRole("button", { name: "Remove" }));
    expect(screen.getByText("None. You can add one later on the project's Team tab.")).toBeInTheDocument();
    expect(http.requests.filter((r) => r.method !== "GET")).toEqual([]);
  });

  it("with only an uninstalled account shows the hint to connect GitHub", async () => {
    installations = [{ installation_id: 42, account_login: "gone", uninstalled: true }];
    renderField();
    expect(await screen.findByText("To link or create a GitHub repository here, connect GitHub in Company settings.")).toBeInTheDocument();
  });

  it("is not offered for a proposal", () => {
    renderField("proposal");
    expect(http.requests).toEqual([]);
    expect(screen.queryByText(/GitHub/)).toBeNull();
  });
});
