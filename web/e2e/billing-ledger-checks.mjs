// Browser checks of billing's support work against the service double (the
// billing ledger company): the support tab prices every ticket from the
// client's tier or the company's support prices and shows a billed change
// at its invoice line's price; an item is written off after a confirmation
// and restored without one; the support generator makes one invoice per
// chargeable client, a refused client's group fails while the other's
// invoice is made and its tickets marked billed, and a second run offers
// only what is still unbilled; a new ledger entry is checked and stored
// pending, and a pending one is marked completed; the client invoice wizard
// gathers a client's bill, expense and tickets into one invoice, refuses a
// tax rate above 100, and marks each record billed; the tabs and the wizard
// in both languages at the two window sizes, with the overview beside it.
// Screenshots land in build/e2e/billing-ledger-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withBillingLedger } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runBillingLedgerChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "billing-ledger-check", doubleOptions: { company: withBillingLedger } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection } = doubleControls(double.url);
  /** @param {string} method @param {RegExp} path */
  const bodiesOf = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && path.test(r.path)).map((r) => ({ path: r.path, body: r.body }));

  /**
   * The support tab, signed in as the owner.
   * @param {{ language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options]
   */
  const openSupport = async ({ language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, viewport, path: "/billing" });
    // The tabs come once every list has loaded, which a busy machine slows.
    await opened.page.getByRole("tab", { name: language === "bg" ? /Поддръжка/ : /Support/ }).click({ timeout: 30000 });
    await opened.page.getByText("INC-2001").waitFor();
    return opened;
  };
  /**
   * The client invoice wizard, opened from the invoices tab, at its first step.
   * @param {import("playwright-core").Page} page @param {"en" | "bg"} language
   */
  const openWizard = async (page, language) => {
    await page.getByRole("tab", { name: language === "bg" ? /Фактури/ : /Invoices/ }).click();
    await page.getByRole("button", { name: language === "bg" ? /Създай от елементи за фактуриране/ : /Generate from Billable Items/ }).click();
    const wizard = page.getByRole("dialog", { name: language === "bg" ? "Генериране на фактура към клиент" : "Generate Client Invoice" });
    await wizard.getByRole("button", { name: language === "bg" ? "Избери: Harbor Foods" : "Select: Harbor Foods" }).waitFor();
    return wizard;
  };
  /** @param {import("playwright-core").Page} page @param {string} ticket */
  const row = (page, ticket) => page.getByRole("row").filter({ hasText: ticket });

  try {
    await check("billing-ledger: tickets are priced from the tier or the company's prices, a billed one from its invoice", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        // Gold tier: an incident at 120, an emergency change of 2 h at 150 an hour.
        await row(page, "INC-2001").getByText("€120.00").first().waitFor();
        await row(page, "CHG-302").getByText("€300.00").waitFor();
        await row(page, "CHG-302").getByText("€150.00").waitFor();
        // No hours: no charge, with its reason.
        await row(page, "CHG-303").getByText("Included").waitFor();
        // The company's flat change price for a client without a tier configuration.
        await row(page, "CHG-304").getByText("flat").waitFor();
        await row(page, "CHG-304").getByText("€300.00").first().waitFor();
        // Billed at its invoice line's 400, a fixed price, whatever the tier says now.
        await row(page, "CHG-300").getByText("€400.00").first().waitFor();
        await row(page, "CHG-300").getByRole("button", { name: "INV-5110" }).waitFor();
        expectEqual(await page.getByText("INC-2004").count(), 0, "a cancelled incident is no item");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing-ledger: an item is written off after a confirmation and restored without one", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await row(page, "INC-2001").getByRole("button", { name: "Write Off" }).click();
        const confirm = page.getByRole("alertdialog");
        await confirm.getByText("Write Off Item").waitFor();
        await confirm.getByRole("button", { name: "Write Off" }).click();
        await page.getByText("Item written off").waitFor();
        await row(page, "INC-2001").getByRole("button", { name: "Restore to Unbilled" }).waitFor();
        await row(page, "INC-2003").getByRole("button", { name: "Restore to Unbilled" }).click();
        await page.getByText("Item restored to Unbilled").waitFor();
        await row(page, "INC-2003").getByRole("button", { name: "Write Off" }).waitFor();
        const patches = await bodiesOf("PATCH", /^\/incidents\//);
        expectEqual(patches, [
          { path: "/incidents/inc-led-2001", body: { billing_status: "written_off" } },
          { path: "/incidents/inc-led-2003", body: { billing_status: "unbilled" } },
        ], "the two patches");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing-ledger: the generator bills each client once; a refused client fails alone and a re-run offers only it", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await page.getByRole("button", { name: /Generate Support Invoices/ }).click();
        const dialog = page.getByRole("dialog", { name: "Generate support invoices" });
        await dialog.getByText("1 client(s) have items with €0 amount").waitFor();
        await dialog.getByRole("button", { name: "Preview invoice: Harbor Foods" }).click();
        const preview = page.getByRole("dialog", { name: /Invoice preview — Harbor Foods/ });
        await preview.getByText("CHG-302: Hotfix for the card terminal").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "billing-ledger-preview-en.png"), timeout: 30000 });
        await preview.getByText("Close", { exact: true }).click();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "billing-ledger-generator-en.png"), timeout: 30000 });
        await dialog.getByRole("button", { name: "Generate 2 invoices" }).click();
        await page.getByText("1 created, 1 failed").waitFor();
        await page.getByText(/Invoices created: INV-/).waitFor();
        await page.getByText("Old Mill Crafts is archived and cannot be invoiced").waitFor();
        await dialog.waitFor({ state: "detached" });

        const created = await bodiesOf("POST", /^\/client-invoices$/);
        expectEqual(created.map((c) => [c.body.client_id, c.body.subtotal, c.body.tax_amount, c.body.amount]), [
          ["client-harbor", 790, 158, 948],
          ["client-oldmill", 380, 76, 456],
        ], "one create per chargeable client, in name order");
        expectEqual(created[0]?.body.line_items.map((/** @type {any} */ l) => [l.description, l.quantity, l.unit, l.total_price]), [
          ["INC-2001: Checkout page times out", 1, "incident", 120],
          ["INC-2002: Label printer offline", 1, "incident", 120],
          ["CHG-301: Add a gift card payment", 2.5, "hours", 250],
          ["CHG-302: Hotfix for the card terminal", 2, "hours", 300],
        ], "Harbor's lines, the change without hours left out");
        const invoices = await collection("client-invoices");
        const made = invoices.find((/** @type {any} */ i) => i.client_id === "client-harbor" && i.subtotal === 790)?.invoice_number;
        await untilEqual(
          async () => (await bodiesOf("PATCH", /^\/(incidents|change-requests)\//)).map((p) => [p.path, p.body.billing_status, p.body.invoice_number]).sort(),
          [["/change-requests/chg-led-301", "billed", made], ["/change-requests/chg-led-302", "billed", made], ["/incidents/inc-led-2001", "billed", made], ["/incidents/inc-led-2002", "billed", made]],
          "Harbor's tickets marked billed on its invoice",
        );

        await page.getByRole("button", { name: /Generate Support Invoices/ }).click();
        await dialog.getByRole("button", { name: "Generate 1 invoice" }).click();
        await page.getByText("Failed to create invoices").waitFor();
        await dialog.getByText("Old Mill Crafts").waitFor();
        const again = await bodiesOf("POST", /^\/client-invoices$/);
        expectEqual(again.slice(2).map((c) => c.body.client_id), ["client-oldmill"], "the re-run tries only the client still unbilled");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing-ledger: a new entry is refused until complete, stored pending, and a pending one is marked completed", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /Transactions/ }).click();
        await page.getByText("FEE-0424").waitFor();
        await page.getByRole("button", { name: "New Transaction" }).click();
        const form = page.getByRole("dialog", { name: "New Transaction" });
        await form.getByRole("button", { name: "Create Transaction" }).click();
        await form.getByText("Invoice is required").waitFor();
        await form.getByText("Description must be at least 3 characters").waitFor();
        await form.locator("#tx-invoice").click();
        await page.getByRole("option", { name: "INV-5101" }).click();
        await form.locator("#tx-client").click();
        await page.getByRole("option", { name: "Harbor Foods" }).click();
        await form.locator("#tx-type").click();
        await page.getByRole("option", { name: "Refund" }).click();
        await form.locator("#tx-description").fill("Courier refund");
        await form.locator("#tx-amount").fill("24");
        await settled(page);
        await page.screenshot({ path: join(shotDir, "billing-ledger-transaction-form-en.png") });
        await form.getByRole("button", { name: "Create Transaction" }).click();
        await page.getByText(/Transaction TXN-\d{4} recorded/).waitFor();
        const [created] = (await bodiesOf("POST", /^\/transactions$/)).map((r) => r.body);
        expectEqual(
          [created?.invoice_id, created?.client_id, created?.type, created?.amount, created?.status, created?.payment_method],
          ["inv-bill-draft", "client-harbor", "refund", 24, "pending", "bank_transfer"],
          "the stored entry",
        );
        await row(page, "FEE-0424").getByRole("button", { name: "Mark Completed" }).click();
        await page.getByText("Transaction marked as completed").waitFor();
        expectEqual((await bodiesOf("PATCH", /^\/transactions\//)).map((r) => [r.path, r.body]), [["/transactions/txn-bill-fee", { status: "completed" }]], "one status patch");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("billing-ledger: the wizard gathers a client's bill, expense and tickets into one invoice and marks each billed", async () => {
      await reset();
      await closing(openSupport(), async ({ page, errors }) => {
        const wizard = await openWizard(page, "en");
        await wizard.getByRole("button", { name: "Select: Harbor Foods" }).click();
        // Every record starts checked; the asset is left out of this invoice.
        await wizard.getByText("Harbor Foods — 8 unbilled items").waitFor();
        await wizard.getByRole("checkbox", { name: "Kiosk demo tablet" }).uncheck();
        await wizard.getByTestId("wizard-selection").getByText("7 items selected · Subtotal €909.00").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText("Step 3 of 3 — Review & Create").waitFor();
        const rate = wizard.getByLabel("Tax Rate %");
        await rate.fill("150");
        await wizard.getByText("Tax rate must be between 0 and 100").waitFor();
        expectEqual(await wizard.getByRole("button", { name: "Create Draft Invoice" }).isDisabled(), true, "a rate above 100 cannot be created");
        await rate.fill("20");
        await wizard.getByLabel("Notes").fill("Spring support and supplies");
        await wizard.getByTestId("wizard-totals").getByText("€1,090.80").waitFor();
        await wizard.getByRole("button", { name: "Create Draft Invoice" }).click();
        await page.getByText("Invoice created with 7 line items").waitFor();
        await wizard.waitFor({ state: "detached" });

        const created = await bodiesOf("POST", /^\/client-invoices$/);
        expectEqual(created.length, 1, "one create");
        const body = created[0]?.body;
        expectEqual([body.client_id, body.currency, body.status, body.subtotal, body.tax_rate, body.tax_amount, body.amount, body.tax_label, body.notes], ["client-harbor", "EUR", "draft", 909, 20, 181.8, 1090.8, "VAT", "Spring support and supplies"], "the invoice's head");
        expectEqual(body.line_items.map((/** @type {any} */ l) => [l.description, l.quantity, l.unit, l.unit_price, l.total_price, l.source_item_type, l.source_item_id]), [
          ["VB-: Typefoundry", 1, "units", 95, 95, "vendor_bill", "vb-bill-fonts"],
          ["Expense: Courier for print proofs", 1, "units", 24, 24, "operating_expense", "oe-bill-courier"],
          ["INC-2001: Checkout page times out", 1, "incident", 120, 120, "incident", "inc-led-2001"],
          ["INC-2002: Label printer offline", 1, "incident", 120, 120, "incident", "inc-led-2002"],
          ["CHG-301: Add a gift card payment", 2.5, "hours", 100, 250, "change_request", "chg-led-301"],
          ["CHG-302: Hotfix for the card terminal", 2, "hours", 150, 300, "change_request", "chg-led-302"],
          ["CHG-303: Menu page redesign", 0, "hours", 100, 0, "change_request", "chg-led-303"],
        ], "bills, expenses, then tickets priced as the support tab prices them; the written-off and billed ones left out");
        expectEqual(body.source_items.map((/** @type {any} */ s) => [s.item_type, s.item_id, s.amount]), body.line_items.map((/** @type {any} */ l) => [l.source_item_type, l.source_item_id, l.total_price]), "one source per line");
        await untilEqual(
          async () => (await bodiesOf("PATCH", /^\/(vendor-bills|operating-expenses|company-assets|incidents|change-requests)\//)).map((p) => [p.path, JSON.stringify(p.body)]).sort(),
          [
            "/change-requests/chg-led-301", "/change-requests/chg-led-302", "/change-requests/chg-led-303", "/incidents/inc-led-2001", "/incidents/inc-led-2002",
            "/operating-expenses/oe-bill-courier", "/vendor-bills/vb-bill-fonts",
          ].map((path) => [path, JSON.stringify({ billing_status: "billed" })]),
          "each invoiced record marked billed once, the asset left alone",
        );
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
        await check(`billing-ledger: the support tab in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await closing(openSupport({ language, viewport }), async ({ page, errors }) => {
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-ledger-support-${language}-${viewport.width}.png`) });
            await page.getByRole("tab", { name: language === "bg" ? /Преглед/ : /Overview/ }).click();
            await page.locator("[data-tour=billing-month-summary]").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-ledger-overview-${language}-${viewport.width}.png`) });
            await page.getByRole("tab", { name: language === "bg" ? /Трансакции/ : /Transactions/ }).click();
            await page.getByText("FEE-0424").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-ledger-transactions-${language}-${viewport.width}.png`) });
            const wizard = await openWizard(page, language);
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-ledger-wizard-clients-${language}-${viewport.width}.png`) });
            await wizard.getByRole("button", { name: language === "bg" ? "Избери: Harbor Foods" : "Select: Harbor Foods" }).click();
            await wizard.getByRole("checkbox", { name: "Kiosk demo tablet" }).waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-ledger-wizard-items-${language}-${viewport.width}.png`) });
            await wizard.getByRole("button", { name: language === "bg" ? "Напред" : "Next" }).click();
            await wizard.getByTestId("wizard-totals").waitFor();
            await settled(page);
            await page.screenshot({ path: join(shotDir, `billing-ledger-wizard-review-${language}-${viewport.width}.png`) });
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
