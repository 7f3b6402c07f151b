// End-to-end checks of the project creation wizard against the service
// double, in Debian's Chromium: a client project started from a preset
// through every step, its declared places checked against the browser
// stand-in of the native side; an internal project from a blank start with
// its structure saved as a preset, in Bulgarian; the new projects in the
// list and the new project's places in the next work-context push; and the
// presets manager. Screenshots land in build/e2e/wizard-*.png.
import { join, resolve } from "node:path";

import { serveCheckPage } from "./check-page.mjs";
import { lastBody, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { DEMO_PASSWORD } from "./service-double/areas/accounts.mjs";

const OWNER = "elena@larkspur.example";

/**
 * @typedef {import("playwright-core").Page} Page
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runWizardChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "wizard-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  /** @param {Page} page @param {string} name */
  const shot = (page, name) => page.screenshot({ path: join(shotDir, `wizard-${name}.png`) });
  /** @param {string} language */
  const openProjects = async (language) => {
    const opened = await openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/projects" });
    await opened.page.locator("[data-tour='project-stats']").waitFor();
    return opened;
  };
  /** @param {Page} page @param {string} name */
  const action = async (page, name) => {
    const button = page.getByRole("button", { name, exact: true });
    if ((await button.count()) > 0) return button.first().click();
    await page.getByRole("button", { name: /more|още/i }).first().click();
    await page.getByRole("menuitem", { name, exact: true }).click();
  };
  /** @param {Page} page @param {string} label @param {string} day */
  const pickDay = async (page, label, day) => {
    await page.getByLabel(label, { exact: true }).click();
    await page.getByRole("dialog").last().getByRole("gridcell", { name: day, exact: true }).click();
  };

  try {
    await check("wizard: a client project from a preset through every step, its places checked on this computer", async () => {
      const { context, page, errors } = await openProjects("en");
      try {
        await action(page, "New Project");
        const wizard = page.getByRole("dialog", { name: "New Project" });
        await wizard.getByText("What are you creating?").waitFor();
        await shot(page, "type-en");
        await wizard.getByRole("button", { name: /Client Project/ }).click();
        await wizard.getByText("Step 2 of 7 — Start").waitFor();
        await wizard.getByRole("button", { name: /Website build/ }).click();
        await wizard.getByText("~6w").waitFor();
        await shot(page, "start-en");
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText("Name must be at least 2 characters").waitFor();
        await wizard.getByText("Client is required").waitFor();
        await wizard.getByLabel("Project Name").fill("Harbor loyalty kiosk");
        expectEqual(await wizard.getByText("Name must be at least 2 characters").count(), 0, "the name's message cleared by typing");
        expectEqual(await wizard.getByLabel("Project Code").inputValue(), "HAR-LOY-KIO", "code from the name");
        await wizard.getByRole("group", { name: "Client" }).getByRole("button").first().click();
        await page.getByRole("option", { name: /Harbor Foods/ }).or(page.getByRole("button", { name: /Harbor Foods/ })).first().click();
        expectEqual(await page.getByText("Old Oak Pub").count(), 0, "no archived client offered");
        await wizard.getByText("Auto-filled from client").waitFor();
        await pickDay(page, "Start Date", "1");
        const end = await wizard.getByLabel("End Date").innerText();
        if (!/\w/.test(end) || /Select/i.test(end)) throw new Error(`the preset gave no end date (${end})`);

        await wizard.getByRole("button", { name: "Detection signals" }).click();
        await wizard.getByText("Seen on this computer — click to add:").first().waitFor();
        await wizard.getByRole("button", { name: "github.com", exact: true }).click();
        expectEqual(await wizard.getByLabel("Websites").inputValue(), "github.com", "a suggestion fills an empty field");
        await wizard.getByLabel("Websites").fill("github.com, google.com, harborfoods.example, localhost");
        await wizard.getByText("the browser reported docs.google.com").waitFor();
        await wizard.getByText("also declared on Harbor web shop").waitFor();
        await wizard.getByText("a local address cannot say which project it is").waitFor();
        await wizard.getByLabel("Applications").fill("firefox, code");
        await wizard.getByText("a browser holds the work of every project").waitFor();
        await wizard.getByLabel("Keywords").fill("ux, loyalty kiosk");
        await wizard.getByText("words shorter than four letters are dropped").waitFor();
        await shot(page, "basics-en");
        await wizard.getByRole("button", { name: "Detection signals" }).click();
        expectEqual(await wizard.getByTestId("detection-count").innerText(), "8", "entries counted while folded");
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByRole("button", { name: /Fixed Budget/ }).click();
        await wizard.getByPlaceholder("0.00").fill("12000");
        await wizard.getByText("Total: €12,000.00").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();
        await wizard.getByText("Step 6 of 7 — Structure").waitFor();
        await wizard.getByRole("button", { name: "Next" }).click();

        await wizard.getByText("Project Info").waitFor();
        await wizard.getByText("4 milestones · 7 tasks").waitFor();
        await wizard.getByText("After creation, assign team members and refine milestones.").waitFor();
        await shot(page, "review-en");
        await wizard.getByRole("button", { name: "Create Project" }).click();
        await page.getByText("Project created successfully").waitFor();
        await wizard.waitFor({ state: "detached" });
        await page.getByText("Harbor loyalty kiosk").first().waitFor();
        await shot(page, "list-en");

        const body = await lastBody(double.url, "POST", "/project-presets/instantiate");
        expectEqual(body.preset_id, "preset-website", "preset sent");
        expectEqual(body.project.attribution, { domains: ["github.com", "google.com", "harborfoods.example", "localhost"], keywords: ["ux", "loyalty kiosk"], apps: ["firefox", "code"] }, "declared places");
        // The request log hides every field named `code`; the code was read off its field above.
        expectEqual([body.project.client_id, body.project.priority, body.project.budget, body.project.budget_structure_type], ["client-harbor", "high", 12000, "simple"], "project fields");
        expectEqual(body.milestones.map((/** @type {any} */ m) => m.title), ["Discovery", "Design", "Build", "Launch"], "milestones sent");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("wizard: an internal project from a blank start, its structure saved as a preset (Bulgarian)", async () => {
      const { context, page, errors } = await openProjects("bg");
      try {
        await action(page, "Нов проект");
        const wizard = page.getByRole("dialog", { name: "Нов проект" });
        await wizard.getByRole("button", { name: /Вътрешен проект/ }).click();
        await wizard.getByText("Стъпка 2 от 5 — Начало").waitFor();
        await shot(page, "start-bg");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByLabel("Име на проекта").fill("Вътрешен портал");
        expectEqual(await wizard.getByLabel("Код на проекта").inputValue(), "", "no code from a Cyrillic name");
        await wizard.getByRole("button", { name: "Сигнали за разпознаване" }).click();
        await wizard.getByLabel("Приложения").fill("code");
        await wizard.getByText("Видяни на този компютър — щракнете, за да добавите:").first().waitFor();
        await shot(page, "basics-bg");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByPlaceholder("Име на етап").first().fill("Първа версия");
        await wizard.getByRole("button", { name: "Напред" }).click();
        await wizard.getByText("Данни за проекта").waitFor();
        await wizard.getByLabel("Запази тази структура като шаблон").check();
        expectEqual(await wizard.getByLabel("Име на шаблона").inputValue(), "Вътрешен портал", "preset named after the project");
        await shot(page, "review-bg");
        await wizard.getByRole("button", { name: "Създай проект" }).click();
        await page.getByText("Шаблонът е запазен.").waitFor();
        await wizard.waitFor({ state: "detached" });
        const saved = await lastBody(double.url, "POST", "/project-presets");
        expectEqual([saved.name, saved.category, saved.milestones.map((/** @type {any} */ m) => [m.title, m.start_pct, m.end_pct])], ["Вътрешен портал", "software", [["Първа версия", 0, 1]]], "preset saved");
        const body = await lastBody(double.url, "POST", "/project-presets/instantiate");
        expectEqual([body.project.project_type, body.preset_id, body.project.attribution.apps], ["internal", undefined, ["code"]], "internal project sent");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("wizard: the new project's declared places reach the next work-context push", async () => {
      const served = await serveCheckPage({ webDir, freePort, dir: "wizard-timer-check", input: "e2e/timer-check/index.html", apiUrl: double.url });
      const context = await browser.newContext();
      try {
        const page = await context.newPage();
        await page.goto(`${served.base}/e2e/timer-check/index.html`);
        await page.getByRole("status").filter({ hasText: "ready" }).waitFor();
        await page.evaluate((password) => /** @type {any} */ (window).__timerCheck.signIn("elena@larkspur.example", password), DEMO_PASSWORD);
        await page.evaluate(() => /** @type {any} */ (window).__timerCheck.startTimerEngine());
        await page.waitForFunction(() => /** @type {any} */ (window).__timerCheck.invoked.some((/** @type {any} */ c) => c.cmd === "update_work_context"), null, { timeout: 15000 });
        const pushed = await page.evaluate(() => /** @type {any} */ (window).__timerCheck.invoked.find((/** @type {any} */ c) => c.cmd === "update_work_context").args.context);
        const kiosk = pushed.projects.find((/** @type {any} */ p) => p.name === "Harbor loyalty kiosk");
        expectEqual(kiosk?.attribution, { domains: ["github.com", "google.com", "harborfoods.example", "localhost"], keywords: ["ux", "loyalty kiosk"], apps: ["firefox", "code"] }, "pushed places");
        await page.evaluate(() => /** @type {any} */ (window).__timerCheck.stopTimerEngine());
      } finally {
        await context.close();
        await served.close();
      }
    });

    await check("wizard: presets are renamed, deleted and restored in the presets manager", async () => {
      const { context, page, errors } = await openProjects("en");
      try {
        await action(page, "Manage presets");
        const manager = page.getByRole("dialog", { name: "Project presets" });
        await manager.getByText("Вътрешен портал").waitFor();
        await shot(page, "presets-en");
        await manager.getByRole("button", { name: "Edit Launch campaign" }).click();
        await manager.getByLabel("Preset name").fill("Launch campaign, short");
        await manager.getByRole("button", { name: "Save" }).click();
        await page.getByText("Preset updated.").waitFor();
        await manager.getByText("Launch campaign, short").waitFor();
        await manager.getByRole("button", { name: "Delete Brand refresh" }).click();
        await page.getByRole("alertdialog", { name: "Brand refresh" }).getByRole("button", { name: "Delete" }).click();
        await page.getByText("Preset deleted.").waitFor();
        await manager.getByText("Brand refresh").waitFor({ state: "detached" });
        await manager.getByRole("button", { name: "Reset to defaults" }).click();
        await page.getByRole("alertdialog", { name: "Reset to defaults" }).getByRole("button", { name: "Reset to defaults" }).click();
        await page.getByText("Built-in presets restored.").waitFor();
        await manager.getByText("Brand refresh").waitFor();
        await manager.getByText("Launch campaign", { exact: true }).waitFor();
        await manager.getByText("Вътрешен портал").waitFor();
        const resets = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/project-presets/reset-defaults");
        expectEqual(resets.length, 1, "one reset");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });
  } finally {
    await close();
  }
}
