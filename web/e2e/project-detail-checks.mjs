// Browser checks of the project detail dialog as the widget gallery shows it
// (src/dev/gallery-project.tsx): a team leader who manages projects sees the
// tabs with their counters and the completion, and deleting the project
// asks for approval. Screenshots in English and Bulgarian.
import { join } from "node:path";

/**
 * @typedef {(name: string, body: () => Promise<void>) => Promise<void>} Check
 * @typedef {(actual: unknown, expected: unknown, what: string) => void} ExpectEqual
 * @typedef {import("playwright-core").Page} Page
 */

/** @param {Page} page */
async function openProject(page) {
  await page.locator("[data-gallery-section='project']").getByRole("button", { name: "Open project" }).click();
  const dialog = page.getByRole("dialog", { name: "Harbour Redesign" });
  await dialog.waitFor();
  return dialog;
}

/**
 * @param {{ page: Page; check: Check; expectEqual: ExpectEqual; url: string; shotDir: string }} run
 */
export async function runProjectDetailChecks({ page, check, expectEqual, url, shotDir }) {
  await check("project detail: tabs, counters and completion for a team leader", async () => {
    await page.goto(url);
    const dialog = await openProject(page);
    const tabs = await dialog.getByRole("tab").allTextContents();
    expectEqual(
      tabs,
      ["Overview", "Tasks & Milestones4", "Budget & Billing", "Team3", "Activity", "Notes", "Files", "Whiteboard"],
      "tabs",
    );
    expectEqual(await dialog.getByRole("progressbar", { name: "Completion" }).getAttribute("aria-valuenow"), "25", "completion");
    // Designers' 23.5 h at 80 and nothing yet at the developer rate.
    await dialog.getByText("€1,880").waitFor();
    await page.screenshot({ path: join(shotDir, "project-detail-en.png") });
  });

  await check("project detail: deleting as a team leader asks for approval", async () => {
    const dialog = page.getByRole("dialog", { name: "Harbour Redesign" });
    await dialog.getByRole("button", { name: "Request Project Deletion" }).click();
    const confirm = page.getByRole("alertdialog", { name: "Request Project Deletion" });
    await confirm.waitFor();
    expectEqual(
      (await confirm.textContent())?.includes('Deleting "Harbour Redesign" requires approval.'),
      true,
      "approval text",
    );
    await page.screenshot({ path: join(shotDir, "project-detail-delete-en.png") });
    await confirm.getByRole("button", { name: "Cancel" }).click();
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });
  });

  await check("project detail: Bulgarian texts", async () => {
    await page.goto(`${url}?lang=bg`);
    await page.getByRole("heading", { name: "Widget gallery" }).waitFor();
    const dialog = await openProject(page);
    await dialog.getByRole("tab", { name: /Задачи и етапи/ }).waitFor();
    await dialog.getByText("Завършеност").first().waitFor();
    await page.screenshot({ path: join(shotDir, "project-detail-bg.png") });
    await dialog.getByRole("button", { name: "Заявка за изтриване на проекта" }).click();
    await page.getByRole("alertdialog", { name: "Заявка за изтриване на проекта" }).waitFor();
    await page.screenshot({ path: join(shotDir, "project-detail-delete-bg.png") });
    await page.keyboard.press("Escape");
    await page.keyboard.press("Escape");
    await page.evaluate(() => localStorage.setItem("corvane_language", "en"));
  });
}
