import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import { afterEach, beforeAll, describe, expect, it } from "vitest";
import { MemoryRouter } from "react-router";

import { connectTestSession } from "../../../test/test-session";
import { installFakeHttp } from "../../../api/testing/fake-http";
import "../../../test/cleanup";
import { loadTestTranslations } from "../../../test/test-i18n";
import { SetupChecklist, type SetupChecklistProps } from "./setup-checklist";
import { progressPercent } from "./setup-checklist";

beforeAll(() => loadTestTranslations("en"));

const COMPANY = { default_currency: "EUR", default_tax_rate: 20, standard_hours_per_day: 8, standard_hours_per_week: 40 };

// Replies already in the cache, so the card renders them at once.
function renderWith(props: SetupChecklistProps, replies: { company?: object; components?: object[]; rates?: object[] }) {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
  client.setQueryData(["companySettings"], [replies.company ?? COMPANY]);
  client.setQueryData(["payroll-settings", undefined], []);
  client.setQueryData(["payroll-components", undefined], replies.components ?? []);
  client.setQueryData(["laborLawPayRates", undefined], replies.rates ?? []);
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter>
        <SetupChecklist {...props} />
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const card = () => screen.queryByRole("region", { name: "Company setup" });

describe("company setup card", () => {
  it("lists unmet items first with a link to their settings tab, met ones after", () => {
    renderWith({}, { company: { ...COMPANY, default_tax_rate: undefined }, components: [{ id: "c" }] });
    const rows = within(card()!).getAllByRole("listitem");
    expect(rows.map((r) => r.textContent)).toEqual([
      "Default tax rateBillingOpen",
      "Labor-law pay ratesPayrollOpen",
      "Default currencyBillingPayroll",
      "Working hoursPayrollShifts",
      "Payroll componentsPayroll",
    ]);
    const links = within(card()!).getAllByRole("link", { name: "Open" });
    expect(links.map((l) => [l.getAttribute("href"), l.getAttribute("title")])).toEqual([
      ["/organization?tab=settings&sub=general", "Open General settings"],
      ["/organization?tab=settings&sub=compliance", "Open Compliance"],
    ]);
    expect(within(card()!).getByText("3/5")).toBeInTheDocument();
    expect(within(card()!).getByRole("progressbar")).toHaveAttribute("aria-valuenow", "60");
  });

  it("in compact form counts what remains and links to the settings", () => {
    renderWith({ compact: true }, {});
    expect(within(card()!).getByText("2 prerequisites remaining")).toBeInTheDocument();
    expect(within(card()!).getByRole("link", { name: "Configure" })).toHaveAttribute("href", "/organization?tab=settings");
    expect(within(card()!).queryAllByRole("listitem")).toEqual([]);
  });

  it("disappears when complete, unless kept, and then offers no links when read-only", () => {
    const complete = { components: [{ id: "c" }], rates: [{ id: "r" }] };
    const { unmount } = renderWith({}, complete);
    expect(card()).toBeNull();
    unmount();
    renderWith({ keepWhenComplete: true, readOnly: true }, complete);
    expect(within(card()!).getByText("5/5")).toBeInTheDocument();
    expect(within(card()!).queryAllByRole("link")).toEqual([]);
  });
});

describe("while loading", () => {
  let restore: (() => void) | null = null;
  afterEach(() => restore?.());

  it("shows nothing, or a placeholder when the card is kept", () => {
    connectTestSession();
    restore = installFakeHttp(() => new Promise(() => undefined)).restore;
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    const view = (props: SetupChecklistProps) => (
      <QueryClientProvider client={client}>
        <MemoryRouter>
          <SetupChecklist {...props} />
        </MemoryRouter>
      </QueryClientProvider>
    );
    const { container, rerender } = render(view({}));
    expect(container).toBeEmptyDOMElement();
    rerender(view({ keepWhenComplete: true }));
    expect(container.querySelector("[aria-busy='true']")).not.toBeNull();
  });
});

describe("progress", () => {
  it.each([
    [0, 0, 0],
    [1, 3, 33],
    [2, 3, 67],
    [5, 5, 100],
  ])("%i of %i is %i%%", (done, total, percent) => {
    expect(progressPercent(done, total)).toBe(percent);
  });
});
