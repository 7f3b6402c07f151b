// Browser checks of the AI hire wizard against the service double. The
// studio's manager, given the right to hire AI employees, walks the six steps
// from the Product team's members view to the review; a refused hire shows
// its code's text in the banner and keeps every value, and the second press
// hires with the same body. The owner, on the company's Executive team, hires
// an AI Executive that heads a new department, which the double creates with
// it as head. A team member sees no hire button and sends no hire. The steps
// in both languages at two window sizes land in build/e2e/ai-hire-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { idText } from "./service-double/records.mjs";
import { settled } from "./waits.mjs";

const OWNER = "elena@larkspur.example";
const MANAGER = "georgi@larkspur.example";
const MEMBER = "ana@larkspur.example";
const WIDE = { width: 1280, height: 800 };
const NARROW = { width: 1100, height: 680 };

/** @typedef {import("playwright-core").Page} Page */

/** @param {import("./groups.mjs").GroupRun} run */
export async function runAiHireChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "ai-hire-check", page: "e2e/dashboard-check/index.html" });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection, replace } = doubleControls(double.url);
  const hires = async () => (await requestsTo(double.url)).filter((r) => r.method === "POST" && r.path.endsWith("/ai-employees")).map((r) => r.body);
  // The studio's manager may hire AI employees in their department.
  const letManagerHire = async () => {
    const employees = await collection("employees");
    const grant = (/** @type {Record<string, string>} */ map) => ({ ...map, "ai_employees.manage.own_dept": "edit" });
    await replace("employees", employees.map((e) => (e._id === "emp-manager" ? { ...e, custom_permissions: grant(e.custom_permissions ?? {}), effective_permissions: grant(e.effective_permissions ?? {}) } : e)));
  };
  const dayShift = async () => idText((await collection("shift-templates")).find((s) => s.is_active !== false)?._id);

  /** @param {string} email @param {{ language?: "en" | "bg"; viewport?: { width: number; height: number } }} [how] */
  const openTeam = async (email, how = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email, language: how.language ?? "en", viewport: how.viewport ?? WIDE, path: "/team" });
    await opened.page.getByRole("heading", { level: 1 }).waitFor();
    await opened.page.getByRole("tab", { name: how.language === "bg" ? /^Членове/ : /^Members/ }).click();
    return opened;
  };
  /** @param {Page} page */
  const wizardOf = (page) => page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: /Hire an AI employee|Наемане на AI служител/ }) });
  /** @param {Page} page @param {number} step */
  const onStep = (page, step) => wizardOf(page).getByText(new RegExp(`^(Step|Стъпка) ${step} (of|от) 6`)).waitFor();
  /** @param {Page} page @param {string} label */
  const field = (page, label) => wizardOf(page).getByRole("textbox", { name: new RegExp(`^${label}\\*?$`) });
  /** @param {Page} page */
  const next = (page) => wizardOf(page).getByRole("button", { name: /^(Next|Напред)$/ }).click();

  try {
    await check("ai-hire: a refused hire shows its text in the banner and keeps the values; the next press hires into the team", async () => {
      await reset();
      await letManagerHire();
      await replace("ai-hire-failures", [{ status: 409, code: "AI_MANAGER_UNQUALIFIED", message: "manager cannot approve" }]);
      await closing(openTeam(MANAGER), async ({ page, errors }) => {
        await page.getByRole("button", { name: /Hire AI employee/ }).click();
        const wizard = wizardOf(page);
        await onStep(page, 1);
        await wizard.getByRole("radio", { name: /Website designer/, checked: true }).waitFor();
        await next(page);
        await onStep(page, 2);
        await field(page, "Name").fill("Mira Hale");
        expectEqual(await field(page, "Handle").inputValue(), "mira-hale", "the handle follows the name");
        await field(page, "Job title").fill("");
        await next(page);
        await wizard.getByText("A job title is required.").waitFor();
        await onStep(page, 2);
        await field(page, "Job title").fill("Website designer");
        await next(page);
        await onStep(page, 3);
        await next(page);
        await onStep(page, 4);
        await next(page);
        await onStep(page, 5);
        await next(page);
        await onStep(page, 6);
        await wizard.getByRole("button", { name: "Hire", exact: true }).click();
        await wizard.getByRole("alert").filter({ hasText: "The manager you picked cannot approve this AI's requests." }).waitFor();
        await onStep(page, 6);
        await wizard.getByText("@mira-hale").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-hire-banner-en.png") });

        await wizard.getByRole("button", { name: "Hire", exact: true }).click();
        await wizard.waitFor({ state: "detached" });
        const shift = await dayShift();
        const bio = "Mira Hale is the team's AI website designer: turns briefs filed as tasks into wireframes, working preview sites and clear handover notes, and asks before anything leaves the workspace.";
        const body = { template_key: "website_designer", name: "Mira Hale", handle: "mira-hale", title: "Website designer", bio, tier: "mid", reports_to: "emp-manager", shift_template_id: shift, team_id: "team-product", department_id: "dept-studio", monthly_cap_cents: 64900 };
        expectEqual(await hires(), [body, body], "one request per press, the same body both times");
        const hired = (await collection("employees")).find((e) => e.ai?.handle === "mira-hale");
        expectEqual({ team: hired?.team_id, manager: hired?.reports_to, state: hired?.ai?.state }, { team: "team-product", manager: "emp-manager", state: "provisioning" }, "the hired AI in the team");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-hire: the owner hires an AI Executive heading a new department from the Executive team", async () => {
      await reset();
      await closing(openTeam(OWNER), async ({ page, errors }) => {
        await page.getByRole("button", { name: /Hire AI Executive/ }).click();
        const wizard = wizardOf(page);
        await wizard.getByRole("radio", { name: /AI CTO/, checked: true }).waitFor();
        await next(page);
        await field(page, "Name").fill("Atlas");
        await next(page);
        await onStep(page, 3);
        await wizard.getByText("Office", { exact: true }).waitFor();
        await wizard.getByRole("radio", { name: /Heads an AI department/ }).check();
        await wizard.getByRole("radio", { name: /A new AI department/ }).check();
        await next(page);
        await wizard.getByText("Enter the new department's name.").waitFor();
        await field(page, "New department name").fill("  AI Delivery ");
        await wizard.getByText("Executive team seat").waitFor();
        await next(page);
        await onStep(page, 4);
        await next(page);
        await next(page);
        await onStep(page, 6);
        await wizard.getByText("New department: AI Delivery").waitFor();
        await settled(page);
        await page.screenshot({ path: join(shotDir, "ai-hire-executive-review-en.png") });
        await wizard.getByRole("button", { name: "Hire", exact: true }).click();
        await wizard.waitFor({ state: "detached" });
        const bio = "Atlas heads the AI department: plans the work of its AI teams, briefs their team leads and asks before anything leaves the workspace.";
        expectEqual(
          await hires(),
          [{ template_key: "executive", name: "Atlas", handle: "atlas", title: "AI CTO", bio, tier: "principal", reports_to: "emp-owner", shift_template_id: await dayShift(), executive_focus: "technology", new_department: { name: "AI Delivery" }, executive_seat: true, monthly_cap_cents: 242900 }],
          "the Executive's hire body",
        );
        const atlas = (await collection("employees")).find((e) => e.ai?.handle === "atlas");
        const department = (await collection("departments")).find((d) => d.name === "AI Delivery");
        expectEqual({ head: department?.head_id, placed: atlas?.department_id, seat: atlas?.executive_seat }, { head: atlas?._id, placed: department?._id, seat: true }, "the new department headed by the AI Executive");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("ai-hire: a team member sees no hire button and sends no hire", async () => {
      await reset();
      await closing(openTeam(MEMBER), async ({ page, errors }) => {
        await page.getByText(/\d+ members?/).first().waitFor();
        expectEqual(await page.getByRole("button", { name: /Hire AI/ }).count(), 0, "no hire button");
        expectEqual(await hires(), [], "no hire request");
        expectEqual(errors, [], "page errors");
      });
    });

    for (const language of /** @type {const} */ (["en", "bg"])) {
      for (const [size, viewport] of /** @type {const} */ ([["wide", WIDE], ["narrow", NARROW]])) {
        await check(`ai-hire: the wizard's steps in ${language} at ${viewport.width}x${viewport.height}`, async () => {
          await reset();
          await letManagerHire();
          await closing(openTeam(MANAGER, { language, viewport }), async ({ page, errors }) => {
            await page.getByRole("button", { name: language === "en" ? /Hire AI employee/ : /Наеми AI служител/ }).click();
            const shots = ["template", "identity", "placement", "tier", "shift", "review"];
            for (let step = 1; step <= 6; step += 1) {
              await onStep(page, step);
              if (step === 2) await field(page, language === "en" ? "Name" : "Име").fill("Mira Hale");
              await settled(page);
              await page.screenshot({ path: join(shotDir, `ai-hire-${shots[step - 1]}-${language}-${size}.png`) });
              if (step < 6) await next(page);
            }
            expectEqual(errors, [], "page errors");
          });
        });
      }
    }
  } finally {
    await close();
  }
}
