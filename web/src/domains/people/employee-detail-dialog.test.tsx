import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from "vitest";

import { fakeHttpEachTest } from "../../test/fake-http-each-test";
import { envelope, listPage } from "../../api/testing/fake-http";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { EmployeeDetailDialog } from "./employee-detail-dialog";

vi.setConfig({ testTimeout: 20_000 });
beforeAll(() => loadTestTranslations("en"));

const http = fakeHttpEachTest((r) => {
  if (r.path.endsWith("/employees/e1")) return full ? envelope(full) : { status: 500, body: { message: "down" } };
  return listPage([], 1, 100, 0);
});
let client: QueryClient;
let full: Record<string, unknown> | null;

beforeEach(() => {
  client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
});

afterEach(() => {
  client.clear();
});

function renderDialog() {
  render(
    <QueryClientProvider client={client}>
      <EmployeeDetailDialog employeeEntity={{ _id: "e1", name: "Ana Petrova", job_title: "Designer" }} onClose={() => undefined} />
    </QueryClientProvider>,
  );
}

describe("the employee detail dialog", () => {
  it("shows the full record once read, with pay only when a salary above 0 is known", async () => {
    full = { _id: "e1", name: "Ana Petrova", job_title: "Lead Designer", salary_amount: 4200, salary_currency: "BGN", contract_type: "partTime" };
    renderDialog();
    expect(await screen.findByText("Lead Designer")).toBeInTheDocument();
    expect(screen.getByText("BGN 4,200")).toBeInTheDocument();
    expect(screen.getByText("Part Time")).toBeInTheDocument();
  });

  it("hides the pay of a zero salary", async () => {
    full = { _id: "e1", name: "Ana Petrova", job_title: "Lead Designer", base_salary: 0 };
    renderDialog();
    await screen.findByText("Lead Designer");
    expect(screen.queryByText("Compensation")).not.toBeInTheDocument();
  });

  it("keeps showing the record it was opened with when the read fails", async () => {
    full = null;
    renderDialog();
    await vi.waitFor(() => expect(http.requests.some((r) => r.path.endsWith("/employees/e1"))).toBe(true));
    await new Promise((r) => setTimeout(r, 50));
    expect(screen.getByRole("dialog", { name: "Ana Petrova" })).toHaveTextContent("Designer");
  });
});
