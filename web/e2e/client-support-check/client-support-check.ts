/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the browser checks of a client's support: the real
// session store signs in against the service double, then one client
// (`?client=` in the address) is shown: with `?view=detail` in the client
// detail dialog as the global search opens it, else read as the client page
// reads it with its pricing card and service billing section mounted as its
// financial tab will mount them (that page is built elsewhere). Built only
// for the checks (never part of the program); it hands `signIn` to
// `window.__clientSupportCheck`.
import "../../src/styles/index.css";
import "../../src/app/fonts";

import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { createElement, Fragment } from "react";
import { createRoot } from "react-dom/client";
import { MemoryRouter } from "react-router";

import { useClient } from "../../src/api/resources/clients/clients";
import { useChangeRequests, useIncidents } from "../../src/api/resources/clients/support";
import { useClientTiers } from "../../src/api/resources/clients/client-tiers";
import { useCompanySettings } from "../../src/api/resources/company/company-settings";
import { listOf } from "../../src/api/resources/rest-resource";
import { serviceBillingRates } from "../../src/domains/clients/support/service-billing";
import { companySettingsRecordOf } from "../../src/domains/clients/support/support-pricing-override";
// The check scripts are type-checked without JSX; the modules' own types are
// checked with the application, so these imports are taken as they are.
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ClientServiceBilling } from "../../src/domains/clients/support/client-service-billing";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { SupportPricingOverrideCard } from "../../src/domains/clients/support/support-pricing-override-card";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ClientDetailModal } from "../../src/domains/clients/detail/client-detail-modal";
// @ts-ignore TS6142: a JSX module, bundled by Vite
import { ToastView } from "../../src/ui/toast/toast-view";
import { usePermissions } from "../../src/domains/people/permissions/use-permissions";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge, registerBrowserCommand } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";

connectBridge();
registerBrowserCommand("plugin:window|set_title", () => null);

type Raw = Record<string, unknown>;
const idOf = (r: Raw) => String(r.id ?? r._id ?? "");

function ClientMoney({ clientId }: { clientId: string }) {
  const client = useClient(clientId).data as Raw | undefined;
  const tiers = listOf<Raw>(useClientTiers().data);
  const company = companySettingsRecordOf(useCompanySettings().data);
  const incidents = listOf<Raw>(useIncidents({ client_id: clientId }).data);
  const changes = listOf<Raw>(useChangeRequests({ client_id: clientId }).data);
  const editable = usePermissions().hasEditAny("clients.manage");
  if (!client) return createElement("p", { role: "status" }, "Loading");
  const tier = tiers.find((t) => client.tier_id && idOf(t) === String(client.tier_id)) ?? null;
  const overrides = (client.billing_overrides ?? {}) as Raw;
  const currency = String(overrides.currency ?? "EUR");
  return createElement(
    "div",
    { style: { padding: 24, display: "flex", flexDirection: "column", gap: 20, maxWidth: 1180 } },
    tier ? null : createElement(SupportPricingOverrideCard, { client, companySettingsRecord: company, currency, readOnly: !editable }),
    createElement(ClientServiceBilling, {
      client,
      incidents,
      changeRequests: changes,
      rates: serviceBillingRates(client, tier, company),
      currency,
      tierName: tier ? String(tier.name ?? "") : null,
    }),
  );
}

function Detail({ clientId }: { clientId: string }) {
  const client = useClient(clientId).data as Raw | undefined;
  if (!client) return createElement("p", { role: "status" }, "Loading");
  return createElement(ClientDetailModal, { client, onClose: () => undefined });
}

function mount(clientId: string, view: string | null) {
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  createRoot(document.getElementById("root")!).render(
    createElement(
      QueryClientProvider,
      { client },
      createElement(MemoryRouter, null, createElement(Fragment, null, view === "detail" ? createElement(Detail, { clientId }) : createElement(ClientMoney, { clientId }), createElement(ToastView))),
    ),
  );
}

Object.assign(window, {
  __clientSupportCheck: {
    async signIn(email: string, password: string) {
      await translationsReady;
      await useAuthStore.getState().login(email, password);
      const query = new URLSearchParams(location.search);
      mount(query.get("client") ?? "client-harbor", query.get("view"));
    },
  },
});
