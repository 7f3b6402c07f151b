// Browser checks of the shift templates tab against the service double: a
// template created in the editor (its body, its colour read back, the
// other windows told), a duplicate, a deactivation that hides the card, a
// deletion refused while shifts use the template, and the tab, the editor
// and the details in both languages at the two window sizes. Screenshots
// land in build/e2e/shift-templates-*.png.
import { join, resolve } from "node:path";

import { closing } from "./check-browser.mjs";
import { doubleControls, openSignedIn, requestsTo, startPagesCheck } from "./dashboard-session.mjs";
import { withShiftsFloor } from "./service-double/demo-variants.mjs";
import { settled, untilEqual } from "./waits.mjs";

const MANAGER = "georgi@larkspur.example";
const TEMPLATES_TAB = { en: /Shift Templates/, bg: /Шаблони/ };

/** @param {import("./groups.mjs").GroupRun} run */
export async function runShiftTemplatesChecks({ browser, check, expectEqual, webDir, freePort }) {
  const { double, pageUrl, close } = await startPagesCheck({ webDir, freePort, dir: "shift-templates-check", page: "e2e/dashboard-check/index.html", doubleOptions: { company: withShiftsFloor } });
  const shotDir = resolve(webDir, "../build/e2e");
  const { reset, collection } = doubleControls(double.url);
  /** @returns {Promise<any[]>} */
  const templates = () => collection("shift-templates");
  /** @param {string} method @param {RegExp} path */
  const sent = async (method, path) => (await requestsTo(double.url)).filter((r) => r.method === method && path.test(r.path));

  /** @param {{ language?: "en" | "bg"; viewport?: { width: number; height: number } }} [options] */
  const openTemplates = async ({ language = "en", viewport = { width: 1280, height: 800 } } = {}) => {
    const opened = await openSignedIn(browser, { pageUrl, email: MANAGER, language, viewport, path: "/shifts" });
    const { page } = opened;
    // Counts the `shifts-changed` events this window hears, its own included.
    await page.evaluate(() => {
      const host = /** @type {any} */ (window);
      host.__shiftsChanged = 0;
      return host.__corvaneBrowserCheck.bridge.listen("shifts-changed", () => {
        host.__shiftsChanged += 1;
      });
    });
    await page.getByRole("tab", { name: TEMPLATES_TAB[language] }).click();
    await page.getByTestId("shift-templates").waitFor();
    await settled(page);
    return opened;
  };
  /** @param {import("playwright-core").Page} page */
  const shiftsChanged = (page) => page.evaluate(() => /** @type {any} */ (window).__shiftsChanged);
  /** @param {import("playwright-core").Page} page @param {string} name */
  const card = (page, name) => page.getByTestId("shift-templates").locator("li").filter({ has: page.getByRole("heading", { name, exact: true }) });
  /** @param {import("playwright-core").Page} page @param {string} name @param {string} action */
  const menuAction = async (page, name, action) => {
    await card(page, name).getByRole("button", { name: "Actions" }).click();
    await page.getByRole("menuitem", { name: action }).click();
  };

  try {
    await check("shift templates: a new template goes out with its plan and comes back in its colour", async () => {
      await reset();
      await closing(openTemplates(), async ({ page, errors }) => {
        await page.getByRole("button", { name: "New Template" }).click();
        const editor = page.getByRole("dialog", { name: "New Shift Template" });
        await editor.getByPlaceholder("e.g. Morning Shift").fill("Evening");
        await editor.getByRole("button", { name: "End" }).click();
        await page.getByRole("listbox", { name: "Hour" }).getByRole("option", { name: "19" }).click();
        await page.getByRole("listbox", { name: "Min" }).getByRole("option", { name: "30" }).click();
        await editor.getByRole("radio", { name: "Rose" }).click();
        await editor.getByPlaceholder("Optional description").fill("Front desk until close");
        await page.screenshot({ path: join(shotDir, "shift-templates-editor-en.png") });
        await editor.getByRole("button", { name: "Create" }).click();
        await editor.waitFor({ state: "detached" });
        const [post] = await sent("POST", /\/shift-templates$/);
        expectEqual(post?.body, {
          name: "Evening", startTime: "09:00", endTime: "19:30", description: "Front desk until close", break_duration_minutes: 60,
          breaks: [{ start_time: "11:30", duration_minutes: 15, label: "Rest" }, { start_time: "14:00", duration_minutes: 30, label: "Lunch" }, { start_time: "17:00", duration_minutes: 15, label: "Rest" }],
          break_start_time: "11:30", total_hours: 9.5, color: "#C77A91", is_overnight: false, is_active: true,
        }, "body of the new template");
        await card(page, "Evening").waitFor();
        expectEqual((await card(page, "Evening").locator("[data-net]").innerText()).trim(), "9h 30m net", "net hours of the card");
        await untilEqual(() => shiftsChanged(page), 1, "shifts-changed after the creation");
        await card(page, "Evening").getByRole("button", { name: "Edit" }).click();
        const again = page.getByRole("dialog", { name: "Edit Template" });
        expectEqual(await again.getByRole("radio", { name: "Rose" }).getAttribute("aria-checked"), "true", "colour read back");
        await again.getByRole("button", { name: "Cancel" }).click();
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift templates: duplicate, then deactivate behind a question", async () => {
      await reset();
      await closing(openTemplates(), async ({ page, errors }) => {
        await menuAction(page, "Morning", "Duplicate");
        await card(page, "Morning (Copy)").waitFor();
        const copy = (await templates()).find((x) => x.name === "Morning (Copy)");
        expectEqual([copy?.startTime, copy?.endTime, copy?.break_duration_minutes, copy?.color, copy?.is_active], ["07:00", "15:00", 30, "#6F8FB0", true], "the copy");
        await menuAction(page, "Late", "Deactivate template");
        const ask = page.getByRole("alertdialog");
        await ask.getByText('Are you sure you want to deactivate "Late"?').waitFor();
        await ask.getByRole("button", { name: "Deactivate" }).click();
        await card(page, "Late").waitFor({ state: "detached" });
        expectEqual((await templates()).find((x) => x.name === "Late")?.is_active, false, "stored flag");
        await page.getByRole("checkbox", { name: "Show inactive (2)" }).check();
        await card(page, "Late").waitFor();
        await untilEqual(() => shiftsChanged(page), 2, "shifts-changed after duplicate and deactivation");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift templates: a template shifts still use is not deleted, and the reason is shown", async () => {
      await reset();
      await closing(openTemplates(), async ({ page, errors }) => {
        const before = (await templates()).length;
        await menuAction(page, "Morning", "Delete template");
        const ask = page.getByRole("alertdialog");
        await ask.getByText("If this template is assigned to shifts, deletion will be blocked and it will be deactivated instead.").waitFor();
        await ask.getByRole("button", { name: "Delete", exact: true }).click();
        await page.getByText(/This template is used by \d+ assigned shifts\. Deactivate it instead\./).waitFor();
        await page.screenshot({ path: join(shotDir, "shift-templates-in-use-en.png") });
        expectEqual((await templates()).length, before, "templates kept");
        expectEqual(await card(page, "Morning").count(), 1, "card kept");
        expectEqual(await shiftsChanged(page), 0, "no shifts-changed");
        expectEqual((await sent("DELETE", /\/shift-templates\//)).length, 1, "one DELETE");
        expectEqual(errors, [], "page errors");
      });
    });

    await check("shift templates: the tab, the editor and the details in both languages at both window sizes", async () => {
      await reset();
      for (const language of /** @type {const} */ (["en", "bg"])) {
        for (const [size, viewport] of /** @type {const} */ ([["1280", { width: 1280, height: 800 }], ["1100", { width: 1100, height: 680 }]])) {
          await closing(openTemplates({ language, viewport }), async ({ page, errors }) => {
            await page.screenshot({ path: join(shotDir, `shift-templates-tab-${language}-${size}.png`) });
            await card(page, "Night").getByRole("button", { name: language === "bg" ? "Подробности" : "View details" }).click();
            const details = page.getByTestId("template-details");
            await details.waitFor();
            await page.screenshot({ path: join(shotDir, `shift-templates-details-${language}-${size}.png`) });
            await page.getByRole("dialog").getByRole("button", { name: language === "bg" ? "Редактирай" : "Edit", exact: true }).click();
            await page.getByTestId("template-editor").waitFor();
            await page.screenshot({ path: join(shotDir, `shift-templates-edit-${language}-${size}.png`) });
            expectEqual(errors, [], `page errors ${language} ${size}`);
          });
        }
      }
    });
  } finally {
    await close();
  }
}
