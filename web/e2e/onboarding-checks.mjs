// Browser checks of the onboarding wizard against the service double's
// brand-new company, through the program's own two windows (the browser back
// end opens the dashboard as a tab): the owner sets the company up from the
// first step to the last, including a reload half-way that starts again at
// the first step with what was created kept; a new member walks the person
// steps, and on completion the timer window starts tracking. Then the same
// steps in Bulgarian for their screenshots. The program comes from the run's
// check build; screenshots land in build/e2e/onboarding-*.png.
import { mkdirSync } from "node:fs";
import { join, resolve } from "node:path";

import { startCheckPages } from "./check-page.mjs";
import { onboardingWizard } from "./onboarding-wizard.mjs";
import { BRAND_NEW_MEMBER, BRAND_NEW_OWNER, brandNewCompany } from "./service-double/areas/onboarding.mjs";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 */

/** @param {number} ms */
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

/**
 * @param {{ browser: import("playwright-core").Browser; check: Check; expectEqual: ExpectEqual; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runOnboardingChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, base, close } = await startCheckPages({ webDir, freePort, dir: "onboarding", doubleOptions: { company: brandNewCompany } });
  const shotDir = resolve(webDir, "../build/e2e");
  mkdirSync(shotDir, { recursive: true });
  const { control, collection, requests, shot, signedIn, onStep, press, choose, skipShown } =
    onboardingWizard({ browser, expectEqual, double, base, shotDir });

  try {
    await check("onboarding: the owner of a brand-new company sets it up from the first step to the last", async () => {
      await control("/reset", "POST");
      await signedIn("en", BRAND_NEW_OWNER, async (main, page) => {
        await onStep(page, "Welcome to Corvane");
        await page.getByText("Hi Mira Koleva,").waitFor();
        await page.getByText("Step 1 of 15").waitFor();
        expectEqual(await skipShown(page), 0, "no skip on the first step");
        await shot(page, "welcome-en");
        await press(page, "Get Started");

        await onStep(page, "Company Profile");
        expectEqual(await page.getByLabel("Company name").inputValue(), "Fernhill Works", "pre-filled name");
        expectEqual(await skipShown(page), 0, "no skip on the company profile");
        await press(page, "Save & Continue");
        await page.getByText("Required", { exact: true }).first().waitFor();
        await shot(page, "company-profile-en");
        await choose(page, "Time zone", "Europe/Sofia");
        await press(page, "Save & Continue");

        await onStep(page, "Your timezone");
        await press(page, "Save & Continue");
        const settings = (await collection("company-settings"))[0];
        expectEqual(settings?.timezone, "Europe/Sofia", "company time zone");

        await onStep(page, "First Department");
        expectEqual(await skipShown(page), 0, "no skip without a department");
        await page.getByLabel("Name", { exact: true }).fill("S");
        await press(page, "Create Department");
        await page.getByText("Name must be at least 2 characters").waitFor();
        await page.getByLabel("Name", { exact: true }).fill(" unassigned ");
        await press(page, "Create Department");
        await page.getByText('A department named "unassigned" already exists').waitFor();
        await page.getByLabel("Name", { exact: true }).fill("Studio");
        await shot(page, "department-en");
        await press(page, "Create Department");

        await onStep(page, "Operational Team");
        await page.getByLabel("Name", { exact: true }).fill("Product");
        await press(page, "Create Team");
        await page.getByText("You already created").waitFor();
        await page.getByRole("status").getByText("Product", { exact: true }).waitFor();
        expectEqual(await skipShown(page), 0, "no skip once a team was created");
        await shot(page, "team-en");

        // A reload starts again at the first step with what was created kept.
        await page.reload();
        await onStep(page, "Welcome to Corvane");
        await page.getByText("Step 1 of 15").waitFor();
        await press(page, "Get Started");
        await onStep(page, "Company Profile");
        await press(page, "Save & Continue");
        await onStep(page, "Your timezone");
        await press(page, "Save & Continue");
        await onStep(page, "First Department");
        await press(page, "Skip Step");
        await onStep(page, "Operational Team");
        await page.getByRole("status").getByText("Product", { exact: true }).waitFor();
        await press(page, "Next");

        await onStep(page, "Create Roles");
        await page.getByLabel("Name", { exact: true }).fill("Designer");
        await page.getByText("Role type: team member").waitFor();
        await press(page, "Create Role");
        await page.getByText("Roles created:").waitFor();
        await shot(page, "role-en");
        await press(page, "Next");

        await onStep(page, "Shift Template");
        await page.getByLabel("Name", { exact: true }).fill("Night");
        await page.getByLabel("Start time").fill("22:00");
        await page.getByLabel("End time").fill("06:00");
        expectEqual(await page.getByLabel("Break (minutes)").inputValue(), "30", "break for eight hours");
        await page.getByText("Net: 7h 30m").waitFor();
        await shot(page, "shift-template-en");
        await page.getByLabel("Break (minutes)").fill("600");
        await press(page, "Create Template");
        await page.getByText("Cannot exceed 8 hours").waitFor();
        await page.getByLabel("Break (minutes)").fill("30");
        await press(page, "Create Template");
        await page.getByText("You already created").waitFor();
        const template = (await collection("shift-templates"))[0];
        expectEqual(template?.breaks, [{ start_time: "01:45", duration_minutes: 30, label: "Lunch" }], "the night shift's break");
        await press(page, "Next");

        await onStep(page, "Invite Members");
        await page.getByLabel("Email", { exact: true }).fill("lina@fernhill.example");
        await press(page, "Send Invites");
        await page.getByText("Name is required when email is provided").waitFor();
        await page.getByText("Role is required").waitFor();
        await page.getByLabel("Name", { exact: true }).fill("Lina Petkova");
        await choose(page, "Role", "Designer");
        await press(page, "Add another");
        const second = page.getByRole("listitem", { name: "Member 2" });
        await second.getByLabel("Name", { exact: true }).fill("Petar Nikolov");
        await second.getByLabel("Email", { exact: true }).fill(BRAND_NEW_MEMBER);
        await second.getByLabel("Role", { exact: true }).click();
        await page.getByRole("option", { name: "Designer", exact: true }).click();
        await shot(page, "invite-en");
        await press(page, "Send Invites");
        await page.getByText(`This person already has an account (${BRAND_NEW_MEMBER})`).waitFor();

        await onStep(page, "Add Client");
        await page.getByLabel("Name", { exact: true }).fill("Acme Corp");
        await page.getByLabel("Email (optional)").fill("not-an-email");
        await press(page, "Add Client");
        await page.getByText("Please enter a valid email").waitFor();
        await page.getByLabel("Email (optional)").fill("office@acme.example");
        await press(page, "Add Client");
        await page.getByText("You already created").waitFor();
        await press(page, "Next");

        await onStep(page, "First Project");
        await choose(page, "Project type", "Client Project");
        await page.getByLabel("Name", { exact: true }).fill("Website");
        await press(page, "Create Project");
        await page.getByText("You already created").waitFor();
        const project = (await collection("projects"))[0];
        expectEqual([project?.project_type, Boolean(project?.client_id)], ["client", true], "a client project");
        await press(page, "Next");

        await onStep(page, "Payroll Basics");
        await page.getByLabel("Monthly pay day").fill("32");
        await press(page, "Save & Continue");
        await page.getByText("Must be 1-31").waitFor();
        await page.getByLabel("Monthly pay day").fill("28");
        await press(page, "Save & Continue");

        await onStep(page, "Secure your account");
        await shot(page, "two-factor-en");
        await page.getByRole("button", { name: "Skip for now — I'll set up later" }).click();

        await onStep(page, "Accept terms");
        const accept = page.getByRole("button", { name: "Accept and continue" });
        expectEqual(await accept.isDisabled(), true, "held back before ticking");
        await page.getByRole("checkbox").nth(0).check();
        await page.getByRole("checkbox").nth(1).check();
        await shot(page, "terms-en");
        await accept.click();

        await onStep(page, "Workforce monitoring notice");
        await shot(page, "monitoring-en");
        await page.getByRole("checkbox").check();
        await press(page, "I understand, continue");

        await onStep(page, "All Set!");
        const summary = page.getByRole("region", { name: "Setup Summary" });
        for (const text of ["Studio", "Product", "Designer", "Night", "1 member", "Acme Corp", "Website"]) await summary.getByText(text, { exact: true }).waitFor();
        await shot(page, "completion-en");
        await press(page, "Go to Dashboard");
        await page.getByRole("navigation", { name: "Main navigation" }).waitFor();

        const me = (await collection("employees")).find((e) => e._id === "emp-fern-owner");
        const device = await page.evaluate(() => Intl.DateTimeFormat().resolvedOptions().timeZone);
        expectEqual([me?.onboarding_completed, me?.timezone], [true, device], "the owner's record: the computer's zone was offered");
        const accepted = (await collection("legal-acceptances")).find((a) => a.employee_id === "emp-fern-owner");
        expectEqual(accepted?.tos_version, "v2.3", "terms accepted");
        await main.getByRole("toolbar", { name: "Timer" }).waitFor();
      });
    });

    await check("onboarding: a new member's person steps, then tracking starts in the timer window", async () => {
      await control("/reset", "POST");
      await signedIn("en", BRAND_NEW_MEMBER, async (main, page) => {
        await main.getByRole("toolbar", { name: "Timer" }).waitFor();
        await onStep(page, "Welcome to Corvane");
        await page.getByText("Step 1 of 7").waitFor();
        await press(page, "Get Started");

        await onStep(page, "Your Profile");
        expectEqual(await skipShown(page), 0, "no skip on the profile");
        await page.getByLabel("Name", { exact: true }).fill("");
        await press(page, "Save & Continue");
        await page.getByText("Name is required").waitFor();
        await page.getByLabel("Name", { exact: true }).fill("Petar Nikolov");
        await page.getByLabel("Phone (optional)").fill("+359 88 123 4567");
        await shot(page, "profile-en");
        await press(page, "Save & Continue");

        await onStep(page, "Your timezone");
        await page.getByText(/^Detected on this device:/).waitFor();
        await shot(page, "timezone-en");
        await press(page, "Save & Continue");

        await onStep(page, "Secure your account");
        await press(page, "Set up two-factor");
        await page.getByRole("img", { name: "QR code for your authenticator app" }).waitFor();
        const code = page.getByRole("textbox", { name: "Verification code" });
        await code.fill("246 810");
        expectEqual(await code.inputValue(), "246810", "the code without blanks");
        await shot(page, "two-factor-enrol-en");
        await press(page, "Verify and enable");
        await page.getByRole("list", { name: "Backup codes" }).waitFor();
        await press(page, "I've saved them — continue");

        await onStep(page, "Quick Tour");
        await shot(page, "quick-tour-en");
        await press(page, "Continue");

        await onStep(page, "Workforce monitoring notice");
        expectEqual(await page.getByRole("button", { name: "I understand, continue" }).isDisabled(), true, "held back before ticking");
        await page.getByRole("checkbox").check();
        await press(page, "I understand, continue");

        await onStep(page, "Let's Go!");
        await shot(page, "ready-en");
        await main.getByText("ONBOARDING...").waitFor();
        expectEqual((await requests()).some((r) => r.method === "POST" && r.path === "/time-entries"), false, "no tracking before completion");
        await press(page, "Start Working");
        await page.getByRole("navigation", { name: "Main navigation" }).waitFor();

        // The timer window hears of it and starts tracking: the day's entry is created.
        const end = Date.now() + 10000;
        while (!(await requests()).some((r) => r.method === "POST" && r.path === "/time-entries")) {
          if (Date.now() > end) throw new Error("tracking did not start in the timer window");
          await sleep(100);
        }
        await main.getByText("STARTING...").waitFor();
        await main.setViewportSize({ width: 480, height: 40 });
        await main.screenshot({ path: join(shotDir, "onboarding-bar-tracking.png") });
        const log = await requests();
        const profile = log.find((r) => r.method === "PATCH" && r.path === "/employees/me" && r.body?.name);
        expectEqual(profile?.body, { name: "Petar Nikolov", phone: "+359 88 123 4567" }, "the profile sent");
        expectEqual(log.some((r) => r.path === "/employees/me/acknowledge-monitoring"), true, "the notice acknowledged");
        expectEqual(log.filter((r) => r.path === "/employees/me" && r.body?.onboarding_completed === true).length, 1, "completion told");
      });
    });

    await check("onboarding: the wizard in Bulgarian", async () => {
      await control("/reset", "POST");
      await signedIn("bg", BRAND_NEW_OWNER, async (_main, page) => {
        await onStep(page, "Добре дошли в Corvane");
        await shot(page, "welcome-bg");
        await press(page, "Да започваме");
        await onStep(page, "Профил на компанията");
        await press(page, "Запази и продължи");
        await shot(page, "company-profile-bg");
        await page.getByLabel("Часова зона", { exact: true }).click();
        await page.getByRole("option", { name: "Europe/Sofia", exact: true }).click();
        await press(page, "Запази и продължи");
        await onStep(page, "Вашата часова зона");
        await shot(page, "timezone-bg");
        await press(page, "Запази и продължи");
        await onStep(page, "Първи отдел");
        await page.getByLabel("Име", { exact: true }).fill("Студио");
        await shot(page, "department-bg");
        await press(page, "Създай отдел");
        await onStep(page, "Оперативен екип");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Създаване на роли");
        await shot(page, "role-bg");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Шаблон за смяна");
        await page.getByLabel("Начален час").fill("08:00");
        await page.getByLabel("Краен час").fill("19:00");
        await shot(page, "shift-template-bg");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Покани членове");
        await shot(page, "invite-bg");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Добави клиент");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Първи проект");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Основи на заплатите");
        await shot(page, "payroll-bg");
        await press(page, "Пропусни стъпката");
        await onStep(page, "Защитете профила си");
        await shot(page, "two-factor-bg");
        await page.getByRole("button", { name: "Пропусни засега — ще го настроя по-късно" }).click();
        await onStep(page, "Приемане на условията");
        await shot(page, "terms-bg");
        await page.getByRole("checkbox").nth(0).check();
        await page.getByRole("checkbox").nth(1).check();
        await press(page, "Приеми и продължи");
        await onStep(page, "Уведомление за наблюдение на работата");
        await shot(page, "monitoring-bg");
        await page.getByRole("checkbox").check();
        await press(page, "Разбирам, продължи");
        await onStep(page, "Всичко е готово!");
        await shot(page, "completion-bg");
      });
      await signedIn("bg", BRAND_NEW_MEMBER, async (_main, page) => {
        await onStep(page, "Добре дошли в Corvane");
        await press(page, "Да започваме");
        await onStep(page, "Вашият профил");
        await shot(page, "profile-bg");
        await press(page, "Запази и продължи");
        await onStep(page, "Вашата часова зона");
        await press(page, "Запази и продължи");
        await onStep(page, "Защитете профила си");
        await page.getByRole("button", { name: "Пропусни засега — ще го настроя по-късно" }).click();
        await onStep(page, "Кратка обиколка");
        await shot(page, "quick-tour-bg");
        await press(page, "Продължи");
        await onStep(page, "Уведомление за наблюдение на работата");
        await page.getByRole("checkbox").check();
        await press(page, "Разбирам, продължи");
        await onStep(page, "Да започваме!");
        await shot(page, "ready-bg");
      });
    });
  } finally {
    await close();
  }
}
