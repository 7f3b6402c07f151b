import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, screen, waitFor } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";

import "../../test/cleanup";
import { listen } from "../../native/bridge";
import { companyDefaultCurrency, useDisplayCurrency, useSyncCompanyCurrency } from "./display-currency-hooks";
import { getDisplayCurrency, setDisplayCurrency } from "../../lib/money-currency";

describe("companyDefaultCurrency", () => {
  it.each<[string, unknown, string | null]>([
    ["a bare list", [{ default_currency: "GBP" }, { default_currency: "USD" }], "GBP"],
    ["a data envelope", { data: [{ default_currency: "BGN" }] }, "BGN"],
    ["an empty list", [], null],
    ["a record without a currency", [{ company_name: "Larkspur" }], null],
    ["an empty code", [{ default_currency: "" }], null],
    ["nothing yet", undefined, null],
  ])("%s gives %o", (_what, settings, want) => {
    expect(companyDefaultCurrency(settings)).toBe(want);
  });
});

function Amount() {
  useSyncCompanyCurrency();
  return <output aria-label="currency">{useDisplayCurrency()}</output>;
}

describe("useSyncCompanyCurrency", () => {
  let heard: unknown[] = [];
  let stop: () => void = () => undefined;
  beforeEach(async () => {
    setDisplayCurrency("EUR");
    heard = [];
    stop = await listen("currency-changed", (e) => heard.push(e.payload));
  });
  afterEach(() => stop());

  it("adopts the company's default, follows a change and tells every window once per value", async () => {
    const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity, retry: false } } });
    client.setQueryData(["companySettings"], [{ _id: "s1", default_currency: "EUR" }]);
    render(
      <QueryClientProvider client={client}>
        <Amount />
      </QueryClientProvider>,
    );
    const shown = () => screen.getByRole("status", { name: "currency" }).textContent;
    await waitFor(() => expect(heard).toEqual(["EUR"]));
    expect(shown()).toBe("EUR");

    act(() => client.setQueryData(["companySettings"], { data: [{ _id: "s1", default_currency: "GBP" }] }));
    await waitFor(() => expect(heard).toEqual(["EUR", "GBP"]));
    expect(shown()).toBe("GBP");
    expect(getDisplayCurrency()).toBe("GBP");

    // A refetch with the same value sends nothing more.
    act(() => client.setQueryData(["companySettings"], [{ _id: "s1", default_currency: "GBP", company_name: "x" }]));
    await new Promise((r) => setTimeout(r, 0));
    expect(heard).toEqual(["EUR", "GBP"]);
  });

  it("re-renders a reader when the other window's change arrives", () => {
    function Reader() {
      return <output aria-label="currency">{useDisplayCurrency()}</output>;
    }
    render(<Reader />);
    act(() => setDisplayCurrency("USD"));
    expect(screen.getByRole("status", { name: "currency" })).toHaveTextContent("USD");
  });
});
