// Browser checks of a project's own page against the service double, in
// Debian's Chromium: the owner's header with its menus and every tab, the
// tabs and controls a manager and a team member get on the studio's web
// shop, an internal project without a budget tab, the page in Bulgarian,
// a phase added to the phased menu print, retried after its budget write
// failed, and a template added to the customer portal and laid out on the
// dates a proposal without any is given. Screenshots land in
// build/e2e/project-page-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, localDateIn, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { reachSideways } from "./sideways-reach.mjs";
import { viewArrived } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";

// The menu print as a phased project already planned in one phase, with
// that phase's milestone.
/** @param {string} doubleUrl */
async function givePhasedProjectAPhase(doubleUrl) {
  const { collection, replace: put } = doubleControls(doubleUrl);
  const artwork = { phase_name: "Artwork", start_date: localDateIn(10), end_date: localDateIn(20), estimated_cost: 3500, actual_cost: 0, currency: "EUR", budget_type: "fixed" };
  const projects = (await collection("projects")).map((/** @type {Record<string, any>} */ p) =>
    p._id === "proj-menu" ? { ...p, budget: { overall: { estimated_cost: 3500, currency: "EUR" }, by_phase: [artwork] } } : p,
  );
  await put("projects", projects);
  const milestones = await collection("milestones");
  await put("milestones", [...milestones, { _id: "ms-smp-art", title: "Artwork", project_id: "proj-menu", start_date: localDateIn(10), due_date: localDateIn(20) }]);
}

/** @param {import("playwright-core").Page} page */
const tabNames = async (page) => (await page.getByRole("tab").allTextContents()).map((text) => text.trim());

/**
 * @param {{ browser: import("playwright-core").Browser; check: (name: string, body: () => Promise<void>) => Promise<void>; expectEqual: (a: unknown, e: unknown, what: string) => void; webDir: string; freePort: () => Promise<number> }} run
 */
