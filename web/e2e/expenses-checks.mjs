// Browser checks of the expenses page against the service double's
// expenses company: a bill entered with VAT shows and sends its total; an
// employee's reimbursement claim is filed as pending and then reimbursed;
// an asset is registered and a stored one shows its depreciation; deleting
// an asset from the approval band files a request and keeps the asset;
// switching the quarter changes what the lists count; billable bills are
// generated into one invoice per client, VAT rate and currency, each bill
// marked billed on its invoice; the page in both languages at the two
// window sizes. Screenshots land in build/e2e/expenses-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withExpenses } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runExpensesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "expenses-check", doubleOptions: { company: withExpenses } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  /** @param {string} method @param {string} path */
  const bodiesOf = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && r.path === path).map((r) => r.body);

  /**
   * The page on one tab, signed in as one account.
   * @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number }; tab?: RegExp }} [options]
   */
  const openTab = async ({ email = OWNER, language = "en", viewport = { width: 1280, height: 800 }, tab } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/expenses" });
    await opened.page.locator('[data-tour="expense-summary"]').waitFor();
    if (tab) await opened.page.getByRole("tab", { name: tab }).click();
    return opened;
  };
  /** @param {import("playwright-core").Page} page @param {string} text */
  const row = (page, text) => page.getByRole("row").filter({ hasText: text });
  /** @param {import("playwright-core").Page} page @param {string} text @param {string} action */
  const rowAction = async (page, text, action) => {
    const button = row(page, text).getByRole("button", { name: "Actions" });
    await button.scrollIntoViewIfNeeded();
    await settled(page);
    await button.click();
    await page.getByRole("menuitem", { name: action, exact: true }).click();
  };
  /** @param {import("playwright-core").Page} page @param {import("playwright-core").Locator} form @param {string} field @param {string} option */
  const choose = async (page, form, field, option) => {
    await form.locator(field).click();
    await page.getByRole("option", { name: option, exact: true }).click();
  };
  /** @param {import("playwright-core").Page} page @param {import("playwright-core").Locator} form */
  const pickDay15 = async (page, form) => {
    await form.getByRole("button", { name: /Select date/ }).first().click();
    await page.getByRole("dialog").last().getByRole("gridcell", { name: "15", exact: true }).click();
  };

  try {
    await check("expenses: a bill entered with VAT shows its total and sends the VAT", async () => {
      await reset();
      await closing(openTab({ tab: /Vendor Bills/ }), async ({ page, errors }) => {
        await page.getByRole("button", { name: "Add New Bill" }).click();
        const form = page.getByRole("dialog", { name: "New Vendor Bill" });
        await form.getByRole("button", { name: "Bill Details" }).click();
        await form.getByLabel(/Vendor Name/).fill("Printworks");
        await choose(page, form, "#vb-category", "Software");
        await form.getByLabel(/Net Amount/).fill("100");
        await form.getByLabel(/VAT Rate/).fill("20");
        await form.getByTestId("bill-total").filter({ hasText: "€120.00" }).waitFor();
        await pickDay15(page, form);
        await form.getByRole("button", { name: "Create Vendor Bill" }).click();
        await form.waitFor({ state: "detached" });
        const [body] = await bodiesOf("POST", "/vendor-bills");
        expectEqual([body?.amount, body?.vat_rate, body?.vat_amount, body?.reimbursement_status], [100, 20, 20, undefined], "bill body");
        await row(page, "Printworks").getByText("€120.00").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("expenses: a reimbursement claim is filed as pending and then reimbursed", async () => {
      await reset();
      await closing(openTab({ tab: /Operating Expenses/ }), async ({ page, errors }) => {
        await page.getByRole("button", { name: "Add New Expense" }).click();
        const form = page.getByRole("dialog", { name: "New Operating Expense" });
        await form.getByRole("button", { name: "Expense Details" }).click();
        await choose(page, form, "#oe-category", "Travel");
        await form.getByLabel(/Description/).fill("Taxi to the print shop");
        await form.getByLabel(/Amount/).fill("18.40");
        await form.getByRole("button", { name: "Employee" }).click();
        await form.getByText("Select employee...").click();
        await page.getByRole("option").first().click();
        await form.getByRole("button", { name: "Create Expense" }).click();
        await form.waitFor({ state: "detached" });
        const [body] = await bodiesOf("POST", "/operating-expenses");
        expectEqual([body?.amount, body?.reimbursement_status], [18.4, "pending"], "claim body");
        await row(page, "Taxi to the print shop").getByRole("button", { name: /Status: Pending/ }).click();
        await page.getByRole("menuitem", { name: "Reimbursed" }).click();
        await page.getByText("Status updated").waitFor();
        const id = (await collection("operating-expenses")).find((e) => e.description === "Taxi to the print shop")?._id;
        expectEqual(await bodiesOf("PATCH", `/operating-expenses/${id}`), [{ reimbursement_status: "reimbursed" }], "status body");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("expenses: an asset is registered, and a stored one shows its depreciation", async () => {
      await reset();
      await closing(openTab({ tab: /Assets/ }), async ({ page, errors }) => {
        await page.getByRole("button", { name: "Add New Asset" }).click();
        const form = page.getByRole("dialog", { name: "New Company Asset" });
        await form.getByRole("button", { name: "Asset Information" }).click();
        await choose(page, form, "#as-type", "Hardware");
        await form.getByLabel(/Description/).fill("Colour proof printer");
        await form.getByRole("button", { name: "Financial Details" }).click();
        await form.getByLabel(/Purchase Price/).fill("2500");
        await form.getByRole("button", { name: "Create Asset" }).click();
        await form.waitFor({ state: "detached" });
        const [body] = await bodiesOf("POST", "/company-assets");
        expectEqual([body?.purchase_price, body?.depreciation_rate, body?.project_ids, "current_value" in (body ?? {})], [2500, 10, [], false], "asset body");
        await row(page, "Colour proof printer").waitFor();
        await rowAction(page, "Design laptop", "View Details");
        const detail = page.getByRole("dialog", { name: "Design laptop" });
        await detail.getByText("60% retained").waitFor();
        await detail.getByText("-€400.00").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("expenses: deleting an asset from the approval band files a request and keeps it", async () => {
      await reset();
      const employees = await collection("employees");
      const ana = employees.find((e) => e._id === "emp-member");
      const rights = { ...ana.effective_permissions, "expenses.assets.own_team": "edit" };
      Object.assign(ana, { effective_permissions: rights, custom_permissions: rights });
      await replace("employees", employees);
      await closing(openTab({ email: MEMBER, tab: /Assets/ }), async ({ page, errors }) => {
        await rowAction(page, "Design laptop", "Delete");
        await page.getByRole("button", { name: "Request Asset Deletion" }).click();
        await page.getByText("Your request has been sent for approval.").waitFor();
        const [request] = await bodiesOf("POST", "/approval-requests");
        expectEqual([request?.entity_type, request?.action, request?.target_endpoint], ["asset", "delete", "DELETE /company-assets/as-exp-laptop"], "approval request");
        expectEqual(await bodiesOf("DELETE", "/company-assets/as-exp-laptop"), [], "nothing deleted");
        await row(page, "Design laptop").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("expenses: switching the quarter changes what the lists count", async () => {
      await reset();
      await closing(openTab(), async ({ page, errors }) => {
        const count = async () => (await page.getByRole("tab", { name: /Vendor Bills/ }).innerText()).replace(/\D+/g, "");
        const full = await count();
        await page.getByRole("radio", { name: "Q2" }).click();
        await untilEqual(count, "1", "bills due in Q2");
        expectEqual(Number(full) > 1, true, "the full year holds more bills");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("expenses: the generator makes one invoice per client, VAT rate and currency and marks each bill billed", async () => {
      await reset();
      const day = `${new Date().getFullYear()}-05-10`;
      /** @param {string} id @param {string} client @param {number} amount @param {number} rate @param {string} currency */
      const bill = (id, client, amount, rate, currency) => ({
        _id: id, bill_number: id.toUpperCase(), vendor_name: `Vendor ${id}`, category: "Software", due_date: day, amount, vat_rate: rate,
        vat_amount: Math.round(amount * rate) / 100, currency, status: "approved", is_billable_to_client: true, billing_status: "unbilled", client_id: client,
      });
      await replace("vendor-bills", [
        bill("hb-20", "client-harbor", 200, 20, "EUR"), bill("hb-9", "client-harbor", 100, 9, "EUR"), bill("hb-usd", "client-harbor", 50, 20, "USD"),
        bill("bw-0", "client-birchwood", 0, 20, "EUR"),
      ]);
      await closing(openTab({ tab: /Vendor Bills/ }), async ({ page, errors }) => {
        await row(page, "HB-20").waitFor();
        await page.getByRole("button", { name: /Generate Invoices/ }).click();
        const dialog = page.getByRole("dialog", { name: "Generate vendor bill invoices" });
        await dialog.getByText("1 client(s) have only €0 items").waitFor();
        await dialog.getByRole("button", { name: "Preview invoice: Harbor Foods" }).first().click();
        const preview = page.getByRole("dialog", { name: /Invoice preview — Harbor Foods/ });
        await preview.getByText("VB-HB-9: Vendor hb-9").waitFor();
        await preview.getByText("Close", { exact: true }).click();
        await preview.waitFor({ state: "detached" });
        await settled(page);
        await page.screenshot({ path: join(shotDir, "expenses-generator-en.png") });
        await dialog.getByRole("button", { name: "Generate 3 invoice(s)" }).click();
        await page.getByText("3 invoice(s) created").waitFor();
        await dialog.waitFor({ state: "detached" });
        const created = await bodiesOf("POST", "/client-invoices");
        expectEqual(created.map((b) => [b.client_id, b.currency, b.tax_rate, b.subtotal, b.tax_amount, b.amount, b.line_items.map((/** @type {any} */ l) => l.source_item_id)]), [
          ["client-harbor", "EUR", 9, 100, 9, 109, ["hb-9"]],
          ["client-harbor", "EUR", 20, 200, 40, 240, ["hb-20"]],
          ["client-harbor", "USD", 20, 50, 10, 60, ["hb-usd"]],
        ], "one invoice per VAT rate and currency, lower rate first; the €0 client skipped");
        const invoices = await collection("client-invoices");
        const numberOf = (/** @type {string} */ id) => invoices.find((/** @type {any} */ i) => i.line_items?.[0]?.source_item_id === id)?.invoice_number;
        for (const id of ["hb-9", "hb-20", "hb-usd"]) {
          const [patch, ...more] = await bodiesOf("PATCH", `/vendor-bills/${id}`);
          expectEqual([patch?.billing_status, patch?.invoice_number, typeof patch?.billed_at, more.length], ["billed", numberOf(id), "string", 0], `${id} marked billed once, on its invoice`);
        }
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`expenses: the page in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openTab({ language, viewport }), async ({ page, errors }) => {
            await settled(page);
            await page.screenshot({ path: join(shotDir, `expenses-overview-${language}-${viewport.width}.png`) });
            await page.getByRole("tab", { name: language === "bg" ? /Сметки/ : /Vendor Bills/ }).click();
            await row(page, "Cloudnest").first().waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `expenses-bills-${language}-${viewport.width}.png`) });
            const actions = row(page, "CN-1001").getByRole("button", { name: /Actions|Действия/ });
            await actions.scrollIntoViewIfNeeded();
            await settled(page);
            await actions.click();
            await page.getByRole("menuitem").first().click();
            await page.getByRole("dialog").first().waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `expenses-bill-detail-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
