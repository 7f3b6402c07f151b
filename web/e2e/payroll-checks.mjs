// Browser checks of the payroll page against the service double (the
// payroll company): the owner creates this month's run and every eligible
// employee's payslip is posted one after another before the run's summary,
// then approves the run and marks it paid; a second run for the same month
// is refused; a team member sees only their own payroll and saves their
// payslip as a PDF; the page in both languages at the two window sizes.
// Screenshots land in build/e2e/payroll-*.png.
import { resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { catchSaves, savedEntries, writtenTo } from "./saved-files.mjs";
import { withPayroll } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MEMBER = "ana@larkspur.example";

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runPayrollChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "payroll-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withPayroll } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection } = doubleControls(double.url);
  const writes = async () => (await requestsTo(double.url)).filter((r) => r.method !== "GET" && /payroll-runs|payslips/.test(r.path));

  /** @param {{ email?: string; language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openPayroll = async ({ email = OWNER, language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language, viewport, path: "/payroll" });
    await opened.page.locator('[data-tour="payroll-tabs"]').waitFor();
    return opened;
  };

  try {
    await check("payroll: a run is created with a payslip posted per employee, then approved and paid", async () => {
      await reset();
      await closing(openPayroll(), async ({ page, errors }) => {
        await page.getByRole("tab", { name: "Payslips" }).click();
        await page.getByTestId("payroll-run-card").first().waitFor();
        const eligible = (await collection("employees")).filter((e) => e.kind !== "ai" && e.status?.is_active !== false).length;
        await page.getByRole("button", { name: "New Run" }).click();
        const dialog = page.getByRole("dialog", { name: "Create Payroll Run" });
        await dialog.getByTestId("create-run-confirm").click();
        await dialog.waitFor({ state: "detached", timeout: 20000 });
        const posted = (await writes()).filter((r) => r.method === "POST" && r.path.endsWith("/payslips"));
        expectEqual(posted.length, eligible, "one payslip posted per eligible employee");
        const all = await writes();
        const summaryAt = all.findIndex((r) => r.method === "PATCH" && r.body?.summary);
        expectEqual(summaryAt, all.length - 1, "the summary is written after every payslip");
        expectEqual(all[summaryAt]?.body?.summary?.payslips_generated, eligible, "the summary counts the stored payslips");
        const created = (await collection("payroll-runs")).find((r) => r._id !== "run-paid");
        expectEqual(created?.status, "draft", "the new run is a draft");

        await page.screenshot({ path: `${shotDir}/payroll-runs-en-1280.png`, fullPage: true });
        const card = page.getByTestId("payroll-run-card").filter({ hasText: String(created?.name) });
        await card.getByRole("button", { name: "Approve" }).click();
        await page.getByRole("alertdialog").getByRole("button", { name: "Approve" }).click();
        await untilEqual(async () => (await collection("payroll-runs")).find((r) => r._id === created?._id)?.status, "approved", "the run is approved");
        await card.getByRole("button", { name: "Mark as Paid" }).click();
        await page.getByRole("alertdialog").getByText("Are you sure you want to mark as paid this payroll run?").waitFor();
        await page.getByRole("alertdialog").getByRole("button", { name: "Mark as Paid" }).click();
        await untilEqual(async () => (await collection("payroll-runs")).find((r) => r._id === created?._id)?.status, "paid", "the run is paid");

        // The same month again is refused before anything is written.
        const before = (await writes()).length;
        await page.getByRole("button", { name: "New Run" }).click();
        await page.getByRole("dialog", { name: "Create Payroll Run" }).getByTestId("create-run-confirm").click();
        await page.getByText(/already exists/).first().waitFor();
        expectEqual((await writes()).length, before, "no second run for a covered month");
        expectEqual(errors, [], "no page errors");
      });
    });

    await check("payroll: a team member opens only their own payroll and saves the payslip as a PDF", async () => {
      await reset();
      await closing(openPayroll({ email: MEMBER }), async ({ page, errors }) => {
        const tabs = await page.locator('[data-tour="payroll-tabs"] [role="tab"]').allTextContents();
        expectEqual(tabs.map((t) => t.trim()), ["My Payroll"], "only my payroll");
        await page.getByRole("button", { name: "Download Payslip" }).waitFor();
        await catchSaves(page);
        await page.getByRole("button", { name: "Download Payslip" }).click();
        await page.getByText("Payslip saved successfully").waitFor();
        const proposed = (await savedEntries(page)).find((s) => s.defaultPath)?.defaultPath ?? "";
        expectEqual(/^Payslip-Ana-Petrova-\d{4}-\d{2}\.pdf$/.test(proposed), true, `the proposed name ${proposed}`);
        const bytes = await writtenTo(page, `/tmp/${proposed}`);
        expectEqual(bytes.subarray(0, 5).toString("latin1"), "%PDF-", "a PDF is written");
        const reads = (await requestsTo(double.url)).filter((r) => r.method === "GET" && r.path.endsWith("/payroll-runs"));
        expectEqual(reads.length, 0, "the member never asks for the company's runs");
        await page.screenshot({ path: `${shotDir}/payroll-my-en-1280.png`, fullPage: true });
        expectEqual(errors, [], "no page errors");
      });
    });

    await check("payroll: the page in both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const viewport of [{ width: 1280, height: 800 }, { width: 1100, height: 680 }]) {
          await closing(openPayroll({ language, viewport }), async ({ page, errors }) => {
            await page.locator('[data-testid="company-dept"]').first().waitFor();
            await page.locator('[data-testid="company-dept"] button').first().click();
            await settled(page);
            await page.screenshot({ path: `${shotDir}/payroll-company-${language}-${viewport.width}.png`, fullPage: true });
            await page.locator('[data-tour="payroll-tabs"] [role="tab"]').last().click();
            await page.getByTestId("payslip-row").first().click();
            await page.getByTestId("payslip-panel").waitFor();
            await settled(page);
            await page.screenshot({ path: `${shotDir}/payroll-payslips-${language}-${viewport.width}.png`, fullPage: true });
            expectEqual(errors, [], `no page errors (${language} ${viewport.width})`);
          });
        }
      }
    });
  } finally {
    await close();
  }
}