export async function runProjectPageChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "project-page-check" });
  const shotDir = resolve(webDir, "../build/e2e");
  try {
    await check("project page: the owner sees the header, the status menu and every tab", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-portal" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await page.getByText("Client: Northwind Logistics · Lead: Elena Marinova").waitFor();
        await page.getByRole("tab", { name: /Tasks & Milestones\s*3/ }).waitFor();
        expectEqual(
          await tabNames(page),
          ["Overview", "Tasks & Milestones3", "Budget & Billing", "Team2", "Activity", "Notes", "Files", "Whiteboard"],
          "tabs",
        );
        expectEqual(await page.getByRole("progressbar", { name: "Completion" }).getAttribute("aria-valuenow"), "33", "completion");
        await page.getByRole("button", { name: "Change status" }).click();
        const menu = page.getByRole("menu", { name: "Change status" });
        await menu.waitFor();
        const entries = await menu.getByRole("menuitem").allTextContents();
        expectEqual(entries.includes("In Progress") && !entries.includes("Under Review"), true, `production statuses only (${entries.join(", ")})`);
        await page.screenshot({ path: join(shotDir, "project-page-status-menu-en.png") });
        await page.keyboard.press("Escape");
        await page.getByRole("tab", { name: /Tasks & Milestones/ }).click();
        await viewArrived(page.locator("[data-work-view]"));
        await page.getByText("Shipment API").waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-tasks-en.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project page: the web shop's manager deletes directly but may not change its status", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MANAGER, path: "/projects/proj-site" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Harbor web shop" }).waitFor();
        await page.getByRole("tab", { name: /Budget & Billing/ }).waitFor();
        expectEqual(await page.getByRole("button", { name: "Change status" }).count(), 0, "no status menu");
        await page.getByRole("button", { name: "Delete Project" }).click();
        const confirm = page.getByRole("alertdialog", { name: "Delete Project" });
        await confirm.getByText(/Are you sure you want to delete "Harbor web shop"\?/).waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-delete-en.png") });
        await confirm.getByRole("button", { name: "Cancel" }).click();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project page: a team member gets no budget tab and no delete; an internal project has no budget tab", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: MEMBER, path: "/projects/proj-site" }), async (member) => {
        await member.page.getByRole("heading", { level: 1, name: "Harbor web shop" }).waitFor();
        await member.page.getByRole("tab", { name: /Team/ }).waitFor();
        expectEqual((await tabNames(member.page)).some((name) => name.startsWith("Budget")), false, "member's budget tab");
        expectEqual(await member.page.getByRole("button", { name: /Delete Project|Request Project Deletion/ }).count(), 0, "member's delete");
        expectEqual(member.errors, [], "page errors");
      });
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-intranet" }), async (owner) => {
        await owner.page.getByRole("heading", { level: 1, name: "Studio intranet" }).waitFor();
        await owner.page.getByRole("tab", { name: /Team/ }).waitFor();
        expectEqual((await tabNames(owner.page)).some((name) => name.startsWith("Budget")), false, "internal project's budget tab");
      });
    });

    await check("project page: Bulgarian texts", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/proj-portal" }), async ({ page, errors }) => {
        await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
        await page.getByRole("tab", { name: /Задачи и етапи/ }).waitFor();
        await page.getByRole("button", { name: "Обратно към проектите" }).waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    for (const [language, width, height] of /** @type {const} */ ([["en", 1100, 680], ["bg", 1280, 800], ["bg", 1100, 680]])) {
      await check(`project page: every tab is in reach at ${width}x${height} in ${language === "en" ? "English" : "Bulgarian"}`, async () => {
        await closing(openSignedIn(browser, { pageUrl, email: OWNER, language, path: "/projects/proj-portal", viewport: { width, height }, timeout: 30000 }), async ({ page, errors }) => {
          await page.getByRole("heading", { level: 1, name: "Northwind customer portal" }).waitFor();
          const strip = page.getByRole("tablist");
          const last = page.getByRole("tab").last();
          await last.waitFor();
          expectEqual(await last.innerText(), language === "en" ? "Whiteboard" : "Бяла дъска", "last tab");
          await page.screenshot({ path: join(shotDir, `project-page-tabs-${language}-${width}.png`) });
          const clicks = await reachSideways(page, strip, last);
          if (width === 1100 && clicks === 0) throw new Error("the strip was expected to be cut at this width");
          await last.click();
          expectEqual(await last.getAttribute("aria-selected"), "true", "whiteboard chosen");
          await page.getByRole("button", { name: language === "en" ? "Scroll left" : "Превърти наляво" }).waitFor();
          await page.screenshot({ path: join(shotDir, `project-page-tabs-${language}-${width}-end.png`) });
          expectEqual(errors, [], "page errors");
        });
      });
    }

    await check("project page: a phase added to a phased project makes one milestone, also when its budget write is retried", async () => {
      await givePhasedProjectAPhase(double.url);
      const { context, page, errors } = await openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-menu" });
      try {
        // The first budget write is lost on the way; the second gets through.
        let refused = 0;
        await page.route("**/api/v1/projects/proj-menu", async (route) => {
          if (route.request().method() === "PATCH" && refused === 0) {
            refused += 1;
            await route.fulfill({ status: 503, contentType: "application/json", body: JSON.stringify({ message: "Service unavailable" }) });
            return;
          }
          await route.fallback();
        });
        await page.getByRole("heading", { level: 1, name: "Seasonal menu print" }).waitFor();
        await page.getByRole("tab", { name: /Tasks & Milestones/ }).click();
        await viewArrived(page.locator("[data-work-view]"));
        await page.getByRole("button", { name: "New Phase" }).click();
        const dialog = page.getByRole("dialog", { name: "New Phase" });
        await dialog.getByPlaceholder("e.g. Design, Development...").fill("Print run");
        await dialog.getByPlaceholder("What this phase covers...").fill("Proofs, paper and the print run itself.");
        await dialog.getByRole("spinbutton").fill("1500");
        await dialog.getByText("€1,500.00").waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-new-phase-en.png") });
        await dialog.getByRole("button", { name: "Create Phase" }).click();
        await page.getByText("Failed to create phase").waitFor();
        expectEqual(await dialog.isVisible(), true, "the dialog stays open after the failure");
        await dialog.getByRole("button", { name: "Create Phase" }).click();
        await page.getByText('Phase "Print run" created').waitFor();
        await dialog.waitFor({ state: "detached" });
        const requests = await requestsTo(double.url);
        expectEqual(requests.filter((r) => r.method === "POST" && r.path === "/milestones").length, 1, "milestones made");
        const milestones = await doubleControls(double.url).collection("milestones");
        expectEqual(milestones.filter((/** @type {{ title: string }} */ m) => m.title === "Print run").length, 1, "Print run milestones stored");
        const projects = await doubleControls(double.url).collection("projects");
        const stored = projects.find((/** @type {{ _id: string }} */ p) => p._id === "proj-menu");
        expectEqual(
          stored.budget_structure.by_phase.map((/** @type {{ phase_name: string }} */ p) => p.phase_name),
          ["Artwork", "Print run"],
          "phases in the stored budget",
        );
        expectEqual(stored.budget_structure.overall.estimated_cost, 5000, "overall estimate raised by the phase");
        expectEqual(errors, [], "page errors");
      } finally {
        await context.close();
      }
    });

    await check("project page: the new phase dialog in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/proj-menu" }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /Задачи и етапи/ }).click();
        await viewArrived(page.locator("[data-work-view]"));
        await page.getByRole("button", { name: "Нова фаза" }).click();
        const dialog = page.getByRole("dialog", { name: "Нова фаза" });
        await dialog.getByRole("radio", { name: "По ресурси" }).click();
        await dialog.getByRole("textbox", { name: "Име на роля" }).fill("Дизайнер");
        await dialog.getByRole("spinbutton", { name: "Ставка" }).fill("50");
        await dialog.getByRole("spinbutton", { name: "Часове" }).fill("10");
        await dialog.getByText("€500.00").waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-new-phase-bg.png") });
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project page: a template is reviewed and added to a dated project without touching its dates", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-portal" }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /Tasks & Milestones/ }).click();
        await viewArrived(page.locator("[data-work-view]"));
        await page.getByRole("button", { name: "Use a template" }).first().click();
        const dialog = page.getByRole("dialog", { name: "Start from a template" });
        await dialog.getByText(/This project already has \d+ milestones and 3 tasks/).waitFor();
        await dialog.getByRole("button", { name: /Brand refresh/ }).click();
        await page.screenshot({ path: join(shotDir, "project-page-template-pick-en.png") });
        await dialog.getByRole("button", { name: "Continue" }).click();
        await dialog.getByText("3 milestones · 3 tasks").waitFor();
        await page.screenshot({ path: join(shotDir, "project-page-template-review-en.png") });
        await dialog.getByRole("button", { name: "Add to project" }).click();
        await page.getByText("Added 3 milestones and 3 tasks").waitFor();
        await dialog.waitFor({ state: "detached" });
        const applied = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/project-presets/apply");
        expectEqual(applied.length, 1, "one apply request");
        expectEqual(
          [applied[0]?.body.preset_id, "start_date" in applied[0]?.body, "end_date" in applied[0]?.body, applied[0]?.body.milestones.map((/** @type {{ title: string }} */ m) => m.title)],
          ["preset-brand", false, false, ["Research", "Concepts", "Guidelines"]],
          "apply request",
        );
        await page.getByText("Three logo routes").waitFor();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project page: a project without dates lays the template on the window set for it, in Bulgarian", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, language: "bg", path: "/projects/prop-kiosk" }), async ({ page, errors }) => {
        await page.getByRole("tab", { name: /Задачи и етапи/ }).click();
        await viewArrived(page.locator("[data-work-view]"));
        await page.getByRole("button", { name: "Използвай шаблон" }).first().click();
        const dialog = page.getByRole("dialog", { name: "Започнете от шаблон" });
        await dialog.getByText(/този проект още няма такива/).waitFor();
        await dialog.getByRole("button", { name: /Brand refresh/ }).click();
        const end = dialog.locator("#apply-window-end");
        expectEqual((await end.textContent())?.includes("Изберете") ?? true, false, "the end set from the preset's length");
        await page.screenshot({ path: join(shotDir, "project-page-template-pick-bg.png") });
        await dialog.getByRole("button", { name: "Напред" }).click();
        await dialog.getByRole("button", { name: "Добави към проекта" }).click();
        await page.getByText(/Добавени са 3 етапа и 3 задачи/).waitFor();
        const applied = (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path === "/project-presets/apply").at(-1);
        // The window starts on today's date in UTC; the preset runs 21 days.
        const utcDay = (/** @type {number} */ days) => new Date(Date.now() + days * 86_400_000).toISOString().slice(0, 10);
        expectEqual([applied?.body.start_date, applied?.body.end_date], [utcDay(0), utcDay(20)], "the window sent with the plan");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("project page: an unknown project offers the way back", async () => {
      await closing(openSignedIn(browser, { pageUrl, email: OWNER, path: "/projects/proj-none" }), async ({ page }) => {
        await page.getByText("Project not found").waitFor();
        await page.getByRole("button", { name: "Back to Projects" }).click();
        await page.getByRole("heading", { level: 1, name: "Projects" }).waitFor();
      });
    });
  } finally {
    await close();
  }
}
