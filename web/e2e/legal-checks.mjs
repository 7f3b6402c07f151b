// Browser checks of the legal page, the consent prompts, the goal
// celebration and the security cards against the service double, in English
// and Bulgarian: the team member enrols in two-factor and keeps the backup
// codes, accepts a new terms version, and acknowledges a notice only after
// reading it to the end; the legal page then shows it acknowledged; a reached
// goal is celebrated once. The check page (e2e/legal-check/) comes from the
// run's check build; screenshots land in build/e2e/legal-*.png.
import { join, resolve } from "node:path";

import { closing, pageContext, signInOnCheckPage } from "./check-browser.mjs";
import { doubleControls, navigateInFrame, startPagesCheck } from "./dashboard-session.mjs";
import { DEMO_PASSWORD, DEMO_TWO_FACTOR_CODE } from "./service-double/areas/accounts.mjs";
import { settled } from "./waits.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

const MEMBER = "ana@larkspur.example";

// A notice long enough to need scrolling, with markup that must stay text.
const LONG_NOTICE = {
  _id: "notice-hours",
  title: "Working hours policy",
  version: "2",
  requires_ack: true,
  body_markdown: [
    "# Working hours",
    "Core hours are **10:00 to 16:00**, Monday to Friday.",
    "<img src=x onerror=\"window.__ran = true\"><script>window.__ran = true</script>",
    ...Array.from({ length: 30 }, (_, n) => `${n + 1}. Rule number ${n + 1} of the policy, kept for the record.`),
    "Questions go to [people@larkspur.example](mailto:people@larkspur.example).",
  ].join("\n\n"),
};

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runLegalChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "legal-check", page: "e2e/legal-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");

  const { reset, collection, replace } = doubleControls(double.url);
  /** @param {string} name @param {unknown[]} rows */
  const putCollection = async (name, rows) => {
    const reply = await replace(name, rows);
    if (!reply.ok) throw new Error(`setting ${name} refused: ${reply.status}`);
  };

  /**
   * @param {"en" | "bg"} language @param {"frame" | "security"} view
   * @param {(page: Page, errors: string[]) => Promise<void>} body
   */
  const signedIn = (language, view, body, size = { width: 1280, height: 800 }, email = MEMBER) =>
    closing(pageContext(browser, { viewport: size, language }), async ({ page, errors }) => {
      await signInOnCheckPage(page, pageUrl, "__legalCheck", email, { args: [view] });
      await body(page, errors);
      expectEqual(errors, [], "page errors");
    }).finally(reset);

  try {
    await check("legal: the team member enrols in two-factor and saves the backup codes", async () => {
      await signedIn("en", "security", async (page) => {
        await page.getByRole("button", { name: "Set up two-factor" }).click();
        await page.getByRole("img", { name: "QR code for your authenticator app" }).waitFor();
        await page.getByRole("button", { name: "Can't scan? Enter the key manually" }).click();
        await page.getByText("JBSWY3DPEHPK3PXP").waitFor();
        await page.getByRole("textbox", { name: "Verification code" }).fill(`${DEMO_TWO_FACTOR_CODE.slice(0, 3)} ${DEMO_TWO_FACTOR_CODE.slice(3)}`);
        expectEqual(await page.getByRole("textbox", { name: "Verification code" }).inputValue(), DEMO_TWO_FACTOR_CODE, "code without spaces");
        await page.screenshot({ path: join(shotDir, "legal-two-factor-enrol-en.png") });
        await page.getByRole("button", { name: "Verify and enable" }).click();
        const codes = page.getByRole("list", { name: "Backup codes" });
        await codes.waitFor();
        expectEqual(await codes.getByRole("listitem").count(), 4, "backup codes shown");
        await page.screenshot({ path: join(shotDir, "legal-two-factor-codes-en.png"), fullPage: true });
        await page.getByRole("button", { name: "Download .txt" }).click();
        await page.waitForFunction(() => /** @type {any} */ (window).__legalCheck.platform.saved.length === 1);
        const saved = await page.evaluate(() => /** @type {any} */ (window).__legalCheck.platform.saved[0]);
        expectEqual(saved.path, "/home/check/corvane-backup-codes.txt", "saved file");
        if (!String(saved.data).startsWith(`Corvane — backup codes for ${MEMBER}\n`)) throw new Error(`file text: ${saved.data}`);
        await page.getByRole("button", { name: "I've saved them" }).click();
        await page.getByRole("button", { name: "Regenerate backup codes" }).waitFor();
        // The next sign-in of the account asks for a code.
        const login = await fetch(`${double.url}/api/v1/auth/login`, {
          method: "POST",
          headers: { "content-type": "application/json" },
          body: JSON.stringify({ email: MEMBER, password: DEMO_PASSWORD }),
        });
        expectEqual((await login.json()).data.requires_2fa, true, "sign-in asks for a code");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`legal: the security cards in ${language}`, async () => {
        await signedIn(language, "security", async (page) => {
          await page.getByText("Desk Assistant").waitFor();
          await page.getByText("notes.example.org").waitFor();
          await page.getByRole("button", { name: language === "en" ? "Activity" : "Активност" }).first().click();
          await page.getByText(/update_task/).waitFor();
          await page.screenshot({ path: join(shotDir, `legal-security-${language}.png`), fullPage: true });
        }, { width: 900, height: 1100 });
      });
    }

    await check("legal: a new terms version is accepted before the frame is used", async () => {
      const acceptances = await collection("legal-acceptances");
      await putCollection("legal-acceptances", acceptances.map((a) => (a.employee_id === "emp-member" ? { ...a, tos_version: "v2.2" } : a)));
      await signedIn("en", "frame", async (page) => {
        const prompt = page.getByRole("dialog", { name: "We've updated our legal documents" });
        await prompt.waitFor();
        await prompt.getByText("Clearer rules on exporting workspace data").waitFor();
        const accept = prompt.getByRole("button", { name: "Accept the updates" });
        await prompt.getByRole("checkbox").first().check();
        expectEqual(await accept.isDisabled(), true, "one box is not enough");
        await prompt.getByRole("checkbox").nth(1).check();
        await page.screenshot({ path: join(shotDir, "legal-reacceptance-en.png") });
        await accept.click();
        await prompt.waitFor({ state: "detached" });
        await page.getByText("Thanks — your acceptance is recorded.").waitFor();
        const mine = (await collection("legal-acceptances")).find((a) => a.employee_id === "emp-member");
        expectEqual([mine?.tos_version, mine?.privacy_version, mine?.dpa_version, mine?.aup_version], ["v2.3", "v1.0", "v1.1", "v1.0"], "accepted versions");
      });
    });

    await check("legal: the re-acceptance prompt in bg", async () => {
      const acceptances = await collection("legal-acceptances");
      await putCollection("legal-acceptances", acceptances.map((a) => (a.employee_id === "emp-member" ? { ...a, tos_version: "v2.2", dpa_version: "v1.0" } : a)));
      await signedIn("bg", "frame", async (page) => {
        await page.getByRole("dialog", { name: "Обновихме правните си документи" }).waitFor();
        await page.screenshot({ path: join(shotDir, "legal-reacceptance-bg.png") });
      });
    });

    await check("legal: a notice is acknowledged only after it was read to its end", async () => {
      await putCollection("workforce-notices", [LONG_NOTICE]);
      await signedIn("en", "frame", async (page) => {
        const prompt = page.getByRole("dialog", { name: "Working hours policy" });
        await prompt.waitFor();
        await prompt.getByText("Notice from your employer").waitFor();
        await prompt.getByText('<img src=x onerror="window.__ran = true">', { exact: false }).waitFor();
        expectEqual(await prompt.locator("img, script").count(), 0, "no markup from the body");
        const acknowledge = prompt.getByRole("button", { name: "I have read and acknowledge this" });
        expectEqual(await acknowledge.isDisabled(), true, "held back before reading");
        await prompt.getByText("Scroll to the end to continue.").waitFor();
        await page.screenshot({ path: join(shotDir, "legal-notice-en.png") });
        await prompt.locator("[data-modal-body]").evaluate((body) => body.scrollTo(0, body.scrollHeight));
        await page.waitForFunction(() => {
          const button = [...document.querySelectorAll("button")].find((b) => b.textContent === "I have read and acknowledge this");
          return button instanceof HTMLButtonElement && !button.disabled;
        });
        await acknowledge.click();
        await prompt.waitFor({ state: "detached" });
        expectEqual((await collection("workforce-notice-acks")).map((a) => [a.notice_id, a.employee_id]), [["notice-hours", "emp-member"]], "acknowledgements");
        expectEqual(await page.evaluate(() => /** @type {any} */ (window).__ran ?? null), null, "nothing from the body ran");

        // The legal page, reached from the sidebar's footer.
        await navigateInFrame(page, "/legal");
        await page.getByRole("heading", { name: "Legal documents" }).waitFor();
        const employer = page.locator("section", { has: page.getByRole("heading", { name: "Your employer's notices" }) });
        await employer.getByText("Acknowledged").waitFor();
        await page.getByText(/You accepted the legal terms on/).waitFor();
        expectEqual(await page.getByRole("heading", { name: "Your organisation's agreement with Corvane" }).count(), 0, "no agreement section for a member");
        await page.screenshot({ path: join(shotDir, "legal-page-en.png"), fullPage: true });
        await page.getByRole("button", { name: /Privacy Policy/ }).click();
        const dialog = page.getByRole("dialog", { name: "Privacy Policy" });
        await dialog.getByText("What we keep").waitFor();
        await page.screenshot({ path: join(shotDir, "legal-document-en.png") });
      });
    });

    await check("legal: the notice, the legal page and the open-source notices in bg", async () => {
      await putCollection("workforce-notices", [{ ...LONG_NOTICE, title: "Правила за работното време" }]);
      await signedIn("bg", "frame", async (page) => {
        const prompt = page.getByRole("dialog", { name: "Правила за работното време" });
        await prompt.waitFor();
        await page.screenshot({ path: join(shotDir, "legal-notice-bg.png") });
        await prompt.locator("[data-modal-body]").evaluate((body) => body.scrollTo(0, body.scrollHeight));
        await prompt.getByRole("button", { name: "Прочетох и потвърждавам" }).click();
        await prompt.waitFor({ state: "detached" });
        await navigateInFrame(page, "/legal");
        await page.getByRole("heading", { name: "Правни документи" }).waitFor();
        await page.getByRole("button", { name: /Компоненти на интерфейса/ }).click();
        const dialog = page.getByRole("dialog", { name: "Компоненти на интерфейса" });
        await dialog.getByText("react-markdown", { exact: false }).first().waitFor();
        await page.screenshot({ path: join(shotDir, "legal-open-source-bg.png") });
        await page.keyboard.press("Escape");
        await page.screenshot({ path: join(shotDir, "legal-page-bg.png"), fullPage: true });
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`legal: a newcomer waits on the placement screen until placed (${language})`, async () => {
        await signedIn(language, "frame", async (page) => {
          await page.getByRole("heading", { name: language === "en" ? "Hi Ivo — almost ready" : "Здравейте, Ivo — почти готово" }).waitFor();
          await page.getByText("ivo@larkspur.example").waitFor();
          await page.screenshot({ path: join(shotDir, `legal-placement-${language}.png`) });
          const employees = await collection("employees");
          await putCollection("employees", employees.map((e) => (e._id === "emp-newcomer" ? { ...e, placement_pending: false, team_id: "team-product", role_id: "role-member" } : e)));
          await page.getByRole("button", { name: language === "en" ? "Check now" : "Провери сега" }).click();
          await page.getByRole("navigation").first().waitFor();
          await page.getByRole("heading", { name: /almost ready|почти готово/ }).waitFor({ state: "detached" });
        }, undefined, "ivo@larkspur.example");
      });
    }

    for (const language of /** @type {const} */ (["en", "bg"])) {
      await check(`legal: a reached goal is celebrated once (${language})`, async () => {
        await signedIn(language, "frame", async (page) => {
          await page.getByRole("navigation").first().waitFor();
          const reach = () =>
            page.evaluate(() =>
              /** @type {any} */ (window).__legalCheck.emit("goal-completed", { title: "Ship the basket page", rewardPoints: 750, difficulty: "hard", trackingType: "auto" }),
            );
          await reach();
          const card = page.getByRole("heading", { name: "Ship the basket page" });
          await card.waitFor();
          await settled(page);
          await page.screenshot({ path: join(shotDir, `legal-goal-celebration-${language}.png`) });
          await page.mouse.click(20, 20);
          await card.waitFor({ state: "detached" });
          await reach();
          // The card would come with the drawing that follows the event.
          await settled(page);
          expectEqual(await card.count(), 0, "the same goal again");
        });
      });
    }
  } finally {
    await close();
  }
}
