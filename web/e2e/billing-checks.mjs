// Browser checks of the billing page against the service double: an
// invoice written by hand is stored as a draft with the service's number;
// the draft that bills a printing bill is sent, paid 40 % and then the
// rest, and the bill follows it to approved and paid with a ledger entry
// per payment; a sent invoice cancelled from its detail asks first and
// releases the expense it billed; a team member who may edit invoices but
// sits in the approval band files a request instead of sending; the
// readiness notice blocks invoicing while the tax rate is missing; the page
// in both languages at the two window sizes. Screenshots land in
// build/e2e/billing-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runBillingChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "billing-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  /** @param {string} method @param {string} path */
  const bodiesOf = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && r.path === path).map((r) => r.body);
  /** @param {string} name @param {string} id @param {string} field */
  const fieldOf = async (name, id, field) => (await collection(name)).find((r) => r._id === id)?.[field];

  /**
   * The invoices tab, signed in as one account.
   * @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options]
   */
  const openInvoices = async ({ email = OWNER, language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/billing" });
    await opened.page.getByRole("tab", { name: language === "bg" ? /Фактури/ : /Invoices/ }).click();
    await opened.page.getByText("INV-5101").waitFor();
    // The notices above the table come with the company settings.
    await opened.page.getByText("Stripe Connect", { exact: true }).waitFor();
    return opened;
  };
  /** @param {import("playwright-core").Page} page @param {string} number */
  const row = (page, number) => page.getByRole("row").filter({ hasText: number });
  /** @param {import("playwright-core").Page} page @param {string} number @param {string} action */
  const rowAction = async (page, number, action) => {
    // A menu closes on any scroll, and the scroll that brings the button
    // into view is told a frame later: it is made and let pass first.
    const button = row(page, number).getByRole("button", { name: "Actions" });
    await button.scrollIntoViewIfNeeded();
    await settled(page);
    await button.click();
    await page.getByRole("menuitem", { name: action, exact: true }).click();
  };
  /** @param {import("playwright-core").Page} page @param {string} amount */
  const pay = async (page, amount) => {
    const dialog = page.getByRole("dialog", { name: "Record Payment" });
    await dialog.getByLabel(/Payment Amount/).fill(amount);
    await dialog.getByRole("button", { name: "Record Payment" }).click();
    await dialog.waitFor({ state: "detached" });
  };

  try {
    await check("billing: an invoice written by hand is stored as a draft with the service's number", async () => {
      await reset();
      await closing(openInvoices(), async ({ page, errors }) => {
        await page.getByRole("button", { name: "New Invoice" }).click();
        const form = page.getByRole("dialog", { name: "New Invoice" });
        await form.locator("#invoice-client").click();
        await page.getByRole("option", { name: "Harbor Foods" }).click();
        await form.locator("#invoice-due").click();
        const panel = page.getByRole("dialog").last();
        await panel.getByRole("button", { name: /Next month/ }).click();
        await panel.getByRole("gridcell", { name: "15", exact: true }).click();
        await form.getByRole("textbox", { name: "Description" }).fill("Brand workshop");
        await form.getByRole("spinbutton", { name: "Qty" }).fill("3");
        await form.getByRole("spinbutton", { name: "Price" }).fill("333.33");
        await form.getByText("€1,199.99").waitFor();
        await page.screenshot({ path: join(shotDir, "billing-form-en.png") });
        await form.getByRole("button", { name: "Create Invoice" }).click();
        await page.getByText("Invoice created as draft").waitFor();
        const [body] = await bodiesOf("POST", "/client-invoices");
        expectEqual(
          [body?.client_id, body?.currency, body?.status, body?.subtotal, body?.tax_amount, body?.amount, body?.line_items?.[0]?.total_price],
          ["client-harbor", "EUR", "draft", 999.99, 200, 1199.99, 999.99],
          "draft body rounded to cents",
        );
        const stored = (await collection("client-invoices")).find((i) => i.line_items?.[0]?.description === "Brand workshop");
        await row(page, stored.invoice_number).waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing: the draft is sent, paid 40 % and then the rest, and the bill behind it follows", async () => {
      await reset();
      await closing(openInvoices(), async ({ page, errors }) => {
        await rowAction(page, "INV-5101", "Mark as Sent");
        await page.getByText("Invoice marked as sent").waitFor();
        await untilEqual(() => fieldOf("vendor-bills", "vb-bill-print", "status"), "approved", "bill approved on sending");

        await rowAction(page, "INV-5101", "Record Payment");
        await page.getByRole("dialog", { name: "Record Payment" }).getByText("€1,992.00").first().waitFor();
        await page.screenshot({ path: join(shotDir, "billing-payment-en.png") });
        await pay(page, "796.80");
        await row(page, "INV-5101").getByText("Partial").waitFor();
        expectEqual(await fieldOf("vendor-bills", "vb-bill-print", "status"), "approved", "a part payment leaves the bill as it was");

        await rowAction(page, "INV-5101", "Record Payment");
        expectEqual(await page.getByRole("dialog", { name: "Record Payment" }).getByLabel(/Payment Amount/).inputValue(), "1195.20", "the rest offered");
        await pay(page, "1195.20");
        await row(page, "INV-5101").getByText("Paid", { exact: true }).waitFor();
        await untilEqual(() => fieldOf("vendor-bills", "vb-bill-print", "status"), "paid", "bill paid with the invoice");
        const payments = await bodiesOf("PATCH", "/client-invoices/inv-bill-draft");
        expectEqual(
          payments.map((b) => [b.status, b.paid_amount, typeof b.paid_date]),
          [["sent", undefined, "undefined"], ["partial", 796.8, "undefined"], ["paid", 1992, "string"]],
          "the invoice's changes",
        );
        await untilEqual(async () => (await bodiesOf("POST", "/transactions")).map((b) => [b.invoice_id, b.amount, b.type]), [["inv-bill-draft", 796.8, "income"], ["inv-bill-draft", 1195.2, "income"]], "a ledger entry per payment");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing: a sent invoice cancelled from its detail asks first and releases the expense it billed", async () => {
      await reset();
      await closing(openInvoices(), async ({ page, errors }) => {
        await row(page, "INV-5102").getByRole("button", { name: "View invoice INV-5102" }).click();
        const detail = page.getByRole("dialog").filter({ hasText: "Invoice for Northwind Logistics" });
        await detail.getByText("£1,020.00").first().waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "billing-detail-en.png") });
        await detail.getByRole("button", { name: "Cancel", exact: true }).click();
        const question = page.getByRole("alertdialog");
        await question.getByText("Are you sure you want to cancel this invoice?").waitFor();
        expectEqual(await bodiesOf("PATCH", "/client-invoices/inv-bill-sent"), [], "nothing sent before confirming");
        await question.getByRole("button", { name: "Cancel Invoice" }).click();
        await page.getByText("Invoice cancelled").waitFor();
        await detail.waitFor({ state: "detached" });
        await untilEqual(() => fieldOf("operating-expenses", "oe-bill-travel", "billing_status"), "unbilled", "expense released");
        expectEqual(await fieldOf("operating-expenses", "oe-bill-travel", "reimbursement_status"), "pending", "expense back to pending");
        await row(page, "INV-5102").getByText("Cancelled").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing: a team member in the approval band files a request instead of sending", async () => {
      await reset();
      const employees = await collection("employees");
      const ana = employees.find((e) => e._id === "emp-member");
      const rights = { ...ana.effective_permissions, "billing.invoices.own_team": "edit" };
      Object.assign(ana, { effective_permissions: rights, custom_permissions: rights });
      await replace("employees", employees);
      await closing(openInvoices({ email: MEMBER }), async ({ page, errors }) => {
        await rowAction(page, "INV-5101", "Mark as Sent");
        await page.getByText("Your request has been sent for approval.").waitFor();
        const [request] = await bodiesOf("POST", "/approval-requests");
        expectEqual(
          [request?.entity_type, request?.entity_id, request?.action, request?.payload, request?.target_endpoint],
          ["invoice", "inv-bill-draft", "send", { status: "sent" }, "PATCH /client-invoices/inv-bill-draft"],
          "approval request",
        );
        expectEqual(await bodiesOf("PATCH", "/client-invoices/inv-bill-draft"), [], "the invoice is not changed");
        expectEqual(await fieldOf("client-invoices", "inv-bill-draft", "status"), "draft", "still a draft");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing: a missing tax rate blocks invoicing and says what to set", async () => {
      await reset();
      const [settings] = await collection("company-settings");
      await replace("company-settings", [{ ...settings, default_tax_rate: null }]);
      await closing(openInvoices(), async ({ page, errors }) => {
        await page.getByText("Finish billing setup", { exact: true }).waitFor();
        await page.getByText("Default tax rate", { exact: true }).waitFor();
        expectEqual(await page.getByRole("button", { name: "New Invoice" }).isDisabled(), true, "New Invoice blocked");
        await page.getByRole("button", { name: "New Invoice" }).hover({ force: true });
        await page.getByText("Finish billing setup first: Default tax rate").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`billing: the invoices tab in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openInvoices({ language, viewport }), async ({ page, errors }) => {
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-invoices-${language}-${viewport.width}.png`) });
            await row(page, "INV-5098").getByRole("button", { name: /INV-5098/ }).click();
            await page.getByRole("dialog").first().waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-detail-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
